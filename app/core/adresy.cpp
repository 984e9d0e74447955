/*
 * Builds the settings from the environment and the command line, and keeps the four addresses in
 * statics that Adresy hands out. Konfigurace::zArgumentu goes through the option table once for
 * the environment and once for each argument, so the later write wins, and notes which fields were
 * given; the addresses not given are then derived from those. The result reaches the statics only
 * through Adresy::nastav, and until that call they hold the built-in defaults.
 */
#include "adresy.h"

#include <QUrl>

namespace {
QString bezLomitka(QString adresa)
{
    while (adresa.endsWith(QLatin1Char('/')))
        adresa.chop(1);
    return adresa;
}

struct Volba
{
    const char *nazev;
    const char *promenna;
    QString Konfigurace::*pole;
};

// An entry here is enough for both the option and its environment variable to be read; the help
// text is written separately and has to be extended by hand.
const Volba kVolby[] = {
    {"--hub", "KORVALE_HUB", &Konfigurace::hub},
    {"--api-root", "KORVALE_API_ROOT", &Konfigurace::apiRoot},
    {"--site", "KORVALE_SITE", &Konfigurace::site},
    {"--island", "KORVALE_ISLAND", &Konfigurace::ostrov},
    {"--profile", "KORVALE_PROFILE", &Konfigurace::profil},
};

// The addresses not given follow the site's (or, with only a hub given, the hub's origin), so pointing the app
// at another site never leaves one of them on the built-in local hub.
void doplnOdvozene(Konfigurace &k, const QList<QString Konfigurace::*> &dane)
{
    QString zaklad;
    if (dane.contains(&Konfigurace::site)) {
        zaklad = bezLomitka(k.site);
    } else if (dane.contains(&Konfigurace::hub)) {
        zaklad = bezLomitka(k.hub);
        if (zaklad.endsWith(QLatin1String("/hub")))
            zaklad.chop(4);
        else
            zaklad = QUrl(zaklad).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    } else {
        // An API root or island link given alone says nothing about the others, which keep their
        // defaults.
        return;
    }
    if (!dane.contains(&Konfigurace::site))
        k.site = zaklad;
    if (!dane.contains(&Konfigurace::hub))
        k.hub = zaklad + QStringLiteral("/hub");
    if (!dane.contains(&Konfigurace::apiRoot))
        k.apiRoot = zaklad;
    if (!dane.contains(&Konfigurace::ostrov))
        k.ostrov = zaklad + QStringLiteral("/ostrov/");
}
} // namespace

Konfigurace Konfigurace::zArgumentu(const QStringList &argumenty, const QProcessEnvironment &prostredi)
{
    Konfigurace k;
    QList<QString Konfigurace::*> dane;
    for (const Volba &v : kVolby) {
        const QString hodnota = prostredi.value(QLatin1String(v.promenna));
        // An empty variable counts as not set, so the default stays and the field can still be
        // derived.
        if (!hodnota.isEmpty()) {
            k.*(v.pole) = hodnota;
            dane << v.pole;
        }
    }
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            k.napoveda = true;
            continue;
        }
        bool poznano = false;
        for (const Volba &v : kVolby) {
            const QString nazev = QLatin1String(v.nazev);
            if (a == nazev) {
                if (i + 1 >= argumenty.size()) {
                    k.chyba = QStringLiteral("%1 needs a value").arg(nazev);
                    // Returning here skips the derivation and the trimming, so `chyba` has to be
                    // checked before the addresses are used.
                    return k;
                }
                // Moving `i` on consumes the value, so the loop doesn't read it again as an
                // argument of its own.
                k.*(v.pole) = argumenty.at(++i);
                poznano = true;
            } else if (a.startsWith(nazev + QLatin1Char('='))) {
                k.*(v.pole) = a.mid(nazev.size() + 1);
                poznano = true;
            }
            if (poznano)
                dane << v.pole;
            if (poznano)
                break;
        }
        if (poznano)
            continue;
        if (a.startsWith(QLatin1String("kv:"), Qt::CaseInsensitive)) {
            k.odkazy << a;
        } else if (a.startsWith(QLatin1Char('-'))) {
            // Qt's own options (-platform, -style, ...) are consumed by QGuiApplication; anything else is ours.
            if (!a.startsWith(QLatin1String("--")))
                continue;
            k.chyba = QStringLiteral("unknown option %1").arg(a);
            return k;
        }
    }
    doplnOdvozene(k, dane);
    // The island link is left out here: its default and its derived form both end in a slash.
    k.hub = bezLomitka(k.hub);
    k.apiRoot = bezLomitka(k.apiRoot);
    k.site = bezLomitka(k.site);
    return k;
}

QString Konfigurace::textNapovedy()
{
    return QStringLiteral(
        "Usage: korvale [options] [kv://prihlaseno?t=TOKEN]\n"
        "\n"
        "Options (each also read from the environment variable in brackets):\n"
        "  --hub URL        hub base address            [KORVALE_HUB]      default http://127.0.0.1:47800/hub\n"
        "  --api-root URL   API root address            [KORVALE_API_ROOT] default http://127.0.0.1:47800\n"
        "  --site URL       community site address      [KORVALE_SITE]     default http://127.0.0.1:47800\n"
        "  --island URL     island link address         [KORVALE_ISLAND]   default http://127.0.0.1:47800/ostrov/\n"
        "  --profile DIR    keep preferences in DIR/korvale.ini and local data under DIR [KORVALE_PROFILE]\n"
        "  --help           show this text\n"
        "\n"
        "A kv://prihlaseno?t=TOKEN argument signs in with that token.\n");
}

QString Adresy::s_hub = Konfigurace().hub;
QString Adresy::s_apiRoot = Konfigurace().apiRoot;
QString Adresy::s_site = Konfigurace().site;
QString Adresy::s_ostrov = Konfigurace().ostrov;

void Adresy::nastav(const Konfigurace &k)
{
    s_hub = k.hub;
    s_apiRoot = k.apiRoot;
    s_site = k.site;
    s_ostrov = k.ostrov;
}

QString Adresy::naSite(const QString &cesta)
{
    if (cesta.isEmpty() || cesta.startsWith(QLatin1String("http")))
        return cesta;
    return s_site + (cesta.startsWith(QLatin1Char('/')) ? cesta : QLatin1Char('/') + cesta);
}
