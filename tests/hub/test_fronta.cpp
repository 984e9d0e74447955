/*
 * Drives the match queue through the hub's HTTP requests and checks it both in the answers and in
 * the record the hub holds. One member is signed in before each test, joins through a shared
 * helper, and the status, the size categories and the event list are then read back. Time is moved
 * by shifting the hub's own clock, after which the queue's sweep is called by hand, so expiry and
 * inactivity need no real waiting. A second fixture speeds up the simulated opponents and does
 * wait, because there a challenge is taken up by the hub itself.
 */
#include "fronta.h"
#include "pomocnik.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QTimer>

namespace {

class FrontaTest : public HubTest
{
protected:
    // The base set-up must run first: signing in needs the running hub and its client.
    void SetUp() override
    {
        HubTest::SetUp();
        t_ = prihlas(QStringLiteral("f@example.org"), QStringLiteral("Fanda"));
        cislo_ = cisloTokenu(t_);
    }
    // The body is taken by value, so adding the token leaves the caller's object as it was. An
    // empty token means the signed-in member, so a request without any token has to be posted
    // directly.
    Odp doFronty(QJsonObject telo, const QString &token = {})
    {
        telo.insert(QStringLiteral("t"), token.isEmpty() ? t_ : token);
        return k_->post(s(QStringLiteral("/hub/fronta")), telo);
    }
    // Asks by member number and sends no token, so the status is read as anybody could read it.
    Odp muj() { return k_->get(s(QStringLiteral("/hub/muj?kdo=") + cislo_)); }
    // Fetches the categories afresh on each call. A size that is not listed gives an empty object,
    // whose numbers read as 0.
    QJsonObject kategorie(int mod)
    {
        // toArray() returns by value, so the loop keeps the array alive even though the answer it
        // came from is already gone.
        for (const QJsonValue &v :
             k_->get(s(QStringLiteral("/hub/fronta"))).json.value(QStringLiteral("kategorie")).toArray())
            if (v.toObject().value(QStringLiteral("mod")).toInt() == mod)
                return v.toObject();
        return {};
    }
    QString t_, cislo_;
};

TEST_F(FrontaTest, JoinShowsInStatusAndCategories)
{
    EXPECT_EQ(muj().json.value(QStringLiteral("veFronte")), QJsonValue(false));
    const Odp o = doFronty({{QStringLiteral("mod"), 5},
                            {QStringLiteral("nas"), 1},
                            {QStringLiteral("rezim"), QStringLiteral("ranked_solo")},
                            {QStringLiteral("strana"), QStringLiteral("b")},
                            {QStringLiteral("deleni"), QStringLiteral("draft")}});
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const Odp m = muj();
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.json.value(QStringLiteral("veFronte")), QJsonValue(true));
    EXPECT_EQ(m.json.value(QStringLiteral("modCislo")).toInt(), 5);
    EXPECT_EQ(m.json.value(QStringLiteral("rezim")).toString(), QStringLiteral("ranked_solo"));
    EXPECT_EQ(m.json.value(QStringLiteral("slozeno")), QJsonValue(false));
    // Both times are in whole seconds and come from the same entry, so their difference is exact
    // however long the test takes.
    EXPECT_EQ(m.json.value(QStringLiteral("platiDo")).toInteger() - m.json.value(QStringLiteral("kdy")).toInteger(),
              hub::Fronta::PLATNOST_S);
    const QJsonObject k = kategorie(5);
    EXPECT_EQ(k.value(QStringLiteral("lidi")).toInt(), 1);
    // Two teams of 5 make ten players; one person is waiting, so nine are missing.
    EXPECT_EQ(k.value(QStringLiteral("doZapasu")).toInt(), 9);
    EXPECT_EQ(k.value(QStringLiteral("rezimy")).toArray(), QJsonArray{QStringLiteral("ranked_solo")});
    const QJsonObject rezimy =
        k_->get(s(QStringLiteral("/hub/fronta"))).json.value(QStringLiteral("rezimy")).toObject();
    EXPECT_EQ(rezimy.value(QStringLiteral("arena")).toObject().value(QStringLiteral("velikosti")).toArray().size(), 4);
    // Takes the first mode of the overview, so this check also depends on ranked solo being listed
    // first.
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/hrat/prehled")))
                  .json.value(QStringLiteral("rezimy"))
                  .toArray()[0]
                  .toObject()
                  .value(QStringLiteral("ve_fronte"))
                  .toInt(),
              1);
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/prehled"))).json.value(QStringLiteral("vefronte")).toInt(), 1);
    // the status can be asked by name too
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/muj?kdo=Fanda"))).json.value(QStringLiteral("veFronte")),
              QJsonValue(true));
}

// The cases run in order for one member in one hub, so an accepted case leaves an entry that the
// next accepted one replaces.
TEST_F(FrontaTest, ModesAndSizesAreChecked)
{
    struct Pripad
    {
        QJsonObject telo;
        QString kod; // empty = accepted
    };
    // An unknown mode has its own code, while a known mode with a size it does not offer gives
    // lobby_volba: ranked solo refuses 6 and arena refuses 5.
    const Pripad pripady[] = {
        {{{QStringLiteral("mod"), 5}, {QStringLiteral("rezim"), QStringLiteral("turbo")}},
         QStringLiteral("rezim_neznamy")},
        {{{QStringLiteral("mod"), 6}, {QStringLiteral("rezim"), QStringLiteral("ranked_solo")}},
         QStringLiteral("lobby_volba")},
        {{{QStringLiteral("mod"), 5}, {QStringLiteral("rezim"), QStringLiteral("arena")}},
         QStringLiteral("lobby_volba")},
        {{{QStringLiteral("mod"), 3}, {QStringLiteral("rezim"), QStringLiteral("arena")}, {QStringLiteral("nas"), 9}},
         QString()},
        {{{QStringLiteral("mod"), 5}, {QStringLiteral("nas"), 2}}, QString()}, // mode left out: ranked solo by size
    };
    for (const Pripad &p : pripady) {
        const Odp o = doFronty(p.telo);
        EXPECT_EQ(o.ok(), p.kod.isEmpty()) << o.telo.constData();
        // An accepted request must carry no code at all, so the empty string is compared as well.
        EXPECT_EQ(o.kod(), p.kod) << o.telo.constData();
    }
    // Only the last accepted case counts here: the arena entry for 3 was replaced by the one
    // without a mode, which brings ranked solo and a party of 2.
    const auto z = hub_->fronta().zaznam(cislo_);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->rezim, QStringLiteral("ranked_solo"));
    EXPECT_EQ(z->nas, 2);
    EXPECT_EQ(muj().json.value(QStringLiteral("nas")).toInt(), 2);
}

// A party larger than the team is not an error: with teams of 3, a party of 9 is accepted and
// stored as 3.
TEST_F(FrontaTest, PartySizeIsClampedToTheTeam)
{
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 3},
                          {QStringLiteral("rezim"), QStringLiteral("arena")},
                          {QStringLiteral("nas"), 9}})
                    .ok());
    EXPECT_EQ(hub_->fronta().zaznam(cislo_)->nas, 3);
}

// The time of joining decides the place in the queue. Repeating the same request must not reset
// it, and changing any part of the choice, here the side, must.
TEST_F(FrontaTest, SameChoiceKeepsItsPlaceAChangeStartsOver)
{
    const QJsonObject volba{{QStringLiteral("mod"), 5}, {QStringLiteral("rezim"), QStringLiteral("ranked_solo")}};
    ASSERT_TRUE(doFronty(volba).ok());
    const qint64 kdy = hub_->fronta().zaznam(cislo_)->kdy;
    // The clock is moved in milliseconds while the entry's time is in seconds, hence the factor of
    // 1000.
    hub_->hodiny().posun(90 * 1000);
    ASSERT_TRUE(doFronty(volba).ok());
    EXPECT_EQ(hub_->fronta().zaznam(cislo_)->kdy, kdy);
    QJsonObject jina = volba;
    jina.insert(QStringLiteral("strana"), QStringLiteral("a"));
    ASSERT_TRUE(doFronty(jina).ok());
    // A lower bound is used because real time may pass between the requests on top of the 90
    // seconds.
    EXPECT_GE(hub_->fronta().zaznam(cislo_)->kdy, kdy + 90);
}

TEST_F(FrontaTest, LeavingTheQueue)
{
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 5}}).ok());
    const Odp o = k_->post(s(QStringLiteral("/hub/fronta-pryc")), {{QStringLiteral("t"), t_}});
    EXPECT_TRUE(o.ok());
    EXPECT_EQ(muj().json.value(QStringLiteral("veFronte")), QJsonValue(false));
    // Posted without the helper, which would fill in the member's token; leaving needs a signed-in
    // member.
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/fronta-pryc")), {}).kod(), QStringLiteral("pro_obcany_titulek"));
}

// A challenge stands in a list of its own with the party size and the member's name, and its five
// people are not counted among those waiting in the size 5 category.
TEST_F(FrontaTest, ChallengesAreListedNotMatched)
{
    const Odp o = doFronty(
        {{QStringLiteral("mod"), 5}, {QStringLiteral("typ"), QStringLiteral("vyzva")}, {QStringLiteral("nas"), 5}});
    ASSERT_TRUE(o.ok());
    EXPECT_FALSE(o.json.value(QStringLiteral("cekaNaText")).toString().isEmpty());
    const Odp f = k_->get(s(QStringLiteral("/hub/fronta")));
    const QJsonArray vyzvy = f.json.value(QStringLiteral("vyzvy")).toArray();
    ASSERT_EQ(vyzvy.size(), 1);
    EXPECT_EQ(vyzvy[0].toObject().value(QStringLiteral("nas")).toInt(), 5);
    EXPECT_EQ(vyzvy[0].toObject().value(QStringLiteral("kdo")).toString(), QStringLiteral("Fanda"));
    EXPECT_EQ(f.json.value(QStringLiteral("vyzev")).toInt(), 1);
    EXPECT_EQ(kategorie(5).value(QStringLiteral("lidi")).toInt(), 0);
}

// Checks both sides of the inactivity limit: 10 seconds before it the entry stays, and 20 seconds
// later, 10 past the limit, the sweep removes it.
TEST_F(FrontaTest, QuietMemberIsDroppedWithAnEvent)
{
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 5}}).ok());
    hub_->hodiny().posun((hub::Fronta::NECINNOST_S - 10) * 1000);
    // Called by hand so that the result does not depend on when the hub would sweep by itself.
    hub_->fronta().hlidej();
    EXPECT_TRUE(hub_->fronta().zaznam(cislo_));
    hub_->hodiny().posun(20 * 1000);
    hub_->fronta().hlidej();
    EXPECT_FALSE(hub_->fronta().zaznam(cislo_));
    const QJsonArray u =
        k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_)).json.value(QStringLiteral("udalosti")).toArray();
    // Exactly one event is expected although the sweep ran twice, since the first run found
    // nothing to drop.
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0].toObject().value(QStringLiteral("druh")).toString(), QStringLiteral("fronta_vyhozen"));
    EXPECT_EQ(u[0].toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("duvod")).toString(),
              QStringLiteral("neaktivni"));
}

// Polling keeps the member active but does not prolong the entry, so the entry still ends after
// its full validity.
TEST_F(FrontaTest, ActiveMemberStaysUntilTheEntryRunsOut)
{
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 5}}).ok());
    // Stops one minute short of the validity. Were it 600 seconds, nine steps would reach 540, and
    // the 90 seconds added below would give 630, past the end.
    for (int i = 0; i < hub::Fronta::PLATNOST_S / 60 - 1; ++i) {
        hub_->hodiny().posun(60 * 1000);
        k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_)); // the app keeps polling
        hub_->fronta().hlidej();
    }
    EXPECT_TRUE(hub_->fronta().zaznam(cislo_));
    hub_->hodiny().posun(90 * 1000);
    // The poll comes after the clock moves and before the sweep, so the entry goes because it ran
    // out and not because the member was quiet.
    k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_));
    hub_->fronta().hlidej();
    EXPECT_FALSE(hub_->fronta().zaznam(cislo_));
}

TEST_F(FrontaTest, PenaltyLocksTheQueue)
{
    // The call returns the length of the lock in seconds, which the refusal and the overview are
    // then compared with.
    EXPECT_EQ(hub_->fronta().potrestej(cislo_), hub::Fronta::TREST_S);
    const Odp o = doFronty({{QStringLiteral("mod"), 5}});
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.kod(), QStringLiteral("fronta_trest"));
    // The remaining time shrinks as the test runs, so two seconds of difference are allowed.
    EXPECT_NEAR(o.json.value(QStringLiteral("zbyva_s")).toInt(), hub::Fronta::TREST_S, 2);
    EXPECT_EQ(o.json.value(QStringLiteral("pocet_dnes")).toInt(), 1);
    const Odp p = k_->get(s(QStringLiteral("/hub/hrat/prehled"), t_));
    // The overview gives the moment the lock ends, not its length, so the hub's current time is
    // added.
    EXPECT_NEAR(p.json.value(QStringLiteral("trest_do")).toInteger(), hub_->hodiny().s() + hub::Fronta::TREST_S, 2);
    EXPECT_EQ(hub_->fronta().potrestej(cislo_), hub::Fronta::TREST_DRUHY_S); // the second one today is longer
    // One second past the longer lock, which was set last.
    hub_->hodiny().posun((hub::Fronta::TREST_DRUHY_S + 1) * 1000);
    EXPECT_TRUE(doFronty({{QStringLiteral("mod"), 5}}).ok());
    // Zero stands for no lock.
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/hrat/prehled"), t_)).json.value(QStringLiteral("trest_do")).toInteger(),
              0);
}

} // namespace

namespace {
// The same hub with a simulated team that takes a challenge up quickly.
class VyzvaTest : public FrontaTest
{
protected:
    // Forty times the normal speed; the fixed wait in the withdrawal test divides by the same 40,
    // so change both together.
    void uprav(hub::Volby &v) override { v.tempo = 40; }
    QJsonObject karta(qint64 id)
    {
        return k_->get(s(QStringLiteral("/hub/karta?id=%1&t=%2").arg(id).arg(t_))).json.value("karta").toObject();
    }
    // Runs an event loop instead of sleeping, so timers and network work on this thread go on
    // during the wait.
    static void cekej(int ms)
    {
        QEventLoop smycka;
        QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
};
} // namespace

// Follows a challenge from the queue to a composed match: the status first shows it waiting, then
// hands over a card number and a PIN, and the card and its draft must repeat what the challenge
// asked for.
TEST_F(VyzvaTest, ChallengeIsTakenUpWithACardTheStatusHandsOver)
{
    const Odp o = doFronty({{QStringLiteral("mod"), 3},
                            {QStringLiteral("rezim"), QStringLiteral("arena")},
                            {QStringLiteral("typ"), QStringLiteral("vyzva")},
                            {QStringLiteral("nas"), 3},
                            {QStringLiteral("deleni"), QStringLiteral("draft")}});
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(muj().json.value(QStringLiteral("slozeno")), QJsonValue(false)) << "not at once";
    // The hub composes the match after a delay, so the status is asked repeatedly until it
    // changes.
    ASSERT_TRUE(pockejNa([&] { return muj().json.value(QStringLiteral("slozeno")) == QJsonValue(true); }));
    const QJsonObject m = muj().json;
    EXPECT_EQ(m.value(QStringLiteral("veFronte")), QJsonValue(false)) << "the challenge left the queue";
    EXPECT_EQ(m.value(QStringLiteral("pin")).toString().size(), 5);
    const QJsonObject k = karta(m.value(QStringLiteral("karta")).toInteger());
    // The challenger becomes captain of side A.
    EXPECT_EQ(k.value(QStringLiteral("kapitan_a")).toString(), cislo_);
    EXPECT_EQ(k.value(QStringLiteral("deleni")).toString(), QStringLiteral("draft")) << "the challenge's split";
    EXPECT_EQ(k.value(QStringLiteral("pin")).toString(), m.value(QStringLiteral("pin")).toString());
    const QJsonObject d = k_->get(s(QStringLiteral("/hub/draft?karta=%1").arg(k.value("id").toInteger()))).json;
    EXPECT_EQ(d.value(QStringLiteral("mod")).toInt(), 3) << "the challenge's size";
    EXPECT_TRUE(k_->get(s(QStringLiteral("/hub/fronta"))).json.value(QStringLiteral("vyzvy")).toArray().isEmpty());
}

// The ordinary entry is made right after the withdrawal, by the same member and in the same size,
// so a take-up still pending from the challenge must not catch it.
TEST_F(VyzvaTest, WithdrawnOrOrdinaryEntriesAreNotTakenUp)
{
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 5}, {QStringLiteral("typ"), QStringLiteral("vyzva")}}).ok());
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/fronta-pryc")), {{QStringLiteral("t"), t_}}).ok());
    ASSERT_TRUE(doFronty({{QStringLiteral("mod"), 5}, {QStringLiteral("rezim"), QStringLiteral("ranked_solo")}}).ok());
    // Well past the simulated team's time: nothing composed, the ordinary entry still waits.
    cekej(4 * hub::Hub::VYZVA_PRIJATA_MS / 40);
    const QJsonObject m = muj().json;
    EXPECT_EQ(m.value(QStringLiteral("slozeno")), QJsonValue(false));
    EXPECT_EQ(m.value(QStringLiteral("veFronte")), QJsonValue(true));
    EXPECT_FALSE(m.contains(QStringLiteral("karta")));
}
