// What a signed-out device, a pushy member or a visitor can no longer do: sign-out ends the token and the site
// sessions made from it, site sessions run out, and the limits on pairing codes, friend requests, the Square,
// reactions and clip votes.
#include "chat.h"
#include "odmeny.h"
#include "pomocnik.h"
#include "pratele.h"
#include "ucty.h"
#include "zive.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

class ZabezpeceniTest : public DvaClenoveTest
{
protected:
    // A POST from another loopback address: to the hub another client.
    Odp postZ(const char *zdroj, const QString &cesta, const QJsonObject &telo)
    {
        Syrove sp(hub_->port(), QHostAddress(QString::fromLatin1(zdroj)));
        const QByteArray b = QJsonDocument(telo).toJson(QJsonDocument::Compact);
        sp.posli(hlava("POST " + cesta.toUtf8() + " HTTP/1.1", hub_->port(),
                       "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(b.size()) + "\r\n") +
                 b);
        return sp.odpoved();
    }
    QByteArray webCookie(const QString &t)
    {
        const Odp o = k_->get(QStringLiteral("/api/sso.php?t=%1&dal=%2").arg(t, QStringLiteral("%2Fklub%2F")));
        return o.hlavicka("Set-Cookie").split(';').first();
    }
    // Whom a site page takes the visitor with this cookie for: "Name (KV-…)" or "-".
    QString naStrance(const QByteArray &cookie)
    {
        Syrove sp(hub_->port());
        sp.posli(hlava("GET /klub/ HTTP/1.1", hub_->port(), "Cookie: " + cookie + "\r\n"));
        const QString telo = QString::fromUtf8(sp.odpoved().telo);
        const qsizetype od = telo.indexOf(QStringLiteral("id=\"clen\">"));
        return od < 0 ? QStringLiteral("?") : telo.mid(od + 10, telo.indexOf(QLatin1Char('<'), od) - od - 10);
    }
    int udalosti(const QString &t, const QString &druh)
    {
        int n = 0;
        for (const QJsonValue &u : k_->get(s(QStringLiteral("/hub/udalosti"), t)).json.value("udalosti").toArray())
            n += u.toObject().value("druh").toString() == druh ? 1 : 0;
        return n;
    }
    Odp namesti(const char *zdroj, const QString &t, const QString &text)
    {
        QJsonObject o{{"kategorie", "namesti"}, {"text", text}};
        if (!t.isEmpty())
            o.insert("t", t);
        return postZ(zdroj, s(QStringLiteral("/hub/chat")), o);
    }
};

TEST_F(ZabezpeceniTest, SignOutEndsTheTokenAndItsSiteSessions)
{
    const QByteArray alena = webCookie(ta_), bedrich = webCookie(tb_);
    const QString druhyToken = prihlas(QStringLiteral("alena@example.org")); // Alena on another device
    ASSERT_TRUE(alena.startsWith("kv_web=") && bedrich.startsWith("kv_web="));
    EXPECT_EQ(naStrance(alena), QStringLiteral("Alena (%1)").arg(a_));

    ASSERT_TRUE(post(QStringLiteral("/hub/odhlasit"), ta_).ok());

    struct Pripad
    {
        const char *nazev;
        std::function<Odp()> dotaz;
    };
    const QList<Pripad> pripady = {
        {"profile", [&] { return k_->get(QStringLiteral("/api/me_app.php?t=") + ta_); }},
        {"friends", [&] { return k_->get(s(QStringLiteral("/hub/pratele"), ta_)); }},
        {"voice", [&] { return k_->get(s(QStringLiteral("/hub/hlas/stav?mistnost_id=1"), ta_)); }},
        {"sign-out again", [&] { return post(QStringLiteral("/hub/odhlasit"), ta_); }},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const Odp o = p.dotaz();
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.kod(), "prihlaseni_nepovedlo");
    }
    // The site no longer knows Alena through the old cookie, and the old token makes no new site session.
    EXPECT_EQ(naStrance(alena), QStringLiteral("-"));
    EXPECT_TRUE(webCookie(ta_).isEmpty());
    // Others, and Alena's other device, stay signed in.
    EXPECT_EQ(naStrance(bedrich), QStringLiteral("Bedrich (%1)").arg(b_));
    EXPECT_TRUE(k_->get(QStringLiteral("/api/me_app.php?t=") + druhyToken).ok());
    EXPECT_EQ(post(QStringLiteral("/hub/odhlasit"), QString()).kod(), "pro_obcany_titulek");
}

TEST_F(ZabezpeceniTest, SiteSessionEndsAfterThirtyIdleDays)
{
    const QByteArray pouzivana = webCookie(ta_), nechana = webCookie(tb_);
    const qint64 den = 86400 * 1000LL;
    hub_->hodiny().posun(29 * den);
    EXPECT_EQ(naStrance(pouzivana), QStringLiteral("Alena (%1)").arg(a_)); // used: another 30 days from now
    hub_->hodiny().posun(2 * den);
    EXPECT_EQ(naStrance(nechana), QStringLiteral("-"));
    EXPECT_EQ(naStrance(pouzivana), QStringLiteral("Alena (%1)").arg(a_));
    hub_->hodiny().posun(31 * den);
    EXPECT_EQ(naStrance(pouzivana), QStringLiteral("-"));
}

TEST_F(ZabezpeceniTest, PairingCodeGuessesAreSlowedPerAddressAndMember)
{
    const auto novyKod = [&] { return post(QStringLiteral("/hub/parovani"), ta_).json.value("kod_parovani").toString(); };
    const auto prevezmi = [&](const char *odkud, const QString &kod, const QString &t = {}) {
        QJsonObject o{{"kod", kod}};
        if (!t.isEmpty())
            o.insert("t", t);
        return postZ(odkud, s(QStringLiteral("/hub/parovani/prevzit")), o);
    };
    QString kod = novyKod();
    for (int i = 0; i < hub::Odmeny::PAROVANI_CHYB_ZA_MINUTU; ++i)
        ASSERT_EQ(prevezmi("127.0.0.1", QStringLiteral("ZZZZZZZ%1").arg(i)).kod(), "kod_spatny");
    // The address has used up its tries: even the right code waits.
    const Odp zadrzeno = prevezmi("127.0.0.1", kod);
    EXPECT_EQ(zadrzeno.status, 429);
    EXPECT_EQ(zadrzeno.kod(), "moc_casto");
    EXPECT_GT(zadrzeno.json.value("za_s").toInt(), 0);
    EXPECT_EQ(zadrzeno.hlavicka("Retry-After").toInt(), zadrzeno.json.value("za_s").toInt());
    // Another address is not held back by it.
    EXPECT_TRUE(prevezmi("127.0.0.2", kod).ok());

    // A signed-in member guessing from many addresses is held back as a member.
    for (int i = 0; i < hub::Odmeny::PAROVANI_CHYB_ZA_MINUTU; ++i) {
        const QByteArray odkud = "127.0.1." + QByteArray::number(i + 1);
        ASSERT_EQ(prevezmi(odkud.constData(), QStringLiteral("YYYYYYY%1").arg(i), tb_).kod(), "kod_spatny");
    }
    kod = novyKod();
    EXPECT_EQ(prevezmi("127.0.2.1", kod, tb_).kod(), "moc_casto");
    // A minute later the first address may try again.
    hub_->hodiny().posun(61 * 1000);
    EXPECT_TRUE(prevezmi("127.0.0.1", kod).ok());
}

TEST_F(ZabezpeceniTest, FriendRequestLoopQueuesFewEvents)
{
    const auto pratele = [&](const QString &akce) {
        return post(QStringLiteral("/hub/pratele"), ta_, {{"koho", b_}, {"akce", akce}});
    };
    ASSERT_TRUE(pratele("zadost").ok());
    ASSERT_TRUE(pratele("zadost").ok()); // asked already: no second event
    EXPECT_EQ(udalosti(tb_, "pratele_zadost"), 1);
    int prijato = 1, odmitnuto = 0;
    for (int i = 0; i < 10; ++i) {
        pratele("zrusit"); // withdrawn (refused when the last request was not taken)
        const Odp o = pratele("zadost");
        prijato += o.ok() ? 1 : 0;
        if (!o.ok()) {
            ++odmitnuto;
            EXPECT_EQ(o.kod(), "moc_casto");
            EXPECT_EQ(o.status, 429);
        }
    }
    EXPECT_EQ(prijato, hub::Pratele::ZADOSTI_ZA_HODINU);
    EXPECT_EQ(odmitnuto, 10 - (hub::Pratele::ZADOSTI_ZA_HODINU - 1));
    EXPECT_EQ(udalosti(tb_, "pratele_zadost"), hub::Pratele::ZADOSTI_ZA_HODINU);
    // Bedrich's own request to Alena is his own count; an hour later Alena may ask again.
    EXPECT_TRUE(post(QStringLiteral("/hub/pratele"), tb_, {{"koho", a_}, {"akce", "zadost"}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), tb_, {{"koho", a_}, {"akce", "zrusit"}}).ok());
    hub_->hodiny().posun(3601 * 1000);
    EXPECT_TRUE(pratele("zadost").ok());
}

TEST_F(ZabezpeceniTest, SquareLimitsEachWriterOnItsOwn)
{
    struct Pripad
    {
        const char *nazev;
        const char *odkud;
        QString t;
        int limit;
        const char *kod;
    };
    const QList<Pripad> pripady = {
        {"member", "127.0.0.1", ta_, hub::Chat::ZPRAV_ZA_10S, "mistnost_pomalu"},
        {"visitor", "127.0.0.1", {}, hub::Zive::HOSTU_ZA_MINUTU, "moc_casto"},
        {"another member, same address", "127.0.0.1", tb_, hub::Chat::ZPRAV_ZA_10S, "mistnost_pomalu"},
        {"another visitor", "127.0.0.2", {}, hub::Zive::HOSTU_ZA_MINUTU, "moc_casto"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (int i = 0; i < p.limit; ++i)
            ASSERT_TRUE(namesti(p.odkud, p.t, QStringLiteral("zprava %1").arg(i)).ok()) << i;
        const Odp navic = namesti(p.odkud, p.t, QStringLiteral("navic"));
        EXPECT_FALSE(navic.ok());
        EXPECT_EQ(navic.kod(), p.kod);
    }
    // Writing in the room itself counts against the same limit as the Square.
    const qint64 m = hub_->sklad().hodnota("SELECT id FROM mistnosti WHERE kategorie = 'namesti'").toLongLong();
    EXPECT_EQ(post(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(m), ta_, {{"text", "ještě"}}).kod(), "mistnost_pomalu");
}

TEST_F(ZabezpeceniTest, ReactionsAreKnownEmojiAndFewPerMember)
{
    const qint64 m = hub_->sklad().hodnota("SELECT id FROM mistnosti WHERE kategorie = 'namesti'").toLongLong();
    const qint64 id =
        post(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(m), tb_, {{"text", "gg"}}).json.value("id").toInteger();
    ASSERT_GT(id, 0);
    const auto reaguj = [&](const QString &t, const QString &emoji) {
        return post(QStringLiteral("/hub/mistnosti/%1/zpravy/%2").arg(m).arg(id), t,
                    {{"akce", "reakce"}, {"emoji", emoji}});
    };
    struct Pripad
    {
        QString emoji;
        const char *kod; // "" = taken (and taken back at once)
    };
    const QList<Pripad> pripady = {
        {QStringLiteral("🔥"), ""},
        {QStringLiteral("👍🏽"), ""},
        {QStringLiteral("👨‍👩‍👧"), ""},
        {QStringLiteral("🇨🇿"), ""},
        {QStringLiteral("1️⃣"), ""},
        {QStringLiteral("❤️"), ""},
        {QStringLiteral(":kv_gg:"), ""},
        {QStringLiteral(":nyra:"), ""},
        {QStringLiteral("abc"), "reakce_emoji"},
        {QStringLiteral(":kv_nic:"), "reakce_emoji"},
        {QStringLiteral("🔥x"), "reakce_emoji"},
        {QStringLiteral("1"), "reakce_emoji"},
        {QStringLiteral("<b>"), "reakce_emoji"},
        {QString(), "akce_neznama"},
        {QString(33, QChar(0x2764)), "akce_neznama"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.emoji.toStdString());
        const Odp o = reaguj(ta_, p.emoji);
        EXPECT_EQ(o.kod(), p.kod);
        if (o.ok())
            EXPECT_TRUE(reaguj(ta_, p.emoji).ok());
    }
    // At most REAKCI_MAX distinct ones of one member on one message; taking one back makes room.
    const QStringList emoji = {"😀", "😁", "😂", "🤣", "😃", "😄", "😅", "😆", "😉", "😊", "😋"};
    for (int i = 0; i < hub::Chat::REAKCI_MAX; ++i)
        ASSERT_TRUE(reaguj(ta_, emoji[i]).ok()) << i;
    EXPECT_EQ(reaguj(ta_, emoji[hub::Chat::REAKCI_MAX]).kod(), "reakce_emoji");
    EXPECT_TRUE(reaguj(tb_, emoji[hub::Chat::REAKCI_MAX]).ok()); // another member has his own count
    ASSERT_TRUE(reaguj(ta_, emoji[0]).ok());
    EXPECT_TRUE(reaguj(ta_, emoji[hub::Chat::REAKCI_MAX]).ok());
    EXPECT_EQ(hub_->sklad().hodnota("SELECT COUNT(*) FROM reakce WHERE zprava = ? AND cislo = ?", {id, a_}).toInt(),
              hub::Chat::REAKCI_MAX);
}

TEST_F(ZabezpeceniTest, ClipVoteOnlyOnTheServedPairNeverOwnClip)
{
    const QString tc = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
    const auto klip = [&](const QString &t, const char *odkaz) {
        return post(QStringLiteral("/hub/klip"), t, {{"odkaz", odkaz}}).json.value("id").toInteger();
    };
    const qint64 a = klip(ta_, "https://youtu.be/a"), b = klip(tb_, "https://youtu.be/b"),
                 c = klip(tc, "https://youtu.be/c");
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);
    // Alena is shown only the pair without her clip, however often she asks.
    for (int i = 0; i < 5; ++i) {
        const Odp d = k_->get(s(QStringLiteral("/hub/duel"), ta_));
        ASSERT_TRUE(d.json.value("pripraveno").toBool());
        EXPECT_EQ((QSet<qint64>{d.json.value("a").toObject().value("id").toInteger(),
                                d.json.value("b").toObject().value("id").toInteger()}),
                  (QSet<qint64>{b, c}));
    }
    const auto hlasuj = [&](const QString &t, qint64 x, qint64 y, qint64 vitez) {
        return post(QStringLiteral("/hub/hlas"), t, {{"a", x}, {"b", y}, {"vitez", vitez}});
    };
    struct Pripad
    {
        const char *nazev;
        QString t;
        qint64 x, y, vitez;
        const char *kod;
    };
    const QList<Pripad> pripady = {
        {"own clip", ta_, a, b, a, "hodnoceni_sam_sebe"},
        {"own clip losing", ta_, b, a, b, "hodnoceni_sam_sebe"},
        {"never shown to him", tb_, a, c, a, "akce_neznama"},
        {"never shown to him either", tc, a, b, a, "akce_neznama"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(hlasuj(p.t, p.x, p.y, p.vitez).kod(), p.kod);
    }
    EXPECT_EQ(hub_->sklad().hodnota("SELECT COUNT(*) FROM klipy_hlasy").toInt(), 0);
    // The served pair counts once, either way round.
    ASSERT_TRUE(hlasuj(ta_, c, b, b).ok());
    EXPECT_FALSE(hlasuj(ta_, b, c, c).ok());
    EXPECT_EQ(hub_->sklad().hodnota("SELECT COUNT(*) FROM klipy_hlasy").toInt(), 1);
    // Bedrich was shown nothing yet: a visitor's duel (no token) gives him no vote either.
    k_->get(s(QStringLiteral("/hub/duel")));
    EXPECT_EQ(hlasuj(tb_, a, c, a).kod(), "akce_neznama");
}

} // namespace
