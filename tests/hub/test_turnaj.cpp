// The tournament from sign-up to the champion, one pace at a time (the hub's clock is moved on): a team signs up
// and checks in, a team that did not check in is left out of the draw, rounds are played with byes, the champion
// gets a ceremony with a poster and a fanfare, and the next tournament is posted. Refusals of the actions.
#include "pomocnik.h"
#include "turnaj.h"
#include "volby.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>

namespace {
// The tournament moves by the hub's clock, so the tests step through its states without real
// waiting. The helpers read the public state again on every call, because a JSON object fetched
// before a step keeps the old state.
class TurnajTest : public DvaClenoveTest
{
protected:
    // The pace of 60 s has to agree with the 60 * 1000 ms in dalsiKrok(). If they differ, one step
    // no longer equals one pace and the counts of steps in the tests stop matching the states.
    void uprav(hub::Volby &v) override { v.turnajTempoS = 60; }
    // With a member number the answer can also hold what concerns that member, such as
    // mojeDalsiKolo; without one it is the general view.
    QJsonObject turnaj(const QString &kdo = {})
    {
        const Odp o = k_->get(s(kdo.isEmpty() ? QStringLiteral("/hub/turnaj") : "/hub/turnaj?kdo=" + kdo));
        EXPECT_TRUE(o.ok());
        return o.json;
    }
    qint64 id() { return turnaj().value("turnaj").toObject().value("id").toInteger(); }
    void dalsiKrok() { hub_->hodiny().posun(60 * 1000); }
    // Finds a team by its captain's member number, not by its name, and gives an empty object when
    // that captain has no team.
    QJsonObject tym(const QJsonObject &t, const QString &kapitan)
    {
        for (const QJsonValue &v : t.value("tymy").toArray())
            if (v.toObject().value("kapitan").toString() == kapitan)
                return v.toObject();
        return {};
    }
    // Collects names from all rounds. In a bye tymB is not a string, so it is skipped; otherwise
    // an empty name would get into the set.
    QSet<QString> vKolech(const QJsonObject &t)
    {
        QSet<QString> jmena;
        for (const QJsonValue &k : t.value("kola").toArray())
            for (const QJsonValue &z : k.toObject().value("zapasy").toArray()) {
                jmena.insert(z.toObject().value("tymA").toString());
                if (z.toObject().value("tymB").isString())
                    jmena.insert(z.toObject().value("tymB").toString());
            }
        return jmena;
    }
};
} // namespace

TEST_F(TurnajTest, OdPrihlaskyKSampionovi)
{
    QJsonObject t = turnaj(a_);
    const qint64 turnajId = t.value("turnaj").toObject().value("id").toInteger();
    EXPECT_EQ(t.value("turnaj").toObject().value("stav").toString(), "vypsan");
    EXPECT_FALSE(t.value("checkinOtevren").toBool());
    // The simulated teams are already signed up, and later counts are relative to this number.
    const int simulovanych = t.value("tymu").toInt();

    const Odp prihlaska = post("/hub/turnaj-tym", ta_, {{"turnaj", turnajId}, {"nazev", "Alenin tým"}, {"hraci", a_}});
    ASSERT_TRUE(prihlaska.ok()) << prihlaska.telo.constData();
    const qint64 tymA = prihlaska.json.value("tym").toInteger();
    t = turnaj(a_);
    EXPECT_EQ(t.value("tymu").toInt(), simulovanych + 1);
    EXPECT_EQ(tym(t, a_).value("id").toInteger(), tymA);
    EXPECT_FALSE(tym(t, a_).value("checkin").toBool());
    // Check-in is not open yet.
    EXPECT_FALSE(post("/hub/turnaj-checkin", ta_, {{"turnaj", turnajId}, {"tym", tymA}}).ok());

    // First pace: check-in opens while the state stays "vypsan", so sign-ups still go through.
    dalsiKrok();
    t = turnaj(a_);
    EXPECT_TRUE(t.value("checkinOtevren").toBool());
    EXPECT_EQ(t.value("turnaj").toObject().value("stav").toString(), "vypsan");
    // Bedrich signs up during check-in but never checks in; the team of another captain is not Alena's to confirm.
    const qint64 tymB = post("/hub/turnaj-tym", tb_, {{"turnaj", turnajId}, {"nazev", "Bedrichovi"}, {"hraci", b_}})
                            .json.value("tym")
                            .toInteger();
    // A refused sign-up would leave 0 here, and the refusal of the check-in below would then prove
    // nothing about whose team it is.
    ASSERT_GT(tymB, 0);
    EXPECT_FALSE(post("/hub/turnaj-checkin", ta_, {{"turnaj", turnajId}, {"tym", tymB}}).ok());
    const Odp checkin = post("/hub/turnaj-checkin", ta_, {{"turnaj", turnajId}, {"tym", tymA}});
    ASSERT_TRUE(checkin.ok()) << checkin.telo.constData();
    EXPECT_FALSE(checkin.json.value("hlaska").toString().isEmpty());
    EXPECT_TRUE(tym(turnaj(a_), a_).value("checkin").toBool());

    // Second pace: check-in closes and the draw is made from the teams that confirmed.
    dalsiKrok();
    t = turnaj(a_);
    EXPECT_EQ(t.value("turnaj").toObject().value("stav").toString(), "losovan");
    EXPECT_FALSE(t.value("checkinOtevren").toBool());
    const QSet<QString> losovano = vKolech(t);
    EXPECT_TRUE(losovano.contains("Alenin tým"));
    EXPECT_FALSE(losovano.contains("Bedrichovi")) << "no check-in, no draw";
    // Every checked-in team is in the first round exactly once; byes are walkovers.
    const QJsonArray prvni = t.value("kola").toArray().at(0).toObject().value("zapasy").toArray();
    int tymu = 0;
    bool aleninZapasBezi = false;
    for (const QJsonValue &z : prvni) {
        const QJsonObject o = z.toObject();
        // A match without a string in tymB is a bye. It counts as one team and is already decided
        // as "wo", while a pair counts as two and is running.
        const bool bye = !o.value("tymB").isString();
        tymu += bye ? 1 : 2;
        EXPECT_EQ(o.value("stav").toString(), bye ? "wo" : "bezi");
        aleninZapasBezi |=
            !bye && (o.value("tymA").toString() == "Alenin tým" || o.value("tymB").toString() == "Alenin tým");
    }
    // Bedrich's team is missing from the sum. With five simulated teams and Alena's, four matches
    // hold two byes and two pairs: 2 * 1 + 2 * 2 = 6.
    EXPECT_EQ(tymu, simulovanych + 1);
    EXPECT_EQ(prvni.size(), 4) << "six teams fill a bracket of eight";
    // Alena's running match carries its PIN for her, not for Bedrich.
    if (aleninZapasBezi) {
        const QJsonObject moje = t.value("mojeDalsiKolo").toObject();
        EXPECT_EQ(moje.value("pin").toString().size(), 5);
        EXPECT_EQ(moje.value("kolo").toInt(), 1);
    } else {
        EXPECT_FALSE(t.contains("mojeDalsiKolo"));
    }
    // Bedrich did sign up a team, but it is not in the draw, so he has no next round.
    EXPECT_FALSE(turnaj(b_).contains("mojeDalsiKolo"));
    // Sign-ups are closed now.
    const QString tc = prihlas("cyril@example.org", "Cyril");
    EXPECT_FALSE(post("/hub/turnaj-tym", tc, {{"turnaj", turnajId}, {"nazev", ""}, {"hraci", "x"}}).ok());

    // Three rounds for eight places; then the champion.
    for (int kolo = 1; kolo <= 3; ++kolo) {
        EXPECT_NE(turnaj().value("turnaj").toObject().value("stav").toString(), "dokoncen") << kolo;
        // Each pace closes one round: four matches, then two, then the final. The check before it
        // makes sure that the tournament does not end a round early.
        dalsiKrok();
    }
    t = turnaj(a_);
    EXPECT_EQ(t.value("turnaj").toObject().value("stav").toString(), "dokoncen");
    const QJsonArray kola = t.value("kola").toArray();
    ASSERT_EQ(kola.size(), 3);
    EXPECT_EQ(kola.at(1).toObject().value("zapasy").toArray().size(), 2);
    const QJsonObject finale = kola.at(2).toObject().value("zapasy").toArray().at(0).toObject();
    EXPECT_EQ(finale.value("stav").toString(), "hotovo");
    // The score is text with the points of tymA before the colon and those of tymB after it.
    const QStringList skore = finale.value("skore").toString().split(':');
    ASSERT_EQ(skore.size(), 2);
    const QString vitez = t.value("turnaj").toObject().value("vitez").toString();
    // The side with 13 has won: "13:7" makes tymA the champion and "7:13" tymB.
    EXPECT_EQ(vitez, skore.at(0) == "13" ? finale.value("tymA").toString() : finale.value("tymB").toString());
    EXPECT_FALSE(t.contains("mojeDalsiKolo"));
}

TEST_F(TurnajTest, CeremonieSPlakatemAFanfarou)
{
    const qint64 turnajId = id();
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/ceremonie?id=%1").arg(turnajId))).ok()) << "no champion yet";
    // The address of the poster can be built before the poster exists, so it has to answer 404
    // until there is a champion.
    EXPECT_EQ(k_->get(QStringLiteral("/soubory/turnaj/%1/plakat.png").arg(turnajId)).status, 404);
    // Five paces lead from sign-up to the end: check-in opens, the draw, and three rounds. No
    // member has a team here, so the simulated teams play it out among themselves.
    for (int i = 0; i < 5; ++i)
        dalsiKrok();
    ASSERT_EQ(turnaj().value("turnaj").toObject().value("stav").toString(), "dokoncen");
    const QString vitez = turnaj().value("turnaj").toObject().value("vitez").toString();

    const Odp cs = k_->get(QStringLiteral("/hub/ceremonie?id=%1&jazyk=cs").arg(turnajId));
    const Odp en = k_->get(QStringLiteral("/hub/ceremonie?id=%1&jazyk=en").arg(turnajId));
    ASSERT_TRUE(cs.ok()) << cs.telo.constData();
    EXPECT_TRUE(cs.json.value("laudatio").toString().contains(vitez));
    EXPECT_TRUE(cs.json.value("laudatio").toString().startsWith("Vítězem"));
    EXPECT_TRUE(en.json.value("laudatio").toString().startsWith("The champion"));
    // Both addresses come from the answer and begin with a slash, so they can be requested from
    // the same hub as they are.
    const QString plakat = cs.json.value("plakat").toString(), audio = cs.json.value("audio").toString();
    ASSERT_TRUE(plakat.startsWith('/'));
    ASSERT_TRUE(audio.startsWith('/'));

    const Odp png = k_->get(plakat);
    EXPECT_EQ(png.status, 200);
    const QImage obraz = QImage::fromData(png.telo, "PNG");
    ASSERT_FALSE(obraz.isNull());
    // Multiplying crosswise avoids rounding: 800 x 1000 would give 4000 on both sides, while an
    // integer division could let a slightly wrong ratio through.
    EXPECT_EQ(obraz.width() * 5, obraz.height() * 4) << "a 4:5 poster";
    const Odp wav = k_->get(audio);
    EXPECT_EQ(wav.status, 200);
    // A WAV file begins with "RIFF", then four bytes of length, and "WAVE" follows at offset 8.
    EXPECT_TRUE(wav.telo.startsWith("RIFF"));
    EXPECT_EQ(wav.telo.mid(8, 4), "WAVE");

    // Four paces after the end, the next tournament opens its sign-ups; the old ceremony stays.
    for (int i = 0; i < 4; ++i)
        dalsiKrok();
    const QJsonObject dalsi = turnaj().value("turnaj").toObject();
    EXPECT_EQ(dalsi.value("id").toInteger(), turnajId + 1);
    EXPECT_EQ(dalsi.value("stav").toString(), "vypsan");
    EXPECT_TRUE(k_->get(s(QStringLiteral("/hub/ceremonie?id=%1").arg(turnajId))).ok());
}

TEST_F(TurnajTest, OdmitnutePrihlasky)
{
    const qint64 turnajId = id();
    EXPECT_FALSE(k_->post(s("/hub/turnaj-tym"), {{"turnaj", turnajId}}).ok()) << "members only";
    // An id five above the current tournament has not been posted yet, so the sign-up has nothing
    // to join.
    EXPECT_FALSE(post("/hub/turnaj-tym", ta_, {{"turnaj", turnajId + 5}, {"nazev", ""}, {"hraci", a_}}).ok());
    const Odp bezNazvu = post("/hub/turnaj-tym", ta_, {{"turnaj", turnajId}, {"nazev", ""}, {"hraci", a_}});
    ASSERT_TRUE(bezNazvu.ok());
    EXPECT_EQ(tym(turnaj(), a_).value("nazev").toString(), "Alena") << "a team without a name takes the captain's";
    // The captain already has a team from the sign-up above, so a second one is refused even under
    // another name. The answer must also carry a message in "chyba".
    const Odp znovu = post("/hub/turnaj-tym", ta_, {{"turnaj", turnajId}, {"nazev", "Znovu"}, {"hraci", a_}});
    EXPECT_FALSE(znovu.ok());
    EXPECT_FALSE(znovu.json.value("chyba").toString().isEmpty());
}

TEST(TurnajVolby, TempoZPrikazoveRadky)
{
    const QString program = QStringLiteral("korvale-hub");
    // The first item is the program name, as in a real argument list. The result holds the options
    // in volby, which is empty when the arguments are refused.
    const auto vychozi = hub::prectiVolby({program});
    ASSERT_TRUE(vychozi.volby);
    EXPECT_EQ(vychozi.volby->turnajTempoS, 180);
    const auto rychle = hub::prectiVolby({program, QStringLiteral("--tournament-pace"), QStringLiteral("0.5")});
    ASSERT_TRUE(rychle.volby);
    // 0.5 has an exact binary form, so comparing for equality is fine here. It also shows that the
    // pace may be a fraction of a second.
    EXPECT_EQ(rychle.volby->turnajTempoS, 0.5);
    // A pace has to be a number above zero, so zero, text and a negative value each make the whole
    // reading of the options fail.
    for (const char *spatne : {"0", "abc", "-3"})
        EXPECT_FALSE(hub::prectiVolby({program, QStringLiteral("--tournament-pace"), QLatin1String(spatne)}).volby)
            << spatne;
}
