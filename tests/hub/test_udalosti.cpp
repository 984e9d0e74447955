/*
 * Checks how a member's events are delivered over HTTP from a cursor, both at once and by a held
 * request. Events are put into the hub's store directly or through the developer endpoint, then
 * read with "od" set to the last id seen; "dalsi_od" in the answer is the cursor for the next
 * call. With "cekat=1" a request that finds nothing new stays in the waiting room until an event
 * for that member comes, the hold time runs out or the client goes away. The time limits in the
 * tests depend on the hold time set in the fixture.
 */
#include "pomocnik.h"
#include "udalosti.h"

#include <QJsonArray>

namespace {

class UdalostiTest : public HubTest
{
protected:
    // The hold is cut to 3 s, and the limits of 2500, 2800 and 1500 ms below are chosen around it.
    // The key has to be the one sent by the test of the held request.
    void uprav(hub::Volby &v) override
    {
        v.drzetS = 3;
        v.devKlic = QStringLiteral("tajne");
    }
    // The base set-up goes first, because signing in needs the running hub.
    void SetUp() override
    {
        HubTest::SetUp();
        t_ = prihlas(QStringLiteral("u@example.org"));
        cislo_ = cisloTokenu(t_);
    }
    // For od = 7 with waiting this gives "/hub/udalosti?od=7&cekat=1", signed with the member's
    // token.
    QString cesta(qint64 od, bool cekat) const
    {
        return s(QStringLiteral("/hub/udalosti?od=%1%2").arg(od).arg(cekat ? QStringLiteral("&cekat=1") : QString()),
                 t_);
    }
    static QList<qint64> idcka(const Odp &o)
    {
        QList<qint64> v;
        for (const QJsonValue &u : o.json.value(QStringLiteral("udalosti")).toArray())
            v.append(u.toObject().value(QStringLiteral("id")).toInteger());
        return v;
    }
    QString t_, cislo_;
};

TEST_F(UdalostiTest, EventsComeAscendingAfterTheCursor)
{
    auto &u = hub_->udalosti();
    const qint64 a = u.pridej(cislo_, QStringLiteral("lobby_plna"),
                              {{QStringLiteral("lobby"), 3}, {QStringLiteral("pripraven"), true}});
    // This event belongs to somebody else and is stored between a and b, so the answer has to
    // leave it out without upsetting the order or the cursor.
    u.pridej(QStringLiteral("KV-9999"), QStringLiteral("na_tahu"), {});
    const qint64 b = u.pridej(cislo_, QStringLiteral("na_tahu"), {{QStringLiteral("lobby"), 3}});
    const qint64 c = u.pridej(cislo_, QStringLiteral("pin_hotov"), {{QStringLiteral("lobby"), 3}});

    const Odp vse = k_->get(cesta(0, false));
    ASSERT_TRUE(vse.ok());
    EXPECT_EQ(idcka(vse), (QList<qint64>{a, b, c}));
    EXPECT_EQ(vse.json.value(QStringLiteral("dalsi_od")).toInteger(), c);
    const QJsonObject prvni = vse.json.value(QStringLiteral("udalosti")).toArray()[0].toObject();
    EXPECT_EQ(prvni.value(QStringLiteral("druh")).toString(), QStringLiteral("lobby_plna"));
    EXPECT_EQ(prvni.value(QStringLiteral("data")).toObject().value(QStringLiteral("pripraven")), QJsonValue(true));
    EXPECT_NEAR(prvni.value(QStringLiteral("cas")).toInteger(), hub_->hodiny().s(), 5);

    EXPECT_EQ(idcka(k_->get(cesta(a, false))), (QList<qint64>{b, c}));
    // With nothing new the cursor comes back unchanged, so a client can keep using "dalsi_od"
    // without a special case for an empty answer.
    const Odp nic = k_->get(cesta(c, false));
    EXPECT_TRUE(idcka(nic).isEmpty());
    EXPECT_EQ(nic.json.value(QStringLiteral("dalsi_od")).toInteger(), c);
}

TEST_F(UdalostiTest, LargeBacklogComesInBatches)
{
    for (int i = 0; i < hub::Udalosti::DAVKA + 20; ++i)
        hub_->udalosti().pridej(cislo_, QStringLiteral("na_tahu"), {});
    const Odp prvni = k_->get(cesta(0, false));
    ASSERT_EQ(idcka(prvni).size(), hub::Udalosti::DAVKA);
    // The second request continues from the cursor of the first batch. The remaining 20 events
    // must come, with ids above the last one delivered, so nothing is lost or repeated between
    // batches.
    const Odp druha = k_->get(cesta(prvni.json.value(QStringLiteral("dalsi_od")).toInteger(), false));
    EXPECT_EQ(idcka(druha).size(), 20);
    EXPECT_GT(idcka(druha).first(), idcka(prvni).last());
}

TEST_F(UdalostiTest, CursorFromAnotherStoreStartsAgain)
{
    const qint64 a = hub_->udalosti().pridej(cislo_, QStringLiteral("na_tahu"), {});
    // The cursor is far above any stored id. Waiting from there would miss new events with lower
    // ids, so the answer sets the cursor back to a.
    const Odp o = k_->get(cesta(a + 5000, true));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.json.value(QStringLiteral("dalsi_od")).toInteger(), a);
}

TEST_F(UdalostiTest, FreshClientGetsOnlyRecentEvents)
{
    hub_->udalosti().pridej(cislo_, QStringLiteral("stara"), {});
    // The old event ends up 60 s past the age limit, and the second one is stored after the move,
    // so cursor 0 brings just that one.
    hub_->hodiny().posun((hub::Udalosti::CERSTVE_S + 60) * 1000);
    const qint64 nova = hub_->udalosti().pridej(cislo_, QStringLiteral("nova"), {});
    EXPECT_EQ(idcka(k_->get(cesta(0, false))), QList<qint64>{nova});
}

TEST_F(UdalostiTest, HeldRequestAnswersOnNews)
{
    const Odp zacatek = k_->get(cesta(0, false));
    auto cekani = k_->zacniGet(cesta(zacatek.json.value(QStringLiteral("dalsi_od")).toInteger(), true));
    // The event loop has to run for the request to reach the hub and be held there.
    tocSmycku(300);
    EXPECT_FALSE(cekani->hotovo());
    EXPECT_EQ(hub_->cekarna().pocet(), 1);
    // somebody else's event does not answer it
    hub_->udalosti().pridej(QStringLiteral("KV-7777"), QStringLiteral("na_tahu"), {});
    tocSmycku(200);
    EXPECT_FALSE(cekani->hotovo());

    const Odp dev = k_->post(s(QStringLiteral("/hub/dev/udalost")),
                             {{QStringLiteral("klic"), QStringLiteral("tajne")},
                              {QStringLiteral("druh"), QStringLiteral("pin_hotov")},
                              {QStringLiteral("komu"), QJsonArray{cislo_}},
                              {QStringLiteral("data"), QJsonObject{{QStringLiteral("lobby"), 9}}}});
    ASSERT_TRUE(dev.ok()) << dev.telo.constData();
    const Odp o = cekani->pockej(2000);
    ASSERT_TRUE(o.ok());
    // Below the hold of 3 s, so it was the event that ended the wait and not the time-out.
    EXPECT_LT(cekani->trvaloMs(), 2500);
    const QJsonArray u = o.json.value(QStringLiteral("udalosti")).toArray();
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0].toObject().value(QStringLiteral("druh")).toString(), QStringLiteral("pin_hotov"));
    EXPECT_EQ(hub_->cekarna().pocet(), 0);
}

TEST_F(UdalostiTest, HeldRequestAnswersEmptyAtTimeOut)
{
    const qint64 a = hub_->udalosti().pridej(cislo_, QStringLiteral("na_tahu"), {});
    auto cekani = k_->zacniGet(cesta(a, true));
    const Odp o = cekani->pockej(6000);
    ASSERT_TRUE(o.ok());
    // The hold is 3 s; 200 ms are left for timer inaccuracy.
    EXPECT_GE(cekani->trvaloMs(), 2800);
    EXPECT_TRUE(idcka(o).isEmpty());
    EXPECT_EQ(o.json.value(QStringLiteral("dalsi_od")).toInteger(), a);
}

TEST_F(UdalostiTest, WithoutWaitingTheAnswerIsImmediate)
{
    auto r = k_->zacniGet(cesta(0, false));
    ASSERT_TRUE(r->pockej(2000).ok());
    EXPECT_LT(r->trvaloMs(), 1000);
}

TEST_F(UdalostiTest, ClosedClientLeavesTheWaitingRoom)
{
    {
        auto cekani = k_->zacniGet(cesta(0, true));
        ASSERT_TRUE(pockejNa([&] { return hub_->cekarna().pocet() == 1; }));
    } // aborted here
    // The limit of 1500 ms is shorter than the hold, so the place is freed by the closed
    // connection and not by the time-out.
    EXPECT_TRUE(pockejNa([&] { return hub_->cekarna().pocet() == 0; }, 1500));
}

TEST_F(UdalostiTest, DevEventsNeedTheKey)
{
    const Odp o = k_->post(s(QStringLiteral("/hub/dev/udalost")),
                           {{QStringLiteral("klic"), QStringLiteral("spatne")},
                            {QStringLiteral("druh"), QStringLiteral("x")},
                            {QStringLiteral("komu"), QStringLiteral("vsem")}});
    EXPECT_EQ(o.status, 403);
    EXPECT_FALSE(o.ok());
    // The refused event was addressed to everyone, so the member's empty list shows that it was
    // not stored for them.
    EXPECT_TRUE(idcka(k_->get(cesta(0, false))).isEmpty());
}

} // namespace
