#pragma once
// The signed-in member ("citizen"): the profile. The fields are static: every part of the app reads the same
// profile; the token itself lives in the session (Relace). The singleton instance only tells QML when
// something changed.
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QString>

class Ja : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool obcan READ jeObcan NOTIFY zmena)
    Q_PROPERTY(bool prihlasen READ jePrihlasen NOTIFY zmena)
    Q_PROPERTY(QString jmeno READ qmlJmeno NOTIFY zmena)
    Q_PROPERTY(QString cislo READ qmlCislo NOTIFY zmena)
    Q_PROPERTY(int sakura READ qmlSakura NOTIFY zmena)
    Q_PROPERTY(bool sakuraZnama READ qmlSakuraZnama NOTIFY zmena)
    Q_PROPERTY(QString rank READ qmlRank NOTIFY zmena)
    Q_PROPERTY(QString od READ qmlOd NOTIFY zmena)

public:
    static QString jmeno;
    static QString cislo;
    static int sakura;
    static bool sakuraZnama;
    static QString rank;
    static QString od;

    // Signed in: the session holds a token.
    static bool obcan();
    static bool prihlasen() { return !jmeno.isEmpty(); }

    // Restores the profile stored with a token read at start.
    static void zPameti(QSettings &store, const QString &token);
    // Fills the session from a profile reply and stores it; a failing store is ignored.
    static void naplnZProfilu(const QJsonObject &odpoved, const QString &token);
    // Signs out: memory first, then the seven session keys (and the stored token).
    static void odhlas();

    static Ja *ja();
    static Ja *create(QQmlEngine *, QJSEngine *);
    static void oznamZmenu();

    bool jeObcan() const { return obcan(); }
    bool jePrihlasen() const { return prihlasen(); }
    QString qmlJmeno() const { return jmeno; }
    QString qmlCislo() const { return cislo; }
    int qmlSakura() const { return sakura; }
    bool qmlSakuraZnama() const { return sakuraZnama; }
    QString qmlRank() const { return rank; }
    QString qmlOd() const { return od; }

signals:
    void zmena();

private:
    explicit Ja(QObject *parent = nullptr) : QObject(parent) { }
};
