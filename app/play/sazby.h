#pragma once
// How many points each activity earns: the hub overview's `sazby` when it sent any, else the built-in defaults.
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <qcorotask.h>

class Sazby : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int verze READ verze NOTIFY zmena)

public:
    static Sazby *ja();
    static Sazby *create(QQmlEngine *, QJSEngine *);

    // The server's value, else the default, else 0.
    static int t(const QString &klic);
    Q_INVOKABLE int hodnota(const QString &klic) const { return t(klic); }
    // Takes `sazby` from a hub overview: a non-empty object replaces the server's map.
    static void zPrehledu(const QJsonObject &prehled);
    // Loads the overview once while the server's map is empty; one load at a time, errors ignored.
    static QCoro::Task<> zajisti();
    // Forgets the server's map (a new session, a test).
    static void zapomen();
    static const QHash<QString, int> &vychozi();
    int verze() const { return m_verze; }

signals:
    void zmena();

private:
    explicit Sazby(QObject *parent = nullptr) : QObject(parent) { }
    QHash<QString, int> m_server;
    bool m_nacita = false;
    int m_verze = 0;
};
