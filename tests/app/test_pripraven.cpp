// The ready check against a scripted hub: opening and refreshing, the long-poll's fingerprint, confirming,
// kicks with penalties, a dissolved lobby and the hand-over to the lobby.
#include "core/aplikace.h"
#include "play/fronta_sdilene.h"
#include "play/lobby_panel.h"
#include "play/pripraven.h"
#include "play/sledovani_lobby.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
// Builds the hub's answer for a lobby in its ready check. Tests steer it through the two lists,
// otisk and hraci, while the remaining time and the round stay fixed. The lists together make up
// the total: none confirmed and two awaited give celkem() 2.
QJsonObject lobbyPripraven(qint64 id, QJsonArray potvrdili, QJsonArray cekame, const QString &otisk,
                           QJsonArray hraci = {})
{
    return {{"ok", true},
            {"lobby", id},
            {"stav", "pripraven"},
            {"otisk", otisk},
            {"hraci", hraci},
            {"pripraven", QJsonObject{{"potvrdili", potvrdili}, {"cekame_na", cekame}, {"zbyva_s", 40}, {"kolo", 1}}}};
}

// The handler reads the fields lobby, pripraven and prehled at the moment of each request, so a
// test can change one midway and the next request sees it. ReadyCheck, FrontaSdilene and Aplikace
// are shared by the whole run, which is why both the constructor and the destructor put their
// state back.
struct HubLobby : CisteProstredi
{
    QJsonObject lobby = lobbyPripraven(7, {}, QJsonArray{"KV-1", "KV-2"}, "o1");
    QJsonObject pripraven{{"ok", true}, {"zbyva_s", 30}};
    QJsonObject prehled{{"ok", true}};
    HubLobby()
    {
        ReadyCheck::ja()->zavri();
        Ja::zPameti(Predvolby::store(), "tok");
        // The tests' own member: "KV-1" in a list or among hraci is the one ReadyCheck treats as
        // itself.
        Ja::cislo = "KV-1";
        FrontaSdilene::ja()->setTrestDo(0);
        FrontaSdilene::ja()->setTrestPocetDnes(0);
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/lobby/7/pripraven")
                return Odezva::json(pripraven);
            if (z.cesta == "/hub/hrat/prehled")
                return Odezva::json(prehled);
            // Must come after the test for ".../7/pripraven", which has the same prefix; placed
            // earlier, it would answer a confirmation with the lobby.
            if (z.cesta.startsWith("/hub/lobby/"))
                return Odezva::json(lobby);
            return Odezva::json({{"ok", true}});
        });
    }
    ~HubLobby()
    {
        // Closed first, while this object's fields and the base's server still exist.
        ReadyCheck::ja()->zavri();
        Ja::odhlas();
        FrontaSdilene::ja()->setTrestDo(0);
        FrontaSdilene::ja()->setTrestPocetDnes(0);
        Aplikace::ja()->setChciLobby(0);
        Aplikace::ja()->setChciTab(-1);
    }
    Udalost udalost(const char *druh, QJsonObject data)
    {
        return Udalost::z({{"id", 1}, {"druh", druh}, {"data", data}});
    }
};

} // namespace

// A full lobby opens the check only when the event says pripraven and names a non-zero lobby; each
// of the two events lacks one of these.
TEST(ReadyCheck, PlnaBezPripravenSeIgnoruje)
{
    HubLobby h;
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_plna", {{"lobby", 7}}));
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Nic);
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_plna", {{"lobby", 0}, {"pripraven", true}}));
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Nic);
}

TEST(ReadyCheck, OtevreniDlouhyDotazSOtiskemAPotvrzeni)
{
    HubLobby h;
    // A fixed clock makes the remaining time exact; with a running one, 45 could already be 44
    // when it is read.
    Relace::ja()->nastavHodiny([] { return qint64(1'800'000'000); });
    ReadyCheck::ja()->zUdalosti(
        h.udalost("lobby_plna", {{"lobby", 7}, {"pripraven", true}, {"sekund", 45}, {"nahradnik", true}}));
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Ceka);
    EXPECT_TRUE(ReadyCheck::ja()->nahradnik());
    EXPECT_EQ(ReadyCheck::ja()->zbyva(), 45); // the session's clock stands still
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->otisk() == "o1"; }));
    // The last request is examined below, so the test waits until one has gone out after otisk
    // became known.
    ASSERT_TRUE(h.server.pockejNa(3, 5000));
    // The first loads carry no fingerprint; once one is known the long-poll waits with it.
    const auto z = h.server.pozadavkyNa("/hub/lobby/7");
    ASSERT_GE(z.size(), 2);
    EXPECT_FALSE(z.at(0).dotaz.hasQueryItem("cekat"));
    EXPECT_FALSE(z.at(0).dotaz.hasQueryItem("znam"));
    EXPECT_EQ(z.constLast().dotaz.queryItemValue("cekat"), "1");
    EXPECT_EQ(z.constLast().dotaz.queryItemValue("znam"), "o1");
    EXPECT_EQ(ReadyCheck::ja()->celkem(), 2);

    // Changed before the confirmation, so that a lobby loaded afterwards agrees with it: "KV-1"
    // moves to the confirmed and the new otisk marks the change.
    h.lobby = lobbyPripraven(7, QJsonArray{"KV-1"}, QJsonArray{"KV-2"}, "o2");
    ReadyCheck::ja()->jsemTu();
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->potvrdilJsem(); }));
    ASSERT_EQ(h.server.pozadavkyNa("/hub/lobby/7/pripraven").size(), 1);
    EXPECT_EQ(h.server.pozadavkyNa("/hub/lobby/7/pripraven").at(0).json().value("t").toString(), "tok");

    // Opening the same lobby again keeps what is known; another lobby starts afresh.
    ReadyCheck::ja()->otevri(7, 10);
    EXPECT_TRUE(ReadyCheck::ja()->potvrdilJsem());
    EXPECT_FALSE(ReadyCheck::ja()->otisk().isEmpty());
    // The checks that follow run before the event loop does, so no answer for lobby 8 can have
    // arrived and they see the bare reset.
    ReadyCheck::ja()->otevri(8, 10);
    EXPECT_FALSE(ReadyCheck::ja()->potvrdilJsem());
    EXPECT_TRUE(ReadyCheck::ja()->otisk().isEmpty());
    EXPECT_FALSE(ReadyCheck::ja()->stav().has_value());
}

TEST(ReadyCheck, SLobbyObrazovkouJedenDlouhyDotaz)
{
    // The ready check and the lobby screen follow the same lobby: the hub sees one long-poll at a time.
    HubLobby h;
    // naraz is the number of long-polls open now and nejvic the highest it has reached; two
    // overlapping ones would make it 2.
    int naraz = 0, nejvic = 0;
    h.server.nastavObsluhu([&](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/lobby/7" && z.dotaz.queryItemValue("cekat") == "1") {
            nejvic = std::max(nejvic, ++naraz);
            Odezva od = Odezva::json(h.lobby);
            od.zpozdeniMs = 150;
            // Counts the request as open for as long as its answer is held back, 150 ms.
            QTimer::singleShot(150, [&] { --naraz; });
            return od;
        }
        return Odezva::json(h.lobby);
    });
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_plna", {{"lobby", 7}, {"pripraven", true}, {"sekund", 45}}));
    LobbyPanelStav panel;
    panel.setLobbyId(7);
    // Several rounds are needed, as an overlap might show only when both followers ask again.
    ASSERT_TRUE(pockejNa([&] { return h.server.pozadavkyNa("/hub/lobby/7").size() >= 6; }));
    EXPECT_EQ(nejvic, 1);
    EXPECT_TRUE(SledovaniLobby::ja()->sleduje(7));
    // Both followers have to let go before the shared watching of lobby 7 ends.
    panel.zastav();
    ReadyCheck::ja()->zavri();
    EXPECT_FALSE(SledovaniLobby::ja()->sleduje(7));
}

TEST(ReadyCheck, OdmitnutiPotvrzeni)
{
    struct Pripad
    {
        QJsonObject odpoved;
        bool potvrdil;
        QString chyba;
    };
    // "Already confirmed" counts as a success, even though h.lobby still lists "KV-1" as awaited.
    // A lobby no longer in its ready check is passed over without a message, and another refusal
    // shows its translated code.
    const Pripad pripady[] = {
        {{{"ok", false}, {"kod", "lobby_uz_potvrzeno"}}, true, ""},
        {{{"ok", false}, {"kod", "lobby_neni_pripraven"}}, false, ""},
        {{{"ok", false}, {"kod", "lobby_neni"}}, false, "lobby_neni"},
    };
    for (const auto &c : pripady) {
        HubLobby h;
        h.pripraven = c.odpoved;
        ReadyCheck::ja()->otevri(7, 30);
        ReadyCheck::ja()->jsemTu();
        ASSERT_TRUE(pockejNa([] { return !ReadyCheck::ja()->odesila(); }));
        // Lets loads still under way arrive, so the checks see the settled state and not just the
        // moment after the answer.
        QTest::qWait(50);
        EXPECT_EQ(ReadyCheck::ja()->potvrdilJsem(), c.potvrdil);
        // An empty text in the table means that no message is expected, so it is not looked up as
        // a key.
        EXPECT_EQ(ReadyCheck::ja()->chyba(), c.chyba.isEmpty() ? QString() : S::t(c.chyba));
    }
}

TEST(ReadyCheck, VyhozeniSTrestem)
{
    HubLobby h;
    ReadyCheck::ja()->otevri(7, 30);
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_vyhozen", {{"lobby", 7}, {"trest_s", 1800}}));
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Vyhozen);
    // One second of tolerance, as the clock may tick between the event and this line.
    EXPECT_GE(FrontaSdilene::ja()->trestZbyva(), 1799);
    // The event carries no count: a penalty of 1800 s is taken as the second of the day, so the
    // count becomes 2 and the sentence uses the wording for a second one. The 600 s penalty below
    // leaves the count at 0.
    EXPECT_EQ(FrontaSdilene::ja()->trestPocetDnes(), 2);
    EXPECT_TRUE(ReadyCheck::ja()->vetaTrestu().contains(S::t("p_vyhozen_druhe")));

    FrontaSdilene::ja()->setTrestPocetDnes(0);
    // Reopening the same lobby keeps what is known about it, so the kicked state has to be closed
    // first.
    ReadyCheck::ja()->zavri();
    ReadyCheck::ja()->otevri(7, 30);
    // This event names no lobby and still applies to the open check.
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_vyhozen", {{"trest_s", 600}}));
    EXPECT_EQ(FrontaSdilene::ja()->trestPocetDnes(), 0);
    // The test itself put back only the count, not the 1800 s; at most 600 shows that the newer
    // penalty holds and not the longer one.
    EXPECT_LE(FrontaSdilene::ja()->trestZbyva(), 600);
}

TEST(ReadyCheck, JinyClenNezdediTrestAniOkno)
{
    HubLobby h;
    ReadyCheck::ja()->otevri(7, 30);
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_vyhozen", {{"lobby", 7}, {"trest_s", 1800}}));
    ASSERT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Vyhozen);
    FrontaSdilene::ja()->setFrontaVyhozen(QStringLiteral("neaktivni"));
    // Another member's sign-in link is taken on this run.
    Relace::ja()->nastavToken(QStringLiteral("jiny"));
    // Checked without waiting: the change of token has to clear the window, the penalty and the
    // queue's reason before nastavToken() returns.
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Nic);
    EXPECT_EQ(FrontaSdilene::ja()->trestZbyva(), 0);
    EXPECT_EQ(FrontaSdilene::ja()->trestPocetDnes(), 0);
    EXPECT_TRUE(FrontaSdilene::ja()->frontaVyhozen().isEmpty());
}

TEST(ReadyCheck, OdchodZLobbyZjistiTrestZPrehledu)
{
    HubLobby h;
    const qint64 trestDo = QDateTime::currentSecsSinceEpoch() + 300;
    h.prehled = {{"ok", true}, {"trest_do", trestDo}, {"trest_pocet_dnes", 1}};
    // The member's own entry says odesel, which is enough for the kicked phase. The lobby's answer
    // tells nothing about a penalty, so its end and count have to come from prehled.
    h.lobby =
        lobbyPripraven(7, {}, QJsonArray{"KV-2"}, "o1",
                       QJsonArray{QJsonObject{{"cislo", "KV-1"}, {"odesel", true}}, QJsonObject{{"cislo", "KV-2"}}});
    ReadyCheck::ja()->otevri(7, 30);
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->faze() == ReadyCheck::Vyhozen; }));
    // A separate wait, because the penalty comes with another request and may arrive after the
    // phase has changed.
    ASSERT_TRUE(pockejNa([&] { return FrontaSdilene::ja()->trestDo() == trestDo; }));
    EXPECT_EQ(FrontaSdilene::ja()->trestPocetDnes(), 1);
}

TEST(ReadyCheck, HlasovaniPredaLobby)
{
    HubLobby h;
    // Voting means the ready check is over: the window closes by itself and leaves the lobby's
    // number and the tab in Aplikace for the screen to pick up.
    h.lobby = {{"ok", true}, {"lobby", 7}, {"stav", "hlasovani"}};
    ReadyCheck::ja()->otevri(7, 30);
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->faze() == ReadyCheck::Nic; }));
    EXPECT_EQ(Aplikace::ja()->chciLobby(), 7);
    EXPECT_EQ(Aplikace::ja()->chciTab(), 2);
}

TEST(ReadyCheck, ZrusenaLobbyZanikla)
{
    HubLobby h;
    h.lobby = {{"ok", true}, {"lobby", 7}, {"stav", "zrusena"}};
    ReadyCheck::ja()->otevri(7, 30);
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->faze() == ReadyCheck::Zanikla; }));
    ReadyCheck::ja()->zavri();
    ReadyCheck::ja()->otevri(7, 30);
    // The same ending reported by an event with the reason "jiny" closes the window, while a
    // loaded state "zrusena" shows it as dissolved. The check runs before the reopened lobby can
    // load, so the result is the event's.
    ReadyCheck::ja()->zUdalosti(h.udalost("lobby_zanikla", {{"lobby", 7}, {"duvod", "jiny"}}));
    EXPECT_EQ(ReadyCheck::ja()->faze(), ReadyCheck::Nic);
}

TEST(ReadyCheck, FrontaVyhozenNastaviDuvod)
{
    HubLobby h;
    // The event has no data, so the reason "neaktivni" is the default.
    ReadyCheck::ja()->zUdalosti(h.udalost("fronta_vyhozen", {}));
    EXPECT_EQ(FrontaSdilene::ja()->frontaVyhozen(), "neaktivni");
    // HubLobby does not reset this field, so the test clears it for those that follow.
    FrontaSdilene::ja()->setFrontaVyhozen(QString());
}

TEST(LobbyHrac, Znacka)
{
    struct Pripad
    {
        const char *jmeno, *cislo, *znacka;
    };
    const Pripad pripady[] = {{"anna", "KV-12", "AN"}, {"a", "KV-12", "A"}, {"KV-77", "KV-1234", "34"},
                              {"", "KV-7", "7"},       {"", "", "??"},      {"", "abc", "??"}};
    for (const auto &c : pripady)
        EXPECT_EQ(LobbyHrac::z({{"jmeno", c.jmeno}, {"cislo", c.cislo}}).znacka(), c.znacka) << c.jmeno << c.cislo;
    // Only a JSON true counts as confirmed; the number 1 does not.
    EXPECT_FALSE(LobbyHrac::z({{"potvrdil", 1}}).potvrdil);
    EXPECT_TRUE(LobbyHrac::z({{"skin_img", "x.png"}}).maSkin());
}
