/*
 * Serves a player list to QML and turns each new list into the smallest run of row signals its
 * single forward pass finds. Everything before the current position already equals the new list,
 * and everything after it is old rows still to be matched. Rows are matched by cislo alone; the
 * other fields only decide whether a change is reported.
 */
#include "hraci_model.h"

int HraciModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }

QVariant HraciModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_radky.size())
        return {};
    const RadekHrace &h = m_radky.at(index.row());
    switch (role) {
    case Cislo: return h.cislo;
    case Jmeno: return h.jmeno;
    case SkinImg: return h.skinImg;
    case Znacka: return h.znacka;
    case MaSkin: return h.maSkin;
    case Pripraven: return h.pripraven;
    case Odesel: return h.odesel;
    case Potvrdil: return h.potvrdil;
    case Ja: return h.ja;
    }
    return {};
}

QHash<int, QByteArray> HraciModel::roleNames() const
{
    return {{Cislo, "cislo"},         {Jmeno, "jmeno"},   {SkinImg, "skinImg"},   {Znacka, "znacka"}, {MaSkin, "maSkin"},
            {Pripraven, "pripraven"}, {Odesel, "odesel"}, {Potvrdil, "potvrdil"}, {Ja, "ja"}};
}

void HraciModel::nastav(const QList<RadekHrace> &nove)
{
    const int predtim = count();
    // Walk both lists in order: a row for the same player is updated, a player no longer in the new list at this
    // place is removed, a new one inserted.
    int i = 0;
    for (const RadekHrace &n : nove) {
        int kde = -1;
        for (int j = i; j < m_radky.size(); ++j)
            if (m_radky.at(j).cislo == n.cislo) {
                kde = j;
                break;
            }
        // Old rows skipped on the way to the match are dropped, even if they come later in the new
        // list. From 1,2,3 to 3,1,2, rows 1 and 2 are removed here and then inserted again as new
        // ones.
        if (kde > i) {
            beginRemoveRows({}, i, kde - 1);
            m_radky.remove(i, kde - i);
            endRemoveRows();
        }
        if (kde < 0) {
            beginInsertRows({}, i, i);
            m_radky.insert(i, n);
            endInsertRows();
        } else if (!(m_radky.at(i) == n)) {
            m_radky[i] = n;
            emit dataChanged(index(i), index(i));
        }
        ++i;
    }
    // Whatever is left past the last new player has no match; an empty new list clears the model
    // here.
    if (i < m_radky.size()) {
        beginRemoveRows({}, i, int(m_radky.size()) - 1);
        m_radky.resize(i);
        endRemoveRows();
    }
    if (count() != predtim)
        emit countChanged();
}
