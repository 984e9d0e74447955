#pragma once
// Where the app talks to: the hub, the API root, the community site and the island link. All four are settings:
// command-line options win over environment variables, which win over the built-in defaults (the local hub).
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Konfigurace
{
    QString hub = QStringLiteral("http://127.0.0.1:47800/hub");
    QString apiRoot = QStringLiteral("http://127.0.0.1:47800");
    QString site = QStringLiteral("http://127.0.0.1:47800");
    QString ostrov = QStringLiteral("http://127.0.0.1:47800/ostrov/");
    QString profil;
    QStringList odkazy; // sign-in links given as arguments (kv://...)
    bool napoveda = false;
    QString chyba; // non-empty when the arguments could not be understood

    static Konfigurace zArgumentu(const QStringList &argumenty, const QProcessEnvironment &prostredi);
    static QString textNapovedy();
};

class Adresy
{
public:
    static void nastav(const Konfigurace &k);
    static QString hub() { return s_hub; }
    static QString apiRoot() { return s_apiRoot; }
    static QString site() { return s_site; }
    static QString ostrov() { return s_ostrov; }
    // A path of the site ("/assets/...") as a whole address; a whole address or "" stays as it is.
    static QString naSite(const QString &cesta);

private:
    static QString s_hub, s_apiRoot, s_site, s_ostrov;
};
