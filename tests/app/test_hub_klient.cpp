// The hub client and the session: where the token goes, how large a reply may be, which redirects are followed,
// and what a refusal of the session leads to.
#include "core/dlouhy_dotaz.h"
#include "core/navigace.h"
#include "chat/chat_api.h"
#include "pomocnici.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
DlouhyDotaz::Nastaveni tempo(int ms, std::function<int(int)> odklad = odkladPoChybach)
{
    DlouhyDotaz::Nastaveni n;
    n.tempoMs = ms;
    n.odklad = std::move(odklad);
    return n;
}
} // namespace

TEST(HubKlient, PrilisVelkaOdpovedSeUtne)
{
    const QByteArray velke = "{\"ok\":true,\"x\":\"" + QByteArray(Prenos::kLimitJson, 'a') + "\"}";
    const QByteArray akorat = "{\"ok\":true,\"x\":\"" + QByteArray(Prenos::kLimitJson - 100, 'a') + "\"}";
    struct Pripad
    {
        const char *nazev;
        Odezva odezva;
        bool projde;
    };
    Odezva ohlasena; // announces a huge body and sends a few bytes: the client must not wait for the rest
    ohlasena.telo = "{\"ok\":";
    ohlasena.uvedenaDelka = 512LL * 1024 * 1024;
    Odezva poslana;
    poslana.telo = velke;
    Odezva pod;
    pod.telo = akorat;
    const Pripad pripady[] = {{"announced", ohlasena, false}, {"sent", poslana, false}, {"under the cap", pod, true}};
    for (const Pripad &c : pripady) {
        CisteProstredi p;
        p.server.nastavObsluhu([&](const ZaznamPozadavku &) { return c.odezva; });
        const Odpoved o = pockej(Hub::_get(QStringLiteral("/ranky")));
        EXPECT_EQ(o.ok(), c.projde) << c.nazev;
        if (!c.projde) {
            EXPECT_TRUE(o.selhani.contains(QLatin1String("larger than"))) << c.nazev << " " << o.selhani.toStdString();
        } else {
            // A large body arrives whole (it is received into the network's own buffer and read on a worker),
            // and the raw bytes the reply keeps are its own.
            EXPECT_EQ(o.mapa.value("x").toString().size(), Prenos::kLimitJson - 100) << c.nazev;
            EXPECT_EQ(o.surove, c.odezva.telo) << c.nazev;
        }
    }
}

TEST(HubKlient, StazeniMaVyssiLimitAJenWeb)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva od;
        od.telo = QByteArray(Prenos::kLimitJson * 2, 'x');
        od.typ = "image/png";
        return od;
    });
    const Surova s = pockej(Hub::stahni(p.server.adresa() + "/obrazek.png"));
    EXPECT_FALSE(s.selhalo()) << s.selhani.toStdString();
    EXPECT_EQ(s.data.size(), Prenos::kLimitJson * 2);
    for (const char *adresa : {"file:///etc/passwd", "smb://10.0.0.66/share", "javascript:alert(1)", "ftp://x/y"}) {
        const Surova jina = pockej(Hub::stahni(QString::fromLatin1(adresa)));
        EXPECT_TRUE(jina.selhalo()) << adresa;
    }
    EXPECT_EQ(p.server.pozadavky().size(), 1);
}

TEST(HubKlient, PresmerovaniJenVRamciPuvodu)
{
    CisteProstredi p;
    ZkusebniServer cizi;
    ASSERT_TRUE(cizi.spust());
    Relace::ja()->nastavToken("tajny-token");
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        Odezva od;
        if (r.cesta == "/hub/pritomnost") {
            od.status = 307;
            od.hlavicky = {{"Location", (cizi.adresa() + "/sber").toUtf8()}};
        } else if (r.cesta == "/hub/fronta") {
            od.status = 307;
            od.hlavicky = {{"Location", "/hub/fronta-nova"}};
        }
        return od;
    });
    const Odpoved ven = pockej(Chat::pritomnost("online"));
    EXPECT_FALSE(ven.ok());
    QTest::qWait(100);
    EXPECT_TRUE(cizi.pozadavky().isEmpty()) << "the token left for another origin";

    const Odpoved doma = pockej(Hub::fronta());
    EXPECT_TRUE(doma.ok()) << doma.selhani.toStdString();
    ASSERT_EQ(p.server.pozadavkyNa("/hub/fronta-nova").size(), 1);
}

namespace {
// A hub that refuses every request carrying the token, and a site whose profile answer the case chooses.
struct OdmitnutaRelace : CisteProstredi
{
    Odezva profil = Odezva::json({{"ok", false}, {"kod", "prihlaseni_nepovedlo"}});
    OdmitnutaRelace()
    {
        Ja::zPameti(Predvolby::store(), "stary");
        Ja::jmeno = "Anna";
        Navigace::ja()->setPripojena(true);
        server.nastavObsluhu([this](const ZaznamPozadavku &r) {
            if (r.cesta == "/api/me_app.php")
                return profil;
            return Odezva::json({{"ok", false}, {"kod", "prihlaseni_nepovedlo"}});
        });
    }
    ~OdmitnutaRelace() { Navigace::ja()->setPripojena(false); }
    int profilu() const { return int(server.pozadavkyNa("/api/me_app.php").size()); }
};
} // namespace

TEST(Relace, OdmitnutiOveriProfilJednouARozhodne)
{
    Odezva nedostupny;
    nedostupny.telo = "<html>502</html>";
    struct Pripad
    {
        const char *nazev;
        Odezva profil;
        bool odhlasen;
    };
    const Pripad pripady[] = {
        {"profile refused too", Odezva::json({{"ok", false}}), true},
        {"profile fine", Odezva::json({{"ok", true}, {"jmeno", "Anna"}}), false},
        {"site unreachable", nedostupny, false},
    };
    for (const Pripad &c : pripady) {
        OdmitnutaRelace h;
        h.profil = c.profil;
        QSignalSpy overena(Relace::ja(), &Relace::overena);
        // Two refusals in a row: the profile is asked once.
        pockej(Hub::pratele());
        pockej(Chat::mistnosti());
        ASSERT_TRUE(pockejNa([&] { return h.profilu() == 1 && (!c.odhlasen || !Ja::obcan()); })) << c.nazev;
        QTest::qWait(50);
        EXPECT_EQ(h.profilu(), 1) << c.nazev;
        EXPECT_EQ(Ja::obcan(), !c.odhlasen) << c.nazev;
        if (c.odhlasen) {
            EXPECT_EQ(Navigace::ja()->posledniObrazovka(), "Prihlaseni") << c.nazev;
            EXPECT_EQ(Navigace::ja()->posledniZprava(), S::t("prihlaseni_nepovedlo")) << c.nazev;
            EXPECT_FALSE(Predvolby::store().contains("profil_jmeno")) << c.nazev;
        }
        EXPECT_EQ(overena.size(), c.nazev == std::string("profile fine") ? 1 : 0) << c.nazev;
    }
}

TEST(Relace, OdmitnutiStarehoTokenuNovouRelaciNeodhlasi)
{
    OdmitnutaRelace h;
    auto ukol = Hub::pratele();
    Relace::ja()->nastavToken("novy"); // a sign-in link replaced the session meanwhile
    QCoro::waitFor(std::move(ukol));
    QTest::qWait(100);
    EXPECT_EQ(h.profilu(), 0);
    EXPECT_TRUE(Ja::obcan());
}

TEST(DlouhyDotaz, KazdeKoloMaNejkratsiDelku)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}}); });
    int kol = 0;
    DlouhyDotaz d(
        tempo(300),
        [](QNetworkAccessManager *k, bool) { return Chat::_get(QStringLiteral("/stale-stejne"), Chat::Token::Bez, k); },
        [&](const Odpoved &) {
            ++kol;
            return DlouhyDotaz::Krok::dal();
        });
    QSignalSpy pauzy(&d, &DlouhyDotaz::pozastaveno);
    d.start();
    ASSERT_TRUE(pockejNa([&] { return kol >= 3; }));
    d.stop();
    // A hub that answers at once never makes a tight loop: every answered round is followed by a pause.
    ASSERT_GE(pauzy.size(), kol - 1);
    for (const auto &a : pauzy)
        EXPECT_GT(a.at(0).toInt(), 0);
}

TEST(DlouhyDotaz, OdmitnutaRelaceSmyckuZastaviAOverenaRozjede)
{
    OdmitnutaRelace h;
    h.profil = Odezva::json({{"ok", true}, {"jmeno", "Anna"}});
    int odmitnuti = 0;
    h.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/api/me_app.php")
            return h.profil;
        if (++odmitnuti == 1)
            return Odezva::json({{"ok", false}, {"kod", "prihlaseni_nepovedlo"}});
        return Odezva::json({{"ok", true}});
    });
    int odpovedi = 0;
    DlouhyDotaz d(
        tempo(50), [](QNetworkAccessManager *k, bool) { return Chat::zpravy(1, false, k, 0); },
        [&](const Odpoved &) {
            ++odpovedi;
            return DlouhyDotaz::Krok::dal();
        });
    QSignalSpy odmitnuta(&d, &DlouhyDotaz::relaceOdmitnuta);
    d.start();
    ASSERT_TRUE(pockejNa([&] { return odmitnuta.size() == 1; }));
    // The profile is fine: the loop goes on by itself.
    ASSERT_TRUE(pockejNa([&] { return odpovedi >= 1 && d.bezi(); }));
    EXPECT_EQ(h.profilu(), 1);
    EXPECT_TRUE(Ja::obcan());
}

TEST(HubKlient, NedostupnyHubAJehoNavrat)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/drz") {
            Odezva drz;
            drz.bezOdpovedi = true;
            return drz;
        }
        return Odezva::json({{"ok", true}});
    });
    HubKlient *klient = Relace::ja()->klient();
    QSignalSpy obnoveno(klient, &HubKlient::obnoveno);

    // Our own time-out says nothing about the hub.
    EXPECT_TRUE(pockej(HubKlient::get(QStringLiteral("/drz"), HubKlient::Token::Bez, 200)).selhalo());
    EXPECT_TRUE(klient->dostupny());
    EXPECT_FALSE(Navigace::ja()->offline());

    // Nobody listens: the hub is unreachable, and the strip says so.
    Konfigurace k;
    k.hub = CisteProstredi::mrtvaAdresa() + "/hub";
    Adresy::nastav(k);
    EXPECT_TRUE(pockej(Hub::_get(QStringLiteral("/fronta"))).selhalo());
    EXPECT_FALSE(klient->dostupny());
    EXPECT_TRUE(Navigace::ja()->offline());

    // A loop that has failed waits out its back-off (here: for ever) ...
    int odpovedi = 0;
    DlouhyDotaz d(
        tempo(50, [](int) { return 3600 * 1000; }),
        [](QNetworkAccessManager *kl, bool) { return Chat::_get(QStringLiteral("/kolo"), Chat::Token::Bez, kl); },
        [&](const Odpoved &) {
            ++odpovedi;
            return DlouhyDotaz::Krok::dal();
        });
    QSignalSpy pauzy(&d, &DlouhyDotaz::pozastaveno);
    d.start();
    ASSERT_TRUE(pockejNa([&] { return d.chyby() >= 1 && pauzy.size() >= 1; }));
    EXPECT_EQ(odpovedi, 0);

    // ... until the hub answers again: one signal, no strip, and the loop tries at once.
    k.hub = p.server.adresa() + "/hub";
    Adresy::nastav(k);
    EXPECT_TRUE(pockej(Hub::_get(QStringLiteral("/fronta"))).ok());
    EXPECT_TRUE(klient->dostupny());
    EXPECT_FALSE(Navigace::ja()->offline());
    EXPECT_EQ(obnoveno.size(), 1);
    EXPECT_TRUE(pockejNa([&] { return odpovedi >= 1; }));
    d.stop();

    // An answer that refuses is still an answer: the hub is there.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}, 500); });
    pockej(Hub::_get(QStringLiteral("/fronta")));
    EXPECT_TRUE(klient->dostupny());
    EXPECT_EQ(obnoveno.size(), 1);
}
