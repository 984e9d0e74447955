// Friends on the local hub: requests and their answers, blocks, activity and finding players.
#include "boti.h"
#include "pomocnik.h"
#include "pratele.h"

#include <QJsonArray>

namespace {

// A missing key or a value that is no array reads as an empty list, and an entry that is no string
// as an empty string.
QStringList texty(const QJsonValue &v)
{
    QStringList l;
    for (const QJsonValue &x : v.toArray())
        l.append(x.toString());
    return l;
}

class PrateleTest : public DvaClenoveTest
{
protected:
    // The token says who acts and `koho` whom it concerns. So akce(tb_, a_, "prijmout") is
    // Bedrich's answer to akce(ta_, b_, "zadost").
    Odp akce(const QString &t, const QString &koho, const QString &akce)
    {
        return post(QStringLiteral("/hub/pratele"), t, {{QStringLiteral("koho"), koho}, {QStringLiteral("akce"), akce}});
    }
    // Every call is a request under the member's token, so it also counts as his activity; the
    // activity tests rely on that.
    QJsonObject seznam(const QString &t)
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/pratele"), t));
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json;
    }
};

TEST_F(PrateleTest, RequestAcceptedMakesFriendsOnBothSides)
{
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    // One request is seen from both ends: outgoing for the sender, incoming for the receiver, and
    // no friendship until it is answered.
    EXPECT_EQ(texty(seznam(ta_).value(QStringLiteral("zadosti_odchozi"))), QStringList{b_});
    EXPECT_EQ(texty(seznam(tb_).value(QStringLiteral("zadosti_prichozi"))), QStringList{a_});
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("pratele"))).isEmpty());
    // the receiver hears of it
    const Odp u = k_->get(s(QStringLiteral("/hub/udalosti"), tb_));
    // The flag gathers over all events because others may be waiting too; kind and sender must
    // match in the same event.
    bool slysel = false;
    for (const QJsonValue &x : u.json.value(QStringLiteral("udalosti")).toArray())
        slysel |= x.toObject().value(QStringLiteral("druh")).toString() == QLatin1String("pratele_zadost") &&
            x.toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("od")).toString() == a_;
    EXPECT_TRUE(slysel);

    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("prijmout")).ok());
    // Accepting has to clear the pending request as well as add the friend, and on both sides.
    for (const auto &[t, pritel] : {std::pair{ta_, b_}, std::pair{tb_, a_}}) {
        const QJsonObject o = seznam(t);
        EXPECT_EQ(texty(o.value(QStringLiteral("pratele"))), QStringList{pritel});
        EXPECT_TRUE(texty(o.value(QStringLiteral("zadosti_prichozi"))).isEmpty());
        EXPECT_TRUE(texty(o.value(QStringLiteral("zadosti_odchozi"))).isEmpty());
    }
    EXPECT_TRUE(hub_->pratele().jsouPratele(a_, b_));
    EXPECT_TRUE(hub_->pratele().jsouPratele(b_, a_));
}

TEST_F(PrateleTest, RequestsCrossingEachOtherMakeFriends)
{
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    // The second request serves as the answer to the first: nobody sends "prijmout", and nothing
    // stays pending.
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("zadost")).ok());
    EXPECT_EQ(texty(seznam(ta_).value(QStringLiteral("pratele"))), QStringList{b_});
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("zadosti_odchozi"))).isEmpty());
}

TEST_F(PrateleTest, DeclineWithdrawAndRemove)
{
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    // Declining removes the request without making friends. It does not bar a new one, as the next
    // request shows.
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("odmitnout")).ok());
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("zadosti_odchozi"))).isEmpty());
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("pratele"))).isEmpty());

    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zrusit")).ok()); // withdrawn
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("zadosti_prichozi"))).isEmpty());
    // A withdrawn request can no longer be accepted; the answer is the same as if none had been
    // sent.
    EXPECT_EQ(akce(tb_, a_, QStringLiteral("prijmout")).kod(), QStringLiteral("pratele_zadna_zadost"));

    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("prijmout")).ok());
    // "zrusit" has two uses: above it took back a pending request, here it ends a friendship. This
    // time the member who had accepted sends it.
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("zrusit")).ok()); // friendship ended by either side
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("pratele"))).isEmpty());
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("pratele"))).isEmpty());
}

TEST_F(PrateleTest, BlockEndsFriendshipAndStopsRequestsBothWays)
{
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("prijmout")).ok());
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("blok")).ok());
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("pratele"))).isEmpty());
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("pratele"))).isEmpty());
    // The block is listed only for the member who made it; the other side's list stays empty.
    EXPECT_EQ(texty(seznam(ta_).value(QStringLiteral("blokuji"))), QStringList{b_});
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("blokuji"))).isEmpty());
    // blokuje() has a direction: a_ blocks b_ and not the reverse. blokovano() answers true for
    // the same block although b_ is named first.
    EXPECT_TRUE(hub_->pratele().blokuje(a_, b_));
    EXPECT_FALSE(hub_->pratele().blokuje(b_, a_));
    EXPECT_TRUE(hub_->pratele().blokovano(b_, a_));

    // The member who blocked is refused too, with the same code, and has to lift the block before
    // asking.
    EXPECT_EQ(akce(tb_, a_, QStringLiteral("zadost")).kod(), QStringLiteral("pratele_blok"));
    EXPECT_EQ(akce(ta_, b_, QStringLiteral("zadost")).kod(), QStringLiteral("pratele_blok"));
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("zadosti_prichozi"))).isEmpty());

    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("odblok")).ok());
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("blokuji"))).isEmpty());
    // This succeeds instead of answering "pratele_uz", so lifting the block did not bring the old
    // friendship back.
    EXPECT_TRUE(akce(tb_, a_, QStringLiteral("zadost")).ok());
}

TEST_F(PrateleTest, BlockRemovesAPendingRequest)
{
    // Here the blocking member is the receiver of the request, and it must vanish from the
    // sender's list too.
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("zadost")).ok());
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("blok")).ok());
    EXPECT_TRUE(texty(seznam(ta_).value(QStringLiteral("zadosti_prichozi"))).isEmpty());
    EXPECT_TRUE(texty(seznam(tb_).value(QStringLiteral("zadosti_odchozi"))).isEmpty());
}

TEST_F(PrateleTest, RefusedActions)
{
    // The rows below fill these members by position, so their order matters; `nazev` only labels a
    // failure.
    struct Pripad
    {
        const char *nazev;
        QString t, koho, akce, kod;
    };
    // The rows share one hub and run in order. Each is refused and must leave nothing behind: the
    // last three need Alena and Bedrich to be strangers with no request between them.
    const QList<Pripad> pripady = {
        {"no token", QString(), b_, QStringLiteral("zadost"), QStringLiteral("pro_obcany_titulek")},
        {"bad token", QString(64, QLatin1Char('a')), b_, QStringLiteral("zadost"),
         QStringLiteral("prihlaseni_nepovedlo")},
        {"unknown number", ta_, QStringLiteral("KV-999999"), QStringLiteral("zadost"),
         QStringLiteral("pratele_neni_obcan")},
        {"empty number", ta_, QString(), QStringLiteral("zadost"), QStringLiteral("pratele_neni_obcan")},
        {"oneself", ta_, a_, QStringLiteral("zadost"), QStringLiteral("pratele_sam_sebe")},
        {"unknown action", ta_, b_, QStringLiteral("kamaradit"), QStringLiteral("akce_neznama")},
        {"accept without request", ta_, b_, QStringLiteral("prijmout"), QStringLiteral("pratele_zadna_zadost")},
        {"decline without request", ta_, b_, QStringLiteral("odmitnout"), QStringLiteral("pratele_zadna_zadost")},
        {"remove a stranger", ta_, b_, QStringLiteral("zrusit"), QStringLiteral("pratele_zadna_zadost")},
    };
    for (const Pripad &p : pripady) {
        const Odp o = akce(p.t, p.koho, p.akce);
        EXPECT_FALSE(o.ok()) << p.nazev;
        EXPECT_EQ(o.kod(), p.kod) << p.nazev;
    }
    // The friendship is made only after the table, since its rows would get other codes between
    // friends.
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("zadost")).ok());
    ASSERT_TRUE(akce(tb_, a_, QStringLiteral("prijmout")).ok());
    EXPECT_EQ(akce(ta_, b_, QStringLiteral("zadost")).kod(), QStringLiteral("pratele_uz"));
    // a number typed in lower case is the same member
    EXPECT_EQ(akce(ta_, b_.toLower(), QStringLiteral("zadost")).kod(), QStringLiteral("pratele_uz"));
}

TEST_F(PrateleTest, ActivityOfFriendsFollowsTheirVisibility)
{
    const QString tc = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
    const QString c = cisloTokenu(tc);
    // Both send their requests under their own tokens, which is the only sign of life Cyril gives
    // before the clock moves.
    for (const auto &[t, koho] : {std::pair{tb_, a_}, std::pair{tc, a_}}) {
        ASSERT_TRUE(akce(t, koho, QStringLiteral("zadost")).ok());
    }
    ASSERT_TRUE(akce(ta_, b_, QStringLiteral("prijmout")).ok());
    ASSERT_TRUE(akce(ta_, c, QStringLiteral("prijmout")).ok());

    // Bedrich sends a presence heartbeat, then time passes
    ASSERT_TRUE(
        k_->post(s(QStringLiteral("/hub/pritomnost")), {{QStringLiteral("t"), tb_}, {QStringLiteral("stav"), "online"}})
            .ok());
    // Moves the hub's own clock on by 700 000 ms, so the test need not wait.
    hub_->hodiny().posun(700 * 1000);
    QJsonObject akt = seznam(ta_).value(QStringLiteral("aktivita_pred_s")).toObject();
    ASSERT_TRUE(akt.contains(b_));
    // At least the 700 s moved must show; the 60 s on top leave room for the real time the
    // requests take.
    EXPECT_GE(akt.value(b_).toInteger(), 700);
    EXPECT_LT(akt.value(b_).toInteger(), 700 + 60);
    ASSERT_TRUE(akt.contains(c)); // his own requests made him seen
    EXPECT_GE(akt.value(c).toInteger(), 700);

    // Cyril hides his activity; Bedrich comes back
    const Odp n = k_->post(s(QStringLiteral("/hub/nastaveni")),
                           {{QStringLiteral("t"), tc}, {QStringLiteral("ukaz_aktivitu"), false}});
    ASSERT_TRUE(n.ok()) << n.telo.constData();
    // The default is the opposite of what is expected, here and for Alena below, so a missing key
    // fails the check.
    EXPECT_FALSE(seznam(tc).value(QStringLiteral("ukaz_aktivitu")).toBool(true));
    // The result is not needed: the request itself makes Bedrich active again, and his age drops
    // from over 700 s to under 60.
    seznam(tb_);
    akt = seznam(ta_).value(QStringLiteral("aktivita_pred_s")).toObject();
    EXPECT_LT(akt.value(b_).toInteger(), 60);
    // Cyril has just made two requests of his own, so he is missing because of his setting and not
    // for being away too long.
    EXPECT_FALSE(akt.contains(c));
    EXPECT_TRUE(seznam(ta_).value(QStringLiteral("ukaz_aktivitu")).toBool(false));

    // A string is refused instead of being read as true or false.
    EXPECT_EQ(
        k_->post(s(QStringLiteral("/hub/nastaveni")), {{QStringLiteral("t"), tc}, {"ukaz_aktivitu", "ano"}}).kod(),
        QStringLiteral("akce_neznama"));
}

TEST_F(PrateleTest, ActivityOnlyForFriends)
{
    // His activity is recorded all the same; it is the missing friendship that keeps it out of her
    // list.
    seznam(tb_); // Bedrich is active, but no friend of Alena
    EXPECT_TRUE(seznam(ta_).value(QStringLiteral("aktivita_pred_s")).toObject().isEmpty());
}

TEST_F(PrateleTest, FindingPlayers)
{
    prihlas(QStringLiteral("bea@example.org"), QStringLiteral("Beata_X"));
    // The text is percent-encoded because one of the searches is "%" itself, which would otherwise
    // break the query string.
    const auto jmena = [&](const QString &q) {
        QStringList l;
        for (const QJsonValue &h : k_->get(s(QStringLiteral("/hub/hraci?q=") + QUrl::toPercentEncoding(q)))
                                       .json.value(QStringLiteral("hraci"))
                                       .toArray()) {
            EXPECT_FALSE(h.toObject().value(QStringLiteral("cislo")).toString().isEmpty());
            l.append(h.toObject().value(QStringLiteral("jmeno")).toString());
        }
        return l;
    };
    struct Pripad
    {
        QString q;
        QStringList jmena;
    };
    // Names are compared in order: "BE" must give Bedrich before Beata_X, which is not
    // alphabetical. Case is ignored, a match may lie inside the name, as "edr" in Bedrich, and a
    // member's number is searched as well.
    const QList<Pripad> pripady = {
        {QStringLiteral("b"), {}}, // one character finds nothing
        {QStringLiteral("edr"), {QStringLiteral("Bedrich")}},
        {QStringLiteral("BE"), {QStringLiteral("Bedrich"), QStringLiteral("Beata_X")}},
        {QStringLiteral("le"), {QStringLiteral("Alena")}},
        {QStringLiteral("a_x"), {QStringLiteral("Beata_X")}}, // "_" is no wildcard
        {QStringLiteral("%"), {}},
        {b_.toLower(), {QStringLiteral("Bedrich")}},
        {QStringLiteral("nikdo"), {}},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(jmena(p.q), p.jmena) << p.q.toStdString();
}

// Inherits the helpers but not the tests above, which run on a hub without these options.
class PrateleBotiTest : public PrateleTest
{
protected:
    void uprav(hub::Volby &v) override
    {
        v.boti = true;
        v.tempo = 20;
    }
};

TEST_F(PrateleBotiTest, SimulatedMemberAcceptsARequest)
{
    // value(0) gives an empty string when there are no bots, so the next line reports it instead
    // of the test crashing.
    const QString bot = hub_->boti()->cisla().value(0);
    ASSERT_FALSE(bot.isEmpty());
    ASSERT_TRUE(akce(ta_, bot, QStringLiteral("zadost")).ok());
    // The bot answers in its own time, after the request has returned. Each round of the wait
    // reads the list again.
    EXPECT_TRUE(pockejNa([&] { return texty(seznam(ta_).value(QStringLiteral("pratele"))).contains(bot); }));
    // bots are present in the club, so their activity shows
    EXPECT_TRUE(
        pockejNa([&] { return seznam(ta_).value(QStringLiteral("aktivita_pred_s")).toObject().contains(bot); }));
}

} // namespace
