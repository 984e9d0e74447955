// The live tab's hub side: the Square for citizens and visitors, the clip arena (board, duel, votes, submissions).
#include "pomocnik.h"
#include "nyra.h"
#include "zive.h"

#include <QJsonArray>

namespace {

using hub::Zive;

// An address passes only with https, no user part and a host that belongs to a known platform.
// Comparing just the start of the host would let youtube.com.evil.example through, and comparing
// just the end would let notyoutube.com through, so the name has to match at a dot.
TEST(ZiveKlipy, KnownPlatformsOverHttpsOnly)
{
    const QList<QPair<QString, bool>> pripady = {
        {"https://www.youtube.com/watch?v=x", true},  {"https://youtu.be/x", true},
        {"https://clips.twitch.tv/abc", true},        {"https://medal.tv/clips/1", true},
        {"https://www.tiktok.com/@a/video/1", true},  {"http://www.youtube.com/watch?v=x", false},
        {"https://youtube.com.evil.example/x", false}, {"https://user@youtube.com/x", false},
        {"javascript:alert(1)", false},               {"", false},
        {"https://notyoutube.com/x", false},
    };
    for (const auto &[odkaz, ok] : pripady)
        EXPECT_EQ(Zive::platformaKlipu(odkaz), ok) << odkaz.toStdString();
}

// The first argument is the winner's rating and the pair comes back in the same order. Equal
// ratings expect half a win each, and the move of 16 is half of a full step of 32. The loser gives
// up exactly what the winner gains, so the sum of both ratings does not change.
TEST(ZiveKlipy, EloMovesMoreForAnUpset)
{
    const auto [a, b] = Zive::elo(1000, 1000);
    EXPECT_EQ(a, 1016);
    EXPECT_EQ(b, 984);
    const auto [c, d] = Zive::elo(900, 1100); // the weaker one won
    EXPECT_GT(c - 900, 16);
    EXPECT_EQ(c - 900, 1100 - d);
    // With the usual Elo formula the expected score at 800 points of difference is about 0.99, so
    // 32 * 0.01 rounds to 0. The lower bound of one point is what makes it 1801 and 999.
    const auto [e, f] = Zive::elo(1800, 1000); // an expected win still moves by one
    EXPECT_EQ(e, 1801);
    EXPECT_EQ(f, 999);
}

// Builds on two signed-in members, whose tokens are ta_ for Alena and tb_ for Bedrich. A call
// through post() carries a token, while k_->post(s(...)) without one speaks as a visitor; the
// tests set the two against each other.
class ZiveTest : public DvaClenoveTest
{
protected:
    QJsonArray namesti()
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/chat?kategorie=namesti")));
        // ASSERT cannot be used in a helper that returns a value, because it leaves the function
        // with a plain return. After a failure here the test goes on with an empty array.
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json.value(QStringLiteral("zpravy")).toArray();
    }
    qint64 klip(const QString &t, const QString &odkaz)
    {
        // The title is sent with spaces around it on purpose; the board test expects it back as
        // "Ace".
        const Odp o = post(QStringLiteral("/hub/klip"), t, {{QStringLiteral("odkaz"), odkaz}, {QStringLiteral("nazev"), QStringLiteral(" Ace ")}});
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json.value(QStringLiteral("id")).toInteger();
    }
};

// Follows one message from a citizen and one from a visitor to the Square, then the refusals and
// the visitors' limit.
TEST_F(ZiveTest, SquareCitizensByNameWithAStarVisitorsAsHost)
{
    ASSERT_TRUE(post(QStringLiteral("/hub/chat"), ta_, {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral(" Hi all ")}}).ok());
    const Odp host = k_->post(s(QStringLiteral("/hub/chat")), {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral("Visitor here")}});
    ASSERT_TRUE(host.ok()) << host.telo.constData();
    const QJsonArray z = namesti();
    ASSERT_GE(z.size(), 2);
    // The room may already hold older messages, so the two just sent are read from the end of the
    // list.
    const QJsonObject clen = z.at(z.size() - 2).toObject(), navstevnik = z.last().toObject();
    EXPECT_EQ(clen.value(QStringLiteral("autor")).toString(), QStringLiteral("Alena"));
    EXPECT_TRUE(clen.value(QStringLiteral("obcan")).toBool());
    EXPECT_EQ(clen.value(QStringLiteral("text")).toString(), QStringLiteral("Hi all"));
    EXPECT_TRUE(navstevnik.value(QStringLiteral("autor")).toString().startsWith(QStringLiteral("Host-")));
    EXPECT_FALSE(navstevnik.value(QStringLiteral("obcan")).toBool());
    // a visitor is no member of the room; empty, too long and foreign categories are refused; a bad token too
    EXPECT_EQ(hub_->sklad().hodnota(QStringLiteral("SELECT COUNT(*) FROM clenstvi WHERE cislo LIKE 'Host-%'")).toInt(), 0);
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/chat")), {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral("  ")}}).ok());
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/chat")), {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QString(301, QLatin1Char('x'))}}).ok());
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/chat")), {{QStringLiteral("kategorie"), QStringLiteral("klan")}, {QStringLiteral("text"), QStringLiteral("x")}}).ok());
    // A bad token is an error here and does not turn the sender into a visitor.
    EXPECT_EQ(post(QStringLiteral("/hub/chat"), QStringLiteral("bad"), {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral("x")}}).kod(),
              QStringLiteral("prihlaseni_nepovedlo"));
    // visitors together write at most six a minute
    int prijato = 1;
    for (int i = 0; i < 8; ++i)
        prijato += k_->post(s(QStringLiteral("/hub/chat")), {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral("spam")}}).ok() ? 1 : 0;
    EXPECT_EQ(prijato, Zive::HOSTU_ZA_MINUTU);
}

// Of 45 messages, m0 to m44, the last 30 remain, so the list begins at m15. The newest are chosen
// first and only then shown from the oldest.
TEST_F(ZiveTest, SquareShowsTheNewestThirtyOldestFirst)
{
    for (int i = 0; i < 45; ++i) {
        // The hub's clock moves by just over ten seconds before each batch of ZPRAV_ZA_10S
        // messages. Without it the flood limit would refuse a message and the ASSERT below would
        // stop the test.
        if (i % hub::Chat::ZPRAV_ZA_10S == 0) // within the room flood limit
            hub_->hodiny().posun(10001);
        ASSERT_TRUE(post(QStringLiteral("/hub/chat"), ta_, {{QStringLiteral("kategorie"), QStringLiteral("namesti")}, {QStringLiteral("text"), QStringLiteral("m%1").arg(i)}}).ok());
    }
    const QJsonArray z = namesti();
    ASSERT_EQ(z.size(), Zive::NAMESTI_ZPRAV);
    EXPECT_EQ(z.first().toObject().value(QStringLiteral("text")).toString(), QStringLiteral("m15"));
    EXPECT_EQ(z.last().toObject().value(QStringLiteral("text")).toString(), QStringLiteral("m44"));
}

// Takes two clips from submission through a duel and one vote to the board. The duel is not ready
// while the arena is empty. Submitting needs a citizen, a known platform and an address not yet in
// the arena, even when another member sent it first.
TEST_F(ZiveTest, ClipSubmittedVotedOnceAndTheBoardFollows)
{
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/duel"))).json.value(QStringLiteral("pripraveno")).toBool());
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/klip")), {{QStringLiteral("odkaz"), QStringLiteral("https://youtu.be/a")}}).kod(),
              QStringLiteral("pro_obcany_titulek"));
    EXPECT_EQ(post(QStringLiteral("/hub/klip"), ta_, {{QStringLiteral("odkaz"), QStringLiteral("https://example.org/a")}}).kod(),
              QStringLiteral("klip_platformy"));
    const qint64 a = klip(ta_, QStringLiteral("https://youtu.be/a"));
    const qint64 b = klip(tb_, QStringLiteral("https://medal.tv/clips/b"));
    EXPECT_EQ(post(QStringLiteral("/hub/klip"), tb_, {{QStringLiteral("odkaz"), QStringLiteral("https://youtu.be/a")}}).kod(),
              QStringLiteral("klip_je_v_arene"));

    // A third member judges: a vote counts on the pair the arena showed him.
    const QString tc = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
    const Odp d = k_->get(s(QStringLiteral("/hub/duel"), tc));
    ASSERT_TRUE(d.json.value(QStringLiteral("pripraveno")).toBool());
    // The arena may show the two clips in either order, so the ids are compared as a set.
    const QSet<qint64> par{d.json.value(QStringLiteral("a")).toObject().value(QStringLiteral("id")).toInteger(),
                           d.json.value(QStringLiteral("b")).toObject().value(QStringLiteral("id")).toInteger()};
    EXPECT_EQ(par, (QSet<qint64>{a, b}));

    const QJsonObject hlas{{QStringLiteral("a"), a}, {QStringLiteral("b"), b}, {QStringLiteral("vitez"), b}};
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/hlas")), hlas).kod(), QStringLiteral("pro_obcany_titulek"));
    // A winner outside the pair is refused, and the refusal must not spend the member's vote,
    // because the valid one right after it has to pass.
    EXPECT_FALSE(post(QStringLiteral("/hub/hlas"), tc, {{QStringLiteral("a"), a}, {QStringLiteral("b"), b}, {QStringLiteral("vitez"), 999}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/hlas"), tc, hlas).ok());
    // the same pair again, also swapped, is refused
    EXPECT_FALSE(post(QStringLiteral("/hub/hlas"), tc, {{QStringLiteral("a"), b}, {QStringLiteral("b"), a}, {QStringLiteral("vitez"), a}}).ok());

    const Odp k = k_->get(s(QStringLiteral("/hub/klipy")));
    ASSERT_TRUE(k.ok());
    const QJsonArray deska = k.json.value(QStringLiteral("klipy")).toArray();
    ASSERT_EQ(deska.size(), 2);
    // Clip b was submitted second but won the only duel. Both ratings started level, so it gained
    // 16 and stands first with 1016.
    EXPECT_EQ(deska.at(0).toObject().value(QStringLiteral("id")).toInteger(), b);
    EXPECT_EQ(deska.at(0).toObject().value(QStringLiteral("elo")).toInt(), 1016);
    EXPECT_EQ(deska.at(0).toObject().value(QStringLiteral("autor")).toString(), QStringLiteral("Bedrich"));
    EXPECT_EQ(deska.at(1).toObject().value(QStringLiteral("nazev")).toString(), QStringLiteral("Ace"));
    EXPECT_EQ(k.json.value(QStringLiteral("klipu")).toInt(), 2);
    // Only the accepted vote makes a duel; the three refused ones leave the count at 1.
    EXPECT_EQ(k.json.value(QStringLiteral("souboju")).toInt(), 1);
    EXPECT_FALSE(k.json.value(QStringLiteral("vyhlasit")).toBool());
    EXPECT_EQ(k.json.value(QStringLiteral("prah")).toObject().value(QStringLiteral("klipu")).toInt(), Zive::PRAH_KLIPU);
}

} // namespace

namespace {
// Each question has to bring an answer with the given words in it. The expected words are English
// although the language passed is "cs" and some questions are Czech. A question outside the topics
// must get an admission instead of the nearest topic.
TEST(NyraZnalosti, AnswersFromItsTopicsAndAdmitsWhatItDoesNotKnow)
{
    const QList<QPair<QString, QString>> pripady = {
        {"Jak funguje fronta?", "queue"},       {"where do I type the PIN", "PIN"},
        {"co je sakura", "currency"},           {"when is the scrim party", "19:00"},
        {"how do I send a clip", "clip arena"}, {"jak se stanu občanem", "citizen card"},
    };
    for (const auto &[otazka, cast] : pripady) {
        const QString a = hub::nyraOdpoved(otazka, QStringLiteral("cs"));
        EXPECT_TRUE(a.startsWith(QStringLiteral("[nyra] "))) << a.toStdString();
        EXPECT_TRUE(a.contains(cast)) << otazka.toStdString() << " -> " << a.toStdString();
    }
    EXPECT_TRUE(hub::nyraOdpoved(QStringLiteral("what is the weather in Oslo"), QStringLiteral("en"))
                    .contains(QStringLiteral("I don't know")));
}
} // namespace
