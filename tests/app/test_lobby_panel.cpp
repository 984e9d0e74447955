// The lobby screen's state against a scripted hub: first load, the long-poll's pacing, closing, the one action
// path, the closing sheet, and which lobby the play tab opens.
#include "core/aplikace.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "play/list_uzavreni.h"
#include "play/lobby_panel.h"
#include "play/otevrena_lobby.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Runs the lobby panel's state, the closing sheet, the lobby opener and the real QML screen
// against a test server whose handler picks each answer from the request. Handlers tell three
// kinds apart: a POST is an action, a GET with cekat=1 is a long-poll, and a plain GET is a load
// or a refresh. Odezva::drz leaves a long-poll unanswered, so the loop stays quiet while a test
// counts other requests. Tests wait with pockejNa for a state that must come, and with a fixed
// pause to show that nothing more comes. The plugin import links in the QML module that the screen
// tests load.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

// A reply for lobby 57 in which the member KV-1001 plays in team b. Tests change single fields
// through navic.
QJsonObject lobby(const QString &stav, const QString &otisk = "o1", QJsonObject navic = {})
{
    QJsonObject o{{"ok", true},
                  {"lobby", 57},
                  {"stav", stav},
                  {"krok", "hlasovani"},
                  {"otisk", otisk},
                  {"muj_tym", "b"},
                  {"mistnosti", QJsonObject{{"zapas", 11}, {"tym_a", 12}, {"tym_b", 13}}},
                  {"hraci", QJsonArray{QJsonObject{{"cislo", "KV-1001"}, {"jmeno", "Ada"}, {"tym", "b"}}}}};
    // insert() overwrites an existing key, so an entry of navic replaces the whole value: a new
    // "hraci" list takes the place of Ada's and is not merged with it.
    for (auto it = navic.begin(); it != navic.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Signs in KV-1001 with the token "tok" for the length of one test. Declare it before the object
// under test, so that the server is destroyed after the object that talks to it.
struct Prostredi : CisteProstredi
{
    Prostredi()
    {
        Relace::ja()->nastavToken("tok");
        Ja::cislo = "KV-1001";
        Navigace::ja()->setPripojena(true); // short messages are recorded only with a root view
    }
    ~Prostredi()
    {
        // The number and the root-view flag live outside this object, so they are put back for the
        // next test.
        Ja::cislo.clear();
        Navigace::ja()->setPripojena(false);
    }
    // Every request but the held long-polls.
    QList<ZaznamPozadavku> kratke() const
    {
        // queryItemValue gives an empty string when "cekat" is absent, so actions are kept here
        // along with plain loads.
        QList<ZaznamPozadavku> l;
        for (const auto &p : server.pozadavky())
            if (p.dotaz.queryItemValue("cekat") != "1")
                l << p;
        return l;
    }
    QList<ZaznamPozadavku> dlouhe() const
    {
        QList<ZaznamPozadavku> l;
        for (const auto &p : server.pozadavkyNa("/hub/lobby/57"))
            if (p.dotaz.queryItemValue("cekat") == "1")
                l << p;
        return l;
    }
};

} // namespace

TEST(LobbyPanel, PrvniNacteniASmyckaSOtiskem)
{
    Prostredi p;
    QList<qint64> kdy;
    QElapsedTimer hodiny;
    hodiny.start();
    // A plain load is answered at once with the default fingerprint "o1"; only long-polls are
    // timed.
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") != "1")
            return Odezva::json(lobby("hlasovani"));
        kdy << hodiny.elapsed();
        // Every long-poll answers after 300 ms with a new fingerprint.
        Odezva o = Odezva::json(lobby("hlasovani", QStringLiteral("o%1").arg(kdy.size() + 1)));
        o.zpozdeniMs = 300;
        return o;
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return s.maLobby(); }));
    EXPECT_TRUE(s.nacteno());
    EXPECT_EQ(s.pohled().value("stav").toString(), "hlasovani");
    EXPECT_EQ(s.mistnost(), 13) << "team b's room is the first shown";
    ASSERT_TRUE(pockejNa([&] { return kdy.size() >= 3; }, 8000));
    const auto dlouhe = p.dlouhe();
    EXPECT_EQ(dlouhe[0].dotaz.queryItemValue("znam"), "o1");
    EXPECT_EQ(dlouhe[1].dotaz.queryItemValue("znam"), "o2") << "the fingerprint of the last take-over goes back";
    // A reply after 300 ms: the next long-poll waits the rest of the second.
    EXPECT_GE(kdy[1] - kdy[0], 950);
    EXPECT_GE(kdy[2] - kdy[1], 950);
    // A long-poll is a GET, so the token travels in the query; actions carry it in the JSON body
    // under the same name.
    EXPECT_EQ(dlouhe[0].dotaz.queryItemValue("t"), "tok");
}

TEST(LobbyPanel, PrvniNacteniOdmitnuteNeboNedovolano)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"kod", "lobby_nejsi"}});
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    // nacteno() becomes true after a failed load too. It says that the first answer is in, while
    // maLobby() says whether there is a lobby.
    ASSERT_TRUE(pockejNa([&] { return s.nacteno(); }));
    EXPECT_FALSE(s.maLobby());
    EXPECT_EQ(s.chyba(), S::t("lobby_nejsi"));
    QTest::qWait(300);
    EXPECT_EQ(p.server.pozadavky().size(), 1) << "no long-poll without a lobby";

    Konfigurace k;
    k.hub = CisteProstredi::mrtvaAdresa() + "/hub";
    // From here on requests go to an address where nobody answers. The message must then be the
    // one for an unreachable hub, not one chosen by the reply's "kod".
    Adresy::nastav(k);
    LobbyPanelStav t;
    t.setLobbyId(58);
    ASSERT_TRUE(pockejNa([&] { return t.nacteno(); }));
    EXPECT_EQ(t.chyba(), S::t("nedovolano_co"));
}

TEST(LobbyPanel, LobbyNeniZavira)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") != "1")
            return Odezva::json(lobby("mapa"));
        return Odezva::json({{"ok", false}, {"kod", "lobby_neni"}});
    });
    LobbyPanelStav s;
    // The spy is connected before setLobbyId starts the load, so no signal can be missed.
    QSignalSpy zavrit(&s, &LobbyPanelStav::zavrit);
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return zavrit.count() == 1; }, 5000));
    EXPECT_EQ(s.chyba(), S::t("lobby_neni"));
    const int pozadavku = int(p.server.pozadavky().size());
    // Long-polls normally start about a second apart, so a loop still running at that pace would
    // add a request within 1500 ms.
    QTest::qWait(1500);
    EXPECT_EQ(p.server.pozadavky().size(), pozadavku) << "the loop ended";
}

TEST(LobbyPanel, ZrusenaZavira)
{
    Prostredi p;
    // The first load says "pin" and only the long-poll says "zrusena". Both carry the fingerprint
    // "o2", so the new state must be taken over although the fingerprint has not changed.
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        return Odezva::json(lobby(r.dotaz.queryItemValue("cekat") == "1" ? "zrusena" : "pin", "o2"));
    });
    LobbyPanelStav s;
    QSignalSpy zavrit(&s, &LobbyPanelStav::zavrit);
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return zavrit.count() >= 1; }, 5000));
    EXPECT_EQ(s.pohled().value("stav").toString(), "zrusena");
}

TEST(LobbyPanel, JinaChybaSmyckyCekaPetSekund)
{
    Prostredi p;
    int dlouhych = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") != "1")
            return Odezva::json(lobby("pin"));
        ++dlouhych;
        return Odezva::json({{"ok", false}, {"kod", "moc_casto"}});
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return dlouhych == 1; }));
    // 2500 ms lies between the usual pace of one second and the five-second pause, so a second
    // long-poll by now would mean that the refusal was treated like a normal reply.
    QTest::qWait(2500);
    EXPECT_EQ(dlouhych, 1) << "a refusal waits 5 s before the next try";
    EXPECT_EQ(s.pohled().value("stav").toString(), "pin") << "the last state stays";
    // About half of the pause has already passed, so 6000 ms is ample for the rest.
    ASSERT_TRUE(pockejNa([&] { return dlouhych == 2; }, 6000));
}

TEST(LobbyPanel, JednaAkceNaraz)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.metoda == "POST") {
            Odezva o = Odezva::json({{"ok", true}, {"hlaska", "Vote counted"}});
            // The delay keeps the first action running while the test calls the next two.
            o.zpozdeniMs = 400;
            return o;
        }
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::drz();
        return Odezva::json(lobby("hlasovani"));
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return s.maLobby(); }));
    // Forgets the requests of the first load, so that a plain GET found at the end can only be the
    // refresh after the action.
    p.server.vymaz();
    s.hlasuj("rating");
    // Checked before the event loop runs: the flag must be set by the call itself, otherwise the
    // two calls below would slip through.
    EXPECT_TRUE(s.pracuje());
    s.hlasuj("sami");
    s.mapa("skyfall");
    // Once the first action is over the other two must not follow. They are dropped, not queued.
    ASSERT_TRUE(pockejNa([&] { return !s.pracuje(); }));
    const auto posty = p.server.pozadavkyNa("/hub/lobby/57/hlas");
    ASSERT_EQ(posty.size(), 1);
    EXPECT_EQ(posty[0].json().value("volba").toString(), "rating");
    EXPECT_EQ(posty[0].json().value("t").toString(), "tok");
    EXPECT_TRUE(p.server.pozadavkyNa("/hub/lobby/57/mapa").isEmpty());
    EXPECT_EQ(Navigace::ja()->posledniZprava(), "Vote counted");
    // Without a lobby in the reply the screen refreshes.
    ASSERT_TRUE(pockejNa([&] {
        for (const auto &r : p.server.pozadavkyNa("/hub/lobby/57"))
            if (r.metoda == "GET" && r.dotaz.queryItemValue("cekat").isEmpty())
                return true;
        return false;
    }));
}

TEST(LobbyPanel, AkceOdmitnutaNeboSCelouLobby)
{
    Prostredi p;
    // The handler holds this by reference, so changing it later changes the answer to the next
    // action without a new handler.
    bool odmitnout = true;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.metoda == "POST")
            return odmitnout ? Odezva::json({{"ok", false}, {"kod", "lobby_tym_plny"}})
                             : Odezva::json(lobby("mapa", "o9", {{"krok", "mapa"}}));
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::drz();
        return Odezva::json(lobby("sami"));
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return s.maLobby(); }));
    p.server.vymaz();
    s.strana("a");
    ASSERT_TRUE(pockejNa([&] { return !s.pracuje() && !p.kratke().isEmpty(); }));
    // Leaves time for a refresh that should not come; without the pause the count below could be
    // read too early.
    QTest::qWait(200);
    EXPECT_EQ(Navigace::ja()->posledniZprava(), S::t("lobby_tym_plny"));
    EXPECT_EQ(p.kratke().size(), 1) << "no refresh after a refusal";
    EXPECT_EQ(s.pohled().value("stav").toString(), "sami");

    odmitnout = false;
    s.strana("a");
    ASSERT_TRUE(pockejNa([&] { return s.pohled().value("stav").toString() == "mapa"; }));
    QTest::qWait(200);
    // Counted since vymaz(): the refused action and the accepted one. A refresh would make it
    // three.
    EXPECT_EQ(p.kratke().size(), 2) << "the state came with the reply: no refresh";
}

TEST(LobbyPanel, HodnoceniPosleAObnovi)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.metoda == "POST")
            return Odezva::json({{"ok", true}, {"like", 1}, {"muj_hlas", 1}});
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::drz();
        return Odezva::json(lobby("vysledek"));
    });
    LobbyPanelStav s;
    s.setLobbyId(57);
    ASSERT_TRUE(pockejNa([&] { return s.maLobby(); }));
    p.server.vymaz();
    s.hodnot("KV-1006", -1);
    // The first request is the rating and the second the refresh, which is needed because the
    // reply carries no lobby.
    ASSERT_TRUE(pockejNa([&] { return p.kratke().size() >= 2; }));
    const auto hodnoceni = p.server.pozadavkyNa("/hub/hrac/KV-1006/hodnoceni");
    ASSERT_EQ(hodnoceni.size(), 1);
    const QJsonObject telo = hodnoceni[0].json();
    EXPECT_EQ(telo.value("hodnota").toInt(), -1);
    EXPECT_EQ(telo.value("kontext").toString(), "zapas");
    // zapas_id carries the number of the lobby, 57, and not the 11 that stands under "zapas" among
    // the rooms.
    EXPECT_EQ(telo.value("zapas_id").toInt(), 57);
    EXPECT_EQ(p.kratke()[1].cesta, "/hub/lobby/57") << "then the lobby is refreshed";
}

TEST(ListUzavreni, KodAVitez)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}}); });
    ListUzavreni l;
    l.setProperty("lobbyId", 57);
    QSignalSpy hotovo(&l, &ListUzavreni::hotovo);

    // The team comes in small letters and the winner is kept in capitals. Setting the team
    // preselects a win, prohraliJsme() picks the other side and vyhraliJsme() goes back to the
    // member's own.
    l.setMujTym("b");
    EXPECT_EQ(l.vitez(), "B");
    l.prohraliJsme();
    EXPECT_EQ(l.vitez(), "A");
    l.vyhraliJsme();
    EXPECT_EQ(l.vitez(), "B");
    l.setMujTym("");
    EXPECT_EQ(l.vitez(), "A") << "without a team the winner starts as A";
    // Without a team there is no other side to choose, so the winner stays A.
    l.prohraliJsme();
    EXPECT_EQ(l.vitez(), "A");

    // An empty code: the message, nothing sent.
    l.setKod("   ");
    l.zapis();
    QTest::qWait(200);
    EXPECT_EQ(l.chyba(), S::t("h_kod_prazdny"));
    EXPECT_TRUE(p.server.pozadavky().isEmpty());

    l.setKod("75-wcge-d1ua-extra-long");
    EXPECT_EQ(l.kod(), "75-WCGE-D1UA-E") << "capitals, at most 14 characters";
    // Twelve characters and two spaces make exactly 14, so the length limit cuts nothing off, and
    // the code is sent without the spaces.
    l.setKod(" 75-wcge-d1ua ");
    l.zapis();
    ASSERT_TRUE(pockejNa([&] { return hotovo.count() == 1; }));
    // The signal carries the winner, still A from the part without a team above.
    EXPECT_EQ(hotovo[0][0].toString(), "A");
    const auto posty = p.server.pozadavkyNa("/hub/lobby/57/vysledek");
    ASSERT_EQ(posty.size(), 1);
    EXPECT_EQ(posty[0].json().value("kod_vysledku").toString(), "75-WCGE-D1UA");
    EXPECT_EQ(posty[0].json().value("vitez").toString(), "A");
    EXPECT_TRUE(l.chyba().isEmpty());
}

TEST(ListUzavreni, OdmitnutiZustaneVListu)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"kod", "kod_necitelny"}});
    });
    ListUzavreni l;
    QSignalSpy hotovo(&l, &ListUzavreni::hotovo);
    l.setKod("XX");
    l.zapis();
    ASSERT_TRUE(pockejNa([&] { return !l.chyba().isEmpty(); }));
    EXPECT_EQ(l.chyba(), S::t("kod_necitelny"));
    // The sheet reports success only through hotovo, so after a refusal nothing tells its owner to
    // close it. odesila() must fall back to false, or the member could not try again.
    EXPECT_EQ(hotovo.count(), 0);
    EXPECT_FALSE(l.odesila());
}

TEST(OtevrenaLobby, ChciLobbyOtevreAVynuluje)
{
    Prostredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}}); });
    OtevrenaLobby o;
    o.otevri();
    Aplikace::ja()->setChciLobby(57);
    // No event loop runs between the setter and this line: the request is taken and set back to 0
    // within the call itself.
    EXPECT_EQ(o.lobby(), 57);
    EXPECT_EQ(Aplikace::ja()->chciLobby(), 0);
    EXPECT_EQ(Predvolby::store().value("posledni_lobby").toLongLong(), 57);
    o.zavri();
    EXPECT_EQ(o.lobby(), 0);
    // Closing also removes the remembered number, so the next visit to the play tab does not bring
    // this lobby back.
    EXPECT_FALSE(Predvolby::store().contains("posledni_lobby"));
}

TEST(OtevrenaLobby, PrehledAZapamatovanaLobby)
{
    // moje is the state of the lobby in the overview, empty for none; stavPosledni is the state
    // the remembered lobby answers with, empty for a refusal. cekam is the lobby that must be open
    // at the end, and zapomenuta says whether the remembered number must be gone.
    const struct
    {
        const char *moje;
        const char *stavPosledni;
        qint64 cekam;
        bool zapomenuta;
    } pripady[] = {
        {"pripraven", "", 57, false}, // the member's own lobby from the overview
        {"zrusena", "vysledek", 41, false}, // none in the overview: the remembered one still answers
        {"zrusena", "zrusena", 0, true}, // gone too: forgotten
        {"", "", 0, true}, // no own lobby, the remembered one refused: forgotten
    };
    for (const auto &c : pripady) {
        Prostredi p;
        // The remembered lobby is 41 and the one in the overview 57, so the number that opens
        // tells which source was used.
        Predvolby::store().setValue("posledni_lobby", 41);
        p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
            if (r.cesta == "/hub/hrat/prehled")
                return QString(c.moje).isEmpty()
                    ? Odezva::json({{"ok", true}})
                    : Odezva::json({{"ok", true}, {"moje_lobby", QJsonObject{{"lobby", 57}, {"stav", c.moje}}}});
            if (QString(c.stavPosledni).isEmpty())
                return Odezva::json({{"ok", false}, {"kod", "lobby_neni"}});
            return Odezva::json({{"ok", true}, {"stav", c.stavPosledni}});
        });
        OtevrenaLobby o;
        o.nactiHrat();
        // The comparison holds when the stored key is present exactly if it should not be
        // forgotten. A timeout is not reported here, since the checks below fail with the name of
        // the case.
        pockejNa([&] { return o.lobby() == c.cekam && Predvolby::store().contains("posledni_lobby") != c.zapomenuta; },
                 3000);
        QTest::qWait(100);
        EXPECT_EQ(o.lobby(), c.cekam) << c.moje << " / " << c.stavPosledni;
        EXPECT_EQ(!Predvolby::store().contains("posledni_lobby"), c.zapomenuta) << c.moje << " / " << c.stavPosledni;
    }
}

TEST(LobbyObrazovka, DlazdiceHlasovani)
{
    // Who taps a method tile on the real screen, and what reaches the hub.
    const struct
    {
        bool obcan;
        const char *moje;
        bool posle;
        bool zamek;
    } pripady[] = {
        {true, "", true, false}, // a citizen who has not voted
        {true, "sami", false, false}, // already voted: once only
        {false, "", false, true}, // a visitor: the citizens-only sheet
    };
    // Each case by the mouse, then by the keys: the tiles are in the Tab order with a ring, an arrow walks to the
    // next tile and Space on it votes.
    for (const bool mys : {true, false})
    for (const auto &c : pripady) {
        Prostredi p;
        // The visitor differs from the citizen only by the empty token; the number set by
        // Prostredi stays.
        if (!c.obcan)
            Relace::ja()->nastavToken({});
        Ja::oznamZmenu();
        p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
            if (r.metoda == "POST")
                return Odezva::json({{"ok", true}});
            if (r.dotaz.queryItemValue("cekat") == "1")
                return Odezva::drz();
            return Odezva::json(lobby("hlasovani", "o1", {{"hlasovani", QJsonObject{{"moje", c.moje}, {"z", 10}}}}));
        });
        // Declared before the window, so the engine outlives the items created from it.
        QQmlEngine engine;
        const auto okno = oknoZQml(engine, 1280, 1000, "LobbyPanel { anchors.fill: parent; lobbyId: 57 }");
        ASSERT_TRUE(okno);
        QQuickItem *dlazdice = nullptr;
        // The tiles exist only after the lobby's reply has come, so the search is repeated until
        // it finds one.
        ASSERT_TRUE(pockejNa(
            [&] { return (dlazdice = OknoAplikace::najdiV(okno->contentItem(), "zpusob_rating")) != nullptr; }));
        // Gives the layout time to settle, because the click below goes to a position measured
        // once.
        QTest::qWait(100);
        if (mys) {
            const QPointF stred = dlazdice->mapToScene(QPointF(dlazdice->width() / 2, dlazdice->height() / 2));
            QTest::mouseClick(okno.get(), Qt::LeftButton, {}, stred.toPoint());
        } else {
            EXPECT_TRUE(dlazdice->activeFocusOnTab());
            QQuickItem *nahodne = OknoAplikace::najdiV(okno->contentItem(), "zpusob_nahodne");
            ASSERT_TRUE(nahodne);
            // Focus starts on the neighbouring tile, so that Right has to move it to "rating". The
            // Tab reason makes it count as focus from the keyboard.
            nahodne->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(okno.get(), Qt::Key_Right);
            ASSERT_TRUE(pockejNa([&] { return dlazdice->hasActiveFocus(); })) << "the arrow did not reach the next tile";
            QQuickItem *ring = nullptr;
            for (QQuickItem *d : dlazdice->childItems())
                if (d->objectName() == "fokusZpusobu")
                    ring = d;
            ASSERT_TRUE(ring);
            EXPECT_TRUE(ring->isVisible());
            QTest::keyClick(okno.get(), Qt::Key_Space);
        }
        // Some cases must send nothing, so there is no event to wait for and a fixed pause has to
        // do.
        QTest::qWait(300);
        const auto posty = p.server.pozadavkyNa("/hub/lobby/57/hlas");
        EXPECT_EQ(posty.size(), c.posle ? 1 : 0) << mys << " " << c.obcan << " " << c.moje;
        if (c.posle && !posty.isEmpty()) {
            EXPECT_EQ(posty[0].json().value("volba").toString(), "rating");
        }
        // The sheet is searched among all objects and not only visual items, since a QML popup is
        // not an item itself. A property that an object lacks reads as false.
        bool zamekOtevren = false;
        for (QObject *o : okno->findChildren<QObject *>("obcanskyZamek"))
            zamekOtevren = zamekOtevren || o->property("opened").toBool() || o->property("visible").toBool();
        EXPECT_EQ(zamekOtevren, c.zamek) << c.obcan << " " << c.moje;
    }
}

TEST(LobbyPanel, FokusDoluPosuneObrazovku)
{
    // Tab onto a button below the visible part of the lobby: the lobby scrolls to show it.
    Prostredi p;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::drz();
        return Odezva::json(lobby("vysledek_navrh", "o1",
                                  {{"krok", "vysledek"},
                                   {"vysledek", QJsonObject{{"vitez", "A"}, {"skore_a", 13}, {"skore_b", 9},
                                                            {"navrh_kdo", "KV-2002"}}}}));
    });
    QQmlEngine engine;
    // The window is only 420 high, so that the result panel does not fit and its button lies below
    // the edge.
    const auto okno = oknoZQml(engine, 1280, 420, "LobbyPanel { anchors.fill: parent; lobbyId: 57 }");
    ASSERT_TRUE(okno);
    // Despite its name this holds the dalsiFronta button.
    QQuickItem *potvrdit = nullptr;
    ASSERT_TRUE(pockejNa(
        [&] { return (potvrdit = OknoAplikace::najdiV(okno->contentItem(), "dalsiFronta")) != nullptr; }));
    QTest::qWait(200);
    QQuickItem *svitek = OknoAplikace::najdiV(okno->contentItem(), "lobbySvitek");
    ASSERT_TRUE(svitek);
    // Without this precondition the test would pass on a screen that never scrolls.
    ASSERT_GT(potvrdit->mapToScene(QPointF(0, potvrdit->height())).y(), 420) << "the button must start below the view";
    potvrdit->forceActiveFocus(Qt::TabFocusReason);
    // Both edges must be inside the window: the top at 0 or lower down and the bottom at 420 or
    // above it. It is polled because the scrolling may take several frames.
    EXPECT_TRUE(pockejNa([&] {
        const qreal dole = potvrdit->mapToScene(QPointF(0, potvrdit->height())).y();
        return potvrdit->mapToScene(QPointF()).y() >= 0 && dole <= 420;
    })) << "the focused button stays out of view";
}

TEST(LobbyObrazovka, KdoOdeselNevidiVysledekJakoSvujAniHodnoceni)
{
    // A closed match: the member's team B won. Marked as left (he never got into the match), the result is not
    // his win and he rates nobody; still in the roster, he sees both.
    for (const bool odesel : {true, false}) {
        Prostredi p;
        Ja::oznamZmenu();
        p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
            if (r.dotaz.queryItemValue("cekat") == "1")
                return Odezva::drz();
            // Both runs get the same winner and the same teammate to rate; only "odesel" differs.
            // The hub offers the rating either way, so it is the screen that has to hide it.
            return Odezva::json(lobby(
                "vysledek", "o1",
                {{"krok", "vysledek"},
                 {"hraci", QJsonArray{QJsonObject{{"cislo", "KV-1001"}, {"jmeno", "Ada"}, {"tym", "b"}, {"odesel", odesel}},
                                      QJsonObject{{"cislo", "KV-1002"}, {"jmeno", "Bo"}, {"tym", "b"}},
                                      QJsonObject{{"cislo", "KV-2001"}, {"jmeno", "Cy"}, {"tym", "a"}}}},
                 {"vysledek", QJsonObject{{"vitez", "B"}, {"skore_a", 9}, {"skore_b", 13}}},
                 {"k_ohodnoceni", QJsonArray{QJsonObject{{"cislo", "KV-1002"}, {"jmeno", "Bo"}, {"spoluhrac", true}}}}}));
        });
        QQmlEngine engine;
        const auto okno = oknoZQml(engine, 1280, 1000, "LobbyPanel { anchors.fill: parent; lobbyId: 57 }");
        ASSERT_TRUE(okno);
        // The result panel is up when its next-match button is.
        ASSERT_TRUE(pockejNa([&] { return OknoAplikace::najdiV(okno->contentItem(), "dalsiFronta") != nullptr; }));
        QTest::qWait(100);
        QQuickItem *verdikt = OknoAplikace::najdiV(okno->contentItem(), "mujVysledek"); // visible ones only
        QQuickItem *hodnoceni = OknoAplikace::najdiV(okno->contentItem(), "hodnoceni");
        EXPECT_EQ(verdikt != nullptr, !odesel) << odesel;
        EXPECT_EQ(hodnoceni != nullptr, !odesel) << odesel;
        if (verdikt) // the text itself, or its key where no translator is installed
            EXPECT_TRUE(verdikt->property("text").toString() == S::t("h_vyhrali_jsme") ||
                        verdikt->property("text").toString() == "h_vyhrali_jsme");
    }
}
