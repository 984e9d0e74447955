#pragma once
// The messages of one open room, held once, as the list model of the room view. A batch of received messages
// is merged by id into the list as a plan: which rows change and which runs of new messages go where. The plan
// can be made on another thread from a copy of the list (a refresh brings the whole room), and is applied to
// the list only when it has not changed since; the view then sees row inserts and changes of those rows alone.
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

    // How a batch changes a list: the rows whose message changes, and the runs of new messages with the row they
    // go before (rows of the list the plan was made for, both ascending). Both point into `prijate`.
    struct Plan
    {
        struct Beh
        {
            int pred = 0, od = 0, pocet = 0; // prijate[od, od + pocet) goes before row `pred`
        };
        quint64 verze = 0; // the list version the plan was made for
        QList<Zprava> prijate; // the messages of the batch that change or add rows, by id
        QList<std::pair<int, int>> zmeny; // row → index in prijate
        QList<Beh> vlozeni;
    };
    // Merges `prijate` (any order, ids may repeat: the later one wins) into the id-sorted `stavajici`: a received
    // message replaces the one with its id, keeping the first translation obtained earlier; unknown ids are new.
    // Touches nothing shared: safe on any thread with a copy of the list.
    static Plan naplanuj(const QList<Zprava> &stavajici, quint64 verze, QList<Zprava> prijate);
    static void proved(QList<Zprava> &zpravy, Plan plan);
    // Applies a plan made for the current version, taking its messages; false (the plan left as it was) when the
    // list changed since.
    bool pouzij(Plan &plan);
    // Merges a batch now: the plan made and applied on this thread.
    void prevezmi(QList<Zprava> prijate);
    // The list becomes exactly these messages (sorted by id, one per id).
    void nahradVse(QList<Zprava> zpravy);
    // One message replaced by a new record of it (a translation arrived).
    void nahradZpravu(const Zprava &z);
    // Grows by one with every change of the list.
    quint64 verze() const { return m_verze; }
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
    void zmenenyRadky(int od, int doRadku);

    QList<Zprava> m_zpravy;
    Mistnost m_mistnost;
    QSet<qint64> m_prekladaSe;
    quint64 m_verze = 0;
};
