#pragma once
// Players of a lobby or a ready check as a list model: one row per player, one role per thing a tile shows.
// Given the new list, rows of players who stay are updated in place (and report only when something changed),
// players who left are removed and newcomers inserted, so a tile that did not change is not rebuilt.
#include <QAbstractListModel>
#include <QQmlEngine>

struct RadekHrace
{
    QString cislo, jmeno, skinImg, znacka;
    bool maSkin = false;
    bool pripraven = false;
    bool odesel = false;
    bool potvrdil = false;
    bool ja = false;
    bool operator==(const RadekHrace &) const = default;
};

class HraciModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the ready check and the lobby")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { Cislo = Qt::UserRole + 1, Jmeno, SkinImg, Znacka, MaSkin, Pripraven, Odesel, Potvrdil, Ja };

    explicit HraciModel(QObject *parent = nullptr) : QAbstractListModel(parent) { }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_radky.size()); }
    const QList<RadekHrace> &radky() const { return m_radky; }

    void nastav(const QList<RadekHrace> &nove);

signals:
    void countChanged();

private:
    QList<RadekHrace> m_radky;
};
