#pragma once
// The play tab's mode cards as a list model: one row per mode, one role per thing a card shows. The tab hands
// it a way to describe a card; after any change it asks the model to look again, and only rows whose content
// changed report it.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantList>
#include <functional>

struct PopisKarty
{
    QString klic, nazev, obrazek, kdo, jak, nese, tlacitko;
    int velikost = 0;
    QVariantList velikosti; // chips: {n, lidi, hori}
    int nas = 1;
    QVariantList nasMoznosti; // party sizes the mode allows; one value = no choice to show
    QString strana;
    bool vyzva = false;
    QString deleni;
    bool veFronteTady = false;
    bool hori = false;
    QString stavRadek;
    bool operator==(const PopisKarty &) const = default;
};

class KartyRezimu : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the play tab")

public:
    enum Role {
        Klic = Qt::UserRole + 1,
        Nazev,
        Obrazek,
        Kdo,
        Jak,
        Nese,
        Tlacitko,
        Velikost,
        Velikosti,
        Nas,
        NasMoznosti,
        Strana,
        Vyzva,
        Deleni,
        VeFronteTady,
        Hori,
        StavRadek
    };
    using Popis = std::function<PopisKarty(const QString &klic)>;

    KartyRezimu(QStringList klice, Popis popis, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Describes every card again; a row whose description changed reports it.
    void obnov();
    // Puts these modes first, in this order; the others follow in their own order.
    Q_INVOKABLE void serad(const QStringList &poradi);
    const PopisKarty &karta(const QString &klic) const;

private:
    QStringList m_vsechny; // the modes in their own order
    QStringList m_klice;
    Popis m_popis;
    QList<PopisKarty> m_karty;
};
