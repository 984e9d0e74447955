// The arena's hub side (party state, cups, streams, the queue's total) and the site's wardrobe on the local hub.
#include "arena.h"
#include "pomocnik.h"
#include "satnik.h"

#include <QJsonArray>

namespace {

using hub::Arena;

TEST(ArenaHodiny, PartyRunsFromSevenInTheEveningCentralEuropeanTime)
{
    struct Pripad
    {
        const char *kdy;
        int posun;
        bool bezi;
    };
    // The first four rows sit on both sides of the 2026 clock changes, which happen at 01:00 UTC
    // in March and October. The others test the party's edges: 18:00 UTC plus 1 hour in winter and
    // 17:00 plus 2 in summer are both 19:00 local time, and a minute earlier is too soon. 23:00
    // UTC in January is local midnight, when the party is over.
    const Pripad pripady[] = {
        {"2026-03-29T00:59:00Z", 1, false}, {"2026-03-29T01:00:00Z", 2, false}, {"2026-10-25T00:59:00Z", 2, false},
        {"2026-10-25T01:00:00Z", 1, false}, {"2026-01-15T17:59:00Z", 1, false}, {"2026-01-15T18:00:00Z", 1, true},
        {"2026-07-15T17:00:00Z", 2, true},  {"2026-07-15T16:59:00Z", 2, false}, {"2026-01-15T23:00:00Z", 1, false},
    };
    for (const Pripad &p : pripady) {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(p.kdy), Qt::ISODate);
        EXPECT_EQ(Arena::posunPraha(t), p.posun) << p.kdy;
        EXPECT_EQ(Arena::partyBezi(t), p.bezi) << p.kdy;
    }
}

class ArenaTest : public DvaClenoveTest
{
};

TEST_F(ArenaTest, PartyCupsAndStreams)
{
    Odp o = k_->get(s(QStringLiteral("/hub/party/stav")));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(o.json.value(QStringLiteral("kod_ostrova")).toString(), Arena::KOD_OSTROVA);
    EXPECT_EQ(o.json.value(QStringLiteral("velikost")).toInt(), 10);
    EXPECT_TRUE(o.json.value(QStringLiteral("fronta")).isArray());

    // The cup times are set from the hub's own clock, so past and future are meant as the hub sees
    // them.
    const qint64 ted = hub_->hodiny().s();
    // The later cup goes in first and one lies a day back, so the reply must both sort by start
    // and leave out the past one.
    hub_->sklad().dotaz(QStringLiteral("INSERT INTO pohary(nazev, zacatek) VALUES('Later', ?), ('Sooner', ?), ('Past', ?)"),
                        {ted + 7200, ted + 3600, ted - 86400});
    o = k_->get(s(QStringLiteral("/hub/tourneys/seznam")));
    ASSERT_TRUE(o.ok());
    const QJsonArray t = o.json.value(QStringLiteral("turnaje")).toArray();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t.at(0).toObject().value(QStringLiteral("nazev")).toString(), QStringLiteral("Sooner"));
    // Comparing seconds since the epoch makes the check independent of the time zone the text is
    // written in.
    EXPECT_EQ(QDateTime::fromString(t.at(0).toObject().value(QStringLiteral("zacatek")).toString(), Qt::ISODate)
                  .toSecsSinceEpoch(),
              ted + 3600);

    // The world stream is inserted first and has 900 viewers against 3, so neither insertion order
    // nor audience can put the club's stream on top.
    hub_->sklad().dotaz(QStringLiteral("INSERT INTO streamy(login, jmeno, titulek, divaku, zdroj) VALUES"
                                       " ('w', 'World', '', 900, 'svet'), ('c', 'Club', 'x', 3, 'clen')"));
    o = k_->get(s(QStringLiteral("/hub/live")));
    ASSERT_TRUE(o.ok());
    const QJsonArray st = o.json.value(QStringLiteral("streamy")).toArray();
    ASSERT_EQ(st.size(), 2);
    EXPECT_EQ(st.at(0).toObject().value(QStringLiteral("login")).toString(), QStringLiteral("c")); // club first
    EXPECT_EQ(o.json.value(QStringLiteral("pocet_clenu")).toInt(), 1);
    EXPECT_EQ(o.json.value(QStringLiteral("pocet_svet")).toInt(), 1);
    EXPECT_EQ(o.json.value(QStringLiteral("pocet")).toInt(), 2);
}

TEST_F(ArenaTest, QueueReplyCountsEveryoneWaiting)
{
    Odp o = k_->get(s(QStringLiteral("/hub/fronta")));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.json.value(QStringLiteral("celkemVeFronte")).toInt(), 0);
    // The two members wait in different modes, 5 and 2, so a total of 2 has to be counted across
    // modes.
    ASSERT_TRUE(post(QStringLiteral("/hub/fronta"), ta_, {{QStringLiteral("mod"), 5}, {QStringLiteral("nas"), 1}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/fronta"), tb_, {{QStringLiteral("mod"), 2}, {QStringLiteral("nas"), 1}}).ok());
    o = k_->get(s(QStringLiteral("/hub/fronta")));
    EXPECT_EQ(o.json.value(QStringLiteral("celkemVeFronte")).toInt(), 2);
}

TEST_F(ArenaTest, WardrobeListsPicksAndRefuses)
{
    Odp o = k_->get(s(QStringLiteral("/api/skin.php")));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QJsonArray sk = o.json.value(QStringLiteral("skiny")).toArray();
    // The size is compared with the hub's own list, so adding a skin does not break the test.
    ASSERT_EQ(sk.size(), hub::Satnik::skiny().size());
    EXPECT_TRUE(sk.at(0).toObject().value(QStringLiteral("img")).toString().startsWith(k_->zaklad() + "/assets/img/skins/"));
    EXPECT_FALSE(o.json.value(QStringLiteral("founder")).toBool()); // a visitor
    EXPECT_FALSE(o.json.contains(QStringLiteral("muj")));
    // the card picture is served
    const Odp obr = k_->get(sk.at(0).toObject().value(QStringLiteral("img")).toString().mid(k_->zaklad().size()));
    // The base address was cut off the picture's address because get() puts it in front again.
    EXPECT_EQ(obr.status, 200);

    o = k_->get(s(QStringLiteral("/api/skin.php"), ta_));
    EXPECT_TRUE(o.json.value(QStringLiteral("founder")).toBool());
    // Two places are already taken because the fixture signed in both Alena and Bedrich; neither
    // has picked a skin yet.
    EXPECT_EQ(o.json.value(QStringLiteral("zbyva")).toInt(), hub::Satnik::ZAKLADATELU - 2);
    // An unknown skin with a valid token and a known skin without a token are refused with
    // different codes, so each check is seen on its own.
    EXPECT_EQ(post(QStringLiteral("/api/skin.php"), ta_, {{QStringLiteral("skin"), QStringLiteral("nope")}}).kod(),
              QStringLiteral("skin_neznamy"));
    EXPECT_EQ(k_->post(s(QStringLiteral("/api/skin.php")), {{QStringLiteral("skin"), QStringLiteral("peely")}}).kod(),
              QStringLiteral("pro_obcany_titulek"));
    ASSERT_TRUE(post(QStringLiteral("/api/skin.php"), ta_, {{QStringLiteral("skin"), QStringLiteral("peely")}}).ok());
    // The choice is read back with a new request, which shows it was stored and not just echoed.
    EXPECT_EQ(k_->get(s(QStringLiteral("/api/skin.php"), ta_)).json.value(QStringLiteral("muj")).toString(),
              QStringLiteral("peely"));
    // Alena's choice must not show up for Bedrich: without a pick the key is missing, not empty.
    EXPECT_FALSE(k_->get(s(QStringLiteral("/api/skin.php"), tb_)).json.contains(QStringLiteral("muj")));
}

} // namespace
