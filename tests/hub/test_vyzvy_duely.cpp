// Match challenges with their cards, duels with their ladder, the club feed and news thumbs on the local hub.
#include "boti.h"
#include "pomocnik.h"

#include <QJsonArray>

namespace {

// Steps shared by the tests of friends, challenges, duels and the feed. They work over HTTP as
// Alena (token ta_, number a_) and Bedrich (token tb_, number b_), and most read the state back
// from the hub after each action instead of trusting the action's own answer.
class SocialniTest : public DvaClenoveTest
{
protected:
    // Friendship takes both halves in this order: the first member asks, the second accepts. An
    // ASSERT here leaves just this helper, so the calling test goes on and fails again at the
    // first step that needs the friendship.
    void spratel(const QString &t1, const QString &c1, const QString &t2, const QString &c2)
    {
        ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), t1, {{"koho", c2}, {"akce", "zadost"}}).ok());
        ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), t2, {{"koho", c1}, {"akce", "prijmout"}}).ok());
    }
    // Asked by member number and without a token. Nothing is checked here, so a refused request
    // shows up in the caller as empty "odeslane" and "prijate" lists.
    QJsonObject vyzvy(const QString &kdo) { return k_->get(s(QStringLiteral("/hub/vyzvy?kdo=") + kdo)).json; }
    QJsonObject duely(const QString &t)
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/duely"), t));
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json;
    }
    // Looks through the member's own duels, which keep finished and expired ones too. An unknown
    // id gives an empty object, whose state then reads as an empty string and fails the caller's
    // comparison.
    QJsonObject duel(const QString &t, qint64 id)
    {
        for (const QJsonValue &d : duely(t).value(QStringLiteral("moje")).toArray())
            if (d.toObject().value(QStringLiteral("id")).toInteger() == id)
                return d.toObject();
        return {};
    }
    // The newest event of that kind in the member's events, asked for in the given language.
    QJsonObject udalost(const QString &t, const QString &druh, const QString &jazyk = QStringLiteral("cs"))
    {
        // No starting point is sent, and a later match overwrites an earlier one, so the result is
        // the newest as long as the hub lists events oldest first. With no match the object stays
        // empty.
        QJsonObject posledni;
        for (const QJsonValue &u : k_->get(QStringLiteral("/hub/udalosti?jazyk=%1&t=%2").arg(jazyk, t))
                                       .json.value(QStringLiteral("udalosti"))
                                       .toArray())
            if (u.toObject().value(QStringLiteral("druh")).toString() == druh)
                posledni = u.toObject().value(QStringLiteral("data")).toObject();
        return posledni;
    }
    // Returns the id of the new duel. ASSERT cannot be used in a function that returns a value, so
    // a refusal is recorded by EXPECT and the caller gets 0 if the answer has no id.
    qint64 vyzviNaDuel(const QString &t, const QString &souper, int body = 25)
    {
        const Odp o = post(QStringLiteral("/hub/duely/vyzvat"), t, {{"souper", souper}, {"body", body}});
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json.value(QStringLiteral("id")).toInteger();
    }
};

TEST_F(SocialniTest, AcceptedChallengeMakesACardWhosePinOnlyTheSidesSee)
{
    // Must come first: a challenge to somebody who is not a friend is refused with
    // "vyzva_jen_pritel".
    spratel(ta_, a_, tb_, b_);
    const Odp v = post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", b_}, {"mod", 3}, {"vzkaz", "  dnes v osm  "}});
    ASSERT_TRUE(v.ok()) << v.telo.constData();
    const QJsonObject odeslana = vyzvy(a_).value(QStringLiteral("odeslane")).toArray().at(0).toObject();
    EXPECT_EQ(odeslana.value(QStringLiteral("stav")).toString(), QStringLiteral("ceka"));
    EXPECT_EQ(odeslana.value(QStringLiteral("komu_jmeno")).toString(), QStringLiteral("Bedrich"));
    EXPECT_EQ(odeslana.value(QStringLiteral("mod")).toInt(), 3);
    // The message was sent with two spaces on either side and is expected back trimmed.
    EXPECT_EQ(odeslana.value(QStringLiteral("vzkaz")).toString(), QStringLiteral("dnes v osm"));
    EXPECT_GT(odeslana.value(QStringLiteral("vyprsiZaS")).toInt(), 0);
    const QJsonObject prijata = vyzvy(b_).value(QStringLiteral("prijate")).toArray().at(0).toObject();
    EXPECT_EQ(prijata.value(QStringLiteral("od_jmeno")).toString(), QStringLiteral("Alena"));
    const qint64 id = prijata.value(QStringLiteral("id")).toInteger();

    // Alena sent the challenge, so she may not accept it for Bedrich. She gets the same key as for
    // a challenge that is already answered, and the attempt must leave it open for him below.
    EXPECT_EQ(post(QStringLiteral("/hub/vyzva-odpoved"), ta_, {{"id", id}, {"odpoved", "prijmout"}}).kod(),
              QStringLiteral("vyzva_zadna")); // not hers to answer
    const Odp o = post(QStringLiteral("/hub/vyzva-odpoved"), tb_, {{"id", id}, {"odpoved", "prijmout"}});
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const qint64 karta = o.json.value(QStringLiteral("karta")).toInteger();
    const QString pin = o.json.value(QStringLiteral("pin")).toString();
    EXPECT_GT(karta, 0);
    EXPECT_EQ(pin.size(), 5);
    // The answer with the card's id went to Bedrich; Alena learns of the card from her list of
    // sent challenges, where the id has to be the same.
    EXPECT_EQ(vyzvy(a_).value(QStringLiteral("odeslane")).toArray().at(0).toObject().value("karta").toInteger(), karta);
    EXPECT_EQ(vyzvy(a_).value(QStringLiteral("odeslane")).toArray().at(0).toObject().value("stav").toString(),
              QStringLiteral("prijato"));
    EXPECT_EQ(post(QStringLiteral("/hub/vyzva-odpoved"), tb_, {{"id", id}, {"odpoved", "prijmout"}}).kod(),
              QStringLiteral("vyzva_zadna")); // answered already

    const QString tc = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
    // The two sides and an outsider ask for the same card. Cyril is let in and sees both teams,
    // but his pin has to read as empty, which holds whether the field is blank or left out.
    for (const auto &[t, vidi] : {std::pair{ta_, true}, std::pair{tb_, true}, std::pair{tc, false}}) {
        const Odp k = k_->get(s(QStringLiteral("/hub/karta?id=%1").arg(karta), t));
        ASSERT_TRUE(k.ok());
        const QJsonObject kk = k.json.value(QStringLiteral("karta")).toObject();
        EXPECT_EQ(kk.value(QStringLiteral("pin")).toString(), vidi ? pin : QString());
        EXPECT_EQ(kk.value(QStringLiteral("tym_a")).toString(), a_);
        EXPECT_EQ(kk.value(QStringLiteral("tym_b")).toString(), b_);
    }
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/karta?id=999"), ta_)).kod(), QStringLiteral("karta_neni"));
}

TEST_F(SocialniTest, ChallengeRefusalsAndExpiry)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject telo;
        QString kod;
    };
    // The first row works just while the two are not friends yet, so this list has to run before
    // spratel.
    const QList<Pripad> predPratelstvim = {
        {"not a friend", {{"komu", b_}, {"mod", 5}}, QStringLiteral("vyzva_jen_pritel")},
        {"oneself", {{"komu", a_}, {"mod", 5}}, QStringLiteral("pratele_sam_sebe")},
    };
    for (const Pripad &p : predPratelstvim)
        EXPECT_EQ(post(QStringLiteral("/hub/vyzva"), ta_, p.telo).kod(), p.kod) << p.nazev;
    spratel(ta_, a_, tb_, b_);
    // The message of 201 characters is one over the limit; the one of exactly 200 is accepted
    // right below. The sizes 0 and 6 are refused even between friends.
    const QList<Pripad> pripady = {
        {"size 0", {{"komu", b_}, {"mod", 0}}, QStringLiteral("vyzva_mod")},
        {"size 6", {{"komu", b_}, {"mod", 6}}, QStringLiteral("vyzva_mod")},
        {"long message",
         {{"komu", b_}, {"mod", 2}, {"vzkaz", QString(201, QLatin1Char('x'))}},
         QStringLiteral("vyzva_vzkaz")},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(post(QStringLiteral("/hub/vyzva"), ta_, p.telo).kod(), p.kod) << p.nazev;
    ASSERT_TRUE(post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", b_}, {"mod", 1}, {"vzkaz", QString(200, 'x')}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", b_}, {"mod", 2}}).ok());
    // Both challenges wait side by side for the same member. The later checks go by index, so they
    // need the list to keep its order after an answer: the declined one stays at 0, the untouched
    // one at 1.
    const QJsonArray prijate = vyzvy(b_).value(QStringLiteral("prijate")).toArray();
    ASSERT_EQ(prijate.size(), 2);
    const qint64 novejsi = prijate.at(0).toObject().value(QStringLiteral("id")).toInteger();
    const qint64 starsi = prijate.at(1).toObject().value(QStringLiteral("id")).toInteger();
    ASSERT_TRUE(post(QStringLiteral("/hub/vyzva-odpoved"), tb_, {{"id", novejsi}, {"odpoved", "odmitnout"}}).ok());
    EXPECT_EQ(vyzvy(b_).value("prijate").toArray().at(0).toObject().value("stav").toString(),
              QStringLiteral("odmitnuto"));

    // Moves the hub's own clock by 31 minutes, given in milliseconds, so that the unanswered
    // challenge runs out without any real waiting.
    hub_->hodiny().posun(31 * 60 * 1000);
    const QJsonObject stara = vyzvy(b_).value("prijate").toArray().at(1).toObject();
    EXPECT_EQ(stara.value("stav").toString(), QStringLiteral("vyprsela"));
    // The countdown belongs to a waiting challenge; an expired one must drop the field, not carry
    // zero or a negative number.
    EXPECT_FALSE(stara.contains(QStringLiteral("vyprsiZaS")));
    EXPECT_EQ(post(QStringLiteral("/hub/vyzva-odpoved"), tb_, {{"id", starsi}, {"odpoved", "prijmout"}}).kod(),
              QStringLiteral("vyzva_zadna"));
}

TEST_F(SocialniTest, DuelFromChallengeToTheLadder)
{
    // A duel needs no friendship, unlike a match challenge, so there is no spratel here. The stake
    // of 50 differs from the helper's default of 25, so the points at the end prove that the stake
    // sent is the one counted.
    const qint64 id = vyzviNaDuel(ta_, b_, 50);
    QJsonArray vyzvyB = duely(tb_).value(QStringLiteral("vyzvy")).toArray();
    ASSERT_EQ(vyzvyB.size(), 1);
    EXPECT_TRUE(vyzvyB.at(0).toObject().value(QStringLiteral("pro_mne")).toBool());
    // The default is true on purpose: if "pro_mne" were missing, it would read as true and fail.
    // The challenger must get the field, and it must say false.
    EXPECT_FALSE(duely(ta_).value("vyzvy").toArray().at(0).toObject().value("pro_mne").toBool(true));
    // The deadline is in seconds on the hub's clock, ten minutes after the challenge. The two
    // seconds of tolerance cover the time that passes between creating the duel and reading the
    // clock here.
    EXPECT_NEAR(double(vyzvyB.at(0).toObject().value(QStringLiteral("plati_do")).toInteger()),
                double(hub_->hodiny().s() + 600), 2);

    // Neither refusal may change the duel, because Bedrich's acceptance right after them still has
    // to succeed.
    EXPECT_EQ(post(QStringLiteral("/hub/duely/%1/prijmout").arg(id), ta_).kod(), QStringLiteral("duel_nejsi"));
    EXPECT_EQ(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), ta_, {{"vitez", a_}}).kod(),
              QStringLiteral("duel_stav")); // not accepted yet
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/prijmout").arg(id), tb_).ok());
    EXPECT_EQ(duel(ta_, id).value(QStringLiteral("stav")).toString(), QStringLiteral("prijata"));

    // One side's result is just a proposal. The duel is finished once the other side names the
    // same winner, so both reports are needed before any points are looked at.
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), ta_, {{"vitez", a_}}).ok());
    EXPECT_EQ(duel(tb_, id).value(QStringLiteral("stav")).toString(), QStringLiteral("vysledek_navrh"));
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), tb_, {{"vitez", a_}}).ok());
    const QJsonObject hotovy = duel(tb_, id);
    EXPECT_EQ(hotovy.value(QStringLiteral("stav")).toString(), QStringLiteral("hotovy"));
    EXPECT_EQ(hotovy.value(QStringLiteral("vitez")).toString(), a_);

    // The stake passes from loser to winner: with 50 at stake Alena's month stands at 50 and
    // Bedrich's at -50.
    const QJsonObject mesicA = duely(ta_).value(QStringLiteral("muj_mesic")).toObject();
    EXPECT_EQ(mesicA.value(QStringLiteral("body")).toInt(), 50);
    EXPECT_EQ(mesicA.value(QStringLiteral("vyher")).toInt(), 1);
    const QJsonObject mesicB = duely(tb_).value(QStringLiteral("muj_mesic")).toObject();
    EXPECT_EQ(mesicB.value(QStringLiteral("body")).toInt(), -50);
    EXPECT_EQ(mesicB.value(QStringLiteral("proher")).toInt(), 1);

    const Odp z = k_->get(s(QStringLiteral("/hub/duely/zebricek"), tb_));
    ASSERT_TRUE(z.ok());
    const QJsonArray top = z.json.value(QStringLiteral("top")).toArray();
    // The loser is on the ladder too, in spite of his negative points, which is why Bedrich finds
    // himself second of two.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top.at(0).toObject().value(QStringLiteral("obcan")).toString(), a_);
    EXPECT_EQ(top.at(0).toObject().value(QStringLiteral("body")).toInt(), 50);
    EXPECT_EQ(z.json.value(QStringLiteral("moje_poradi")).toInt(), 2);
    // Without a token there is nobody to rank, so the field is left out and not sent as zero.
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/duely/zebricek"))).json.contains(QStringLiteral("moje_poradi")));

    // the feed tells of it
    bool vDeni = false;
    // Type and name have to match in the same item. Alena also has other news in the feed, such as
    // becoming a citizen, and that must not count as the duel's.
    for (const QJsonValue &d : k_->get(s(QStringLiteral("/hub/deni?limit=40"))).json.value("deni").toArray())
        vDeni |= d.toObject().value(QStringLiteral("typ")).toString() == QLatin1String("duel") &&
            d.toObject().value(QStringLiteral("titulek")).toString().contains(QStringLiteral("Alena"));
    EXPECT_TRUE(vDeni);
}

TEST_F(SocialniTest, DifferentWinnersMakeADisputeWithoutPoints)
{
    // Played for the default stake of 25, so points given to either side by mistake would show in
    // Alena's month as 25 or -25 and not as 0.
    const qint64 id = vyzviNaDuel(ta_, b_);
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/prijmout").arg(id), tb_).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), ta_, {{"vitez", a_}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), tb_, {{"vitez", b_}}).ok());
    EXPECT_EQ(duel(ta_, id).value(QStringLiteral("stav")).toString(), QStringLiteral("spor"));
    EXPECT_EQ(duely(ta_).value(QStringLiteral("muj_mesic")).toObject().value(QStringLiteral("body")).toInt(), 0);
    EXPECT_TRUE(k_->get(s(QStringLiteral("/hub/duely/zebricek"))).json.value("top").toArray().isEmpty());
    // Alena now names the winner Bedrich named, but a dispute is closed to new results, even to
    // one that would settle it.
    EXPECT_EQ(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), ta_, {{"vitez", b_}}).kod(),
              QStringLiteral("duel_stav"));
}

TEST_F(SocialniTest, FriendAndChallengeEventsCarryALineInTheMembersLanguage)
{
    // Bedrich's app asks for its events in German; Alena's has not asked yet, so she gets English.
    const Odp prvni = k_->get(QStringLiteral("/hub/udalosti?jazyk=de&t=") + tb_);
    ASSERT_TRUE(prvni.ok());
    // The long poll has to be open before the request is sent, or nothing would show that it
    // wakes. Starting from "dalsi_od" leaves out the events already read, so the first one in its
    // answer is the friend request.
    auto drzeny = k_->zacniGet(QStringLiteral("/hub/udalosti?jazyk=de&cekat=1&od=%1&t=%2")
                                   .arg(prvni.json.value(QStringLiteral("dalsi_od")).toInteger())
                                   .arg(tb_));
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), ta_, {{"koho", b_}, {"akce", "zadost"}}).ok());
    const Odp zive = drzeny->pockej(3000);
    ASSERT_TRUE(zive.ok()) << "the held long-poll wakes for the request";
    const QJsonObject zadost = zive.json.value(QStringLiteral("udalosti")).toArray().at(0).toObject();
    EXPECT_EQ(zadost.value(QStringLiteral("druh")).toString(), QStringLiteral("pratele_zadost"));
    EXPECT_EQ(zadost.value(QStringLiteral("data")).toObject().value(QStringLiteral("titulek")).toString(),
              QStringLiteral("Alena möchte mit dir befreundet sein."));

    // Accepting, challenging and declining leave one event each for the other member: two for
    // Alena and one for Bedrich. The table below reads them back.
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), tb_, {{"koho", a_}, {"akce", "prijmout"}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", b_}, {"mod", 3}, {"vzkaz", " dnes v osm "}}).ok());
    const qint64 id = vyzvy(b_).value(QStringLiteral("prijate")).toArray().at(0).toObject().value("id").toInteger();
    ASSERT_TRUE(post(QStringLiteral("/hub/vyzva-odpoved"), tb_, {{"id", id}, {"odpoved", "odmitnout"}}).ok());

    struct Pripad
    {
        QString t, druh, jazyk, titulek, od, odJmeno;
    };
    // An empty "od" means that the row does not check the sender's number; it does not claim that
    // the event lacks one.
    const QList<Pripad> pripady{
        {ta_, "pratele_prijato", "en", "Bedrich accepted your friend request.", b_, "Bedrich"},
        {tb_, "vyzva", "de", "Alena fordert dich zu einem 3v3-Match heraus.", a_, "Alena"},
        {ta_, "vyzva_odpoved", "en", "Bedrich declined your 3v3 challenge.", QString(), "Bedrich"},
    };
    for (const Pripad &p : pripady) {
        const QJsonObject d = udalost(p.t, p.druh, p.jazyk);
        EXPECT_EQ(d.value(QStringLiteral("titulek")).toString(), p.titulek) << p.druh.toStdString();
        EXPECT_EQ(d.value(QStringLiteral("od_jmeno")).toString(), p.odJmeno) << p.druh.toStdString();
        if (!p.od.isEmpty())
            EXPECT_EQ(d.value(QStringLiteral("od")).toString(), p.od) << p.druh.toStdString();
    }
    // Besides its sentence, the event carries the raw values, so the app can show the message and
    // open the right challenge by its id.
    const QJsonObject vyzva = udalost(tb_, QStringLiteral("vyzva"), QStringLiteral("de"));
    EXPECT_EQ(vyzva.value(QStringLiteral("vzkaz")).toString(), QStringLiteral("dnes v osm"));
    EXPECT_EQ(vyzva.value(QStringLiteral("mod")).toInt(), 3);
    EXPECT_EQ(vyzva.value(QStringLiteral("id")).toInteger(), id);
}

TEST_F(SocialniTest, DuelMessageReachesTheOpponentInListAndEvent)
{
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/vyzvat"), ta_, {{"souper", b_}, {"body", 25}, {"vzkaz", "  na Dust?  "}})
                    .ok());
    const QJsonObject prichozi = duely(tb_).value(QStringLiteral("vyzvy")).toArray().at(0).toObject();
    // Compared as a JSON value, so a missing field or one of another type fails too; toBool()
    // would hide the difference.
    EXPECT_EQ(prichozi.value(QStringLiteral("pro_mne")), QJsonValue(true));
    EXPECT_EQ(prichozi.value(QStringLiteral("vzkaz")).toString(), QStringLiteral("na Dust?"));
    const QJsonObject udalostDuelu = udalost(tb_, QStringLiteral("vyzva_duel"));
    EXPECT_EQ(udalostDuelu.value(QStringLiteral("vzkaz")).toString(), QStringLiteral("na Dust?"));
    // The event names the duel under "duel" and the list under "id"; both must point to the same
    // one.
    EXPECT_EQ(udalostDuelu.value(QStringLiteral("duel")).toInteger(), prichozi.value(QStringLiteral("id")).toInteger());
    // Without a message neither carries one.
    const qint64 bezVzkazu = vyzviNaDuel(ta_, b_, 10);
    // The helper returns the newest event of the kind, which now belongs to the second duel, so
    // the first one's message cannot turn up here.
    EXPECT_FALSE(udalost(tb_, QStringLiteral("vyzva_duel")).contains(QStringLiteral("vzkaz")));
    // Guards the loop: if the duel were not in the list, the check inside would not run at all and
    // the test would pass without having looked.
    bool videl = false;
    for (const QJsonValue &v : duely(tb_).value(QStringLiteral("vyzvy")).toArray())
        if (v.toObject().value(QStringLiteral("id")).toInteger() == bezVzkazu) {
            videl = true;
            EXPECT_FALSE(v.toObject().contains(QStringLiteral("vzkaz")));
        }
    EXPECT_TRUE(videl);
}

TEST_F(SocialniTest, DuelRefusalsLimitAndExpiry)
{
    struct Pripad
    {
        const char *nazev;
        QString souper;
        int body;
        QString kod;
    };
    // An empty number and an unknown one share a key. Stakes 30 and 0 are refused, while 10, 25
    // and 50 are accepted elsewhere in these tests.
    const QList<Pripad> pripady = {
        {"oneself", a_, 25, QStringLiteral("duel_sam_sebe")},
        {"nobody", QString(), 25, QStringLiteral("duel_souper")},
        {"unknown", QStringLiteral("KV-999999"), 25, QStringLiteral("duel_souper")},
        {"stake 30", b_, 30, QStringLiteral("duel_body")},
        {"stake 0", b_, 0, QStringLiteral("duel_body")},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(post(QStringLiteral("/hub/duely/vyzvat"), ta_, {{"souper", p.souper}, {"body", p.body}}).kod(), p.kod)
            << p.nazev;
    EXPECT_EQ(post(QStringLiteral("/hub/duely/vyzvat"), QString(), {{"souper", b_}, {"body", 25}}).kod(),
              QStringLiteral("pro_obcany_titulek"));
    // Three duels may wait at once and the fourth is refused. The refused attempts above must not
    // use up any of the three, as the helper expects each of these to succeed.
    for (int i = 0; i < 3; ++i)
        vyzviNaDuel(ta_, b_, 10);
    EXPECT_EQ(post(QStringLiteral("/hub/duely/vyzvat"), ta_, {{"souper", b_}, {"body", 10}}).kod(),
              QStringLiteral("duel_limit"));
    const qint64 id = duely(tb_).value("vyzvy").toArray().at(0).toObject().value("id").toInteger();

    // The two moves add up to 601 seconds against a validity of 600, so the state is seen once
    // just before the deadline and once just after it.
    hub_->hodiny().posun(590 * 1000); // a few seconds short of ten minutes
    EXPECT_EQ(duel(tb_, id).value(QStringLiteral("stav")).toString(), QStringLiteral("ceka"));
    hub_->hodiny().posun(11 * 1000);
    EXPECT_EQ(duel(tb_, id).value(QStringLiteral("stav")).toString(), QStringLiteral("vyprsela"));
    // Expired duels leave the list of open challenges, though duel() still finds them among the
    // member's own.
    EXPECT_TRUE(duely(tb_).value(QStringLiteral("vyzvy")).toArray().isEmpty());
    EXPECT_EQ(post(QStringLiteral("/hub/duely/%1/prijmout").arg(id), tb_).kod(), QStringLiteral("duel_stav"));
    EXPECT_TRUE(post(QStringLiteral("/hub/duely/vyzvat"), ta_, {{"souper", b_}, {"body", 10}}).ok()); // room again
    // An id that does not exist has its own key, different from "duel_stav" for a duel that is
    // there but can no longer be answered.
    EXPECT_EQ(post(QStringLiteral("/hub/duely/999/odmitnout"), tb_).kod(), QStringLiteral("duel_neni"));

    // Comes last because the block ends all challenges between the two. Just one duel is waiting
    // at this point, so the refusal cannot come from the limit of three.
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), tb_, {{"koho", a_}, {"akce", "blok"}}).ok());
    EXPECT_EQ(post(QStringLiteral("/hub/duely/vyzvat"), ta_, {{"souper", b_}, {"body", 10}}).kod(),
              QStringLiteral("pratele_blok"));
}

TEST_F(SocialniTest, FeedHeadlinesComeInTheAskedLanguage)
{
    // What the feed writes itself is stored once and told in the language the app asks in; Czech without one.
    const auto titulek = [&](const QString &jazyk) {
        // An empty language leaves the parameter out of the request. The item is recognised by its
        // text, which is Bedrich's number and stays the same in every language asked for here.
        const QString dotaz = jazyk.isEmpty() ? QString() : QStringLiteral("&jazyk=") + jazyk;
        for (const QJsonValue &x :
             k_->get(s(QStringLiteral("/hub/deni?limit=40") + dotaz, ta_)).json.value(QStringLiteral("deni")).toArray())
            if (x.toObject().value(QStringLiteral("text")).toString() == b_)
                return x.toObject().value(QStringLiteral("titulek")).toString();
        return QString();
    };
    const QString cesky = titulek(QString());
    ASSERT_TRUE(cesky.startsWith(QString::fromUtf8("Nový občan: "))) << cesky.toStdString();
    // Cuts the prefix by its length in characters, not in UTF-8 bytes: "Nový občan: " is 12
    // characters but 14 bytes. What is left is the name, which has to follow the prefix unchanged
    // in the other languages.
    const QString jmeno = cesky.mid(int(QString::fromUtf8("Nový občan: ").size()));
    // The unknown language "xx" falls back to Czech, the same as sending none.
    const struct
    {
        const char *jazyk, *predpona;
    } pripady[] = {{"cs", "Nový občan: "},        {"en", "New citizen: "},     {"de", "Neuer Bürger: "},
                   {"uk", "Новий громадянин: "}, {"xx", "Nový občan: "}};
    for (const auto &c : pripady)
        EXPECT_EQ(titulek(QString::fromLatin1(c.jazyk)), QString::fromUtf8(c.predpona) + jmeno) << c.jazyk;
}

TEST_F(SocialniTest, FeedTellsOfCitizensAndTakesOneVotePerMember)
{
    const Odp d = k_->get(s(QStringLiteral("/hub/deni?limit=40"), ta_));
    ASSERT_TRUE(d.ok());
    QJsonObject obcan;
    for (const QJsonValue &x : d.json.value(QStringLiteral("deni")).toArray())
        if (x.toObject().value(QStringLiteral("text")).toString() == b_)
            obcan = x.toObject();
    // If no item matched, the object is empty and this stops the test before id 0 gets into the
    // paths below.
    ASSERT_EQ(obcan.value(QStringLiteral("typ")).toString(), QStringLiteral("novy_obcan"));
    EXPECT_GT(obcan.value(QStringLiteral("mid")).toInteger(), 0);
    EXPECT_EQ(obcan.value(QStringLiteral("komentaru")).toInt(), 0);
    const qint64 id = obcan.value(QStringLiteral("id")).toInteger();
    const QString hlas = QStringLiteral("/hub/deni/%1/hlas").arg(id);

    struct Krok
    {
        QString t;
        int hodnota, like, dislike, muj;
    };
    // The rows build on each other and cannot be reordered. After the two likes, Alena's change
    // moves one vote across, from 2 and 0 to 1 and 1, and taking it back leaves Bedrich's like
    // alone: 1 and 0.
    const QList<Krok> kroky = {
        {ta_, 1, 1, 0, 1},
        {tb_, 1, 2, 0, 1},
        {ta_, -1, 1, 1, -1}, // a changed mind
        {ta_, -1, 1, 0, 0}, // the same thumb again takes it back
    };
    for (const Krok &k : kroky) {
        const Odp o = post(hlas, k.t, {{"hodnota", k.hodnota}});
        ASSERT_TRUE(o.ok()) << o.telo.constData();
        EXPECT_EQ(o.json.value(QStringLiteral("like")).toInt(), k.like);
        EXPECT_EQ(o.json.value(QStringLiteral("dislike")).toInt(), k.dislike);
        EXPECT_EQ(o.json.value(QStringLiteral("muj")).toInt(), k.muj);
    }
    EXPECT_EQ(post(hlas, ta_, {{"hodnota", 2}}).kod(), QStringLiteral("hodnoceni_hodnota"));
    EXPECT_EQ(post(QStringLiteral("/hub/deni/999999/hlas"), ta_, {{"hodnota", 1}}).kod(), QStringLiteral("deni_neni"));
    // the limit holds, and the feed is there without a token too
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/deni?limit=1"))).json.value("deni").toArray().size(), 1);
    // the comment room opens for anybody and stays out of the room lists
    const qint64 mid = obcan.value(QStringLiteral("mid")).toInteger();
    // The item's "mid" is the id of an ordinary chat room, so a comment is posted like any other
    // message.
    EXPECT_TRUE(post(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(mid), ta_, {{"text", "vitej"}}).ok());
    for (const QJsonValue &m : k_->get(s(QStringLiteral("/hub/mistnosti"), tb_)).json.value("mistnosti").toArray())
        EXPECT_NE(m.toObject().value(QStringLiteral("id")).toInteger(), mid);
    // The count was 0 when the item was first read. The feed is fetched again, since the object
    // kept from before does not change with the new comment.
    for (const QJsonValue &x : k_->get(s(QStringLiteral("/hub/deni?limit=40"))).json.value("deni").toArray())
        if (x.toObject().value(QStringLiteral("id")).toInteger() == id) {
            EXPECT_EQ(x.toObject().value(QStringLiteral("komentaru")).toInt(), 1);
        }
}

// The same helpers against a hub with simulated members, who answer on their own. What they do is
// therefore waited for with pockejNa and not checked right after the request.
class SocialniBotiTest : public SocialniTest
{
protected:
    void uprav(hub::Volby &v) override
    {
        v.boti = true;
        v.tempo = 20;
    }
};

TEST_F(SocialniBotiTest, SimulatedMemberAcceptsChallengesAndConfirmsTheDuel)
{
    const QString bot = hub_->boti()->cisla().value(0);
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), ta_, {{"koho", bot}, {"akce", "zadost"}}).ok());
    // The simulated member accepts the friendship in his own time, and until then the challenge is
    // refused, so the post itself is repeated until it goes through.
    ASSERT_TRUE(pockejNa([&] { return post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", bot}, {"mod", 3}}).ok(); }));
    // A card appears in the sent list once the challenge is accepted, so an id above zero proves
    // the acceptance. Before that the missing field reads as 0.
    EXPECT_TRUE(pockejNa(
        [&] { return vyzvy(a_).value("odeslane").toArray().at(0).toObject().value("karta").toInteger() > 0; }));

    const qint64 id = vyzviNaDuel(ta_, bot);
    ASSERT_TRUE(pockejNa([&] { return duel(ta_, id).value("stav").toString() == QLatin1String("prijata"); }));
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/vysledek").arg(id), ta_, {{"vitez", a_}}).ok());
    // Alena named herself the winner, so reaching "hotovy" means that the simulated member
    // confirmed the same name; a different one would have ended in "spor".
    EXPECT_TRUE(pockejNa([&] { return duel(ta_, id).value("stav").toString() == QLatin1String("hotovy"); }));
}

} // namespace

TEST_F(SocialniTest, PlayOverviewShowsOpenDuelsAndWhoIsInDuels)
{
    const auto prehled = [&](const QString &t) {
        return k_->get(s(QStringLiteral("/hub/hrat/prehled?t=") + t)).json;
    };
    // Gives -1 when the overview has no duel mode at all, so a missing mode cannot pass for one
    // with nobody in it.
    const auto vDuelech = [](const QJsonObject &o) {
        for (const QJsonValue &r : o.value(QStringLiteral("rezimy")).toArray())
            if (r.toObject().value(QStringLiteral("klic")).toString() == QLatin1String("duel"))
                return r.toObject().value(QStringLiteral("ve_fronte")).toInt();
        return -1;
    };
    EXPECT_TRUE(prehled(tb_).value(QStringLiteral("duely")).toArray().isEmpty());
    EXPECT_EQ(vDuelech(prehled(tb_)), 0);
    const qint64 id = vyzviNaDuel(ta_, b_);
    ASSERT_GT(id, 0);
    // The challenged member sees it waiting for him; the challenger sees it too, not as his to answer.
    const QJsonArray proB = prehled(tb_).value(QStringLiteral("duely")).toArray();
    ASSERT_EQ(proB.size(), 1);
    EXPECT_EQ(proB[0].toObject().value(QStringLiteral("id")).toInteger(), id);
    EXPECT_EQ(proB[0].toObject().value(QStringLiteral("pro_mne")), QJsonValue(true));
    const QJsonArray proA = prehled(ta_).value(QStringLiteral("duely")).toArray();
    ASSERT_EQ(proA.size(), 1);
    EXPECT_EQ(proA[0].toObject().value(QStringLiteral("pro_mne")), QJsonValue(false));
    // The number counts members and not duels: one waiting duel already makes 2, the challenger
    // and the challenged.
    EXPECT_EQ(vDuelech(prehled(ta_)), 2);
    // A visitor gets no one's duels, only the count.
    const QJsonObject host = k_->get(s(QStringLiteral("/hub/hrat/prehled"))).json;
    EXPECT_TRUE(host.value(QStringLiteral("duely")).toArray().isEmpty());
    EXPECT_EQ(vDuelech(host), 2);
    // Answered, it no longer waits for anyone.
    ASSERT_TRUE(post(QStringLiteral("/hub/duely/%1/prijmout").arg(id), tb_).ok());
    // Accepting takes the duel out of this list because it shows open challenges, not duels being
    // played.
    EXPECT_TRUE(prehled(tb_).value(QStringLiteral("duely")).toArray().isEmpty());
}
