// Gates: the table, how a site path becomes the address that is opened, recognising the web office, and where a
// gate opens (the embedded window when the engine is there, else the system browser).
#include "core/adresy.h"
#include "core/navigace.h"
#include "core/relace.h"
#include "core/slova.h"
#include "office/brana.h"
#include "office/stara_kancelar.h"
#include "office/web_okno.h"
#include "falesny_prohlizec.h"
#include "pomocnici.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each row runs one path through branaAdresa. Language and in-app marker go into the query,
// started with ? or joined with & when the path already has one, and stay in front of the first #:
// "/a#b#c" keeps "#b#c" whole as its fragment. SITE is a bare marker, so an expectation shows
// whether the base was put in front.
TEST(BranaAdresa, Pripady)
{
    struct Pripad
    {
        const char *cesta;
        bool okno;
        const char *token;
        bool sso;
        const char *ocekavano;
    };
    // In the sign-on rows the finished path, with query and fragment, is percent-encoded into dal,
    // and the token into t. Token "t&k=1" becomes t%26k%3D1; left raw, its & would end the t
    // parameter and add a stray k.
    const QList<Pripad> pripady{
        {"/league/", true, "", false, "SITE/league/?lang=cs&v_appce=1"},
        {"/party/#ranked", true, "", false, "SITE/party/?lang=cs&v_appce=1#ranked"},
        {"/x?a=1", true, "", false, "SITE/x?a=1&lang=cs&v_appce=1"},
        {"/a?x=1#b", false, "", false, "SITE/a?x=1&lang=cs#b"},
        {"/a#b#c", false, "", false, "SITE/a?lang=cs#b#c"},
        // A full address passes unchanged, whatever the session.
        {"https://island.example.com/4071", true, "tok", true, "https://island.example.com/4071"},
        {"http://x.example/y", false, "", false, "http://x.example/y"},
        // Sign-on only with a token and an offered sign-on.
        {"/league/", true, "tok", false, "SITE/league/?lang=cs&v_appce=1"},
        {"/league/", true, "", true, "SITE/league/?lang=cs&v_appce=1"},
        {"/league/", true, "t&k=1", true, "SITE/api/sso.php?t=t%26k%3D1&dal=%2Fleague%2F%3Flang%3Dcs%26v_appce%3D1"},
        {"/party/#ranked", false, "tok", true, "SITE/api/sso.php?t=tok&dal=%2Fparty%2F%3Flang%3Dcs%23ranked"},
    };
    for (const Pripad &p : pripady) {
        VstupAdresy v;
        v.site = QStringLiteral("SITE");
        v.jazyk = QStringLiteral("cs");
        v.okno = p.okno;
        v.token = QString::fromLatin1(p.token);
        v.sso = p.sso;
        EXPECT_EQ(branaAdresa(QString::fromLatin1(p.cesta), v), QString::fromLatin1(p.ocekavano))
            << p.cesta << " token=" << p.token << " sso=" << p.sso;
    }
}

TEST(StaraKancelar, Pripady)
{
    struct Pripad
    {
        const char *adresa;
        bool ano;
    };
    const QList<Pripad> pripady{
        {"https://korvale.example/", true},
        {"https://korvale.example", true},
        {"https://korvale.example/index.html", true},
        {"https://korvale.example/index.php?x=1", true},
        {"https://korvale.example/office/index.php", true},
        {"https://www.korvale.example/office/", true},
        {"https://korvale.example/office", true},
        {"/office", true},
        {"/", true},
        {"https://korvale.example/office/x", false},
        {"https://korvale.example/league/", false},
        {"https://jinde.example/", false},
        {"https://evilkorvale.example/", false},
        {"https://korvale.example.evil.net/", false},
        {"http://[::1", false},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(jeStaraKancelar(QString::fromLatin1(p.adresa), QStringLiteral("korvale.example")), p.ano) << p.adresa;
}

// Checks the gate table as a whole: group order, counts, texts and the agreement of path, kind and
// state. A gate added, removed or moved has to be matched in the numbers here.
TEST(SkupinyBran, TabulkaASoucty)
{
    const QList<SkupinaBran> s = skupinyBran(QStringLiteral("https://ostrov.example/4071-2259-8163"));
    ASSERT_EQ(s.size(), 4);
    struct Ocekavani
    {
        const char *nazev;
        int bran, jede, stavi, salu;
    };
    // The columns are gates, running, being built, halls. Running and being built add up to the
    // gates, 7 = 5 + 2 in the first row. Halls are counted among the running ones: the last group
    // has 4 gates, 4 running and 2 halls.
    const QList<Ocekavani> o{{"o_sk_hrat", 7, 5, 2, 0},
                             {"o_sk_vydelat", 4, 3, 1, 0},
                             {"o_sk_sledovat", 4, 3, 1, 2},
                             {"o_sk_komunita", 4, 4, 0, 2}};
    QSet<QString> klice;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].nazevKlic, QString::fromLatin1(o[i].nazev));
        EXPECT_EQ(s[i].popisKlic, QString::fromLatin1(o[i].nazev) + "_s");
        EXPECT_EQ(s[i].brany.size(), o[i].bran) << o[i].nazev;
        EXPECT_EQ(s[i].jede(), o[i].jede) << o[i].nazev;
        EXPECT_EQ(s[i].stavi(), o[i].stavi) << o[i].nazev;
        EXPECT_EQ(s[i].salu(), o[i].salu) << o[i].nazev;
        for (const Brana &b : s[i].brany) {
            klice.insert(b.klic);
            EXPECT_FALSE(b.priznak);
            // Comparing the two booleans checks both directions: a gate being built has no path,
            // and a gate without a path has to be one being built.
            EXPECT_EQ(b.cesta.isEmpty(), b.kam == Kam::stavi) << b.klic.toStdString();
            EXPECT_TRUE(S::ma(b.nazevKlic, "en")) << b.nazevKlic.toStdString();
            EXPECT_TRUE(S::ma(b.popisKlic, "en")) << b.popisKlic.toStdString();
            const StavBrany ocekavany = b.kam == Kam::stavi ? StavBrany::stavi
                : b.kam == Kam::sal                         ? StavBrany::sal
                                                            : StavBrany::jede;
            EXPECT_EQ(b.stav(), ocekavany);
        }
    }
    // 7 + 4 + 4 + 4 = 19 gates in all, so 19 distinct keys mean that no key repeats, not even
    // across groups.
    EXPECT_EQ(klice.size(), 19);
    // The address handed to skupinyBran comes back unchanged as the second gate of the first
    // group, which opens outside the app.
    EXPECT_EQ(s[0].brany[1].cesta, QStringLiteral("https://ostrov.example/4071-2259-8163"));
    EXPECT_EQ(s[0].brany[1].kam, Kam::ven);
    EXPECT_EQ(s[2].brany[3].kam, Kam::vAppce);
    EXPECT_EQ(s[2].brany[3].tab, 3);
}


// Navigation, web window and language are process-wide, so this sets a known start and takes its
// changes back at the end. The language "cs" set here is the lang=cs in the expected addresses
// below.
struct Prostredi : CisteProstredi
{
    Prostredi()
    {
        Navigace::ja()->setPripojena(true);
        WebOkno::ja()->zapomen();
        S::nastavJazyk(QStringLiteral("cs"));
    }
    ~Prostredi()
    {
        // The engine function is dropped before zapomen(), so a test that set one does not pass
        // its engine on to the next.
        WebOkno::nastavJadro({});
        WebOkno::ja()->zapomen();
        Navigace::ja()->setPripojena(false);
    }
};

// Without an engine the gate leaves the app, so the address must carry nothing that belongs to the
// session, although a token is set and the hub answers the sign-on address.
TEST(OtevriBranu, BezJadraJdeDoProhlizece)
{
    Prostredi p;
    FalesnyProhlizec prohlizec;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva{}; }); // sign-on is offered
    Relace::ja()->nastavToken(QStringLiteral("tok"));
    WebOkno::nastavJadro([] { return QString(); }); // the engine is switched off
    // The engine question is settled before the gate opens, so the browser path starts from a
    // known "no" and not from the undecided state, in which umi() is still true.
    WebOkno::ja()->zahrej();
    EXPECT_FALSE(WebOkno::ja()->umi());
    QSignalSpy okno(Brany::ja(), &Brany::oknoOtevreno);

    Brany::ja()->otevriBranu(QStringLiteral("/league/"), QStringLiteral("League"));
    ASSERT_TRUE(pockejNa([&] { return !prohlizec.otevrene.isEmpty(); }));
    // The browser never gets the session token: a plain site address without the in-app marker, and the
    // sign-on probe is not even asked.
    EXPECT_EQ(prohlizec.otevrene.first().toString(), p.server.adresa() + "/league/?lang=cs");
    EXPECT_FALSE(prohlizec.otevrene.first().toString().contains("tok"));
    EXPECT_EQ(okno.count(), 0);
    EXPECT_EQ(p.server.pozadavkyNa("/api/sso.php").size(), 0);
}

// With an engine both openings end in the oknoOtevreno signal, which carries the address first and
// the name second; the browser stays unused.
TEST(OtevriBranu, SJadremOknoSeJmenemAPrihlasenim)
{
    Prostredi p;
    FalesnyProhlizec prohlizec;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva{}; });
    Relace::ja()->nastavToken(QStringLiteral("tok"));
    WebOkno::nastavJadro([] { return QStringLiteral("108.0"); });
    QSignalSpy okno(Brany::ja(), &Brany::oknoOtevreno);

    // A hall: the site base comes off, the name is the World title.
    Brany::ja()->otevriSal(p.server.adresa() + "/lobby_marble.html");
    ASSERT_TRUE(pockejNa([&] { return okno.count() == 1; }));
    EXPECT_EQ(okno.first().at(1).toString(), S::t("svet_titul"));
    // The hall came in as a full address, which branaAdresa would pass through unchanged. Only as
    // a site path can it get the language, the marker and the sign-on. The marker sits inside dal
    // because it belongs to the page opened after sign-on.
    EXPECT_EQ(okno.first().at(0).toString(),
              p.server.adresa() + "/api/sso.php?t=tok&dal=%2Flobby_marble.html%3Flang%3Dcs%26v_appce%3D1");
    EXPECT_EQ(Navigace::ja()->posledniObrazovka(), "BranaOkno");
    EXPECT_TRUE(prohlizec.otevrene.isEmpty());

    // A visitor never goes through sign-on; the probe's answer holds for the run.
    Relace::ja()->nastavToken(QString());
    Brany::ja()->otevriBranu(QStringLiteral("/klub/"), QStringLiteral("Klub"));
    ASSERT_TRUE(pockejNa([&] { return okno.count() == 2; }));
    EXPECT_EQ(okno.at(1).at(0).toString(), p.server.adresa() + "/klub/?lang=cs&v_appce=1");
    EXPECT_EQ(okno.at(1).at(1).toString(), "Klub");
    // Two gates were opened but the sign-on address was asked once, by the first of them. The
    // window address is only signalled here, so it adds no request of its own.
    EXPECT_EQ(p.server.pozadavkyNa("/api/sso.php").size(), 1);
}

// Follows two views through the shared registry: start() enters a view under its key, zavri()
// takes it out and marks it closed, and the object itself stays with its owner. Keys must differ,
// or one window would act on the other's entry.
TEST(WebOkno, KliceARegistr)
{
    Prostredi p;
    WebOkno::nastavJadro([] { return QStringLiteral("108.0"); });
    WebOkno &w = *WebOkno::ja();
    const int k1 = w.novyKlic(), k2 = w.novyKlic();
    EXPECT_NE(k1, k2);
    // Held by pointer so that it can be destroyed in the middle of the test, while the second view
    // is still registered.
    auto prvni = std::make_unique<WebPohled>();
    prvni->setKlic(k1);
    WebPohled druhy;
    druhy.setKlic(k2);
    prvni->start();
    druhy.start();
    EXPECT_TRUE(prvni->vytvaret());
    EXPECT_EQ(w.registrovany(k1), prvni.get());
    EXPECT_EQ(w.registrovany(k2), &druhy);
    // Closing the first leaves the second registered and reloadable.
    w.zavri(k1);
    EXPECT_TRUE(prvni->zavreno());
    EXPECT_EQ(w.registrovany(k1), nullptr);
    EXPECT_EQ(w.registrovany(k2), &druhy);
    QSignalSpy znovu(&druhy, &WebPohled::nacistZnovu);
    w.znovu(k2);
    EXPECT_EQ(znovu.count(), 0); // not before the engine's view exists
    // pripraven() reports that the engine's view exists; its result tells whether an address may
    // be loaded. From here on a reload request reaches the view.
    EXPECT_TRUE(druhy.pripraven());
    w.znovu(k2);
    EXPECT_EQ(znovu.count(), 1);
    // Closed while the engine's view was being made: no address is loaded.
    EXPECT_FALSE(prvni->pripraven());
    // Destroying a view that was closed earlier must leave the other view's entry alone.
    prvni.reset();
    EXPECT_EQ(w.registrovany(k2), &druhy);
}

// Reaching the old office inside the window asks for a return to the app. A gate page or a foreign
// site does not. The site root would match as well, but the signal has already gone out, so a
// chain of redirects causes one return.
TEST(WebOkno, ZpetDoKancelareJednou)
{
    Prostredi p;
    WebOkno::nastavJadro([] { return QStringLiteral("108.0"); });
    WebPohled v;
    v.setKlic(WebOkno::ja()->novyKlic());
    v.start();
    QSignalSpy zpet(&v, &WebPohled::zpetDoKancelare);
    const QString site = Adresy::site();
    v.adresaZmenena(QUrl(site + "/league/?lang=cs"));
    v.adresaZmenena(QUrl("https://jinde.example/"));
    EXPECT_EQ(zpet.count(), 0);
    v.adresaZmenena(QUrl(site + "/office/index.php"));
    v.adresaZmenena(QUrl(site + "/"));
    EXPECT_EQ(zpet.count(), 1);
}

// No engine function is set here, unlike in the tests above. start() then ends in selhalo()
// instead of staying in vytvaret(), and umi() turns from true to false, so later gates can go to
// the browser.
TEST(WebOkno, BezJadraSelzeAZustaneNedostupne)
{
    Prostredi p;
    WebPohled v;
    v.setKlic(WebOkno::ja()->novyKlic());
    EXPECT_TRUE(WebOkno::ja()->umi()); // unknown counts as there
    v.start();
    EXPECT_TRUE(v.selhalo());
    EXPECT_FALSE(v.vytvaret());
    EXPECT_FALSE(WebOkno::ja()->umi());
}

} // namespace

