#pragma once
// The messages of one open room as a list model for the room view. A new list (always sorted by id and holding
// every message shown so far) is applied as row inserts and changes of the rows that differ, so a long-poll
// reply of a few messages does not rebuild a list of thousands.
#include "chat_zaznamy.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

class ZpravyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a room")

public:
    enum Role {
        Id = Qt::UserRole + 1,
        Jmeno,
        Cas,
        Moje,
        Smazana,
        Skryta,
        Pripnuta,
        Typ,
        Text,
        CitaceAutor,
        CitaceText,
        Preklad,
        PrekladaSe,
        LzePrelozit,
        Reakce,
        MediaUrl,
        NalepkaId,
        Anketa,
        Vyzva,
        EfektPopis,
        LzeOdpovedet,
        LzePripnout,
        LzeSmazat,
        LzeNahlasit
    };

    explicit ZpravyModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Zprava> &zpravy() const { return m_zpravy; }
    // Applies a new list; `nove` keeps every id of the current one (the merge never drops a message).
    void nastav(const QList<Zprava> &nove);
    void vymaz();
    // The room the messages belong to: its kind and ownership decide what the menu offers.
    void nastavMistnost(const Mistnost &m);
    void nastavPrekladaSe(const QSet<qint64> &ids);
    // Every row again (the interface language or the member changed).
    void obnovVse();
    int radekId(qint64 id) const; // -1 when not loaded
    Q_INVOKABLE QVariantMap zprava(int id) const;

private:
    void zmenenRadek(int radek);

    QList<Zprava> m_zpravy;
    Mistnost m_mistnost;
    QSet<qint64> m_prekladaSe;
};
