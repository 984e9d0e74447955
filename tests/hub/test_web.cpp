/*
 * Exercises the hub over HTTP: e-mail sign-in, the member profile, the site cookie, served
 * pictures and the demo data, plus one direct test of the picture cache. Sign-in runs in a fixed
 * order: start has a code mailed, posledniKod supplies the latest one, over trades it for a token,
 * and profil spends that token. Tests send requests through k_ and judge the JSON fields, the
 * refusal code and the headers; they reach into hub_ to move its clock or read its database. The
 * derived fixtures change the hub's options through uprav.
 */
#include "pomocnik.h"
#include "email.h"
#include "obrazky.h"
#include "sklad.h"
#include "ucty.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {

// The helpers return the answer unchecked, so the same call serves tests that expect success and
// tests that expect a refusal.
class WebTest : public HubTest
{
protected:
    // The address goes out exactly as given, so tests can pass mixed case or malformed ones. The
    // language is fixed to en; a test that varies it has to build its own body.
    Odp start(const QString &email, const QString &nick = QStringLiteral("Ann"))
    {
        return k_->post(QStringLiteral("/member/email_start.php"),
                        {{QStringLiteral("email"), email},
                         {QStringLiteral("nick"), nick},
                         {QStringLiteral("lang"), QStringLiteral("en")}});
    }
    Odp over(const QString &email, const QString &kod)
    {
        return k_->post(QStringLiteral("/member/email_verify.php"),
                        {{QStringLiteral("email"), email}, {QStringLiteral("kod"), kod}});
    }
    Odp profil(const QString &token)
    {
        return k_->get(QStringLiteral("/api/me_app.php?t=%1&lang=en&jazyk=en").arg(token));
    }
};

// The tests on this fixture count on what the demo seed creates, such as members KV-1001 and
// KV-1002 and three news items.
class DemoWebTest : public WebTest
{
    void uprav(hub::Volby &v) override { v.seed = QStringLiteral("demo"); }
};

TEST_F(WebTest, EmailSignInCreatesMemberAndProfile)
{
    // The request uses capitals while the code is looked up and confirmed in lower case, so the
    // test passes only if the hub treats both spellings as one address.
    ASSERT_TRUE(start(QStringLiteral("Ann@Example.org")).ok());
    const QString kod = posledniKod(QStringLiteral("ann@example.org"));
    ASSERT_EQ(kod.size(), 6);
    // A code 123456 is sent as "123 456": a space between the two halves must not make it wrong.
    // The size check above guarantees that the halves are three digits each.
    const Odp o = over(QStringLiteral("ann@example.org"), kod.left(3) + QStringLiteral(" ") + kod.mid(3));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QString token = o.json.value(QStringLiteral("token")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(token).hasMatch());

    const Odp p = profil(token);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.json.value(QStringLiteral("jmeno")).toString(), QStringLiteral("Ann"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^KV-\\d+$"))
                    .match(p.json.value(QStringLiteral("cislo")).toString())
                    .hasMatch());
    // isDouble is true for a JSON number only. Reading with toInt would give 0 for a missing field
    // and hide its absence.
    EXPECT_TRUE(p.json.value(QStringLiteral("sakura")).isDouble());
    EXPECT_TRUE(p.json.value(QStringLiteral("od")).toString().contains(QLatin1Char('T')));
    // Comparing with QJsonValue(false) also fails when the field is missing, which toBool would
    // report as false.
    EXPECT_EQ(p.json.value(QStringLiteral("uvitani_videl")), QJsonValue(false));

    // the same e-mail signs in to the same member
    const QString druhy = prihlas(QStringLiteral("ann@example.org"));
    // A second sign-in hands out a new token, so the member is compared by number and not by
    // token.
    EXPECT_NE(druhy, token);
    EXPECT_EQ(cisloTokenu(druhy), p.json.value(QStringLiteral("cislo")).toString());
}

TEST_F(WebTest, TokensAreStoredOnlyAsHashes)
{
    const QString token = prihlas(QStringLiteral("h@example.org"));
    QSqlQuery q = hub_->sklad().dotaz(QStringLiteral("SELECT hash FROM relace"));
    int radku = 0;
    bool nasel = false;
    while (q.next()) {
        ++radku;
        EXPECT_NE(q.value(0).toString(), token);
        // Being different from the token would hold for any garbage; this also requires that a
        // stored value is the token's hash.
        nasel |= q.value(0).toString() == hub::Ucty::hash(token);
    }
    // One sign-in leaves one row. The count also catches an empty result, for which the loop above
    // would check nothing.
    EXPECT_EQ(radku, 1);
    EXPECT_TRUE(nasel);
}

TEST_F(WebTest, CodeWorksOnlyOnce)
{
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    const QString kod = posledniKod(QStringLiteral("x@example.org"));
    ASSERT_TRUE(over(QStringLiteral("x@example.org"), kod).ok());
    // The code is right and the clock was not moved, so the earlier use is the reason left for
    // refusing it.
    const Odp znovu = over(QStringLiteral("x@example.org"), kod);
    EXPECT_FALSE(znovu.ok());
    EXPECT_EQ(znovu.kod(), QStringLiteral("kod_pouzity"));
}

TEST_F(WebTest, CodeExpiresAfterFifteenMinutes)
{
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    const QString kod = posledniKod(QStringLiteral("x@example.org"));
    // After 14 minutes the code is still valid, so a wrong guess must be called wrong and not
    // expired.
    hub_->hodiny().posun(14 * 60 * 1000);
    // Picks a guess that surely differs from the real code: 000000, or 111111 if the real one
    // happens to be 000000.
    const Odp spatne = over(QStringLiteral("x@example.org"),
                            QStringLiteral("000000") == kod ? QStringLiteral("111111") : QStringLiteral("000000"));
    EXPECT_EQ(spatne.kod(), QStringLiteral("kod_spatny"));
    // 14 + 2 = 16 minutes, past the limit of 15. The right code is sent next, so its age has to be
    // what refuses it.
    hub_->hodiny().posun(2 * 60 * 1000);
    const Odp o = over(QStringLiteral("x@example.org"), kod);
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.kod(), QStringLiteral("kod_vyprsel"));
}

TEST_F(WebTest, WrongTriesLockTheCode)
{
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    const QString kod = posledniKod(QStringLiteral("x@example.org"));
    const QString spatny = kod == QStringLiteral("123456") ? QStringLiteral("654321") : QStringLiteral("123456");
    // The last permitted wrong try still answers kod_spatny. The lock shows on the try after it,
    // which is why the right code is sent there.
    for (int i = 0; i < hub::EmailPrihlaseni::POKUSU; ++i)
        EXPECT_EQ(over(QStringLiteral("x@example.org"), spatny).kod(), QStringLiteral("kod_spatny"));
    EXPECT_EQ(over(QStringLiteral("x@example.org"), kod).kod(), QStringLiteral("kod_zamceno"));
    // a new code starts over
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    EXPECT_TRUE(over(QStringLiteral("x@example.org"), posledniKod(QStringLiteral("x@example.org"))).ok());
}

TEST_F(WebTest, NewCodeReplacesTheEarlierOne)
{
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    const QString prvni = posledniKod(QStringLiteral("x@example.org"));
    tocSmycku(5);
    ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    const QString druhy = posledniKod(QStringLiteral("x@example.org"));
    // Two codes can be equal by chance. The first would then rightly be accepted, so the check is
    // skipped.
    if (prvni != druhy) {
        EXPECT_FALSE(over(QStringLiteral("x@example.org"), prvni).ok());
    }
    // This follows a refused try with the earlier code, so one such miss must not spoil the new
    // code.
    EXPECT_TRUE(over(QStringLiteral("x@example.org"), druhy).ok());
}

TEST_F(WebTest, StartRefusesBadInput)
{
    struct Pripad
    {
        QString email, nick, kod;
    };
    // The last case has a well-formed address, which leaves the nick of 21 characters as the only
    // thing to refuse.
    const Pripad pripady[] = {
        {QString(), QStringLiteral("a"), QStringLiteral("email_spatny")},
        {QStringLiteral("bez-zavinace"), QStringLiteral("a"), QStringLiteral("email_spatny")},
        {QStringLiteral("a@b"), QStringLiteral("a"), QStringLiteral("email_spatny")},
        {QStringLiteral("a@b.cz"), QString(21, QLatin1Char('n')), QStringLiteral("nick_delka")},
    };
    for (const Pripad &p : pripady) {
        const Odp o = start(p.email, p.nick);
        EXPECT_FALSE(o.ok()) << p.email.toStdString();
        EXPECT_EQ(o.kod(), p.kod) << p.email.toStdString();
        EXPECT_FALSE(o.json.value(QStringLiteral("chyba")).toString().isEmpty());
    }
    // Looked at once after all the cases: a refused request must not leave a mail behind.
    EXPECT_TRUE(QDir(posta_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WebTest, TooManyCodesPerHour)
{
    // Each request up to the limit must succeed, so the refusal below falls exactly on the first
    // one above it.
    for (int i = 0; i < hub::EmailPrihlaseni::KODU_ZA_HODINU; ++i)
        ASSERT_TRUE(start(QStringLiteral("x@example.org")).ok());
    EXPECT_EQ(start(QStringLiteral("x@example.org")).kod(), QStringLiteral("moc_casto"));
    // 61 minutes put the earlier requests outside the hour, wherever its exact boundary is
    // counted.
    hub_->hodiny().posun(61 * 60 * 1000);
    EXPECT_TRUE(start(QStringLiteral("x@example.org")).ok());
}

TEST_F(WebTest, ProfileAndWelcomeRefuseBadTokens)
{
    for (const QString &t : {QString(), QStringLiteral("abc"), QString(64, QLatin1Char('0'))}) {
        const Odp p = profil(t);
        EXPECT_EQ(p.status, 401);
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.kod(), QStringLiteral("prihlaseni_nepovedlo"));
        EXPECT_EQ(k_->postSyrove(QStringLiteral("/api/uvitani_videl.php?t=") + t, {}).status, 401);
    }
}

TEST_F(WebTest, WelcomeSeenIsRemembered)
{
    const QString t = prihlas(QStringLiteral("w@example.org"));
    const Odp o = k_->postSyrove(QStringLiteral("/api/uvitani_videl.php?t=") + t, {});
    EXPECT_EQ(o.status, 200);
    EXPECT_TRUE(o.ok());
    // The profile is fetched anew, so the flag must have been stored and not just echoed in the
    // answer above.
    EXPECT_EQ(profil(t).json.value(QStringLiteral("uvitani_videl")), QJsonValue(true));
}

TEST_F(WebTest, SingleSignOnSetsCookieAndStaysOnSite)
{
    EXPECT_EQ(k_->get(QStringLiteral("/api/sso.php")).status, 200);
    const QString t = prihlas(QStringLiteral("s@example.org"));
    // The target has its own ? and &. Unencoded, the & would end dal, and v_appce would become a
    // parameter of sso.php itself.
    const Odp o = k_->get(
        QStringLiteral("/api/sso.php?t=%1&dal=%2")
            .arg(t, QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("/league/?lang=cs&v_appce=1")))));
    EXPECT_EQ(o.status, 302);
    EXPECT_EQ(o.hlavicka("Location"), QByteArray("/league/?lang=cs&v_appce=1"));
    EXPECT_TRUE(o.hlavicka("Set-Cookie").startsWith("kv_web="));
    // The cookie must have a value of its own: whoever reads it must not find the member's token
    // there.
    EXPECT_FALSE(o.hlavicka("Set-Cookie").contains(t.toLatin1()));

    // A target on another site is replaced by the root of this one. The address is written already
    // encoded.
    const Odp venku =
        k_->get(QStringLiteral("/api/sso.php?t=%1&dal=%2").arg(t, QStringLiteral("https%3A%2F%2Fexample.com%2F")));
    EXPECT_EQ(venku.hlavicka("Location"), QByteArray("/"));
    // A bad token still redirects, but the visitor goes on signed out, without a cookie.
    const Odp bezTokenu = k_->get(QStringLiteral("/api/sso.php?t=nic&dal=%2Fparty%2F"));
    EXPECT_EQ(bezTokenu.status, 302);
    EXPECT_TRUE(bezTokenu.hlavicka("Set-Cookie").isEmpty());
}

TEST_F(WebTest, PicturesHaveTheirFormats)
{
    // zacatek is the signature the file must begin with, so a right Content-Type on wrong bytes
    // does not pass. In "\x89PNG" the escape ends at P, which is no hex digit.
    const struct
    {
        QString cesta;
        QByteArray zacatek;
        QByteArray typ;
    } pripady[] = {{QStringLiteral("/assets/img/app/uvitani_arena.webp"), "RIFF", "image/webp"},
                   {QStringLiteral("/assets/img/gates/play.jpg"), "\xFF\xD8", "image/jpeg"},
                   {QStringLiteral("/assets/img/skins/a.png"), "\x89PNG", "image/png"}};
    for (const auto &p : pripady) {
        const Odp o = k_->get(p.cesta);
        EXPECT_EQ(o.status, 200) << p.cesta.toStdString();
        EXPECT_TRUE(o.telo.startsWith(p.zacatek)) << p.cesta.toStdString();
        EXPECT_EQ(o.hlavicka("Content-Type"), p.typ);
    }
    EXPECT_EQ(k_->get(QStringLiteral("/assets/img/x.gif")).status, 404);
    // The extension is one that is served, so it is the name of 300 letters that leads to 404.
    EXPECT_EQ(k_->get(QStringLiteral("/assets/img/%1.png").arg(QString(300, QLatin1Char('n')))).status, 404);
}

TEST(PametObrazku, DrziNejvyseSvouMez)
{
    // The bound must be too small for all forty pictures, or obrazek-0 would still be held at the
    // end, yet large enough for the two most recently used.
    const qsizetype mez = 120 * 1024;
    hub::PametObrazku p(mez);
    const QByteArray prvni = p.obrazek(QStringLiteral("stala"), "png");
    ASSERT_FALSE(prvni.isEmpty());
    // Asking for stala after each new picture keeps it recently used, so room is made by dropping
    // older numbered ones. The size is checked in every round, not just at the end.
    for (int i = 0; i < 40; ++i) {
        ASSERT_FALSE(p.obrazek(QStringLiteral("obrazek-%1").arg(i), "png").isEmpty());
        EXPECT_EQ(p.obrazek(QStringLiteral("stala"), "png"), prvni); // used again and again: kept
        EXPECT_LE(p.bajtu(), mez);
    }
    EXPECT_TRUE(p.drzi(QStringLiteral("stala"), "png"));
    EXPECT_TRUE(p.drzi(QStringLiteral("obrazek-39"), "png"));
    EXPECT_FALSE(p.drzi(QStringLiteral("obrazek-0"), "png")); // the least recently used went first
    // An unknown type gives an empty result, and that result must not take a place in the cache.
    EXPECT_TRUE(p.obrazek(QStringLiteral("x"), "gif").isEmpty());
    EXPECT_FALSE(p.drzi(QStringLiteral("x"), "gif"));
}

// The mask drops the file type bits, so the result compares directly with an octal literal such as
// 0600. A failed stat gives -1, which equals no mode, so a missing file fails the comparison.
int pravo(const QString &cesta)
{ // the file's mode bits
    struct stat st
    { };
    return ::stat(QFile::encodeName(cesta).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// The mail folder does not exist yet: the hub makes it.
class PostaTest : public WebTest
{
protected:
    // Two levels below posta_, so the hub has to make the parent folder as well.
    QString slozka() const { return posta_.filePath(QStringLiteral("schranka/nova")); }
    void uprav(hub::Volby &v) override { v.mailDir = slozka(); }
};

TEST_F(PostaTest, SoukromaPostaAOverenyJazyk)
{
    struct Pripad
    {
        const char *nazev;
        QJsonValue lang;
        QString hlavicka; // the mail's Content-Language; empty = refused, no mail
    };
    // A missing or empty language falls back to en; unknown, upper-case and non-string values are
    // refused. A line break copied into the mail would start a header line of its own, hence the
    // cases with \r\n and \n.
    const QList<Pripad> pripady = {
        {"cs", "cs", "cs"},
        {"uk", "uk", "uk"},
        {"bez jazyka", QJsonValue(), "en"},
        {"prazdny", "", "en"},
        {"neznamy", "xx", {}},
        {"velkymi", "EN", {}},
        {"s hlavickou navic", "en\r\nBcc: evil@example.org", {}},
        {"jen konec radku", "en\n", {}},
        {"cislem", 5, {}},
    };
    int i = 0;
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Each case has its own address, because the mails are found by the address in their file
        // name.
        const QString email = QStringLiteral("p%1@example.org").arg(i++);
        QJsonObject telo{{"email", email}};
        // A null stands for leaving the key out altogether, not for sending a JSON null.
        if (!c.lang.isNull())
            telo.insert(QStringLiteral("lang"), c.lang);
        const Odp o = k_->post(QStringLiteral("/member/email_start.php"), telo);
        EXPECT_EQ(o.ok(), !c.hlavicka.isEmpty()) << o.telo.constData();
        const QStringList soubory = QDir(slozka()).entryList({QStringLiteral("*%1*").arg(email)}, QDir::Files);
        if (c.hlavicka.isEmpty()) {
            EXPECT_TRUE(soubory.isEmpty());
            continue;
        }
        ASSERT_EQ(soubory.size(), 1);
        QFile f(QDir(slozka()).filePath(soubory.first()));
        EXPECT_EQ(pravo(f.fileName()), 0600);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // The leading line end ties the text to the start of a line, and the two at the end mean
        // that this header is the last one before the body.
        EXPECT_TRUE(text.contains(QStringLiteral("\nContent-Language: %1\n\n").arg(c.hlavicka))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Bcc")));
    }
    EXPECT_EQ(pravo(slozka()), 0700);
}

TEST_F(WebTest, GuideAnswers)
{
    const Odp o = k_->get(QStringLiteral("/nyra?q=") + QUrl::toPercentEncoding(QStringLiteral("jak funguje fronta?")) +
                          QStringLiteral("&lang=cs"));
    ASSERT_TRUE(o.ok());
    EXPECT_TRUE(o.json.value(QStringLiteral("a")).toString().contains(QStringLiteral("queue")));
}

TEST_F(DemoWebTest, AppStartPageSignsInDemoMember)
{
    const Odp seznam = k_->get(QStringLiteral("/member/appstart.php?cil=win"));
    EXPECT_EQ(seznam.status, 200);
    EXPECT_TRUE(seznam.hlavicka("Content-Type").startsWith("text/html"));
    ASSERT_TRUE(seznam.telo.contains("kdo=KV-1001"));
    const Odp stranka = k_->get(QStringLiteral("/member/appstart.php?cil=win&kdo=KV-1001"));
    // The question mark is escaped because it is an operator in a pattern. The group captures just
    // the token from the link.
    const auto m =
        QRegularExpression(QStringLiteral("kv://prihlaseno\\?t=([0-9a-f]{64})")).match(QString::fromUtf8(stranka.telo));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(cisloTokenu(m.captured(1)), QStringLiteral("KV-1001"));

    // This member exists but came through e-mail, not from the seed, so the page must not sign
    // anybody in as them.
    const QString t = prihlas(QStringLiteral("nedemo@example.org"));
    EXPECT_EQ(k_->get(QStringLiteral("/member/appstart.php?cil=win&kdo=") + cisloTokenu(t)).status, 404);
}

TEST_F(DemoWebTest, NewsLeaderboardAndNames)
{
    const Odp n = k_->get(QStringLiteral("/api/news.json"));
    const QJsonArray items = n.json.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 3);
    for (const QJsonValue &v : items) {
        EXPECT_FALSE(v.toObject().value(QStringLiteral("id")).toString().isEmpty());
        EXPECT_FALSE(
            v.toObject().value(QStringLiteral("titulek")).toObject().value(QStringLiteral("en")).toString().isEmpty());
    }
    // The dates are compared as text, which follows time only when they are written year first.
    // The newest item has to come first.
    EXPECT_GT(items[0].toObject().value(QStringLiteral("datum")).toString(),
              items[2].toObject().value(QStringLiteral("datum")).toString());

    const QJsonArray lb =
        k_->get(QStringLiteral("/api/leaderboard.php")).json.value(QStringLiteral("sakura")).toArray();
    ASSERT_GE(lb.size(), 3);
    // Starts at 1 to compare each row with the one before it: index 1 must have rank 2. Equal
    // scores are allowed.
    for (int i = 1; i < lb.size(); ++i) {
        EXPECT_EQ(lb[i].toObject().value(QStringLiteral("rank")).toInt(), i + 1);
        EXPECT_GE(lb[i - 1].toObject().value(QStringLiteral("sakura")).toInt(),
                  lb[i].toObject().value(QStringLiteral("sakura")).toInt());
    }

    const Odp j = k_->get(s(QStringLiteral("/hub/jmena?cisla=KV-1001,KV-9999,KV-1002")));
    ASSERT_TRUE(j.ok());
    const QJsonObject jmena = j.json.value(QStringLiteral("jmena")).toObject();
    // Three numbers are asked for and two come back: the unknown KV-9999 is left out, not returned
    // with an empty name.
    EXPECT_EQ(jmena.size(), 2);
    EXPECT_EQ(jmena.value(QStringLiteral("KV-1001")).toString(), QStringLiteral("Hana"));
}

TEST_F(WebTest, RankNamesInAllLanguages)
{
    const Odp o = k_->get(s(QStringLiteral("/hub/ranky")));
    ASSERT_TRUE(o.ok());
    const QJsonObject ranky = o.json.value(QStringLiteral("ranky")).toObject();
    // Without this check an empty object would pass, as the loop below would have nothing to look
    // at.
    ASSERT_FALSE(ranky.isEmpty());
    for (const QString &rank : ranky.keys())
        for (const char *jazyk : {"cs", "pl", "de", "es", "fr", "uk", "en"})
            EXPECT_FALSE(ranky.value(rank).toObject().value(QLatin1String(jazyk)).toString().isEmpty())
                << rank.toStdString();
    // Iterating over a QJsonObject yields its values, so cil is the rank an alias leads to, and it
    // must be one of those above.
    for (const QJsonValue &cil : o.json.value(QStringLiteral("alias")).toObject())
        EXPECT_TRUE(ranky.contains(cil.toString()));
}

} // namespace
