// The event long-poll against a scripted hub: pacing, back-off and client replacement, the cursor, the first
// batch on a fresh install, who gets which event, the strip, and stopping.
#include "core/aplikace.h"
#include "events/udalosti.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct SmyckaUdalosti : CisteProstredi
{
    QList<Udalost> proReadyCheck;
    QList<QJsonObject> efekty;
    SmyckaUdalosti()
    {
        Ja::zPameti(Predvolby::store(), "tok");
        Ja::cislo = "KV-1";
        Udalosti::readyCheckHook = [this](const Udalost &u) { proReadyCheck << u; };
        Udalosti::efektHook = [this](const QJsonObject &d) { efekty << d; };
    }
    ~SmyckaUdalosti()
    {
        Udalosti::readyCheckHook = nullptr;
        Udalosti::efektHook = nullptr;
        Ja::odhlas();
    }
    bool pockejNaPozadavky(int n, int ms = 8000) { return server.pockejNa(n, ms); }
};

QJsonObject udalost(qint64 id, const char *druh, qint64 cas = 0, QJsonObject data = {})
{
    return {{"id", id}, {"druh", druh}, {"cas", cas}, {"data", data}};
}

Odezva davka(QJsonArray udalosti, qint64 dalsiOd)
{
    return Odezva::json({{"ok", true}, {"udalosti", udalosti}, {"dalsi_od", dalsiOd}});
}
} // namespace

TEST(Udalost, ZOdpovedi)
{
    const Udalost u = Udalost::z({{"id", 7.9},
                                  {"druh", "lobby_plna"},
                                  {"cas", 100},
                                  {"data", QJsonObject{{"pripraven", true}, {"lobby", 12.0}}}});
    EXPECT_EQ(u.id, 7);
    EXPECT_EQ(u.lobby(), 12);
    EXPECT_EQ(u.klicTitulku(), "u_lobby_plna_pripraven");
    EXPECT_EQ(Udalost::z({{"druh", "lobby_plna"}}).klicTitulku(), "u_lobby_plna");
    const Udalost prazdna = Udalost::z({{"id", "x"}, {"data", 5}});
    EXPECT_EQ(prazdna.id, 0);
    EXPECT_EQ(prazdna.druh, "");
    EXPECT_TRUE(prazdna.data.isEmpty());
    EXPECT_EQ(prazdna.lobby(), 0);
}

TEST(Udalosti, OdkladyPoSelhanichAVymenaKlienta)
{
    SmyckaUdalosti s;
    int n = 0;
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        if (++n <= 3) {
            Odezva od;
            od.telo = "<html>proxy error</html>";
            return od;
        }
        return davka({}, 0);
    });
    QSignalSpy pauzy(Udalosti::ja(), &Udalosti::pozastaveno);
    QSignalSpy klienti(Udalosti::ja(), &Udalosti::klientVymenen);
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(4));
    ASSERT_GE(pauzy.size(), 3);
    EXPECT_EQ(pauzy.at(0).at(0).toInt(), 500);
    EXPECT_EQ(pauzy.at(1).at(0).toInt(), 1000);
    EXPECT_EQ(pauzy.at(2).at(0).toInt(), 2000);
    EXPECT_EQ(klienti.size(), 2); // after the second and the third failure
    // Failed requests leave the loop quick; the first answered request is the one that waits.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(s.server.pozadavky().at(i).dotaz.hasQueryItem("cekat")) << i;
}

TEST(Udalosti, OdmitnutiOdkladaSeStejnymKlientem)
{
    SmyckaUdalosti s;
    s.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}, {"kod", "x"}}); });
    QSignalSpy pauzy(Udalosti::ja(), &Udalosti::pozastaveno);
    QSignalSpy klienti(Udalosti::ja(), &Udalosti::klientVymenen);
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(2));
    EXPECT_EQ(pauzy.at(0).at(0).toInt(), 500);
    EXPECT_EQ(klienti.size(), 0);
    EXPECT_EQ(s.server.pozadavky().at(1).dotaz.queryItemValue("cekat"), "1");
}

TEST(Udalosti, TempoKurzorADalsiDotaz)
{
    SmyckaUdalosti s;
    int n = 0;
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        Odezva od = ++n == 1 ? davka({}, 17) : Odezva::json({{"ok", true}});
        od.zpozdeniMs = n == 1 ? 200 : 0;
        return od;
    });
    QSignalSpy pauzy(Udalosti::ja(), &Udalosti::pozastaveno);
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(3));
    const auto &z = s.server.pozadavky();
    EXPECT_EQ(z.at(0).cesta, "/hub/udalosti");
    EXPECT_EQ(z.at(0).dotaz.queryItemValue("t"), "tok");
    EXPECT_EQ(z.at(0).dotaz.queryItemValue("od"), "0");
    EXPECT_EQ(z.at(1).dotaz.queryItemValue("od"), "17");
    EXPECT_EQ(z.at(1).dotaz.queryItemValue("cekat"), "1");
    EXPECT_EQ(z.at(2).dotaz.queryItemValue("od"), "17"); // a reply without dalsi_od keeps the cursor
    ASSERT_GE(pauzy.size(), 1);
    EXPECT_LE(pauzy.at(0).at(0).toInt(), 800); // a 200-ms reply is followed by the rest of the second
    EXPECT_GT(pauzy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(Predvolby::store().value("ud_od_KV-1").toLongLong(), 17);
}

TEST(Udalosti, UlozenyKurzorSePouzijeAStareSeNepreskakuji)
{
    SmyckaUdalosti s;
    Predvolby::store().setValue("ud_od_KV-1", 40);
    const qint64 ted = QDateTime::currentSecsSinceEpoch();
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) { return davka({udalost(41, "na_tahu", ted - 3600)}, 41); });
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(1));
    QTest::qWait(50);
    EXPECT_EQ(s.server.pozadavky().at(0).dotaz.queryItemValue("od"), "40");
    EXPECT_EQ(Udalosti::ja()->pocet(), 1); // with a stored cursor nothing is skipped
}

TEST(Udalosti, PrvniDavkaNovehoStrojePreskociStare)
{
    SmyckaUdalosti s;
    const qint64 ted = QDateTime::currentSecsSinceEpoch();
    int n = 0;
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        if (++n == 1)
            return davka(
                {udalost(1, "na_tahu", ted - 120), udalost(2, "pin_hotov", 0), udalost(3, "vysledek_navrh", ted)}, 3);
        if (n == 2)
            return davka({udalost(4, "duel_hotovy", ted - 3600)}, 4);
        return Odezva::json({{"ok", true}});
    });
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(2));
    QTest::qWait(50);
    QList<qint64> ids;
    for (const Udalost &u : Udalosti::ja()->nedavne())
        ids << u.id;
    EXPECT_EQ(ids, (QList<qint64>{2, 3, 4}));
}

TEST(Udalosti, KdoDostaneCoAPas)
{
    SmyckaUdalosti s;
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        return davka(
            {udalost(1, "efekt", 0, {{"efekt", "ohnostroj"}}), udalost(2, "pripraven_zmena", 0, {{"lobby", 5}}),
             udalost(3, "lobby_plna", 0, {{"lobby", 5}, {"pripraven", true}}), udalost(4, "na_tahu"),
             udalost(5, "pin_hotov"), udalost(6, "neznamy_druh"), udalost(7, "vysledek_hotov", 0, {{"lobby", 9}})},
            7);
    });
    QSignalSpy zmeny(Udalosti::ja(), &Udalosti::zmena);
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(1));
    QTest::qWait(50);
    ASSERT_EQ(s.efekty.size(), 1);
    EXPECT_EQ(s.efekty.at(0).value("efekt").toString(), "ohnostroj");
    ASSERT_EQ(s.proReadyCheck.size(), 2);
    EXPECT_EQ(s.proReadyCheck.at(0).druh, "pripraven_zmena");
    EXPECT_EQ(s.proReadyCheck.at(1).druh, "lobby_plna");
    // Four titled events (lobby_plna, na_tahu, pin_hotov, vysledek_hotov): the last three stay.
    QList<qint64> ids;
    for (const Udalost &u : Udalosti::ja()->nedavne())
        ids << u.id;
    EXPECT_EQ(ids, (QList<qint64>{4, 5, 7}));
    EXPECT_EQ(Udalosti::ja()->pocet(), 3); // the strip shows "+2"
    EXPECT_EQ(Udalosti::ja()->titulekPosledni(), S::t("u_vysledek_hotov"));
    EXPECT_EQ(zmeny.size(), 1);

    Udalosti::ja()->stop();
    Udalosti::ja()->klepni();
    EXPECT_EQ(Aplikace::ja()->chciLobby(), 9);
    EXPECT_EQ(Aplikace::ja()->chciTab(), 2);
    EXPECT_EQ(Udalosti::ja()->pocet(), 2);
    Udalosti::ja()->zavri();
    EXPECT_EQ(Udalosti::ja()->pocet(), 1);
    Aplikace::ja()->setChciTab(-1);
    Aplikace::ja()->setChciLobby(0);
}

TEST(Udalosti, NovejsiOTemzeNahradiStarsi)
{
    SmyckaUdalosti s;
    s.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        return davka({udalost(1, "lobby_plna", 0, {{"lobby", 5}, {"pripraven", true}}),
                      udalost(2, "duel_odpoved", 0, {{"duel", 3}}), udalost(3, "na_tahu"),
                      udalost(4, "hlasovani_start", 0, {{"lobby", 5}}), udalost(5, "pin_hotov", 0, {{"lobby", 5}})},
                     5);
    });
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(1));
    ASSERT_TRUE(pockejNa([] { return Udalosti::ja()->pocet() > 0; }));
    Udalosti::ja()->stop();
    // Lobby 5 is told about once, by its newest event; the duel and the event about nothing in particular stay.
    QList<qint64> ids;
    for (const Udalost &u : Udalosti::ja()->nedavne())
        ids << u.id;
    EXPECT_EQ(ids, (QList<qint64>{2, 3, 5}));
    // Dismissing the newest shows what still holds, never the lobby's older news.
    Udalosti::ja()->zavri();
    EXPECT_EQ(Udalosti::ja()->posledni()->id, 3);

    // Another member signs in on this run: the strip no longer holds the previous member's news.
    QSignalSpy zmeny(Udalosti::ja(), &Udalosti::zmena);
    Relace::ja()->nastavToken(QStringLiteral("jiny"));
    EXPECT_EQ(Udalosti::ja()->pocet(), 0);
    EXPECT_FALSE(Udalosti::ja()->maUdalost());
    EXPECT_EQ(zmeny.size(), 1);
}

TEST(Udalosti, StopBehemPauzyUzNicNeposle)
{
    SmyckaUdalosti s;
    s.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}); });
    QSignalSpy pauzy(Udalosti::ja(), &Udalosti::pozastaveno);
    Udalosti::ja()->start();
    // The pause may begin while the first request is still being waited for: a spy's wait() would then wait for
    // the next pause, after a second request.
    ASSERT_TRUE(pockejNa([&] { return !pauzy.isEmpty(); }));
    Udalosti::ja()->stop();
    EXPECT_FALSE(Udalosti::ja()->bezi());
    QTest::qWait(800);
    EXPECT_EQ(s.server.pozadavky().size(), 1);
}

TEST(Udalosti, BezTokenuNezacne)
{
    SmyckaUdalosti s;
    Relace::ja()->nastavToken({});
    Udalosti::ja()->start();
    EXPECT_FALSE(Udalosti::ja()->bezi());
    QTest::qWait(100);
    EXPECT_TRUE(s.server.pozadavky().isEmpty());
}

TEST(Udalosti, RychlyStopAStartNechaJedinouSmycku)
{
    SmyckaUdalosti s;
    s.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva od;
        od.bezOdpovedi = true; // every request hangs until its client goes
        return od;
    });
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(1));
    Udalosti::ja()->stop();
    Udalosti::ja()->start();
    ASSERT_TRUE(s.pockejNaPozadavky(2));
    QTest::qWait(600);
    // The first run's request died with its client; only the new run asks, once.
    EXPECT_EQ(s.server.pozadavky().size(), 2);
    EXPECT_TRUE(Udalosti::ja()->bezi());
}
