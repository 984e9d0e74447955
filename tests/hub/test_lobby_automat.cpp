/*
 * Runs the lobby's state machine from the gathered players to the written result, without a server
 * or real time. The state lives in a Lobby and a fake environment holding the clock, the queue,
 * the dice and a record of events; each call works on them through a new Automat. Actions return
 * an empty string on success and a refusal code otherwise, and time moves only when a test moves
 * it and ticks. The path is confirmation, vote on the split, an optional draft or choice of sides,
 * map, PIN, match and result. The last tests check the view built from the same lobby for one
 * player.
 */
#include "falesne_okoli.h"
#include "lobby_pohled.h"

#include <QJsonArray>

using hub::Automat;
using hub::Lobby;

namespace {

// The azK... helpers build on each other, each going one step further by the shortest way and
// checking the state it reached. Their ASSERTs leave only the helper and not the test that called
// it, as is usual in gtest.
class AutomatTest : public ::testing::Test
{
protected:
    // `botu` is how many of the `lidi` players are bots, not an addition to them: zaloz(10, 4)
    // gives six people and four bots.
    void zaloz(int lidi = 10, int botu = 0)
    {
        l = Automat::zaloz(7, QStringLiteral("ranked_solo"), 5, hraci(lidi, botu), o);
    }
    // A new Automat for each call, so nothing can be remembered outside the lobby and the
    // environment. This also lets the tests replace or change `l` between two calls.
    Automat a() { return Automat(l, o); }
    // Players who leave stay in the list marked `odesel`, so an index still finds the same player
    // after he has gone.
    QString c(int i) const { return l.hraci[i].cislo; }
    // Moves the clock first and ticks after, so a deadline falling exactly on the new time is
    // already due. There is one tick however long the step, so a test that needs two deadlines one
    // after the other calls it twice.
    void posun(double sekund)
    {
        o.cas += qint64(sekund * 1000);
        a().tik();
    }
    void vsichniPripraveni()
    {
        for (const auto *h : l.aktivni())
            ASSERT_EQ(a().pripraven(h->cislo), QString());
    }
    // The numbers are copied before the first vote, because the last vote closes the voting and
    // changes the lobby while the loop still runs.
    void hlasujVsichni(const QString &volba)
    {
        QStringList cisla;
        for (const auto *h : l.aktivni())
            cisla.append(h->cislo);
        for (const QString &x : cisla)
            ASSERT_EQ(a().hlas(x, volba), QString());
    }
    // Rating is voted for because it splits the teams at once; captains or choosing sides would
    // put another state before the map.
    void azKMape()
    {
        zaloz();
        vsichniPripraveni();
        hlasujVsichni(QStringLiteral("rating"));
        ASSERT_EQ(l.stav, QStringLiteral("mapa"));
    }
    // With everybody's vote in, the map is drawn without waiting for the end of the map vote, so
    // only the time of the draw, LOS_S, has to pass.
    void azKPinu()
    {
        azKMape();
        for (const auto *h : l.aktivni())
            ASSERT_EQ(a().mapa(h->cislo, QStringLiteral("skyfall")), QString());
        posun(Automat::LOS_S);
        ASSERT_EQ(l.stav, QStringLiteral("pin"));
    }
    void azKZapasu()
    {
        azKPinu();
        for (const auto *h : l.aktivni())
            ASSERT_EQ(a().potvrdit(h->cislo), QString());
        ASSERT_EQ(l.stav, QStringLiteral("zapas"));
    }
    // Tests set its clock, tempo, queue and dice, and read back from it the events, the punished,
    // the returned and the results written.
    FalesneOkoli o;
    Lobby l;
};

TEST_F(AutomatTest, FullLobbyAsksEveryHumanToConfirm)
{
    // Ten players of whom four are bots, so six events are expected.
    zaloz(10, 4);
    EXPECT_EQ(l.stav, QStringLiteral("pripraven"));
    // krok() is coarser than `stav`: while the lobby waits for confirmations, the player is still
    // at the step of the queue.
    EXPECT_EQ(l.krok(), QStringLiteral("fronta"));
    const auto plna = o.druhu(QStringLiteral("lobby_plna"));
    ASSERT_EQ(plna.size(), 6); // bots get no events
    for (const auto &u : plna) {
        EXPECT_EQ(u.data.value(QStringLiteral("lobby")).toInt(), 7);
        EXPECT_EQ(u.data.value(QStringLiteral("pripraven")), QJsonValue(true));
        EXPECT_EQ(u.data.value(QStringLiteral("sekund")).toInt(), Automat::KOLO_S);
        EXPECT_EQ(u.data.value(QStringLiteral("nahradnik")), QJsonValue(false));
    }
}

TEST_F(AutomatTest, PhaseLengthsFollowTheTempo)
{
    // The tempo has to be set before the lobby is founded, since the deadlines are computed then.
    // At tempo 20 a limit of 60 seconds would last 3.
    o.rychlost = 20;
    zaloz();
    EXPECT_EQ(l.konecMs - o.cas, Automat::KOLO_S * 1000 / 20);
    EXPECT_EQ(l.maxDoMs - o.cas, Automat::MAX_PRIPRAVEN_S * 1000 / 20);
}

TEST_F(AutomatTest, AllConfirmedStartsTheVote)
{
    zaloz();
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(a().pripraven(c(i)), QString());
    EXPECT_EQ(l.stav, QStringLiteral("pripraven"));
    // Nine have confirmed and nobody is told of his own confirmation, so the first player got 8
    // events.
    EXPECT_EQ(o.komu(QStringLiteral("pripraven_zmena")).count(c(0)), 8); // everybody else's confirmation
    ASSERT_EQ(a().pripraven(c(9)), QString());
    EXPECT_EQ(l.stav, QStringLiteral("hlasovani"));
    EXPECT_EQ(l.konecMs - o.cas, Automat::HLASOVANI_S * 1000);
    EXPECT_EQ(o.komu(QStringLiteral("hlasovani_start")).size(), 10);
}

TEST_F(AutomatTest, ConfirmRefusals)
{
    zaloz();
    ASSERT_EQ(a().pripraven(c(0)), QString());
    EXPECT_EQ(a().pripraven(c(0)), QStringLiteral("lobby_uz_potvrzeno"));
    EXPECT_EQ(a().pripraven(QStringLiteral("KV-1")), QStringLiteral("lobby_nejsi"));
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(a().pripraven(c(i)), QString());
    EXPECT_EQ(a().pripraven(c(1)), QStringLiteral("lobby_neni_pripraven"));
    // potvrdit() belongs to the PIN step, a different confirmation from pripraven(), so during the
    // vote it is refused by the step.
    EXPECT_EQ(a().potvrdit(c(1)), QStringLiteral("lobby_krok"));
}

TEST_F(AutomatTest, MissedConfirmationIsKickedAndReplaced)
{
    // The first player, KV-2001, is the only one who stays silent, and the one waiting in the
    // queue, KV-3001, takes his spot in the same tick that removes him.
    zaloz();
    o.fronta = hraci(1, 0, 3001);
    for (int i = 1; i < 10; ++i)
        a().pripraven(c(i));
    posun(Automat::KOLO_S);
    EXPECT_TRUE(l.hrac(QStringLiteral("KV-2001"))->odesel);
    EXPECT_EQ(o.potrestani, QStringList{QStringLiteral("KV-2001")});
    const auto vyhozen = o.druhu(QStringLiteral("lobby_vyhozen"));
    ASSERT_EQ(vyhozen.size(), 1);
    EXPECT_EQ(vyhozen[0].data.value(QStringLiteral("trest_s")).toInt(), 300);
    // The replacement opens a second round with the full time for the newcomer. The nine earlier
    // confirmations stay valid, which is why his alone starts the vote below.
    EXPECT_EQ(l.kolo, 2);
    ASSERT_TRUE(l.clenem(QStringLiteral("KV-3001")));
    EXPECT_TRUE(l.hrac(QStringLiteral("KV-3001"))->nahradnik);
    const auto plna = o.druhu(QStringLiteral("lobby_plna"));
    EXPECT_EQ(plna.last().cislo, QStringLiteral("KV-3001"));
    EXPECT_EQ(plna.last().data.value(QStringLiteral("nahradnik")), QJsonValue(true));
    EXPECT_EQ(plna.last().data.value(QStringLiteral("sekund")).toInt(), Automat::KOLO_S);
    ASSERT_EQ(a().pripraven(QStringLiteral("KV-3001")), QString());
    EXPECT_EQ(l.stav, QStringLiteral("hlasovani"));
}

TEST_F(AutomatTest, LobbyFallsApartWhenNobodyReplaces)
{
    zaloz();
    // Players 0 and 1 stay silent. The first tick removes both, and with an empty queue the lobby
    // goes on with eight until the overall limit.
    for (int i = 2; i < 10; ++i)
        a().pripraven(c(i));
    posun(Automat::KOLO_S); // two out, nobody waiting
    EXPECT_EQ(l.aktivni().size(), 8);
    posun(Automat::KOLO_S);
    EXPECT_EQ(l.stav, QStringLiteral("pripraven"));
    // Two rounds have already passed, so this step brings the total to exactly MAX_PRIPRAVEN_S,
    // the limit counted from the founding and not from the last round.
    posun(Automat::MAX_PRIPRAVEN_S - 2 * Automat::KOLO_S);
    EXPECT_EQ(l.stav, QStringLiteral("zrusena"));
    EXPECT_EQ(o.vraceni.size(), 8); // the confirmed go back, first in line
    const auto zanikla = o.druhu(QStringLiteral("lobby_zanikla"));
    ASSERT_EQ(zanikla.size(), 8);
    EXPECT_EQ(zanikla[0].data.value(QStringLiteral("duvod")).toString(), QStringLiteral("nepripraveni"));
    // Still two: the eight who confirmed go back to the queue without a punishment when the lobby
    // falls apart.
    EXPECT_EQ(o.potrestani.size(), 2);
}

TEST_F(AutomatTest, LateComerFromTheQueueFillsAShortLobby)
{
    zaloz();
    for (int i = 1; i < 10; ++i)
        a().pripraven(c(i));
    posun(Automat::KOLO_S);
    EXPECT_EQ(l.aktivni().size(), 9);
    // The queue was empty when the round ended. The newcomer appears only now, and the next tick,
    // a tenth of a second later, has to pick him up without waiting for another deadline.
    o.fronta = hraci(1, 0, 3001);
    posun(0.1);
    EXPECT_TRUE(l.clenem(QStringLiteral("KV-3001")));
}

TEST_F(AutomatTest, DecliningCostsNothingAndTheSpotIsRefilled)
{
    zaloz();
    o.fronta = hraci(1, 0, 3001);
    // Leaving by choice is not punished, unlike letting the round run out, and the spot is filled
    // within the same call, without a tick.
    ASSERT_EQ(a().odejit(c(3)), QString());
    EXPECT_TRUE(o.potrestani.isEmpty());
    EXPECT_TRUE(l.hrac(c(3))->odesel);
    EXPECT_TRUE(l.clenem(QStringLiteral("KV-3001")));
    EXPECT_EQ(a().odejit(c(3)), QStringLiteral("lobby_nejsi"));
}

TEST_F(AutomatTest, VoteDecidesTheSplit)
{
    struct Pripad
    {
        QStringList hlasy; // one per player, "" = no vote
        QString zpusob, stav;
    };
    const QString K = QStringLiteral("kapitani"), S = QStringLiteral("sami"), N = QStringLiteral("nahodne"),
                  R = QStringLiteral("rating"), _;
    // The most votes win and no minimum is asked for: three votes of ten are enough in the last
    // row. The third row is 2 to 2 between random and rating, and captains win though nobody voted
    // for them.
    const Pripad pripady[] = {
        {{R, R, R, R, K, K, S, N, _, _}, R, QStringLiteral("mapa")},
        {{S, S, S, K, K, N, _, _, _, _}, S, QStringLiteral("sami")},
        {{N, N, R, R, _, _, _, _, _, _}, K, QStringLiteral("draft")}, // a tie means captains
        {{_, _, _, _, _, _, _, _, _, _}, K, QStringLiteral("draft")}, // nobody voted
        {{N, N, N, _, _, _, _, _, _, _}, N, QStringLiteral("mapa")},
    };
    for (const Pripad &p : pripady) {
        // A new environment for each row, so the clock, dice and events of one vote do not reach
        // the next.
        o = FalesneOkoli();
        zaloz();
        vsichniPripraveni();
        for (int i = 0; i < 10; ++i)
            if (!p.hlasy[i].isEmpty()) {
                ASSERT_EQ(a().hlas(c(i), p.hlasy[i]), QString());
            }
        // Every row leaves somebody without a vote, so the voting cannot close early and has to
        // run out of time.
        posun(Automat::HLASOVANI_S);
        EXPECT_EQ(l.zpusob, p.zpusob) << p.hlasy.join(',').toStdString();
        EXPECT_EQ(l.stav, p.stav) << p.hlasy.join(',').toStdString();
    }
}

TEST_F(AutomatTest, VoteRefusals)
{
    zaloz();
    vsichniPripraveni();
    EXPECT_EQ(a().hlas(c(0), QStringLiteral("los")), QStringLiteral("lobby_volba"));
    ASSERT_EQ(a().hlas(c(0), QStringLiteral("sami")), QString());
    // A vote on the split is final, unlike the map vote, where the same player may change his
    // mind.
    EXPECT_EQ(a().hlas(c(0), QStringLiteral("rating")), QStringLiteral("lobby_uz_hlasoval"));
    EXPECT_EQ(a().mapa(c(0), QStringLiteral("skyfall")), QStringLiteral("lobby_krok"));
}

TEST_F(AutomatTest, CaptainsNeedTwoSoloPlayers)
{
    // Only the first player is alone, the others are in parties of two. Captains must be two solo
    // players, so even a unanimous vote for them turns into a random split, and `poznamka` keeps
    // the reason.
    auto h = hraci(10);
    for (int i = 1; i < 10; ++i)
        h[i].nas = 2;
    l = Automat::zaloz(7, QStringLiteral("ranked_duo"), 5, h, o);
    vsichniPripraveni();
    hlasujVsichni(QStringLiteral("kapitani"));
    EXPECT_EQ(l.poznamka, QStringLiteral("kapitani_nejde"));
    EXPECT_EQ(l.zpusob, QStringLiteral("nahodne"));
    EXPECT_EQ(l.stav, QStringLiteral("mapa"));
    EXPECT_EQ(l.vTymu(QStringLiteral("a")), 5);
    EXPECT_EQ(l.vTymu(QStringLiteral("b")), 5);
}

TEST_F(AutomatTest, RatingSplitIsASnake)
{
    zaloz();
    vsichniPripraveni();
    hlasujVsichni(QStringLiteral("rating"));
    // The teams read in the order of the player list: a, then bb, aa, bb, aa and b. Each side gets
    // five, and neither has the better choice in every pair.
    QString tymy;
    for (const auto &h : l.hraci)
        tymy += h.tym;
    EXPECT_EQ(tymy, QStringLiteral("abbaabbaab"));
}

TEST_F(AutomatTest, CaptainsDraftInTurns)
{
    zaloz();
    vsichniPripraveni();
    hlasujVsichni(QStringLiteral("kapitani"));
    ASSERT_EQ(l.stav, QStringLiteral("draft"));
    EXPECT_EQ(l.kapitanA, c(0));
    EXPECT_EQ(l.kapitanB, c(1));
    // The captains already stand in their teams, so eight picks are left for ten players, four for
    // each side.
    EXPECT_EQ(l.poradi, QStringLiteral("abbaabba"));
    EXPECT_EQ(l.naTahu(), QStringLiteral("a"));
    EXPECT_EQ(o.komu(QStringLiteral("na_tahu")), QStringList{c(0)});
    // Three different refusals: a captain out of turn, a player who is no captain, and a pick of
    // somebody who already has a team.
    EXPECT_EQ(a().vyber(c(1), c(5)), QStringLiteral("lobby_neni_tvuj_tah"));
    EXPECT_EQ(a().vyber(c(4), c(5)), QStringLiteral("lobby_nejsi_kapitan"));
    EXPECT_EQ(a().vyber(c(0), c(1)), QStringLiteral("lobby_hrac_neni"));
    ASSERT_EQ(a().vyber(c(0), c(9)), QString());
    EXPECT_EQ(l.hrac(c(9))->tym, QStringLiteral("a"));
    EXPECT_EQ(l.naTahu(), QStringLiteral("b"));
    EXPECT_EQ(l.konecMs - o.cas, Automat::TAH_S * 1000);
    // Picks one and two are now done and the order is abba..., so the third pick is again for b.
    posun(Automat::TAH_S); // B did not pick: the best rating left goes to B
    EXPECT_EQ(l.hrac(c(2))->tym, QStringLiteral("b"));
    EXPECT_EQ(l.naTahu(), QStringLiteral("b"));
    // Six of the eight picks are left. Each turn needs its own step of the clock, because each
    // pick sets a new deadline.
    for (int i = 0; i < 6; ++i)
        posun(Automat::TAH_S);
    EXPECT_EQ(l.stav, QStringLiteral("mapa"));
    EXPECT_EQ(l.vTymu(QStringLiteral("a")), 5);
    EXPECT_EQ(l.vTymu(QStringLiteral("b")), 5);
}

TEST_F(AutomatTest, SelfSelectionFillsTeamsAndDrawsTheRest)
{
    zaloz();
    vsichniPripraveni();
    hlasujVsichni(QStringLiteral("sami"));
    ASSERT_EQ(l.stav, QStringLiteral("sami"));
    // Five fill side a and one chooses b. The four who never chose can only be placed on b when
    // the time runs out, which makes it 1 + 4 = 5.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(a().strana(c(i), QStringLiteral("a")), QString());
    EXPECT_EQ(a().strana(c(5), QStringLiteral("a")), QStringLiteral("lobby_tym_plny"));
    EXPECT_EQ(a().strana(c(5), QStringLiteral("c")), QStringLiteral("lobby_volba"));
    ASSERT_EQ(a().strana(c(5), QStringLiteral("b")), QString());
    posun(Automat::SAMI_S);
    EXPECT_EQ(l.stav, QStringLiteral("mapa"));
    EXPECT_EQ(l.vTymu(QStringLiteral("b")), 5);
}

TEST_F(AutomatTest, MapVoteDrawsSideThenPin)
{
    azKMape();
    EXPECT_EQ(a().mapa(c(0), QStringLiteral("atlantis")), QStringLiteral("lobby_mapa_neni"));
    ASSERT_EQ(a().mapa(c(0), QStringLiteral("skyfall")), QString());
    ASSERT_EQ(a().mapa(c(0), QStringLiteral("storm_pool")), QString()); // a vote may change
    ASSERT_EQ(a().mapa(c(1), QStringLiteral("skyfall")), QString());
    // The second vote of player 0 replaced his first, so it stands 1 to 1. The dice are set before
    // the tick, because the draw of the map and then of the side both happen in it.
    o.kostky = {1, 1}; // tie between skyfall and storm_pool: the second; side: defence
    posun(Automat::MAPA_S);
    EXPECT_EQ(l.mapa, QStringLiteral("storm_pool"));
    EXPECT_EQ(l.stranaA, QStringLiteral("obrana"));
    // The state is still "mapa" while the draw is shown, but the map is already decided and votes
    // are refused.
    EXPECT_EQ(a().mapa(c(2), QStringLiteral("skyfall")), QStringLiteral("lobby_krok"));
    EXPECT_EQ(l.stav, QStringLiteral("mapa"));
    posun(Automat::LOS_S);
    EXPECT_EQ(l.stav, QStringLiteral("pin"));
    EXPECT_EQ(l.pin.size(), 5);
    EXPECT_EQ(o.zalozeniMistnosti, 1);
    EXPECT_EQ(o.komu(QStringLiteral("pin_hotov")).size(), 10);
}

TEST_F(AutomatTest, PinConfirmationsStartTheMatch)
{
    azKPinu();
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(a().potvrdit(c(i)), QString());
    EXPECT_EQ(a().potvrdit(c(0)), QStringLiteral("lobby_uz_potvrzeno"));
    EXPECT_EQ(l.stav, QStringLiteral("pin"));
    ASSERT_EQ(a().potvrdit(c(9)), QString());
    EXPECT_EQ(l.stav, QStringLiteral("zapas"));
    EXPECT_EQ(l.krok(), QStringLiteral("zapas"));
    // The match has no time limit, and 0 stands for no deadline.
    EXPECT_EQ(l.konecMs, 0);
}

TEST_F(AutomatTest, SilentPlayerIsReplacedAtThePinStep)
{
    azKPinu();
    for (int i = 1; i < 10; ++i)
        a().potvrdit(c(i));
    const QString tym = l.hrac(c(0))->tym;
    // Two wait in the queue, so the end of the test can tell whether a second replacement was
    // taken.
    o.fronta = hraci(2, 0, 3001);
    posun(Automat::PIN_S);
    EXPECT_TRUE(l.hrac(c(0))->odesel);
    ASSERT_TRUE(l.clenem(QStringLiteral("KV-3001")));
    // The teams are already split at this step, so the newcomer must take the side of the one he
    // replaces to keep five against five.
    EXPECT_EQ(l.hrac(QStringLiteral("KV-3001"))->tym, tym);
    EXPECT_EQ(o.komu(QStringLiteral("pin_hotov")).last(), QStringLiteral("KV-3001"));
    EXPECT_EQ(o.zalozeniMistnosti, 2); // the newcomer joins the rooms
    EXPECT_EQ(l.stav, QStringLiteral("pin"));
    // The newcomer gets one round to confirm. Nobody is called after him, so the second player is
    // still in the queue.
    posun(Automat::KOLO_S); // the newcomer stays silent too: the match starts without the spot
    EXPECT_EQ(l.stav, QStringLiteral("zapas"));
    EXPECT_EQ(o.fronta.size(), 1);
}

TEST_F(AutomatTest, LeavingAtThePinStepBringsAReplacement)
{
    // As at the start of the lobby, the spot is refilled within the call itself. The second call
    // is from a number that was never in the lobby.
    azKPinu();
    o.fronta = hraci(1, 0, 3001);
    ASSERT_EQ(a().odejit(c(4)), QString());
    EXPECT_TRUE(l.clenem(QStringLiteral("KV-3001")));
    EXPECT_EQ(a().odejit(QStringLiteral("KV-9")), QStringLiteral("lobby_nejsi"));
}

TEST_F(AutomatTest, ResultIsProposedAndConfirmed)
{
    azKZapasu();
    // The winner is checked even without a code, and an unreadable code is refused even with a
    // valid winner; neither attempt moves the match on.
    EXPECT_EQ(a().vysledek(c(0), QString(), QStringLiteral("C")), QStringLiteral("lobby_volba"));
    EXPECT_EQ(a().vysledek(c(0), QStringLiteral("no code!"), QStringLiteral("A")), QStringLiteral("kod_necitelny"));
    // Both the code and the winner are sent in lower case and stored in upper case.
    ASSERT_EQ(a().vysledek(c(0), QStringLiteral("75-wcge-d1ua"), QStringLiteral("a")), QString());
    EXPECT_EQ(l.stav, QStringLiteral("vysledek_navrh"));
    EXPECT_EQ(l.kodVysledku, QStringLiteral("75-WCGE-D1UA"));
    EXPECT_EQ(l.vitez, QStringLiteral("A"));
    EXPECT_EQ(l.skoreA, 13);
    EXPECT_LT(l.skoreB, 13);
    EXPECT_EQ(l.vlajka, QStringLiteral("kod_neoveren"));
    EXPECT_EQ(l.hrac(l.mvp)->tym, QStringLiteral("a"));
    const QStringList navrh = o.komu(QStringLiteral("vysledek_navrh"));
    // The proposal goes to the nine others only, and the proposer cannot confirm it himself.
    EXPECT_EQ(navrh.size(), 9);
    EXPECT_FALSE(navrh.contains(c(0)));
    EXPECT_EQ(a().vysledekPotvrdit(c(0)), QStringLiteral("lobby_krok"));
    // One confirmation is enough. By the rating split abbaabbaab, player 5 is on side b, against
    // the proposer on side a.
    ASSERT_EQ(a().vysledekPotvrdit(c(5)), QString());
    EXPECT_EQ(l.stav, QStringLiteral("vysledek"));
    EXPECT_EQ(o.zapsanychVysledku, 1);
    EXPECT_EQ(o.komu(QStringLiteral("vysledek_hotov")).size(), 10);
    EXPECT_TRUE(l.skoncila());
}

TEST_F(AutomatTest, ResultCanBeDisputedOrClosesItself)
{
    azKZapasu();
    // Without a code there is nothing to take a score from, so it stays 0 to 0 and no flag is set.
    ASSERT_EQ(a().vysledek(c(0), QString(), QStringLiteral("B")), QString());
    EXPECT_EQ(l.skoreA + l.skoreB, 0);
    EXPECT_TRUE(l.vlajka.isEmpty());
    EXPECT_EQ(a().vysledekSpor(c(0), {}), QStringLiteral("lobby_krok"));
    // The proposal is kept aside so that both endings start from the same moment: first the
    // dispute, then the silence.
    Lobby kopie = l;
    // The spaces around the reason are there to be trimmed. Player 3 is on the proposer's own
    // side, so a teammate may dispute as well.
    ASSERT_EQ(a().vysledekSpor(c(3), QStringLiteral("  wrong winner  ")), QString());
    EXPECT_EQ(l.stav, QStringLiteral("spor"));
    EXPECT_EQ(l.duvodSporu, QStringLiteral("wrong winner"));
    EXPECT_EQ(o.zapsanychVysledku, 0);

    l = kopie;
    // Nobody answers within POTVRZENI_S, which counts as consent, and the result is written. The
    // dispute wrote none, so the count of 1 comes from here.
    posun(Automat::POTVRZENI_S);
    EXPECT_EQ(l.stav, QStringLiteral("vysledek"));
    EXPECT_EQ(o.zapsanychVysledku, 1);
}

TEST_F(AutomatTest, StoredFormKeepsEverything)
{
    // The lobby is taken this late so that teams, map, PIN and a proposed result are filled in. A
    // field written by naJson() but not read by zJson() would change the second JSON.
    azKZapasu();
    ASSERT_EQ(a().vysledek(c(0), QStringLiteral("12-ABCD-EF12"), QStringLiteral("B")), QString());
    const Lobby zpet = Lobby::zJson(l.naJson());
    EXPECT_EQ(zpet.naJson(), l.naJson());
    EXPECT_EQ(zpet.hraci.size(), 10);
    EXPECT_EQ(zpet.pin, l.pin);
}

TEST_F(AutomatTest, ViewFingerprintIgnoresTheRunningClock)
{
    zaloz();
    const auto v1 = hub::pohledLobby(l, c(0), o.cas, QStringLiteral("http://h"), {});
    // Five seconds later nothing but the countdown differs. The fingerprint must leave it out, or
    // every reading would look like a change.
    const auto v2 = hub::pohledLobby(l, c(0), o.cas + 5000, QStringLiteral("http://h"), {});
    EXPECT_EQ(v1.value(QStringLiteral("otisk")), v2.value(QStringLiteral("otisk")));
    EXPECT_EQ(v1.value(QStringLiteral("zbyva_s")).toInt() - 5, v2.value(QStringLiteral("zbyva_s")).toInt());
    a().pripraven(c(3));
    // The time is the same as in v1, so the different fingerprint comes from the confirmation of
    // player 3 alone.
    EXPECT_NE(hub::pohledLobby(l, c(0), o.cas, QStringLiteral("http://h"), {}).value(QStringLiteral("otisk")),
              v1.value(QStringLiteral("otisk")));
    const QJsonObject p = v1.value(QStringLiteral("pripraven")).toObject();
    // v1 was built before player 3 confirmed, so all ten are still being waited for.
    EXPECT_EQ(p.value(QStringLiteral("cekame_na")).toArray().size(), 10);
    EXPECT_EQ(p.value(QStringLiteral("zbyva_s")).toInt(), Automat::KOLO_S);
    EXPECT_EQ(p.value(QStringLiteral("celkem_zbyva_s")).toInt(), Automat::MAX_PRIPRAVEN_S);
    EXPECT_EQ(p.value(QStringLiteral("kolo")).toInt(), 1);
}

TEST_F(AutomatTest, ViewShowsPinAndTeamRoomOnlyToTheirOwners)
{
    azKPinu();
    // The rating split puts player 0 on side a and player 1 on side b, so one viewer can check his
    // own team room and the foreign one.
    const QString cizi = c(0), muj = c(1);
    ASSERT_NE(l.hrac(cizi)->tym, l.hrac(muj)->tym);
    const auto v = hub::pohledLobby(l, muj, o.cas, {}, {});
    EXPECT_EQ(v.value(QStringLiteral("pin")).toString(), l.pin);
    const QJsonObject m = v.value(QStringLiteral("mistnosti")).toObject();
    EXPECT_EQ(m.value(QStringLiteral("zapas")).toInt(), 100);
    // The other team's room is given as 0, not with its number; the viewer's own room has a real
    // number above that of the common one.
    EXPECT_EQ(
        m.value(l.hrac(muj)->tym == QLatin1String("a") ? QStringLiteral("tym_b") : QStringLiteral("tym_a")).toInt(), 0);
    EXPECT_GT(m.value(QStringLiteral("tym_") + l.hrac(muj)->tym).toInt(), 100);
    EXPECT_EQ(v.value(QStringLiteral("muj_tym")).toString(), l.hrac(muj)->tym);
    // Being in the list is not enough: a player who has left loses the PIN, the same as a number
    // that was never in the lobby.
    l.hrac(muj)->odesel = true;
    EXPECT_TRUE(hub::pohledLobby(l, muj, o.cas, {}, {}).value(QStringLiteral("pin")).toString().isEmpty());
    EXPECT_TRUE(
        hub::pohledLobby(l, QStringLiteral("KV-1"), o.cas, {}, {}).value(QStringLiteral("pin")).toString().isEmpty());
}

TEST_F(AutomatTest, ViewKeepsVotesSecretUntilTheEnd)
{
    zaloz();
    vsichniPripraveni();
    ASSERT_EQ(a().hlas(c(0), QStringLiteral("sami")), QString());
    // Seen by another player: the counts and who has voted are shown, but not which choice was
    // whose. Only the voter finds his own choice, under `moje`.
    const auto v = hub::pohledLobby(l, c(1), o.cas, {}, {});
    const QJsonObject h = v.value(QStringLiteral("hlasovani")).toObject();
    EXPECT_EQ(h.value(QStringLiteral("pocty")).toObject().value(QStringLiteral("sami")).toInt(), 1);
    EXPECT_EQ(h.value(QStringLiteral("hlasovalo")).toInt(), 1);
    EXPECT_EQ(h.value(QStringLiteral("z")).toInt(), 10);
    EXPECT_TRUE(h.value(QStringLiteral("moje")).toString().isEmpty());
    const QJsonObject prvni = v.value(QStringLiteral("hraci")).toArray()[0].toObject();
    EXPECT_EQ(prvni.value(QStringLiteral("hlasoval")), QJsonValue(true));
    EXPECT_TRUE(prvni.value(QStringLiteral("hlas")).toString().isEmpty());
    EXPECT_EQ(hub::pohledLobby(l, c(0), o.cas, {}, {})
                  .value(QStringLiteral("hlasovani"))
                  .toObject()
                  .value(QStringLiteral("moje"))
                  .toString(),
              QStringLiteral("sami"));
}

TEST_F(AutomatTest, RatingListAfterTheMatch)
{
    azKZapasu();
    ASSERT_EQ(a().vysledek(c(0), QString(), QStringLiteral("A")), QString());
    // The last argument holds the ratings the viewer has already given, here 1 for player 3, and
    // the list shows it as muj_hlas; the others get 0.
    const auto v = hub::pohledLobby(l, c(0), o.cas, {}, {{c(3), 1}});
    const QJsonArray k = v.value(QStringLiteral("k_ohodnoceni")).toArray();
    ASSERT_EQ(k.size(), 9);
    int spoluhracu = 0;
    for (const QJsonValue &x : k) {
        const QJsonObject e = x.toObject();
        spoluhracu += e.value(QStringLiteral("spoluhrac")).toBool() ? 1 : 0;
        EXPECT_EQ(e.value(QStringLiteral("muj_hlas")).toInt(),
                  e.value(QStringLiteral("cislo")).toString() == c(3) ? 1 : 0);
    }
    // The viewer himself is left out of the list, so of the nine players four are his teammates
    // and five his opponents.
    EXPECT_EQ(spoluhracu, 4);
}

} // namespace
