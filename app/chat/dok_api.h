#pragma once
// The rooms the member keeps in the dock ("pins"): stored on the device under "dok_pin" and mirrored to the hub
// so that his other devices show the same dock. At most six, unless the hub allows more.
#include "chat_zaznamy.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>
#include <qcorotask.h>

class DokPiny : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList piny READ pinyQml NOTIFY zmena)
    Q_PROPERTY(int strop READ strop NOTIFY zmena)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool sdilene READ sdilene NOTIFY zmena)

public:
    static constexpr int kStrop = 6;
    static inline const QString kKlic = QStringLiteral("dok_pin");

    static DokPiny *ja();
    static DokPiny *create(QQmlEngine *, QJSEngine *);

    // Reads the stored pins once; a store that cannot be read leaves none.
    Q_INVOKABLE void zajisti();
    Q_INVOKABLE bool je(qint64 id) const { return m_piny.contains(id); }
    // Pins a room: "" or the translation key of why not ("dok_strop", or the hub's own).
    QCoro::Task<QString> pripni(qint64 id);
    QCoro::Task<> odepni(qint64 id);
    // The pinned rooms of a room list, in pin order (ids the list does not hold are left out).
    QList<Mistnost> mistnosti(const QList<Mistnost> &seznam) const;
    // What the hub said with the room list: its limit, its pin list (none when it sent none) and whether that
    // list is confirmed; with nothing from the hub the pins are kept to known rooms or seeded on a first start.
    void zHubu(const QList<Mistnost> &seznam, std::optional<int> pinMax, const std::optional<QList<qint64>> &hub,
               bool nastaveno);

    const QList<qint64> &piny() const { return m_piny; }
    int strop() const { return m_strop; }
    bool nacteno() const { return m_nacteno; }
    bool sdilene() const { return m_sdilene; }
    bool synchronizovano() const { return m_synchronizovano; }

signals:
    void zmena();

private:
    friend class Relace;
    explicit DokPiny(QObject *parent = nullptr) : QObject(parent) { }
    QCoro::Task<QString> naServer(QList<qint64> stare);
    void nastav(const QList<qint64> &piny); // stores and notifies
    QVariantList pinyQml() const;

    QList<qint64> m_piny;
    int m_strop = kStrop;
    bool m_nacteno = false, m_sdilene = false, m_synchronizovano = false;
};
