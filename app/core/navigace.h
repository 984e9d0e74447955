#pragma once
// The app's one navigator as C++ sees it. C++ asks for navigation and short messages through these signals;
// the root view obeys. While no root view is attached, requests are skipped and report false.
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

class Navigace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool pripojena READ pripojena WRITE setPripojena NOTIFY pripojenaChanged)
    // The hub cannot be reached right now: the root view shows a quiet strip until it answers again.
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)

public:
    static Navigace *ja();
    static Navigace *create(QQmlEngine *, QJSEngine *);

    bool pripojena() const { return m_pripojena; }
    void setPripojena(bool p);
    bool offline() const { return m_offline; }
    void setOffline(bool o);

    // Replaces the whole route stack by one screen. Screen names: "VolbaJazyka", "Prihlaseni", "Domov", "Uvitani".
    Q_INVOKABLE bool nahradVse(const QString &obrazovka, const QVariantMap &vlastnosti = {});
    Q_INVOKABLE bool pridej(const QString &obrazovka, const QVariantMap &vlastnosti = {});
    // A short message bar at the bottom (nothing for an empty text).
    Q_INVOKABLE bool zprava(const QString &text);
    // The member asked to refresh (the refresh key or button): the screens on show load again.
    Q_INVOKABLE void obnovZobrazene() { emit obnovit(false); }
    // The hub answers again after an outage: every screen that exists loads again what it shows.
    void obnovVse() { emit obnovit(true); }

    // The last requests, for whoever wants to know where the app went (the root view, tests).
    QString posledniObrazovka() const { return m_posledni; }
    QString posledniZprava() const { return m_posledniZprava; }

signals:
    void pripojenaChanged();
    void offlineChanged();
    void nahraditVse(const QString &obrazovka, const QVariantMap &vlastnosti);
    void pridat(const QString &obrazovka, const QVariantMap &vlastnosti);
    void ukazatZpravu(const QString &text);
    // Screens reload what they show: all of them (`vse`) or only those on show.
    void obnovit(bool vse);

private:
    explicit Navigace(QObject *parent = nullptr) : QObject(parent) { }
    bool m_pripojena = false;
    bool m_offline = false;
    QString m_posledni;
    QString m_posledniZprava;
};
