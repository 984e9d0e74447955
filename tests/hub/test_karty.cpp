// Match cards arranged by a member: made with simulated opponents, signed by a captain with the result code and
// the score, confirmed by the simulated captain, crowned by the players' MVP votes, tipped by spectators,
// cancelled by a roster member; the member's status carries his card in play or the cancellation.
#include "pomocnik.h"

#include <QJsonArray>

namespace {
class KartyTest : public DvaClenoveTest
{
protected:
    // Returns the card's id, or 0 when the answer has none. The checks are EXPECT because gtest's
    // ASSERT cannot be used in a function that returns a value; a test that depends on the id
    // checks it with ASSERT_GT.
    qint64 zaloz(const QString &token)
    {
        const Odp o = post("/hub/karta", token, {{"nazev", "Scrim"}, {"tym_a", "x"}, {"tym_b", ""}, {"kapitan_b", ""}});
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        EXPECT_EQ(o.json.value("pin").toString().size(), 5);
        return qint64(o.json.value("karta").toDouble());
    }
    // Without a token the card is read as a stranger sees it, which is how the tests tell public
    // fields from those kept for the two sides.
    QJsonObject karta(qint64 id, const QString &token = {})
    {
        return k_->get(s(QStringLiteral("/hub/karta?id=%1").arg(id), token)).json.value("karta").toObject();
    }
    // Reads the card anew at each try, since the simulated captain acts on his own some time after
    // the request that woke him.
    bool pockejNaStav(qint64 id, const QString &stav)
    {
        return pockejNa([&] { return karta(id).value("stav").toString() == stav; });
    }
    // The body has no card id yet; sKartou() adds it, so the tables of refusals can be written
    // before the id matters.
    QJsonObject podpis(const QString &kod, int my, int oni) { return {{"kod", kod}, {"skore_a", my}, {"skore_b", oni}}; }
};

// Takes the object by value, so the caller's body stays as it was and can be used again with
// another card.
QJsonObject sKartou(QJsonObject o, qint64 karta)
{
    o.insert("karta", karta);
    return o;
}
} // namespace

// The card is founded with an empty tym_b and kapitan_b, and the hub fills in five opponents and
// their captain. The PIN is then read three ways: by the founder, by another member and without a
// token.
TEST_F(KartyTest, ZalozenaMaSimulovaneSouperePinJenProStrany)
{
    const qint64 id = zaloz(ta_);
    ASSERT_GT(id, 0);
    const QJsonObject k = karta(id, ta_);
    EXPECT_EQ(k.value("stav").toString(), "sraz");
    EXPECT_EQ(k.value("kapitan_a").toString(), a_);
    EXPECT_EQ(k.value("tym_b").toString().split(',').size(), 5);
    EXPECT_FALSE(k.value("kapitan_b").toString().isEmpty());
    EXPECT_TRUE(k.contains("pin"));
    EXPECT_FALSE(karta(id, tb_).contains("pin")) << "the PIN is for the two sides only";
    EXPECT_FALSE(karta(id).contains("pin"));
    // One card in play at a time.
    EXPECT_EQ(post("/hub/karta", ta_).kod(), "zapas_limit");
    // The member's status carries it.
    const Odp muj = k_->get(s("/hub/muj?kdo=" + a_));
    // The status is asked for without a token, by the member's number alone, and still has to
    // agree with the id and PIN the founder saw.
    EXPECT_EQ(qint64(muj.json.value("karta").toDouble()), id);
    EXPECT_EQ(muj.json.value("pin").toString(), k.value("pin").toString());
}

TEST_F(KartyTest, PodpisAPotvrzeniSimulovanymKapitanem)
{
    // Each row below is wrong in one way only. The first has a good code and score, so nothing but
    // the missing captaincy can refuse it; a negative score is answered the same way as a missing
    // one.
    const qint64 id = zaloz(ta_);
    // Refusals: not a captain, a bad code, a missing score.
    const struct
    {
        QString token;
        QJsonObject telo;
        const char *kod;
    } chyby[] = {{tb_, podpis("75-AB12-CD34", 3, 1), "podpis_kapitan"},
                 {ta_, podpis("7-AB12-CD34", 3, 1), "kod_format"},
                 {ta_, podpis("hello", 3, 1), "kod_format"},
                 {ta_, {{"kod", "75-AB12-CD34"}, {"skore_a", 3}}, "skore_chybi"},
                 {ta_, podpis("75-AB12-CD34", -1, 1), "skore_chybi"}};
    for (const auto &c : chyby)
        EXPECT_EQ(post("/hub/podpis", c.token, sKartou(c.telo, id)).kod(), c.kod) << c.kod;
    // The refusals have to leave the card unsigned, or the good signature below would be refused
    // as a second one.
    EXPECT_EQ(karta(id).value("stav").toString(), "sraz") << "a refused signature changes nothing";

    // The code is sent in lower case on purpose: the format check must not depend on the case of
    // the letters.
    ASSERT_TRUE(post("/hub/podpis", ta_, sKartou(podpis("75-ab12-cd34", 3, 1), id)).ok());
    QJsonObject k = karta(id);
    EXPECT_EQ(k.value("stav").toString(), "jednopodpis");
    EXPECT_EQ(k.value("skore_a").toInt(), 3);
    EXPECT_EQ(k.value("skore_b").toInt(), 1);
    // The winner is not sent, the hub derives it from the score: 3 to 1 gives A, while the 2 to 2
    // of the MVP test gives REMIZA.
    EXPECT_EQ(k.value("vitez").toString(), "A");
    EXPECT_EQ(post("/hub/podpis", ta_, sKartou(podpis("75-AB12-CD34", 3, 1), id)).kod(), "podpis_neprosel")
        << "the same captain does not sign twice";
    EXPECT_EQ(post("/hub/potvrzeni", ta_, sKartou({{"souhlas", true}}, id)).kod(), "podpis_kapitan")
        << "the signer does not confirm himself";
    // The simulated captain of the other side confirms.
    EXPECT_TRUE(pockejNaStav(id, "podepsana"));
    // Once both captains have signed, the card leaves the status and no longer holds the member's
    // one place for a card in play.
    EXPECT_FALSE(k_->get(s("/hub/muj?kdo=" + a_)).json.contains("karta")) << "a signed card is no longer in play";
}

TEST_F(KartyTest, MvpHlasovaniAKoruna)
{
    // The member votes for a simulated opponent, because a vote for himself or for someone outside
    // the card is refused. The vote follows the first signature directly, without waiting for the
    // other captain's confirmation.
    const qint64 id = zaloz(ta_);
    const QStringList souperi = karta(id).value("tym_b").toString().split(',');
    // mvp_pozde covers both ends of the voting: here it is too early, at the end of the test the
    // voting has closed.
    EXPECT_EQ(post("/hub/mvp", ta_, sKartou({{"pro", souperi[1]}}, id)).kod(), "mvp_pozde") << "not before the signature";
    ASSERT_TRUE(post("/hub/podpis", ta_, sKartou(podpis("75-AB12-CD34", 2, 2), id)).ok());
    EXPECT_EQ(karta(id).value("vitez").toString(), "REMIZA");
    EXPECT_EQ(post("/hub/mvp", ta_, sKartou({{"pro", a_}}, id)).kod(), "mvp_sobe_ne");
    // The same code answers a vote for someone outside the rosters and, on the next line, a vote
    // by someone outside them.
    EXPECT_EQ(post("/hub/mvp", ta_, sKartou({{"pro", b_}}, id)).kod(), "mvp_mimo_roster");
    EXPECT_EQ(post("/hub/mvp", tb_, sKartou({{"pro", souperi[1]}}, id)).kod(), "mvp_mimo_roster");

    ASSERT_TRUE(post("/hub/mvp", ta_, sKartou({{"pro", souperi[1]}}, id)).ok());
    const Odp m = k_->get(s(QStringLiteral("/hub/mvp?karta=%1").arg(id)));
    ASSERT_TRUE(m.ok());
    // The member was the one player who is not simulated: voting closes, the simulated captain agreed.
    EXPECT_TRUE(m.json.value("uzavreno").toBool());
    EXPECT_EQ(m.json.value("koruna").toString(), souperi[1]);
    // Two votes: the member's own and the one of the simulated captain.
    EXPECT_EQ(m.json.value("hlasu").toObject().value(souperi[1]).toInt(), 2);
    EXPECT_EQ(karta(id).value("mvp").toString(), souperi[1]);
    // The second vote names another player, so it would show in the result if the closed voting
    // still took it.
    EXPECT_EQ(post("/hub/mvp", ta_, sKartou({{"pro", souperi[2]}}, id)).kod(), "mvp_pozde");
}

TEST_F(KartyTest, TipyDivakuAZruseni)
{
    const qint64 id = zaloz(ta_);
    // Players on the card may not tip; the second member is on neither roster, so he serves as the
    // spectator.
    EXPECT_EQ(post("/hub/tip", ta_, sKartou({{"tip", "A"}}, id)).kod(), "tip_hrac");
    EXPECT_EQ(post("/hub/tip", tb_, sKartou({{"tip", "C"}}, id)).kod(), "tip_format");
    ASSERT_TRUE(post("/hub/tip", tb_, sKartou({{"tip", "B"}}, id)).ok());
    ASSERT_TRUE(post("/hub/tip", tb_, sKartou({{"tip", "A"}}, id)).ok()); // a change of mind replaces the tip
    const Odp t = k_->get(s(QStringLiteral("/hub/tip?karta=%1").arg(id), tb_));
    EXPECT_EQ(t.json.value("muj_tip").toString(), "A");
    // Two tips were posted by one member, yet the count stays 1, as it counts members and not
    // requests.
    EXPECT_EQ(t.json.value("pocet_tipu").toInt(), 1);

    EXPECT_EQ(post("/hub/karta-zrusit", tb_, sKartou({}, id)).kod(), "neucastnik");
    ASSERT_TRUE(post("/hub/karta-zrusit", ta_, sKartou({}, id)).ok());
    EXPECT_EQ(karta(id).value("stav").toString(), "zrusena");
    // The tip itself is valid and the same member could tip before, so only the cancelled state
    // can refuse it.
    EXPECT_EQ(post("/hub/tip", tb_, sKartou({{"tip", "B"}}, id)).kod(), "tip_pozde");
    EXPECT_FALSE(k_->get(s("/hub/muj?kdo=" + a_)).json.contains("karta"));
    // A new one can be arranged now.
    EXPECT_GT(zaloz(ta_), id);
}

// Both captains are real members here, so the one who did not cancel has to learn of it from his
// status. The steps depend on each other: friendship, challenge, acceptance, and the answer to the
// acceptance gives the id of the card.
TEST_F(KartyTest, ZruseniKymJinymHlasiStavClena)
{
    // A card of two members: a friend's challenge accepted.
    ASSERT_TRUE(post("/hub/pratele", ta_, {{"koho", b_}, {"akce", "zadost"}}).ok());
    ASSERT_TRUE(post("/hub/pratele", tb_, {{"koho", a_}, {"akce", "prijmout"}}).ok());
    const Odp v = post("/hub/vyzva", ta_, {{"komu", b_}, {"mod", 1}});
    ASSERT_TRUE(v.ok());
    const Odp prijato = post("/hub/vyzva-odpoved", tb_, {{"id", v.json.value("id")}, {"odpoved", "prijmout"}});
    ASSERT_TRUE(prijato.ok());
    const qint64 id = qint64(prijato.json.value("karta").toDouble());
    ASSERT_GT(id, 0);
    // The challenger did not make the last request, yet his status must already carry the card.
    EXPECT_EQ(qint64(k_->get(s("/hub/muj?kdo=" + a_)).json.value("karta").toDouble()), id);

    ASSERT_TRUE(post("/hub/karta-zrusit", tb_, sKartou({}, id)).ok());
    const Odp muj = k_->get(s("/hub/muj?kdo=" + a_));
    // The cancellation takes the place of the card in the status: who cancelled is named and the
    // card's id is gone.
    EXPECT_TRUE(muj.json.value("zruseno").toBool());
    EXPECT_EQ(muj.json.value("zrusilKdo").toString(), b_);
    EXPECT_FALSE(muj.json.contains("karta"));
    EXPECT_FALSE(k_->get(s("/hub/muj?kdo=" + b_)).json.value("zruseno").toBool())
        << "his own cancellation is no news to him";
}
