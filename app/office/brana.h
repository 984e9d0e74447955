#pragma once
// The gates: the fixed table of tiles that lead to site pages, hall pages, other tabs, the island or nowhere yet,
// how a site path becomes the address that is opened (language, in-app marker, single sign-on), and the one
// decision between the embedded web window and the system browser.
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>
#include <qcorotask.h>

enum class Kam { vAppce, web, sal, ven, stavi };
enum class StavBrany { jede, sal, stavi };

struct Brana
{
    QString klic;
    QString cesta; // site path beginning "/", a full address beginning "http", or empty while being built
    QString obrazek;
    QString nazevKlic;
    QString popisKlic;
    Kam kam = Kam::stavi;
    int tab = 1; // tab of the home shell for a vAppce gate
    bool priznak = false;
    bool dlouhyNazev = false;

    StavBrany stav() const;
};

struct SkupinaBran
{
    QString nazevKlic;
    QString popisKlic;
    QList<Brana> brany;

    int jede() const;
    int stavi() const;
    int salu() const;
};

// The four sections in display order; `ostrov` is the island link address.
QList<SkupinaBran> skupinyBran(const QString &ostrov);

// What an address is built from besides the path.
struct VstupAdresy
{
    QString site; // site base address, without a trailing slash
    QString jazyk;
    bool okno = false; // the embedded window will be used
    QString token; // empty for a visitor
    bool sso = false; // the site offers single sign-on
};

// The address to open for a site path (or a full "http" address, which passes unchanged).
QString branaAdresa(const QString &cesta, const VstupAdresy &v);

// Opening site pages from the screens. Each open completes at once; the window, when used, is a pushed page.
class Brany : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Brany *ja();
    static Brany *create(QQmlEngine *, QJSEngine *);

    // A site path (or full address) in the embedded window titled `nazev`, or in the browser without it.
    Q_INVOKABLE void otevriBranu(const QString &cesta, const QString &nazev);
    // A hall page: the site base is taken off the front, the name defaults to the World title.
    Q_INVOKABLE void otevriSal(const QString &adresa, const QString &nazev = {});
    // The system browser; false after a message bar when it cannot open.
    Q_INVOKABLE static bool otevriVen(const QString &adresa);
    // The address as the session would open it now (language, marker, sign-on probe asked when needed).
    static QCoro::Task<QString> adresaProSezeni(QString cesta, bool okno);

signals:
    // The gate window is about to be pushed (tests and the office follow it).
    void oknoOtevreno(const QString &adresa, const QString &nazev);

private:
    explicit Brany(QObject *parent = nullptr) : QObject(parent) { }
    QCoro::Task<> otevri(QString cesta, QString nazev);
    int m_beh = 0;
};
