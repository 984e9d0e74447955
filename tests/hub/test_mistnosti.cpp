// Rooms made by members: creating, invitation codes, joining by code, the member actions and who may do them,
// and the chat catalogues.
#include "pomocnik.h"
#include "pratele.h"
#include "sprava_mistnosti.h"

#include <QJsonArray>

namespace {

// Fixture with three signed-in members and one short wrapper for each request the tests repeat.
// The wrappers go through the hub's HTTP paths, so a test sees the same answers and error codes as
// a client; spratel is the exception and calls the hub's friends object directly.
class MistnostiTest : public HubTest
{
protected:
    // The sign-ins come after the base set-up, and cb_ is read last because it is derived from the
    // session that the second sign-in returned.
    void SetUp() override
    {
        HubTest::SetUp();
        a_ = prihlas(QStringLiteral("anna@example.org"), QStringLiteral("Anna"));
        b_ = prihlas(QStringLiteral("bob@example.org"), QStringLiteral("Bob"));
        c_ = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
        cb_ = cisloTokenu(b_);
    }
    // Hands back the raw answer without checking it, so the same helper serves accepted and
    // refused names and types. Language and icon are fixed because no test varies them.
    Odp zaloz(const QString &t, const QString &nazev, const QString &typ = QStringLiteral("pozvanka"))
    {
        return k_->post(s(QStringLiteral("/hub/mistnosti")),
                        {{QStringLiteral("t"), t},
                         {QStringLiteral("nazev"), nazev},
                         {QStringLiteral("typ"), typ},
                         {QStringLiteral("jazyk"), QStringLiteral("cs")},
                         {QStringLiteral("ikona"), QStringLiteral("🔥")}});
    }
    // Uses EXPECT because the ASSERT macros return without a value and so need a void function. If
    // founding is refused, the failure is recorded, the missing id reads as 0, and the test
    // carries on with room 0.
    qint64 zalozId(const QString &t, const QString &typ = QStringLiteral("pozvanka"))
    {
        const Odp o = zaloz(t, QStringLiteral("Parta"), typ);
        EXPECT_TRUE(o.ok()) << o.telo.toStdString();
        return o.json.value(QStringLiteral("mistnost")).toObject().value(QStringLiteral("id")).toInteger();
    }
    // Sends one member action to the room named in the path. The answer is returned unchecked,
    // since many callers want the refusal code.
    Odp akce(const QString &t, qint64 m, const QString &akce, const QString &obcan = {})
    {
        QJsonObject telo{{QStringLiteral("t"), t}, {QStringLiteral("akce"), akce}};
        // An action without a target sends no obcan field at all, rather than an empty one.
        if (!obcan.isEmpty())
            telo.insert(QStringLiteral("obcan"), obcan);
        return k_->post(s(QStringLiteral("/hub/mistnosti/%1/clenove").arg(m)), telo);
    }
    // Passes the code on exactly as given, so tests can try small letters, an unknown code or an
    // empty one.
    Odp vstup(const QString &t, const QString &kod)
    {
        return k_->post(s(QStringLiteral("/hub/mistnosti/vstup")),
                        {{QStringLiteral("t"), t}, {QStringLiteral("kod"), kod}});
    }
    // Asks for a fresh code on behalf of the holder of t, who must be allowed to invite; otherwise
    // the EXPECT fails and an empty string comes back. Tests that expect the refusal call akce
    // with pozvanka_odkaz instead.
    QString kod(const QString &t, qint64 m)
    {
        const Odp o = akce(t, m, QStringLiteral("pozvanka_odkaz"));
        EXPECT_TRUE(o.ok()) << o.telo.toStdString();
        return o.json.value(QStringLiteral("kod")).toString();
    }
    // Finds the room in the list as the holder of t sees it. An empty object means the room is not
    // listed for that member, which the tests use as proof that they are outside it or that it is
    // closed.
    QJsonObject mistnostV(const QString &t, qint64 m)
    {
        // toArray returns the array by value, so the loop keeps it alive although the answer it
        // came from is already gone.
        for (const QJsonValue &v :
             k_->get(s(QStringLiteral("/hub/mistnosti"), t)).json.value(QStringLiteral("mistnosti")).toArray())
            if (v.toObject().value(QStringLiteral("id")).toInteger() == m)
                return v.toObject();
        return {};
    }
    // Turns each member into "number:role" in the order the hub sends them, so one comparison
    // covers who is inside and in what role. An answer without the clenove field gives an empty
    // list.
    QStringList clenove(const QString &t, qint64 m)
    {
        QStringList v;
        for (const QJsonValue &c : k_->get(s(QStringLiteral("/hub/mistnosti/%1/clenove").arg(m), t))
                                       .json.value(QStringLiteral("clenove"))
                                       .toArray())
            v << c.toObject().value(QStringLiteral("cislo")).toString() + QLatin1Char(':') +
                    c.toObject().value(QStringLiteral("role")).toString();
        return v;
    }
    // Makes two members friends by a request from the first and an acceptance by the second; the
    // order matters, as there must be a request to accept. A failed ASSERT leaves this helper but
    // not the calling test.
    void spratel(const QString &t1, const QString &t2)
    {
        const QString x = cisloTokenu(t1), y = cisloTokenu(t2);
        // proved gives a result that tests as false when the step went through, hence ASSERT_FALSE
        // for success.
        ASSERT_FALSE(hub_->pratele().proved(x, y, QStringLiteral("zadost")));
        ASSERT_FALSE(hub_->pratele().proved(y, x, QStringLiteral("prijmout")));
        ASSERT_TRUE(hub_->pratele().jsouPratele(x, y));
    }
    // a_, b_ and c_ are sessions and go out as t; cb_ is Bob's member number and goes out as
    // obcan. The two kinds are both QString, so the compiler will not catch a swap.
    QString a_, b_, c_, cb_;
};

TEST_F(MistnostiTest, ZalozenaMistnostPatriZakladateliAJeVJehoSeznamu)
{
    // The spaces around the name are deliberate: the answer must carry it trimmed.
    const Odp o = zaloz(a_, QStringLiteral("  Naše parta "));
    ASSERT_TRUE(o.ok()) << o.telo.toStdString();
    const QJsonObject m = o.json.value(QStringLiteral("mistnost")).toObject();
    EXPECT_EQ(m.value(QStringLiteral("nazev")).toString(), QStringLiteral("Naše parta"));
    EXPECT_EQ(m.value(QStringLiteral("ikona")).toString(), QStringLiteral("🔥"));
    // Comparing with a QJsonValue also fails when the field is missing or is not a boolean, which
    // toBool would hide as false.
    EXPECT_EQ(m.value(QStringLiteral("jsem_majitel")), QJsonValue(true));
    const qint64 id = m.value(QStringLiteral("id")).toInteger();
    EXPECT_FALSE(mistnostV(a_, id).isEmpty());
    EXPECT_TRUE(mistnostV(b_, id).isEmpty());
    // The whole list is compared, so this also proves that the founder is the sole member, with
    // the role majitel.
    EXPECT_EQ(clenove(a_, id), QStringList{cisloTokenu(a_) + QStringLiteral(":majitel")});
}

// Pins the name length at 2 to 32 characters from both sides: 1 and 33 are refused, 2 and 32 pass.
// Three spaces fail with the same code as a name that is too short.
TEST_F(MistnostiTest, ChybnyNazevNeboDruhJeOdmitnut)
{
    const struct
    {
        QString nazev, typ, kod;
    } pripady[] = {{QStringLiteral("A"), QStringLiteral("pozvanka"), QStringLiteral("mistnost_nazev")},
                   {QStringLiteral("   "), QStringLiteral("pozvanka"), QStringLiteral("mistnost_nazev")},
                   {QString(33, QLatin1Char('x')), QStringLiteral("pozvanka"), QStringLiteral("mistnost_nazev")},
                   {QStringLiteral("Parta"), QStringLiteral("verejna"), QStringLiteral("mistnost_typ")},
                   {QStringLiteral("Parta"), QStringLiteral("zapas"), QStringLiteral("mistnost_typ")}};
    for (const auto &p : pripady) {
        const Odp o = zaloz(a_, p.nazev, p.typ);
        EXPECT_FALSE(o.ok()) << p.nazev.toStdString();
        EXPECT_EQ(o.kod(), p.kod) << p.nazev.toStdString();
    }
    // The accepted edges come from the same member who was just refused five times, so refusals do
    // not stand in the way of a later valid room.
    EXPECT_TRUE(zaloz(a_, QString(32, QLatin1Char('x'))).ok());
    EXPECT_TRUE(zaloz(a_, QStringLiteral("AB")).ok());
}

// Follows one code through first use, repeated use by the same member and use by somebody else,
// then a second code through its expiry.
TEST_F(MistnostiTest, KodPlatiJednouAJedenDen)
{
    const qint64 m = zalozId(a_);
    const QString k = kod(a_, m);
    EXPECT_EQ(k.size(), 8);
    const Odp o = vstup(b_, k.toLower()); // typed in small letters, still the code
    ASSERT_TRUE(o.ok()) << o.telo.toStdString();
    EXPECT_EQ(o.json.value(QStringLiteral("mistnost")).toInteger(), m);
    EXPECT_FALSE(mistnostV(b_, m).isEmpty());
    // Must come after Bob's first entry: the code is used up by now, yet he is let through because
    // he is already a member. The next line shows that the same code is refused to an outsider.
    EXPECT_TRUE(vstup(b_, k).ok()) << "already inside: nothing to refuse";
    EXPECT_EQ(vstup(c_, k).kod(), QStringLiteral("kod_pouzity"));
    EXPECT_TRUE(mistnostV(c_, m).isEmpty());

    // A fresh code is needed here, since the first would be refused as used whatever the time.
    const QString pozdni = kod(a_, m);
    // posun takes milliseconds, so the lifetime in seconds plus one is multiplied by 1000, which
    // puts the clock one second past the limit.
    hub_->hodiny().posun((hub::SpravaMistnosti::KOD_PLATI_S + 1) * 1000LL);
    EXPECT_EQ(vstup(c_, pozdni).kod(), QStringLiteral("pozvanka_neplatna"));
    // Eight characters long like a real code, but unknown to the hub. Expired, unknown and empty
    // codes share one answer; a used code has its own.
    EXPECT_EQ(vstup(c_, QStringLiteral("NIC00000")).kod(), QStringLiteral("pozvanka_neplatna"));
    EXPECT_EQ(vstup(c_, QString()).kod(), QStringLiteral("pozvanka_neplatna"));
}

// Checks the two separate conditions on member actions: inviting depends on friendship with the
// inviter, removing on being the owner.
TEST_F(MistnostiTest, OdebiratSmiJenMajitelAMajiteleNikdo)
{
    const qint64 m = zalozId(a_);
    const QString ca = cisloTokenu(a_), cc = cisloTokenu(c_);
    // Runs before the friendships are made; the same call succeeds a few lines below, so
    // friendship is what makes the difference.
    EXPECT_EQ(akce(a_, m, QStringLiteral("pozvat"), cb_).kod(), QStringLiteral("mistnost_pratele"));
    spratel(a_, b_);
    // Anna and Cyril are not made friends. Bob can still bring Cyril in, because the friendship
    // that counts is the one between the inviter and the invited.
    spratel(b_, c_);
    ASSERT_TRUE(akce(a_, m, QStringLiteral("pozvat"), cb_).ok());
    ASSERT_TRUE(akce(b_, m, QStringLiteral("pozvat"), cc).ok()) << "a member invites in a room by invite";
    EXPECT_EQ(akce(b_, m, QStringLiteral("odebrat"), ca).kod(), QStringLiteral("mistnost_jen_majitel"));
    EXPECT_EQ(akce(b_, m, QStringLiteral("odebrat"), cc).kod(), QStringLiteral("mistnost_jen_majitel"));
    // Even the owner cannot remove the owner, and gets the same code as a plain member who tries
    // to remove someone.
    EXPECT_EQ(akce(a_, m, QStringLiteral("odebrat"), ca).kod(), QStringLiteral("mistnost_jen_majitel"));
    // Three members still inside shows that none of the refused removals took effect.
    EXPECT_EQ(clenove(a_, m).size(), 3);
    ASSERT_TRUE(akce(a_, m, QStringLiteral("odebrat"), cc).ok());
    EXPECT_TRUE(mistnostV(c_, m).isEmpty());
    // Cyril's session still works after the removal, so the refusal is about membership and not
    // about sign-in.
    EXPECT_EQ(akce(c_, m, QStringLiteral("ztlumit")).kod(), QStringLiteral("mistnost_nejsi_clen"));
}

// The counterpart of the invite room, where a member may invite. Bob and Cyril are friends here,
// so the refusal can come only from Bob's role and not from a missing friendship.
TEST_F(MistnostiTest, VSoukromeZveJenMajitel)
{
    const qint64 m = zalozId(a_, QStringLiteral("soukroma"));
    spratel(a_, b_);
    spratel(b_, c_);
    ASSERT_TRUE(akce(a_, m, QStringLiteral("pozvat"), cb_).ok());
    EXPECT_EQ(akce(b_, m, QStringLiteral("pozvat"), cisloTokenu(c_)).kod(), QStringLiteral("mistnost_jen_majitel"));
    EXPECT_EQ(akce(b_, m, QStringLiteral("pozvanka_odkaz")).kod(), QStringLiteral("mistnost_jen_majitel"));
    // The owner passes the role check, so this refusal concerns the target. It shares its code
    // with an action the hub does not know.
    EXPECT_EQ(akce(a_, m, QStringLiteral("pozvat"), QStringLiteral("999999")).kod(), QStringLiteral("akce_neznama"));
}

// The friendship is made first so that the block has something to end. The block then outweighs
// even a valid code issued by the owner.
TEST_F(MistnostiTest, BlokaceKonciPratelstviAZaviraDvere)
{
    const qint64 m = zalozId(a_);
    spratel(a_, b_);
    const Odp o = k_->post(s(QStringLiteral("/hub/blokace")),
                           {{QStringLiteral("t"), a_},
                            {QStringLiteral("obcan"), cb_},
                            {QStringLiteral("akce"), QStringLiteral("blokovat")}});
    ASSERT_TRUE(o.ok()) << o.telo.toStdString();
    EXPECT_FALSE(hub_->pratele().jsouPratele(cisloTokenu(a_), cb_));
    EXPECT_TRUE(hub_->pratele().blokuje(cisloTokenu(a_), cb_));
    EXPECT_EQ(vstup(b_, kod(a_, m)).kod(), QStringLiteral("mistnost_blok"));
    EXPECT_TRUE(mistnostV(b_, m).isEmpty());
    // Blocking somebody who cannot be found must be refused; the exact code is left open.
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/blokace")),
                          {{QStringLiteral("t"), a_},
                           {QStringLiteral("obcan"), QStringLiteral("nikdo")},
                           {QStringLiteral("akce"), QStringLiteral("blokovat")}})
                     .ok());
}

// Muting is kept per member: Bob's flag changes while Anna's stays false. Leaving differs by role:
// after Bob goes the room stands, after the owner goes it is closed.
TEST_F(MistnostiTest, ZtlumeniOpusteniAZavreniMajitelem)
{
    const qint64 m = zalozId(a_);
    ASSERT_TRUE(vstup(b_, kod(a_, m)).ok());
    ASSERT_TRUE(akce(b_, m, QStringLiteral("ztlumit")).ok());
    EXPECT_EQ(mistnostV(b_, m).value(QStringLiteral("ztlumena")), QJsonValue(true));
    EXPECT_EQ(mistnostV(a_, m).value(QStringLiteral("ztlumena")), QJsonValue(false));
    ASSERT_TRUE(akce(b_, m, QStringLiteral("odtlumit")).ok());
    EXPECT_EQ(mistnostV(b_, m).value(QStringLiteral("ztlumena")), QJsonValue(false));
    ASSERT_TRUE(akce(b_, m, QStringLiteral("opustit")).ok());
    EXPECT_TRUE(mistnostV(b_, m).isEmpty());
    EXPECT_FALSE(mistnostV(a_, m).isEmpty());

    // The code has to be taken before the owner leaves, because nobody can ask for one in a closed
    // room.
    const QString k = kod(a_, m);
    ASSERT_TRUE(akce(a_, m, QStringLiteral("opustit")).ok());
    EXPECT_TRUE(mistnostV(a_, m).isEmpty());
    EXPECT_EQ(vstup(b_, k).kod(), QStringLiteral("pozvanka_neplatna")) << "a closed room's codes die with it";
    // A closed room answers mistnost_neni even to its former owner, unlike mistnost_nejsi_clen for
    // someone outside a room that still exists.
    EXPECT_EQ(akce(a_, m, QStringLiteral("ztlumit")).kod(), QStringLiteral("mistnost_neni"));
}

TEST_F(MistnostiTest, VeVerejneJenZtlumeni)
{
    // Zero stands for "not found". The test creates no public room, so it relies on the hub
    // listing one by itself; with several, the last one listed is taken.
    qint64 verejna = 0;
    for (const QJsonValue &v :
         k_->get(s(QStringLiteral("/hub/mistnosti"), a_)).json.value(QStringLiteral("mistnosti")).toArray())
        if (v.toObject().value(QStringLiteral("typ")).toString() == QLatin1String("verejna"))
            verejna = v.toObject().value(QStringLiteral("id")).toInteger();
    ASSERT_GT(verejna, 0);
    // The same target goes along with all four actions, so inviting and removing cannot be refused
    // merely for lacking one.
    for (const char *a : {"opustit", "pozvanka_odkaz", "pozvat", "odebrat"})
        EXPECT_EQ(akce(a_, verejna, QLatin1String(a), cb_).kod(), QStringLiteral("mistnost_verejna")) << a;
    EXPECT_TRUE(akce(a_, verejna, QStringLiteral("ztlumit")).ok());
    // An unknown action keeps its own code here and is not reported as forbidden in a public room.
    EXPECT_EQ(akce(a_, verejna, QStringLiteral("tancit")).kod(), QStringLiteral("akce_neznama"));
}

TEST_F(MistnostiTest, KatalogyMajiObrazkyAGifyPoctiveChybi)
{
    const Odp e = k_->get(s(QStringLiteral("/hub/emoji")));
    ASSERT_TRUE(e.ok());
    const QJsonObject emoji = e.json.value(QStringLiteral("emoji")).toObject();
    EXPECT_TRUE(emoji.contains(QStringLiteral(":kv_gold:")));
    // Emoji addresses are relative to zaklad_url and have to be joined to it first.
    const QString url = e.json.value(QStringLiteral("zaklad_url")).toString() +
        emoji.value(QStringLiteral(":kv_gold:")).toObject().value(QStringLiteral("url")).toString();
    // get is given just the path, so the base address is cut off the front by its length.
    const Odp obrazek = k_->get(url.mid(k_->zaklad().size()));
    EXPECT_EQ(obrazek.status, 200);
    // Checks the start of the PNG signature, as a status of 200 alone would also pass for a wrong
    // body. The escape ends after 89 because P is not a hexadecimal digit.
    EXPECT_TRUE(obrazek.telo.startsWith("\x89PNG"));

    const Odp n = k_->get(s(QStringLiteral("/hub/nalepky")));
    ASSERT_TRUE(n.ok());
    const QJsonArray nalepky =
        n.json.value(QStringLiteral("balicky")).toArray().at(0).toObject().value(QStringLiteral("nalepky")).toArray();
    // Has to stop the test on failure, because the first element is read right after it.
    ASSERT_GE(nalepky.size(), 2);
    // Unlike the emoji, a sticker carries its full address, so nothing is joined before the base
    // is cut off.
    const QString nalepka = nalepky.at(0).toObject().value(QStringLiteral("url")).toString();
    EXPECT_TRUE(k_->get(nalepka.mid(k_->zaklad().size())).telo.startsWith("\x89PNG"));

    const Odp f = k_->get(s(QStringLiteral("/hub/efekty")));
    ASSERT_TRUE(f.ok());
    EXPECT_FALSE(f.json.value(QStringLiteral("polozky")).toArray().isEmpty());

    // The GIF list has to answer with a refusal and its code, not with an empty list that would
    // look like a search without results.
    const Odp g = k_->get(s(QStringLiteral("/hub/gify"), a_));
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.kod(), QStringLiteral("gify_bez_klice"));
}

} // namespace

namespace {
class BotiVMistnostechTest : public HubTest
{ };

// Lets a bot act in a clan room holding a poll and a challenge. Three calls meet two messages, so
// the third must find nothing left to do.
TEST_F(BotiVMistnostechTest, BotHlasujeAPrihlasujeSeJednou)
{
    const QString a = prihlas(QStringLiteral("anna@example.org"), QStringLiteral("Anna"));
    const QString bot = hub_->ucty().zalozClena(QStringLiteral("Koi"), {}, true);
    // The room is put straight into the hub, as the test needs the type klan and no founding
    // request. Anna is then added as a member, since she posts and reads below.
    qint64 klan = hub_->mistnosti().zaloz({0,
                                           QStringLiteral("Klan"),
                                           QStringLiteral("klan"),
                                           QStringLiteral("cs"),
                                           QStringLiteral("🔥"),
                                           cisloTokenu(a),
                                           {},
                                           0});
    hub_->mistnosti().pridejClena(klan, cisloTokenu(a));
    EXPECT_FALSE(hub_->chat().zapojBota(bot)) << "nothing to take part in";
    // Takes the body by value so that the session can be added to it. A refused message has no id
    // and gives 0, which the ASSERT_GT checks catch.
    const auto posli = [&](QJsonObject telo) {
        telo.insert(QStringLiteral("t"), a);
        return k_->post(s(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(klan)), telo)
            .json.value(QStringLiteral("id"))
            .toInteger();
    };
    const qint64 anketa =
        posli({{QStringLiteral("typ"), QStringLiteral("anketa")},
               {QStringLiteral("otazka"), QStringLiteral("Kdy?")},
               {QStringLiteral("moznosti"), QJsonArray{QStringLiteral("dnes"), QStringLiteral("zitra")}}});
    ASSERT_GT(anketa, 0);
    const qint64 vyzva = posli({{QStringLiteral("typ"), QStringLiteral("vyzva")},
                                {QStringLiteral("rezim"), QStringLiteral("scrim")},
                                {QStringLiteral("kdy"), hub_->hodiny().s() + 3600},
                                {QStringLiteral("kapacita"), 2}});
    ASSERT_GT(vyzva, 0);
    // The return value tells only that the bot did something; which messages it touched is proved
    // from the room's content below.
    EXPECT_TRUE(hub_->chat().zapojBota(bot)); // the newest first: the challenge
    EXPECT_TRUE(hub_->chat().zapojBota(bot)); // then the poll
    EXPECT_FALSE(hub_->chat().zapojBota(bot)) << "once in each";
    // Both messages are picked by id, so the order in which the room lists them does not matter.
    QJsonObject zA, zV;
    for (const QJsonValue &v : k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(klan), a))
                                   .json.value(QStringLiteral("zpravy"))
                                   .toArray()) {
        if (v.toObject().value(QStringLiteral("id")).toInteger() == anketa)
            zA = v.toObject();
        if (v.toObject().value(QStringLiteral("id")).toInteger() == vyzva)
            zV = v.toObject();
    }
    const QJsonObject hlasy = zA.value(QStringLiteral("anketa")).toObject().value(QStringLiteral("hlasy")).toObject();
    // The votes are summed over the options because the bot may pick either one; a total of 1
    // proves a single vote.
    int celkem = 0;
    for (const QJsonValue &h : hlasy)
        celkem += h.toInt();
    // none
    EXPECT_EQ(celkem, 1);
    // The full list is compared: the bot appears exactly once, and the author of the challenge is
    // not signed up by posting it.
    EXPECT_EQ(zV.value(QStringLiteral("vyzva")).toObject().value(QStringLiteral("prihlaseni")).toArray(),
              QJsonArray{bot});
}
} // namespace
