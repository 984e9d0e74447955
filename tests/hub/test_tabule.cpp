// The match board: posting a match (the poster takes a place), a second member joins and leaves, the checks of
// what is posted, a full match, the board forgetting a match after its start, and a simulated member joining.
#include "pomocnik.h"
#include "tabule.h"
#include "hodiny.h"

#include <QJsonArray>

namespace {
// Adds helpers that build a match, read the board back and pull the sign-ups out of it. The checks
// look at what the hub answers over HTTP, while the clock and the simulated members are driven
// directly through hub_.
class TabuleTest : public DvaClenoveTest
{
protected:
    // The start is counted in seconds from the hub's own clock, so a match stays in the future
    // even after a test has moved that clock. The defaults are accepted as they stand, and a test
    // changes just the value it is about. The spaces around the note are deliberate: the first
    // test expects them trimmed.
    QJsonObject zapas(qint64 kdyZa = 1800, int kapacita = 10, int mod = 5)
    {
        return {{"rezim", "scrim"},
                {"kdy", hub_->hodiny().s() + kdyZa},
                {"kapacita", kapacita},
                {"mod", mod},
                {"poznamka", "  clan NORTH looking for an opponent  "}};
    }
    // Without a token the board is read as a visitor. A failed request or a missing key also gives
    // an empty array, so an emptiness check says little unless another check shows the board can
    // be read.
    QJsonArray tabule(const QString &token = {})
    {
        return k_->get(s("/hub/hrat/prehled", token)).json.value("zapasy_vypsane").toArray();
    }
    // Gives an empty object when the match is not on the board. Numbers read from it are then 0
    // and texts empty, and the expiry test uses isEmpty() on it to tell that a match is gone.
    QJsonObject naTabuli(qint64 id)
    {
        for (const QJsonValue &v : tabule())
            if (v.toObject().value("id").toInteger() == id)
                return v.toObject();
        return {};
    }
    // Keeps the order in which the hub lists the sign-ups, so comparing with a list also checks
    // that the poster comes before the member who joined later.
    static QStringList cisla(const QJsonObject &z)
    {
        QStringList l;
        for (const QJsonValue &p : z.value("prihlaseni").toArray())
            l << p.toObject().value("cislo").toString();
        return l;
    }
};
} // namespace

TEST_F(TabuleTest, VypsanyZapasSPrihlasenimAOdhlasenim)
{
    const Odp o = post("/hub/zapasy/vypsat", ta_, zapas());
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const qint64 id = o.json.value("id").toInteger();
    QJsonObject z = naTabuli(id);
    EXPECT_EQ(z.value("kdo").toString(), a_);
    EXPECT_EQ(z.value("kdo_jmeno").toString(), "Alena");
    EXPECT_EQ(z.value("mod").toInt(), 5);
    EXPECT_EQ(z.value("rezim").toString(), "scrim");
    EXPECT_EQ(z.value("poznamka").toString(), "clan NORTH looking for an opponent");
    EXPECT_EQ(z.value("obsazeno").toInt(), 1) << "the poster takes the first place";
    EXPECT_EQ(cisla(z), QStringList{a_});

    ASSERT_TRUE(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), tb_).ok());
    // Signing up twice keeps one place.
    ASSERT_TRUE(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), tb_).ok());
    z = naTabuli(id);
    EXPECT_EQ(z.value("obsazeno").toInt(), 2);
    EXPECT_EQ(cisla(z), (QStringList{a_, b_}));

    ASSERT_TRUE(post(QStringLiteral("/hub/zapasy/%1/odhlasit").arg(id), tb_).ok());
    z = naTabuli(id);
    EXPECT_EQ(z.value("obsazeno").toInt(), 1);
    EXPECT_EQ(cisla(z), QStringList{a_});
    // A visitor sees the board too.
    EXPECT_EQ(k_->get(s("/hub/hrat/prehled")).json.value("zapasy_vypsane").toArray().size(), 1);
}

TEST_F(TabuleTest, NejblizsiPrvni)
{
    // The later start is posted first, so the order of posting and the order of starts differ:
    // 7200 s gets the lower place in the array although it was stored before 900 s.
    const qint64 pozdeji = post("/hub/zapasy/vypsat", ta_, zapas(7200)).json.value("id").toInteger();
    const qint64 driv = post("/hub/zapasy/vypsat", tb_, zapas(900)).json.value("id").toInteger();
    const QJsonArray t = tabule();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t.at(0).toObject().value("id").toInteger(), driv);
    EXPECT_EQ(t.at(1).toObject().value("id").toInteger(), pozdeji);
}

TEST_F(TabuleTest, SpatneVypsaniOdmitnuto)
{
    struct Pripad
    {
        const char *nazev;
        const char *pole;
        QJsonValue hodnota;
        const char *kod;
    };
    const qint64 ted = hub_->hodiny().s();
    // Each row spoils one field of a match that is otherwise valid, so the refusal can come from
    // that field alone. A bad start has its own code, the other fields share one. Eight days are
    // 691200 s, a day over the week of 604800 s.
    const Pripad pripady[] = {
        {"start in the past", "kdy", ted - 3600, "zapas_kdy"},
        {"start beyond a week", "kdy", ted + 8 * 86400, "zapas_kdy"},
        {"start as text", "kdy", "tonight", "zapas_kdy"},
        {"players per side as text", "mod", "5v5", "akce_neznama"},
        {"no players per side", "mod", 0, "akce_neznama"},
        {"six per side", "mod", 6, "akce_neznama"},
        {"one place", "kapacita", 1, "akce_neznama"},
        {"a fraction of places", "kapacita", 4.5, "akce_neznama"},
        {"unknown mode", "rezim", "battle_royale", "akce_neznama"},
        {"note too long", "poznamka", QString(201, QLatin1Char('x')), "akce_neznama"},
    };
    for (const Pripad &p : pripady) {
        QJsonObject z = zapas();
        // insert replaces the value under an existing key, and z is built anew for each row, so no
        // earlier bad value is carried over.
        z.insert(QLatin1String(p.pole), p.hodnota);
        EXPECT_EQ(post("/hub/zapasy/vypsat", ta_, z).kod(), p.kod) << p.nazev;
    }
    EXPECT_TRUE(tabule().isEmpty());
    // Without a mode and with a note of exactly 200 characters it is fine.
    QJsonObject z = zapas();
    z.insert("rezim", "");
    z.insert("poznamka", QString(200, QLatin1Char('x')));
    EXPECT_TRUE(post("/hub/zapasy/vypsat", ta_, z).ok());
    // Posting needs a member.
    EXPECT_FALSE(k_->post(s("/hub/zapasy/vypsat"), zapas()).ok());
}

TEST_F(TabuleTest, NejvysTriVypsaneNaClena)
{
    // All these matches start in the future and so still count against the limit when the next one
    // is posted.
    for (int i = 0; i < hub::Tabule::NEJVIC_VYPSANYCH; ++i)
        ASSERT_TRUE(post("/hub/zapasy/vypsat", ta_, zapas(600 + i)).ok());
    EXPECT_EQ(post("/hub/zapasy/vypsat", ta_, zapas()).kod(), "zapas_limit");
    EXPECT_TRUE(post("/hub/zapasy/vypsat", tb_, zapas()).ok()) << "the limit is per member";
}

TEST_F(TabuleTest, PlnyZapasANeznamyZapas)
{
    // With two places the poster holds one and the second member fills the other, so the third
    // member is the first to be turned away.
    const qint64 id = post("/hub/zapasy/vypsat", ta_, zapas(1800, 2, 1)).json.value("id").toInteger();
    ASSERT_TRUE(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), tb_).ok());
    const QString tc = prihlas("cyril@example.org", "Cyril");
    EXPECT_EQ(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), tc).kod(), "zapas_plny");
    EXPECT_EQ(naTabuli(id).value("obsazeno").toInt(), 2);
    EXPECT_EQ(post("/hub/zapasy/999/prihlasit", tc).kod(), "zapas_neni");
    EXPECT_EQ(post("/hub/zapasy/999/odhlasit", tc).kod(), "zapas_neni");
}

TEST_F(TabuleTest, ZapasZmiziPulHodinyPoStartu)
{
    const qint64 id = post("/hub/zapasy/vypsat", ta_, zapas(600)).json.value("id").toInteger();
    // posun takes milliseconds, the rest is in seconds. The match starts at 600 s, so the clock
    // stops 5 s before the end of the time it stays listed; the next move of 10 s ends 5 s past
    // it.
    hub_->hodiny().posun((600 + hub::Tabule::ZUSTAVA_S - 5) * 1000);
    EXPECT_FALSE(naTabuli(id).isEmpty()) << "still there just after the start";
    hub_->hodiny().posun(10 * 1000);
    EXPECT_TRUE(naTabuli(id).isEmpty());
    EXPECT_EQ(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), tb_).kod(), "zapas_neni");
    // The member may post again: the old one no longer counts.
    for (int i = 0; i < hub::Tabule::NEJVIC_VYPSANYCH; ++i)
        EXPECT_TRUE(post("/hub/zapasy/vypsat", ta_, zapas(600 + i)).ok());
}

TEST_F(TabuleTest, SimulovanyClenSePridaDoZapasuSMistem)
{
    const qint64 plny = post("/hub/zapasy/vypsat", ta_, zapas(1800, 2, 1)).json.value("id").toInteger();
    ASSERT_TRUE(post(QStringLiteral("/hub/zapasy/%1/prihlasit").arg(plny), tb_).ok());
    const QString bot = cisloTokenu(prihlas("bot@example.org", "Bot"));
    // The board gets its simulated members from this callback. The lambda copies the number, so it
    // does not depend on the local variable.
    hub_->tabule().napojBoty([bot] { return QStringList{bot}; });
    hub_->tabule().prichodBota();
    EXPECT_FALSE(cisla(naTabuli(plny)).contains(bot)) << "a full match takes nobody";
    const qint64 volny = post("/hub/zapasy/vypsat", tb_, zapas(1800, 4, 2)).json.value("id").toInteger();
    // The full match is still listed, so the arrival has to pass it over and take one of the three
    // free places here.
    hub_->tabule().prichodBota();
    EXPECT_TRUE(cisla(naTabuli(volny)).contains(bot));
}
