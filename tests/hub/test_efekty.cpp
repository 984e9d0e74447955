// Full-screen effects on the local hub: who takes them, delivery with a message, the caps, the catalogue, sounds.
#include "efekty.h"
#include "efekty_katalog.h"
#include "mistnosti.h"
#include "pomocnik.h"
#include "pratele.h"
#include "volby.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QtEndian>

namespace {

// Alena and Bedrich, with Cyril, share a private room; Alena writes, the others receive.
class EfektyTest : public DvaClenoveTest
{
public:
    // A derived fixture that overrides uprav replaces this one. EfektyVSouboruTest and
    // EfektyVypnuteTest do not call it, so drzetS keeps its default value in them.
    void uprav(hub::Volby &v) override { v.drzetS = 5; }
    void SetUp() override
    {
        // The base has to go first: the lines below already use hub_, k_, ta_, a_ and b_.
        DvaClenoveTest::SetUp();
        tc_ = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
        c_ = cisloTokenu(tc_);
        // The room is made directly on the hub object, not over HTTP, and its id is kept for every
        // message the tests send there.
        parta_ = hub_->mistnosti().zaloz({0,
                                          QStringLiteral("Parta"),
                                          QStringLiteral("soukroma"),
                                          QStringLiteral("cs"),
                                          QStringLiteral("🎯"),
                                          a_,
                                          {},
                                          0});
        // Alena's number was already given to zaloz, yet she is added as a member in the same way
        // as the other two.
        for (const QString &c : {a_, b_, c_})
            hub_->mistnosti().pridejClena(parta_, c);
        // Looks for a public room in the list Alena gets. The loop does not stop at the first
        // match, so with several public rooms the last one is kept; with none namesti_ stays 0.
        for (const QJsonValue &m :
             k_->get(s(QStringLiteral("/hub/mistnosti"), ta_)).json.value(QStringLiteral("mistnosti")).toArray())
            if (m.toObject().value(QStringLiteral("typ")).toString() == QLatin1String("verejna"))
                namesti_ = m.toObject().value(QStringLiteral("id")).toInteger();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // missing public room.
        ASSERT_GT(namesti_, 0);
    }

    // Posts as the owner of token t and returns the whole answer, from which callers read
    // efekt_stav, dalsi_mozny_za_s or id. The language goes in the query and decides the effect's
    // name in the event the addressee receives.
    Odp napis(const QString &t, qint64 mistnost, const QString &text, const QString &jazyk = QStringLiteral("cs"))
    {
        return k_->post(QStringLiteral("/hub/mistnosti/%1/zpravy?jazyk=%2").arg(mistnost).arg(jazyk),
                        {{QStringLiteral("t"), t}, {QStringLiteral("text"), text}});
    }
    // Alena sends Bedrich a free effect that must be delivered.
    void posliOk(const QString &komu = QStringLiteral("Bedrich"))
    {
        const Odp o = napis(ta_, parta_, QStringLiteral(":efekt:gg_zlate: @") + komu);
        // ASSERT leaves just this helper, not the test that called it. DoruceniTest therefore asks
        // HasFatalFailure after its preparation.
        ASSERT_EQ(o.json.value(QStringLiteral("efekt_stav")).toString(), QStringLiteral("ok")) << o.telo.constData();
    }
    // Takes any JSON value, not just a string, so that the test of refused values can send
    // booleans, numbers, an array and null through the same path.
    Odp nastav(const QString &t, const QJsonValue &prijimat)
    {
        return post(QStringLiteral("/hub/efekty/nastaveni"), t, {{QStringLiteral("prijimat"), prijimat}});
    }
    QJsonObject nastaveni(const QString &t)
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/efekty/nastaveni"), t));
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failure
        // the caller still gets whatever JSON came back.
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json;
    }
    void spratelAB()
    {
        // The order matters: Alena asks first, then Bedrich accepts, with the two numbers swapped.
        // A step that went through gives a result that converts to false.
        ASSERT_FALSE(hub_->pratele().proved(a_, b_, QStringLiteral("zadost")));
        ASSERT_FALSE(hub_->pratele().proved(b_, a_, QStringLiteral("prijmout")));
    }
    // With true Bedrich blocks Alena, with false Alena blocks Bedrich. Both directions must end in
    // the same refusal of the effect.
    void blokuje(bool bedrichAleny)
    {
        ASSERT_FALSE(bedrichAleny ? hub_->pratele().proved(b_, a_, QStringLiteral("blok"))
                                  : hub_->pratele().proved(a_, b_, QStringLiteral("blok")));
    }
    void bedrichBere(const QString &prijimat) { ASSERT_TRUE(nastav(tb_, prijimat).ok()); }
    // Moves the hub's own clock, which takes thousandths of a second. Hours and days of the caps
    // pass this way without any waiting.
    void posunS(qint64 s) { hub_->hodiny().posun(s * 1000); }
    void vypni() { hub_->efekty().zapni(false); }

    // Where a member's events stand now, and his "efekt" events after that.
    qint64 kurzor(const QString &t)
    {
        // Reads from the very beginning and returns the position where the next reading would
        // start. Take it before the action under test, or the events of that action fall behind it
        // and efektyPo does not see them.
        return k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t)).json.value(QStringLiteral("dalsi_od")).toInteger();
    }
    QList<QJsonObject> efektyPo(const QString &t, qint64 od)
    {
        QList<QJsonObject> v;
        const Odp o = k_->get(s(QStringLiteral("/hub/udalosti?od=%1").arg(od), t));
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        // Other kinds of events are skipped, so the count speaks of effects alone. Each result is
        // the whole event; its details are under "data".
        for (const QJsonValue &u : o.json.value(QStringLiteral("udalosti")).toArray())
            if (u.toObject().value(QStringLiteral("druh")).toString() == QLatin1String("efekt"))
                v.append(u.toObject());
        return v;
    }
    QJsonObject zprava(const QString &t, qint64 mistnost, qint64 id)
    {
        // Searches the room's messages as the owner of t sees them. If the id is not there an
        // empty object comes back, so a comparison of its "text" with a real text fails.
        for (const QJsonValue &z : k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(mistnost), t))
                                       .json.value(QStringLiteral("zpravy"))
                                       .toArray())
            if (z.toObject().value(QStringLiteral("id")).toInteger() == id)
                return z.toObject();
        return {};
    }

    QString tc_, c_;
    qint64 parta_ = 0, namesti_ = 0;
};

TEST_F(EfektyTest, NastaveniMaVychoziHodnotuAUkladaJenZnameVolby)
{
    QJsonObject n = nastaveni(ta_);
    EXPECT_EQ(n.value(QStringLiteral("prijimat")).toString(), QStringLiteral("vsichni"));
    // Alena has sent nothing yet, so what is left equals the full caps.
    EXPECT_EQ(n.value(QStringLiteral("zbyva_hodina")), QJsonValue(hub::Efekty::STROP_HODINA));
    EXPECT_EQ(n.value(QStringLiteral("zbyva_den")), QJsonValue(hub::Efekty::STROP_DEN));

    // "kamaradi" comes again at the end on purpose of the check further down: the stored value
    // must differ from the default "vsichni", or a refusal that reset the setting would look the
    // same as one that left it alone.
    for (const QString &volba :
         {QStringLiteral("nikdo"), QStringLiteral("kamaradi"), QStringLiteral("vsichni"), QStringLiteral("kamaradi")}) {
        const Odp o = nastav(ta_, volba);
        ASSERT_TRUE(o.ok()) << o.telo.constData();
        EXPECT_EQ(o.json.value(QStringLiteral("prijimat")).toString(), volba);
        // The answer to the write could merely echo the request, so the value is also read back by
        // a separate one.
        EXPECT_EQ(nastaveni(ta_).value(QStringLiteral("prijimat")).toString(), volba);
    }
    EXPECT_EQ(nastaveni(tb_).value(QStringLiteral("prijimat")).toString(), QStringLiteral("vsichni"))
        << "each member has his own";

    // Wrong types, wrong letter case, an unknown word, an empty string and null. The array holds a
    // valid word, which must not be picked out of it.
    const QList<QJsonValue> spatne = {QJsonValue(true),
                                      QJsonValue(false),
                                      QJsonValue(QStringLiteral("Nikdo")),
                                      QJsonValue(QStringLiteral("vse")),
                                      QJsonValue(QString()),
                                      QJsonValue(2),
                                      QJsonValue(QJsonArray{QStringLiteral("nikdo")}),
                                      QJsonValue()};
    for (const QJsonValue &v : spatne) {
        const Odp o = nastav(ta_, v);
        EXPECT_FALSE(o.ok()) << o.telo.constData();
        EXPECT_EQ(o.kod(), QStringLiteral("akce_neznama")) << o.telo.constData();
        EXPECT_FALSE(o.json.value(QStringLiteral("chyba")).toString().isEmpty());
    }
    EXPECT_EQ(nastaveni(ta_).value(QStringLiteral("prijimat")).toString(), QStringLiteral("kamaradi"))
        << "a refused value changes nothing";

    // A request without a token and one with a made-up token get different codes, and reading and
    // writing must agree on both.
    const Odp bezTokenuGet = k_->get(s(QStringLiteral("/hub/efekty/nastaveni")));
    EXPECT_EQ(bezTokenuGet.kod(), QStringLiteral("pro_obcany_titulek"));
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/efekty/nastaveni")), {{QStringLiteral("prijimat"), "nikdo"}}).kod(),
              QStringLiteral("pro_obcany_titulek"));
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/efekty/nastaveni"), QString(64, QLatin1Char('a')))).kod(),
              QStringLiteral("prihlaseni_nepovedlo"));
    EXPECT_EQ(nastav(QString(64, QLatin1Char('b')), QStringLiteral("nikdo")).kod(),
              QStringLiteral("prihlaseni_nepovedlo"));
}

TEST_F(EfektyTest, DorucenyEfektPrijdeAdresatoviDlouhymDotazemAOdesilateliNe)
{
    // Both positions are taken before the send. Bedrich's is also where the held request starts.
    const qint64 odA = kurzor(ta_), odB = kurzor(tb_);
    // This request asks to wait and there is nothing new after odB, so it must stay open. The 200
    // ms of running the event loop give it time to answer too early, which the next check would
    // catch.
    auto drzeny = k_->zacniGet(s(QStringLiteral("/hub/udalosti?cekat=1&od=%1").arg(odB), tb_));
    tocSmycku(200);
    EXPECT_FALSE(drzeny->hotovo());

    // The time in the event is checked as a range between the clock before and after the send,
    // because the second may change in between.
    const qint64 predtim = hub_->hodiny().s();
    // The code stands in the middle of the text and the name is in lower case; the stored message
    // must still keep the text exactly as written, code included.
    const QString text = QStringLiteral("to bylo čisté :efekt:gg_zlate: @bedrich");
    const Odp o = napis(ta_, parta_, text);
    const qint64 potom = hub_->hodiny().s();
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(o.json.value(QStringLiteral("efekt_stav")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(o.json.value(QStringLiteral("dalsi_mozny_za_s")), QJsonValue(0));
    const qint64 id = o.json.value(QStringLiteral("id")).toInteger();
    EXPECT_EQ(zprava(tb_, parta_, id).value(QStringLiteral("text")).toString(), text);

    // The waiting request must be ended by the send itself. The size is asserted before the first
    // element is read.
    const Odp u = drzeny->pockej(5000);
    ASSERT_TRUE(u.ok()) << u.telo.constData();
    const QJsonArray udalosti = u.json.value(QStringLiteral("udalosti")).toArray();
    ASSERT_EQ(udalosti.size(), 1) << u.telo.constData();
    EXPECT_EQ(udalosti[0].toObject().value(QStringLiteral("druh")).toString(), QStringLiteral("efekt"));
    const QJsonObject d = udalosti[0].toObject().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(d.value(QStringLiteral("efekt")).toString(), QStringLiteral("gg_zlate"));
    EXPECT_EQ(d.value(QStringLiteral("nazev")).toString(), QStringLiteral("Zlaté GG"));
    EXPECT_EQ(d.value(QStringLiteral("od_jmeno")).toString(), QStringLiteral("Alena"));
    EXPECT_EQ(d.value(QStringLiteral("zprava")).toInteger(), id);
    EXPECT_GE(d.value(QStringLiteral("cas")).toInteger(), predtim);
    EXPECT_LE(d.value(QStringLiteral("cas")).toInteger(), potom);
    EXPECT_EQ(d.value(QStringLiteral("delka_ms")), QJsonValue(2600));
    EXPECT_EQ(d.value(QStringLiteral("url")).toString(), k_->zaklad() + "/assets/img/efekty/gg_zlate_velky.png");
    EXPECT_EQ(d.value(QStringLiteral("zvuk_url")).toString(), k_->zaklad() + "/assets/zvuk/efekty/gg_zlate.wav");
    EXPECT_EQ(d.value(QStringLiteral("auto")), QJsonValue(false));
    // both addresses lead somewhere
    const Odp obrazek = k_->get(d.value(QStringLiteral("url")).toString().mid(k_->zaklad().size()));
    EXPECT_EQ(obrazek.status, 200);
    // The PNG signature starts with byte 0x89 followed by the letters PNG. The hex escape ends
    // before P, which is not a hex digit.
    EXPECT_TRUE(obrazek.telo.startsWith("\x89PNG"));
    // The event carries full addresses while the client's get takes a path, so the base is cut off
    // the front.
    const Odp zvuk = k_->get(d.value(QStringLiteral("zvuk_url")).toString().mid(k_->zaklad().size()));
    EXPECT_EQ(zvuk.status, 200);
    EXPECT_EQ(zvuk.hlavicka("Content-Type"), QByteArrayLiteral("audio/wav"));

    EXPECT_TRUE(efektyPo(ta_, odA).isEmpty()) << "the sender gets no event";
    EXPECT_TRUE(efektyPo(tc_, kurzor(tc_)).isEmpty());

    // another effect to Cyril, asked in English: its own name and length
    const qint64 odC = kurzor(tc_);
    // Cyril is another addressee, so the effect just sent to Bedrich does not make Alena wait, and
    // this is her second of three in the hour.
    ASSERT_EQ(napis(ta_, parta_, QStringLiteral(":efekt:sakura_dest: @Cyril"), QStringLiteral("en"))
                  .json.value(QStringLiteral("efekt_stav"))
                  .toString(),
              QStringLiteral("ok"));
    const QList<QJsonObject> cyril = efektyPo(tc_, odC);
    ASSERT_EQ(cyril.size(), 1);
    const QJsonObject dc = cyril[0].value(QStringLiteral("data")).toObject();
    EXPECT_EQ(dc.value(QStringLiteral("nazev")).toString(), QStringLiteral("Sakura rain"));
    EXPECT_EQ(dc.value(QStringLiteral("delka_ms")), QJsonValue(3200));
    // odB dates from before the first send, so this count covers both effects and would be 2 if
    // Cyril's had also reached Bedrich.
    EXPECT_EQ(efektyPo(tb_, odB).size(), 1) << "Bedrich got only his own";
}

TEST_F(EfektyTest, ZpravaBezKoduNemaStavEfektu)
{
    // Texts that look like an effect but are not taken as one. An upper-case id differs from an
    // unknown lower-case one: the first is plain text without any state, the second answers
    // "neznamy". In a GIF even a valid code has no effect.
    const QList<QPair<QString, QJsonObject>> pripady = {
        {QStringLiteral("plain text"), {{QStringLiteral("text"), QStringLiteral("@Bedrich gg")}}},
        {QStringLiteral("upper-case code"), {{QStringLiteral("text"), QStringLiteral(":efekt:GG_ZLATE: @Bedrich")}}},
        {QStringLiteral("code without its end"),
         {{QStringLiteral("text"), QStringLiteral(":efekt:gg_zlate @Bedrich")}}},
        {QStringLiteral("a GIF"),
         {{QStringLiteral("typ"), QStringLiteral("gif")},
          {QStringLiteral("text"), QStringLiteral(":efekt:gg_zlate: @Bedrich")},
          {QStringLiteral("media_url"), QStringLiteral("https://example.org/a.gif")}}},
    };
    const qint64 odB = kurzor(tb_);
    for (const auto &[nazev, telo] : pripady) {
        // Uses the general post because a GIF needs fields that napis does not send.
        const Odp o = post(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(parta_), ta_, telo);
        ASSERT_TRUE(o.ok()) << nazev.toStdString() << o.telo.constData();
        EXPECT_GT(o.json.value(QStringLiteral("id")).toInteger(), 0) << nazev.toStdString();
        // The field must be missing altogether; an empty or refused state would also mean that the
        // hub had found a code.
        EXPECT_FALSE(o.json.contains(QStringLiteral("efekt_stav"))) << nazev.toStdString();
        EXPECT_FALSE(o.json.contains(QStringLiteral("dalsi_mozny_za_s"))) << nazev.toStdString();
    }
    // One check after the loop is enough, since the position was taken before the first case.
    EXPECT_TRUE(efektyPo(tb_, odB).isEmpty());
}

TEST_F(EfektyTest, StropyPlatiVPosuvnemOkneHodinyADne)
{
    const auto zbyva = [&] {
        const QJsonObject n = nastaveni(ta_);
        // The default of -1 tells a missing field from a real 0, which is an expected value
        // further down.
        return std::pair{n.value(QStringLiteral("zbyva_hodina")).toInt(-1),
                         n.value(QStringLiteral("zbyva_den")).toInt(-1)};
    };
    const auto stav = [&](const QString &komu) {
        return napis(ta_, parta_, QStringLiteral(":efekt:srdce_klubu: @") + komu)
            .json.value(QStringLiteral("efekt_stav"))
            .toString();
    };
    // three in the first hour, to two members taking turns (no waiting for the same one)
    const QStringList komu = {QStringLiteral("Bedrich"), QStringLiteral("Cyril")};
    // Bedrich, Cyril and Bedrich again get effects at 0, 200 and 400 s, leaving 2/9, 1/8 and 0/7.
    // Bedrich's two are 400 s apart, more than the two-minute wait, so nothing but the caps can
    // refuse.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(stav(komu[i % 2]), QStringLiteral("ok")) << i;
        EXPECT_EQ(zbyva(), std::pair(2 - i, 9 - i)) << i;
        posunS(200);
    }
    // The clock is at 600 s and Cyril's last effect is from 200 s, so the wait for the same member
    // is over and the hour's cap is the reason.
    EXPECT_EQ(stav(QStringLiteral("Cyril")), QStringLiteral("limit_hod"));
    EXPECT_EQ(zbyva(), std::pair(0, 7)) << "a refused effect uses nothing up";
    // the hour slides: an hour after the first send, one more is free
    posunS(3600 - 3 * 200);
    // The clock is now at 3600 s. The send at 0 s is exactly an hour old and no longer counts;
    // those at 200 and 400 s do, so one of three is free. The day still holds all three, hence 7.
    EXPECT_EQ(zbyva(), std::pair(1, 7));
    ASSERT_EQ(stav(QStringLiteral("Cyril")), QStringLiteral("ok"));
    // Sends at 200, 400 and 3600 s fill the hour again.
    EXPECT_EQ(stav(QStringLiteral("Bedrich")), QStringLiteral("limit_hod"));

    // on to ten in the day
    for (int hodina = 0; hodina < 2; ++hodina) {
        // Four effects are sent so far. Each round moves an hour on, so the earlier sends leave
        // the hour's window, and adds three: 4 + 3 + 3 = 10. Within a round Bedrich's two are 300
        // s apart, beyond the wait.
        posunS(3600);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(stav(komu[i % 2]), QStringLiteral("ok")) << hodina << i;
            posunS(150);
        }
    }
    EXPECT_EQ(zbyva(), std::pair(0, 0)) << "the day's cap also ends the hour";
    posunS(3600);
    // Another hour on, no send is left in the hour's window, yet the hour's remainder is 0 as
    // well: it may not promise more than the day allows.
    EXPECT_EQ(zbyva(), std::pair(0, 0));
    EXPECT_EQ(stav(QStringLiteral("Bedrich")), QStringLiteral("limit_den"));
    EXPECT_EQ(nastaveni(tb_).value(QStringLiteral("zbyva_den")).toInt(), hub::Efekty::STROP_DEN)
        << "caps count what a member sent, not what he got";
    // a day after the first sends the window has moved past them
    posunS(24 * 3600 - 4 * 3600);
    // The clock stands at 87300 s, so the day's window reaches back to 900 s. The sends at 0, 200
    // and 400 s are out and seven remain.
    EXPECT_GT(zbyva().second, 0);
    EXPECT_EQ(stav(QStringLiteral("Bedrich")), QStringLiteral("ok"));
}

// Files of a hub that is stopped and started again.
class EfektyVSouboruTest : public EfektyTest
{
public:
    void uprav(hub::Volby &v) override
    {
        // The hub writes to a file here so that a second start finds the data; without a valid
        // directory there would be nothing to compare.
        ASSERT_TRUE(slozka_.isValid());
        v.db = slozka_.filePath(QStringLiteral("hub.sqlite"));
    }
    // Belongs to the fixture, so both starts use the same directory. QTemporaryDir removes it when
    // the fixture is destroyed.
    QTemporaryDir slozka_;
};

TEST_F(EfektyVSouboruTest, NastaveniAOdeslanePretrvajiRestart)
{
    // The effect goes first, while Bedrich still takes them from everybody; after the next line it
    // would be refused.
    posliOk(QStringLiteral("Bedrich"));
    ASSERT_TRUE(nastav(tb_, QStringLiteral("kamaradi")).ok());
    ASSERT_TRUE(nastav(tc_, QStringLiteral("nikdo")).ok());

    restartuj();
    EXPECT_EQ(nastaveni(tb_).value(QStringLiteral("prijimat")).toString(), QStringLiteral("kamaradi"));
    EXPECT_EQ(nastaveni(tc_).value(QStringLiteral("prijimat")).toString(), QStringLiteral("nikdo"));
    // The one effect sent before the restart must still count against the cap.
    EXPECT_EQ(nastaveni(ta_).value(QStringLiteral("zbyva_hodina")).toInt(), hub::Efekty::STROP_HODINA - 1);
    // what was stored still decides
    EXPECT_EQ(napis(ta_, parta_, QStringLiteral(":efekt:gg_zlate: @Cyril")).json.value(QStringLiteral("efekt_stav")),
              QJsonValue(QStringLiteral("ztlumeno")));
    // Bedrich's setting has to be opened first, because a muted addressee is reported before the
    // cooldown. The answer then shows that the earlier send was remembered with its addressee and
    // time.
    bedrichBere(QStringLiteral("vsichni"));
    EXPECT_EQ(napis(ta_, parta_, QStringLiteral(":efekt:gg_zlate: @Bedrich")).json.value(QStringLiteral("efekt_stav")),
              QJsonValue(QStringLiteral("cooldown")));
}

// One send of Alena's, judged with the state one case prepares.
struct PripadDoruceni
{
    // Also becomes the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *nazev;
    // Empty when the case needs no preparation. The functions are written outside the fixture's
    // class and call its helpers on a reference, which is why those helpers are public.
    std::function<void(EfektyTest &)> priprav;
    const char *text;
    bool verejna;
    const char *stav;
    // Both ends default to 0, so a case that leaves them out demands exactly 0. The cooldown case
    // alone sets a range.
    int zaSOd = 0, zaSDo = 0; // range of `dalsi_mozny_za_s`
};

// GoogleTest finds this through the parameter's namespace and prints the name in its reports;
// otherwise it would show the raw bytes of the struct.
void PrintTo(const PripadDoruceni &p, std::ostream *os) { *os << p.nazev; }

// The fixture already derives from the GoogleTest base class, so just the parameter interface is
// added to it.
class DoruceniTest : public EfektyTest, public ::testing::WithParamInterface<PripadDoruceni>
{ };

TEST_P(DoruceniTest, StavOdpovediAUdalostAdresata)
{
    const PripadDoruceni &p = GetParam();
    // Calling an empty std::function would throw.
    if (p.priprav)
        p.priprav(*this);
    // A failed ASSERT inside the preparation ends that helper but not this body, which would go on
    // to judge a half-prepared state.
    if (HasFatalFailure())
        return;
    // Taken after the preparation, because posliOk may already have delivered an effect to
    // Bedrich, and that one must not be counted below.
    const qint64 odA = kurzor(ta_), odB = kurzor(tb_);
    const qint64 mistnost = p.verejna ? namesti_ : parta_;
    const Odp o = napis(ta_, mistnost, QString::fromUtf8(p.text));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(o.json.value(QStringLiteral("efekt_stav")).toString(), QLatin1String(p.stav)) << o.telo.constData();
    // A missing field would read as 0 and pass the range of most cases, so its type is checked
    // first.
    ASSERT_TRUE(o.json.value(QStringLiteral("dalsi_mozny_za_s")).isDouble()) << o.telo.constData();
    const qint64 zaS = o.json.value(QStringLiteral("dalsi_mozny_za_s")).toInteger();
    EXPECT_GE(zaS, p.zaSOd);
    EXPECT_LE(zaS, p.zaSDo);
    // the message is kept whatever became of the effect
    EXPECT_EQ(zprava(ta_, mistnost, o.json.value(QStringLiteral("id")).toInteger()).value(QStringLiteral("text")),
              QJsonValue(QString::fromUtf8(p.text)));
    const bool doruceno = QLatin1String(p.stav) == QLatin1String("ok");
    // Checks both ways: a delivered effect gives exactly one event, any refusal none at all.
    EXPECT_EQ(efektyPo(tb_, odB).size(), doruceno ? 1 : 0);
    EXPECT_TRUE(efektyPo(ta_, odA).isEmpty());
}

// Several rows hold two reasons for refusal at once and so fix which is reported: a public room
// and the switched-off state come before an unknown effect, and a muted addressee before the
// cooldown. Reordering the hub's checks can change these answers.
const PripadDoruceni PRIPADY_DORUCENI[] = {
    {"free_effect_to_a_member", {}, ":efekt:gg_zlate: @Bedrich", false, "ok"},
    {"name_in_other_case_and_later_words", {}, "gg :efekt:ohnostroj_gold: @bEDRICH nice", false, "ok"},
    {"effect_whose_preview_is_in_the_making", {}, ":efekt:koi_proplave: @Bedrich", false, "ok"},
    {"public_room", {}, ":efekt:gg_zlate: @Bedrich", true, "verejna"},
    {"public_room_before_unknown_effect", {}, ":efekt:neni_takovy: @Bedrich", true, "verejna"},
    {"switched_off_before_unknown_effect", [](EfektyTest &t) { t.vypni(); }, ":efekt:neni_takovy: @Bedrich", false,
     "vypnuto"},
    {"old_id_is_unknown", {}, ":efekt:konfety: @Bedrich", false, "neznamy"},
    {"priced_effect", {}, ":efekt:koruna_dosedne: @Bedrich", false, "bez_sakury"},
    {"only_the_first_code_counts", {}, ":efekt:trofej_vjede: :efekt:gg_zlate: @Bedrich", false, "bez_sakury"},
    {"no_mention", {}, ":efekt:gg_zlate: for all of you", false, "bez_adresata"},
    {"mention_of_nobody", {}, ":efekt:gg_zlate: @Nikdo", false, "bez_adresata"},
    {"mention_inside_a_word", {}, ":efekt:gg_zlate: mail@Bedrich", false, "bez_adresata"},
    {"name_with_trailing_letters", {}, ":efekt:gg_zlate: @Bedrichu", false, "bez_adresata"},
    {"first_mention_naming_a_member", {}, ":efekt:gg_zlate: @Nikdo @Bedrich", false, "ok"},
    {"oneself", {}, ":efekt:gg_zlate: @ALENA @Bedrich", false, "sam_sebe"},
    {"addressee_blocks_sender", [](EfektyTest &t) { t.blokuje(true); }, ":efekt:gg_zlate: @Bedrich", false, "blok"},
    {"sender_blocks_addressee", [](EfektyTest &t) { t.blokuje(false); }, ":efekt:gg_zlate: @Bedrich", false, "blok"},
    {"addressee_takes_none_even_from_friends",
     [](EfektyTest &t) {
         // They are made friends so that the refusal can come from "nikdo" alone and shows that
         // friendship does not get round it.
         t.spratelAB();
         t.bedrichBere(QStringLiteral("nikdo"));
     },
     ":efekt:gg_zlate: @Bedrich", false, "ztlumeno"},
    {"friends_only_and_not_friends", [](EfektyTest &t) { t.bedrichBere(QStringLiteral("kamaradi")); },
     ":efekt:gg_zlate: @Bedrich", false, "ztlumeno"},
    {"friends_only_and_friends",
     [](EfektyTest &t) {
         t.spratelAB();
         t.bedrichBere(QStringLiteral("kamaradi"));
     },
     ":efekt:gg_zlate: @Bedrich", false, "ok"},
    {"muted_before_cooldown",
     [](EfektyTest &t) {
         // The first effect starts the wait and the muting follows, so both reasons apply to the
         // send under test.
         t.posliOk();
         t.bedrichBere(QStringLiteral("nikdo"));
     },
     ":efekt:gg_zlate: @Bedrich", false, "ztlumeno"},
    {"cooldown_to_the_same_member",
     [](EfektyTest &t) {
         // 30 of the 120 seconds have passed, so about 90 are left; the lower bound of 60 leaves
         // room for time spent running the test. The second effect is a different one, which shows
         // that the wait belongs to the addressee and not to the effect.
         t.posliOk();
         t.posunS(30);
     },
     ":efekt:sakura_dest: @Bedrich", false, "cooldown", 60, 90},
    {"cooldown_over_after_two_minutes",
     [](EfektyTest &t) {
         t.posliOk();
         // Moves by exactly the wait, not a second more: at the boundary sending is already
         // allowed.
         t.posunS(hub::Efekty::ROZESTUP_S);
     },
     ":efekt:gg_zlate: @Bedrich", false, "ok"},
    {"cooldown_is_per_addressee", [](EfektyTest &t) { t.posliOk(QStringLiteral("Cyril")); },
     ":efekt:gg_zlate: @Bedrich", false, "ok"},
    {"hourly_cap",
     [](EfektyTest &t) {
         // Sends at 0, 121 and 242 s and ends at 363 s. Each is past the wait for the same member
         // and all are within the hour, so the cap is what refuses the fourth.
         for (int i = 0; i < hub::Efekty::STROP_HODINA; ++i) {
             t.posliOk();
             t.posunS(hub::Efekty::ROZESTUP_S + 1);
         }
     },
     ":efekt:gg_zlate: @Bedrich", false, "limit_hod"},
};

// Uses the case's name in place of a running number, so a single case can be run by its name.
INSTANTIATE_TEST_SUITE_P(Efekty, DoruceniTest, ::testing::ValuesIn(PRIPADY_DORUCENI),
                         [](const ::testing::TestParamInfo<PripadDoruceni> &i) { return std::string(i.param.nazev); });

TEST_F(EfektyTest, KatalogMaEfektyKlubuObrazkyAStropy)
{
    struct Polozka
    {
        QString id, cs, en;
        int cena;
        // True while the effect has no preview yet. It can be sent all the same, as a case of
        // DoruceniTest shows.
        bool vyrobit;
    };
    // Compared by position, so the order of the catalogue is checked along with its content.
    const QList<Polozka> ocekavane = {
        {QStringLiteral("gg_zlate"), QStringLiteral("Zlaté GG"), QStringLiteral("Golden GG"), 0, false},
        {QStringLiteral("ohnostroj_gold"), QStringLiteral("Ohňostroj"), QStringLiteral("Fireworks"), 0, false},
        {QStringLiteral("srdce_klubu"), QStringLiteral("Srdce klubu"), QStringLiteral("Club heart"), 0, false},
        {QStringLiteral("sakura_dest"), QStringLiteral("Sakurový déšť"), QStringLiteral("Sakura rain"), 0, false},
        {QStringLiteral("koi_proplave"), QStringLiteral("Koi proplouvá"), QStringLiteral("Koi swim-by"), 0, true},
        {QStringLiteral("koruna_dosedne"), QStringLiteral("Koruna"), QStringLiteral("Crown"), 25, false},
        {QStringLiteral("trofej_vjede"), QStringLiteral("Trofej"), QStringLiteral("Trophy"), 40, false},
    };
    const Odp cs = k_->get(QStringLiteral("/hub/efekty?jazyk=cs"));
    const Odp en = k_->get(QStringLiteral("/hub/efekty?jazyk=en"));
    ASSERT_TRUE(cs.ok());
    ASSERT_TRUE(en.ok());
    EXPECT_EQ(cs.json.value(QStringLiteral("zapnuto")), QJsonValue(true));
    // The caps are written out as numbers here, so a change of the constants in the hub shows up
    // in this test.
    EXPECT_EQ(cs.json.value(QStringLiteral("strop_hodina")), QJsonValue(3));
    EXPECT_EQ(cs.json.value(QStringLiteral("strop_den")), QJsonValue(10));
    const QString zaklad = cs.json.value(QStringLiteral("zaklad_url")).toString();
    // The base ends with a slash and the previews are relative to it, so a client joins the two as
    // they are.
    EXPECT_EQ(zaklad, k_->zaklad() + QStringLiteral("/assets/img/"));
    const QJsonArray polozkyCs = cs.json.value(QStringLiteral("polozky")).toArray();
    const QJsonArray polozkyEn = en.json.value(QStringLiteral("polozky")).toArray();
    // Both sizes are asserted because the loop reads the two arrays by index.
    ASSERT_EQ(polozkyCs.size(), ocekavane.size());
    ASSERT_EQ(polozkyEn.size(), ocekavane.size());
    for (int i = 0; i < ocekavane.size(); ++i) {
        const Polozka &o = ocekavane[i];
        const QJsonObject c = polozkyCs[i].toObject();
        SCOPED_TRACE(o.id.toStdString());
        EXPECT_EQ(c.value(QStringLiteral("id")).toString(), o.id);
        EXPECT_EQ(c.value(QStringLiteral("nazev")).toString(), o.cs);
        EXPECT_EQ(polozkyEn[i].toObject().value(QStringLiteral("nazev")).toString(), o.en);
        EXPECT_EQ(c.value(QStringLiteral("cena_sakura")), QJsonValue(o.cena));
        // A missing field counts as false, so the catalogue may leave it out for effects that have
        // their picture.
        EXPECT_EQ(c.value(QStringLiteral("vyrobit")).toBool(false), o.vyrobit);
        // A missing value would also turn into an empty string, so the check of the type has to
        // come before the check for emptiness.
        ASSERT_TRUE(c.value(QStringLiteral("nahled_url")).isString());
        if (o.vyrobit) {
            EXPECT_TRUE(c.value(QStringLiteral("nahled_url")).toString().isEmpty());
            continue;
        }
        EXPECT_EQ(c.value(QStringLiteral("nahled_url")).toString(), QStringLiteral("efekty/%1.png").arg(o.id));
        // the preview resolves, and the delivered picture is the same one drawn larger
        const Odp nahled =
            k_->get((zaklad + c.value(QStringLiteral("nahled_url")).toString()).mid(k_->zaklad().size()));
        const Odp velky = k_->get(QStringLiteral("/assets/img/efekty/%1_velky.png").arg(o.id));
        ASSERT_EQ(nahled.status, 200);
        ASSERT_EQ(velky.status, 200);
        EXPECT_EQ(nahled.hlavicka("Content-Type"), QByteArrayLiteral("image/png"));
        const QImage a = QImage::fromData(nahled.telo), b = QImage::fromData(velky.telo);
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        // Twice the width and twice the height, so a point of the preview lies at doubled
        // coordinates in the large picture.
        EXPECT_EQ(b.size(), a.size() * 2);
        for (const QPoint bod : {QPoint(2, 2), QPoint(a.width() - 3, a.height() / 2)}) {
            const QColor x = a.pixelColor(bod), y = b.pixelColor(bod * 2);
            // The differences of the three channels are added up; 2 + 2 + 2 still passes. The
            // pictures are drawn at different sizes, so exact equality is not asked for.
            EXPECT_LE(std::abs(x.red() - y.red()) + std::abs(x.green() - y.green()) + std::abs(x.blue() - y.blue()), 6)
                << "same colours at the same place";
        }
    }

    // Switching effects off does not take the catalogue away: it still answers and reports the
    // state.
    hub_->efekty().zapni(false);
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/efekty"))).json.value(QStringLiteral("zapnuto")), QJsonValue(false));
}

TEST_F(EfektyTest, ZvukyJsouKratkeWavSvouVyskou)
{
    QSet<QByteArray> ruzne;
    // Goes through the hub's own catalogue, so an effect added there is tested without a change
    // here.
    for (const hub::Efekt &e : hub::katalogEfektu()) {
        const QString id = QLatin1String(e.id);
        SCOPED_TRACE(id.toStdString());
        const Odp o = k_->get(QStringLiteral("/assets/zvuk/efekty/%1.wav").arg(id));
        ASSERT_EQ(o.status, 200);
        EXPECT_EQ(o.hlavicka("Content-Type"), QByteArrayLiteral("audio/wav"));
        const QByteArray &w = o.telo;
        // The header takes 44 bytes, and the reads at fixed offsets below rely on them being
        // there.
        ASSERT_GE(w.size(), 44);
        const auto u16 = [&](int i) { return qFromLittleEndian<quint16>(w.constData() + i); };
        const auto u32 = [&](int i) { return qFromLittleEndian<quint32>(w.constData() + i); };
        EXPECT_EQ(w.left(4), QByteArrayLiteral("RIFF"));
        // The RIFF size leaves out the first eight bytes, the mark and the size itself.
        EXPECT_EQ(u32(4), quint32(w.size() - 8));
        EXPECT_EQ(w.mid(8, 8), QByteArrayLiteral("WAVEfmt "));
        // A format block of 16 bytes ends at offset 36, which is where the data block is expected
        // below.
        EXPECT_EQ(u32(16), 16u);
        EXPECT_EQ(u16(20), 1) << "PCM";
        EXPECT_EQ(u16(22), 1) << "mono";
        const quint32 vzorkovani = u32(24);
        // Bytes per second: the sample rate times one channel times two bytes per sample.
        EXPECT_EQ(u32(28), vzorkovani * 2);
        EXPECT_EQ(u16(32), 2);
        EXPECT_EQ(u16(34), 16);
        EXPECT_EQ(w.mid(36, 4), QByteArrayLiteral("data"));
        const quint32 data = u32(40);
        // The samples must fill the rest of the file exactly. This also keeps the reads of single
        // samples below within the buffer.
        ASSERT_EQ(data, quint32(w.size() - 44));
        ASSERT_GT(vzorkovani, 0u);
        // Two bytes make one sample: at 22050 samples a second, 35280 bytes are 17640 samples, or
        // 0.8 s.
        const double s = double(data / 2) / vzorkovani;
        EXPECT_GE(s, 0.6);
        EXPECT_LE(s, 1.0);
        // it starts and ends in silence (no click) and is not silent in between
        const auto vzorek = [&](quint32 i) { return qFromLittleEndian<qint16>(w.constData() + 44 + 2 * i); };
        EXPECT_LE(std::abs(vzorek(0)), 1);
        EXPECT_LE(std::abs(vzorek(data / 2 - 1)), 1);
        int nejvic = 0;
        for (quint32 i = 0; i < data / 2; ++i)
            nejvic = std::max(nejvic, std::abs(int(vzorek(i))));
        // About a quarter of the 16-bit range, so a nearly silent file fails too.
        EXPECT_GT(nejvic, 8000);
        ruzne.insert(w);
    }
    // The set holds whole files, so two effects with identical sound would make it smaller than
    // the catalogue.
    EXPECT_EQ(ruzne.size(), hub::katalogEfektu().size()) << "each effect sounds its own";

    // An id not in the catalogue, a wrong letter case, another extension and an empty id must all
    // find nothing.
    for (const QString &cesta :
         {QStringLiteral("/assets/zvuk/efekty/konfety.wav"), QStringLiteral("/assets/zvuk/efekty/GG_ZLATE.wav"),
          QStringLiteral("/assets/zvuk/efekty/gg_zlate.mp3"), QStringLiteral("/assets/zvuk/efekty/.wav")})
        EXPECT_EQ(k_->get(cesta).status, 404) << cesta.toStdString();
}

// A hub started with effects switched off.
class EfektyVypnuteTest : public EfektyTest
{
public:
    void uprav(hub::Volby &v) override { v.efekty = false; }
};

TEST_F(EfektyVypnuteTest, KatalogToHlasiAZpravaEfektNeposle)
{
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/efekty"))).json.value(QStringLiteral("zapnuto")), QJsonValue(false));
    const qint64 odB = kurzor(tb_);
    const Odp o = napis(ta_, parta_, QStringLiteral(":efekt:gg_zlate: @Bedrich"));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.json.value(QStringLiteral("efekt_stav")).toString(), QStringLiteral("vypnuto"));
    EXPECT_TRUE(efektyPo(tb_, odB).isEmpty());
    // The state from the start is not final: effects can be switched on while the hub runs.
    hub_->efekty().zapni(true);
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/efekty"))).json.value(QStringLiteral("zapnuto")), QJsonValue(true));
}

TEST(EfektyVolby, PrikazovaRadkaJeUmiVypnout)
{
    const QString program = QStringLiteral("korvale-hub");
    // The result is checked before it is dereferenced in the next line. The list starts with the
    // program's name, as the arguments of main do.
    ASSERT_TRUE(hub::prectiVolby({program}).volby);
    EXPECT_TRUE(hub::prectiVolby({program}).volby->efekty);
    const auto vypnute = hub::prectiVolby({program, QStringLiteral("--no-effects")});
    ASSERT_TRUE(vypnute.volby);
    EXPECT_FALSE(vypnute.volby->efekty);
}

} // namespace
