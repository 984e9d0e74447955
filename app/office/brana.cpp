/*
 * Holds the table of gates and turns a chosen gate's path into an opened page. Opening first
 * settles whether the embedded window can be used, then builds the address with language, window
 * marker and possibly sign-on, which may wait for a probe. After the wait only the newest request
 * goes on, either as a pushed page or in the system browser. The address builder itself depends on
 * nothing but its arguments, so the session and settings are collected before it is called.
 */
#include "brana.h"
#include "core/adresy.h"
#include "core/api.h"
#include "core/navigace.h"
#include "core/prohlizec.h"
#include "core/relace.h"
#include "core/slova.h"
#include "web_okno.h"

#include <QPointer>
#include <QUrl>

StavBrany Brana::stav() const
{
    if (kam == Kam::stavi)
        return StavBrany::stavi;
    // Site pages, the island and app tabs all count as running; only halls get a state of their
    // own.
    return kam == Kam::sal ? StavBrany::sal : StavBrany::jede;
}

namespace {
int spocitej(const QList<Brana> &brany, bool (*pasuje)(const Brana &))
{
    return int(std::count_if(brany.begin(), brany.end(), pasuje));
}

Brana b(const char *klic, QString cesta, const char *obrazek, const char *nazev, const char *popis, Kam kam,
        bool dlouhy, int tab = 1)
{
    return {QString::fromLatin1(klic),
            std::move(cesta),
            QString::fromLatin1(obrazek),
            QString::fromLatin1(nazev),
            QString::fromLatin1(popis),
            kam,
            tab,
            false,
            dlouhy};
}
} // namespace

// Halls are included here, so running and unbuilt gates add up to the whole section while `salu`
// is a subset. The third section has two halls, one app tab and one unbuilt gate: 3 running, 1
// unbuilt, 2 halls.
int SkupinaBran::jede() const
{
    return spocitej(brany, [](const Brana &x) { return x.kam != Kam::stavi; });
}
int SkupinaBran::stavi() const
{
    return spocitej(brany, [](const Brana &x) { return x.kam == Kam::stavi; });
}
int SkupinaBran::salu() const
{
    return spocitej(brany, [](const Brana &x) { return x.kam == Kam::sal; });
}

// The table is built anew on each call, and names and descriptions are text keys, so a change of
// language or island address needs no refresh here. The gate keys must stay unique across
// sections, because a tap is resolved by the key alone and the first match wins.
QList<SkupinaBran> skupinyBran(const QString &ostrov)
{
    return {
        {QStringLiteral("o_sk_hrat"),
         QStringLiteral("o_sk_hrat_s"),
         {b("league", "/league/", "/assets/img/office/league_brana.webp", "o_n_league", "o_s_league", Kam::web, false),
          b("hrat", ostrov, "/assets/img/office/turnaj_brana.webp", "o_n_hrat", "o_s_hrat", Kam::ven, false),
          b("scrim", "/scrim/", "/assets/img/office/scrim_brana.webp", "o_n_scrim", "o_s_scrim", Kam::web, false),
          b("turnaj", "/turnaj/", "/assets/img/office/novinky_brana.webp", "o_n_turnaj", "o_s_turnaj", Kam::web, false),
          b("mapa", "/maplive/", "/assets/img/office/watch_brana.webp", "o_n_mapa", "o_s_mapa", Kam::web, false),
          b("scrim3d", {}, "/assets/img/office/scrim_brana.webp", "svet_n_scrim", "o_s_scrim3d", Kam::stavi, true),
          b("turnaj3d", {}, "/assets/img/office/turnaj_brana.webp", "m_hala", "o_s_turnaj3d", Kam::stavi, true)}},
        {QStringLiteral("o_sk_vydelat"),
         QStringLiteral("o_sk_vydelat_s"),
         {b("vyzvy", "/decks/weekly-quests/", "/assets/img/office/vyzvy_brana.webp", "o_n_vyzvy", "o_s_vyzvy", Kam::web,
            false),
          b("klipy", "/klipy/", "/assets/img/office/klipy_brana.webp", "o_n_klipy", "o_s_klipy", Kam::web, false),
          b("liga", "/liga/", "/assets/img/office/zebricek_brana.webp", "o_n_liga", "o_s_liga", Kam::web, true),
          b("sin3d", {}, "/assets/img/office/zebricek_brana.webp", "m_sin", "o_s_sin3d", Kam::stavi, true)}},
        {QStringLiteral("o_sk_sledovat"),
         QStringLiteral("o_sk_sledovat_s"),
         {b("news3d", "/news3d.html", "/assets/img/gates/news.jpg", "o_n_news3d", "o_s_news3d_k", Kam::sal, true),
          b("onair3d", "/onair3d.html", "/assets/img/office/streameri_brana.webp", "o_n_watch3d", "o_s_onair3d",
            Kam::sal, true),
          b("arena3d", {}, "/assets/img/office/watch_brana.webp", "m_arena", "o_s_arena3d", Kam::stavi, false),
          b("stream", "/streameri/", "/assets/img/office/novinky_brana.webp", "o_n_stream", "o_s_stream", Kam::vAppce,
            true, 3)}},
        {QStringLiteral("o_sk_komunita"),
         QStringLiteral("o_sk_komunita_s"),
         {b("predsin", "/lobby.html", "/assets/img/gates/lobby.jpg", "m_predsin", "o_s_predsin", Kam::sal, false),
          b("vila", "/lobby_marble.html", "/assets/img/office/pokoj_brana.webp", "svet_n_vila", "o_s_vila", Kam::sal,
            false),
          b("klany", "/klany/", "/assets/img/office/klany_brana.webp", "o_n_klany", "o_s_klany", Kam::web, false),
          b("klub", "/klub/", "/assets/img/office/fairplay_brana.webp", "o_n_klub", "o_s_klub", Kam::web, false)}},
    };
}

QString branaAdresa(const QString &cesta, const VstupAdresy &v)
{
    if (cesta.startsWith(QLatin1String("http")))
        return cesta;
    QStringList casti{QStringLiteral("lang=") + v.jazyk};
    if (v.okno)
        casti << QStringLiteral("v_appce=1");
    QString cast = cesta;
    QString fragment;
    // The fragment has to come off before the parameters are added, or they would become part of
    // it and not reach the server. In the window with language "cs", "/klipy/#top" becomes
    // "/klipy/?lang=cs&v_appce=1#top"; a path that already has a "?" is continued with "&".
    if (const qsizetype krizek = cast.indexOf(QLatin1Char('#')); krizek >= 0) {
        fragment = cast.mid(krizek);
        cast.truncate(krizek);
    }
    const QString adresa = cast + (cast.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
        casti.join(QLatin1Char('&')) + fragment;
    // The target is percent-encoded as a whole, so its own "?", "&" and "#" stay inside the `dal`
    // parameter instead of splitting the sign-on address.
    if (!v.token.isEmpty() && v.sso)
        return v.site + QStringLiteral("/api/sso.php?t=") + QString::fromLatin1(QUrl::toPercentEncoding(v.token)) +
            QStringLiteral("&dal=") + QString::fromLatin1(QUrl::toPercentEncoding(adresa));
    return v.site + adresa;
}

Brany *Brany::ja()
{
    static Brany *jediny = new Brany(qApp);
    return jediny;
}

Brany *Brany::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the object that C++ code keeps
    // using.
    QQmlEngine::setObjectOwnership(ja(), QQmlEngine::CppOwnership);
    return ja();
}

// The path is taken by value because the coroutine may continue after the caller's string is gone.
QCoro::Task<QString> Brany::adresaProSezeni(QString cesta, bool okno)
{
    VstupAdresy v;
    v.site = Adresy::site();
    v.jazyk = S::jazyk();
    v.okno = okno;
    // Signing on carries the session token in the address: only the app's own window gets it. The system
    // browser would keep it in its history, so a page opened there is the plain one.
    v.token = okno ? Relace::ja()->token() : QString();
    // The probe is asked only when its answer matters: a full address or a visitor never signs on.
    if (!v.token.isEmpty() && !cesta.startsWith(QLatin1String("http"))) {
        const QString token = v.token;
        v.sso = co_await Hub::ssoZive();
        // After a sign-out the token is empty here, and the builder then returns the plain
        // address.
        if (Relace::ja()->token() != token)
            v.token = Relace::ja()->token(); // signed out or in meanwhile: the current session decides
    }
    co_return branaAdresa(cesta, v);
}

void Brany::otevriBranu(const QString &cesta, const QString &nazev) { otevri(cesta, nazev); }

void Brany::otevriSal(const QString &adresa, const QString &nazev)
{
    QString cesta = adresa;
    const QString site = Adresy::site();
    // Removing the base matters because an address beginning with "http" passes through unchanged:
    // it would get no language, window marker or sign-on. The base followed by "/lobby.html"
    // becomes "/lobby.html".
    if (!site.isEmpty() && cesta.startsWith(site))
        cesta = cesta.mid(site.size());
    otevriBranu(cesta, nazev.isEmpty() ? S::t(QStringLiteral("svet_titul")) : nazev);
}

bool Brany::otevriVen(const QString &adresa) { return Prohlizec::otevri(adresa); }

QCoro::Task<> Brany::otevri(QString cesta, QString nazev)
{
    QPointer<Brany> ja(this);
    // Each call takes the next number. After two quick taps numbered 1 and 2, the first one wakes
    // up, finds 2 in `m_beh` and ends, so one page opens.
    const int beh = ++m_beh;
    // Decided once, before the wait, so the address and the way it is opened agree: an address
    // built for the window may carry the token and must not end up in the browser.
    const bool okno = WebOkno::ja()->umi();
    const QString adresa = co_await adresaProSezeni(cesta, okno);
    // `ja` is tested first, since reading `m_beh` on a deleted object would be invalid.
    if (!ja || beh != m_beh)
        co_return; // a newer gate was asked for while the probe ran
    if (okno) {
        emit oknoOtevreno(adresa, nazev);
        Navigace::ja()->pridej(QStringLiteral("BranaOkno"),
                               {{QStringLiteral("adresa"), adresa}, {QStringLiteral("nazev"), nazev}});
    } else {
        otevriVen(adresa);
    }
}
