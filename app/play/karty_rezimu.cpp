/*
 * Keeps the mode cards as two parallel lists, keys and descriptions, where the same index means
 * the same mode. Descriptions come from the callback given at construction, and obnov compares
 * fresh ones with those stored. Reordering moves both lists together and then refreshes them. A
 * third list holds the original order, which decides where modes not named in a new order go.
 */
#include "karty_rezimu.h"

// The copy into m_vsechny must come before the move into m_klice; members are initialised in
// declaration order, so swapping the two fields would leave m_vsechny copying an emptied list.
KartyRezimu::KartyRezimu(QStringList klice, Popis popis, QObject *parent)
    : QAbstractListModel(parent), m_vsechny(klice), m_klice(std::move(klice)), m_popis(std::move(popis))
{
    // The callback already runs here, so whatever it reads must be ready before the model is made.
    for (const QString &k : m_klice)
        m_karty << m_popis(k);
}

int KartyRezimu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_karty.size()); }

QVariant KartyRezimu::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_karty.size())
        return {};
    const PopisKarty &k = m_karty.at(index.row());
    switch (role) {
    case Klic: return k.klic;
    case Nazev: return k.nazev;
    case Obrazek: return k.obrazek;
    case Kdo: return k.kdo;
    case Jak: return k.jak;
    case Nese: return k.nese;
    case Tlacitko: return k.tlacitko;
    case Velikost: return k.velikost;
    case Velikosti: return k.velikosti;
    case Nas: return k.nas;
    case NasMoznosti: return k.nasMoznosti;
    case Strana: return k.strana;
    case Vyzva: return k.vyzva;
    case Deleni: return k.deleni;
    case VeFronteTady: return k.veFronteTady;
    case Hori: return k.hori;
    case StavRadek: return k.stavRadek;
    }
    return {};
}

QHash<int, QByteArray> KartyRezimu::roleNames() const
{
    return {{Klic, "klic"},           {Nazev, "nazev"},         {Obrazek, "obrazek"}, {Kdo, "kdo"},
            {Jak, "jak"},             {Nese, "nese"},           {Tlacitko, "tlacitko"}, {Velikost, "velikost"},
            {Velikosti, "velikosti"}, {Nas, "nas"}, {NasMoznosti, "nasMoznosti"}, {Strana, "strana"},   {Vyzva, "vyzva"},
            {Deleni, "deleni"},       {VeFronteTady, "veFronteTady"}, {Hori, "hori"}, {StavRadek, "stavRadek"}};
}

void KartyRezimu::obnov()
{
    for (int i = 0; i < m_karty.size(); ++i) {
        PopisKarty nova = m_popis(m_klice.at(i));
        if (nova == m_karty.at(i))
            continue;
        m_karty[i] = std::move(nova);
        emit dataChanged(index(i), index(i));
    }
}

// An unknown key gives a shared empty card. The reference points into the list, so use it before
// the next refresh or reorder.
const PopisKarty &KartyRezimu::karta(const QString &klic) const
{
    static const PopisKarty prazdna;
    const qsizetype i = m_klice.indexOf(klic);
    return i < 0 ? prazdna : m_karty.at(i);
}

void KartyRezimu::serad(const QStringList &poradi)
{
    QStringList klice;
    // Unknown and repeated keys are skipped: for modes a, b, c the wish c, x, c gives c, a, b.
    for (const QString &k : poradi)
        if (m_vsechny.contains(k) && !klice.contains(k))
            klice << k;
    for (const QString &k : m_vsechny)
        if (!klice.contains(k))
            klice << k;
    if (klice == m_klice)
        return;
    // Row by row moves, never a reset: the cards' views are moved, not destroyed and made again, which a
    // layout being laid out at that moment does not survive.
    for (int cil = 0; cil < klice.size(); ++cil) {
        // Places before cil are already settled, so a row only ever moves up and cil is the right
        // destination for beginMoveRows; a move down would need one more. From a, b, c to c, a, b
        // a single move from 2 to 0 is enough.
        const int odkud = int(m_klice.indexOf(klice.at(cil)));
        if (odkud == cil || odkud < 0)
            continue;
        beginMoveRows({}, odkud, odkud, {}, cil);
        m_klice.move(odkud, cil);
        m_karty.move(odkud, cil);
        endMoveRows();
    }
    obnov();
}
