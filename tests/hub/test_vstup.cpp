/*
 * Sends the local hub requests it has to turn down and checks how it does so: unknown paths, wrong
 * methods, unreadable bodies, and missing or wrong tokens. Most go through the client k_; the
 * error page test writes its own request lines and headers through Syrove. Path, method and body
 * faults come back as 404, 405 or 400, while the token refusal is checked as status 200 with ok()
 * false, so the status alone does not tell a caller whether he was let in.
 */
#include "pomocnik.h"

namespace {

class VstupTest : public HubTest
{ };

TEST_F(VstupTest, UnknownPathsGetJsonRefusal)
{
    // ("/" is the site's home page, served by the site pages.)
    for (const QString &cesta : {QStringLiteral("/hub/neexistuje?jazyk=cs"), QStringLiteral("/neni/stranka.html"),
                                 QStringLiteral("/api/nic.php"), QStringLiteral("/hub/lobby/abc?jazyk=cs")}) {
        const Odp o = k_->get(cesta);
        EXPECT_EQ(o.status, 404) << cesta.toStdString();
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.kod(), QStringLiteral("akce_neznama"));
        EXPECT_TRUE(o.hlavicka("Content-Type").startsWith("application/json"));
    }
}

TEST_F(VstupTest, WebWindowGetsReadableErrorPageForMissingSitePages)
{
    struct Pripad
    {
        QByteArray radek;
        int status;
        bool html; // the page, else the JSON refusal
    };
    // The 405 row shows that a known address asked with the wrong method gets the readable page
    // too, not just a missing one.
    const QList<Pripad> pripady{
        {"GET /neni/stranka.html HTTP/1.1", 404, true},
        {"GET /member/appstart.php?cil=win&kdo=KV-999999 HTTP/1.1", 404, true},
        {"GET /member/email_start.php HTTP/1.1", 405, true},
        // the API keeps answering in JSON whatever the client accepts
        {"GET /hub/neexistuje?jazyk=cs HTTP/1.1", 404, false},
        {"GET /api/nic.php HTTP/1.1", 404, false},
    };
    for (const Pripad &p : pripady) {
        Syrove s(hub_->port());
        s.posli(hlava(p.radek, hub_->port(), "Accept: text/html,application/xhtml+xml,*/*;q=0.8\r\n"));
        const Odp o = s.odpoved();
        EXPECT_EQ(o.status, p.status) << p.radek.toStdString();
        // Comparing with p.html checks both directions in one line: a page where JSON is due fails
        // as well as JSON where the page is due.
        EXPECT_EQ(o.hlavicka("Content-Type").startsWith("text/html"), p.html) << p.radek.toStdString();
        if (!p.html) {
            EXPECT_EQ(o.kod(), QStringLiteral("akce_neznama")) << p.radek.toStdString();
            continue;
        }
        // Light text on the dark page, the status, a sentence and the way home.
        EXPECT_TRUE(o.telo.contains("color:#F2EEE6")) << p.radek.toStdString();
        EXPECT_TRUE(o.telo.contains(QByteArray::number(p.status))) << p.radek.toStdString();
        EXPECT_TRUE(o.telo.contains("<p id=\"chyba\">")) << p.radek.toStdString();
        EXPECT_TRUE(o.telo.contains("href=\"/\"")) << p.radek.toStdString();
    }
}

TEST_F(VstupTest, WrongMethodGetsJsonRefusal)
{
    const Odp o = k_->post(QStringLiteral("/hub/ranky?jazyk=cs"), {});
    EXPECT_EQ(o.status, 405);
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(k_->get(QStringLiteral("/member/email_start.php")).status, 405);
}

TEST_F(VstupTest, BodyThatIsNotAJsonObjectIsRefused)
{
    // A cut-off object, an array, a bare string and bytes that are not UTF-8. The middle two are
    // valid JSON, so parsing alone is not enough to be let in.
    for (const QByteArray &telo :
         {QByteArray("{\"email\":"), QByteArray("[1,2]"), QByteArray("\"text\""), QByteArray("\xff\xfe")}) {
        const Odp o = k_->postSyrove(QStringLiteral("/member/email_start.php"), telo);
        EXPECT_EQ(o.status, 400) << telo.toStdString();
        EXPECT_FALSE(o.ok());
        EXPECT_FALSE(o.kod().isEmpty());
    }
}

TEST_F(VstupTest, MissingOrWrongTokenIsRefusedWithKey)
{
    const QString platny = prihlas(QStringLiteral("v@example.org"));
    struct Pripad
    {
        QString token, kod;
    };
    // The last token is the real one with its first character swapped: a leading "a" becomes "b",
    // anything else becomes "a", so it differs from the real one whatever that starts with.
    const Pripad pripady[] = {
        {QString(), QStringLiteral("pro_obcany_titulek")},
        {QStringLiteral("xyz"), QStringLiteral("prihlaseni_nepovedlo")},
        {QString(platny).replace(0, 1, platny[0] == QLatin1Char('a') ? QStringLiteral("b") : QStringLiteral("a")),
         QStringLiteral("prihlaseni_nepovedlo")}};
    for (const Pripad &p : pripady) {
        const Odp o = k_->get(QStringLiteral("/hub/udalosti?jazyk=cs&od=0&t=") + p.token);
        EXPECT_EQ(o.status, 200);
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.kod(), p.kod) << p.token.toStdString();
        EXPECT_FALSE(o.json.value(QStringLiteral("chyba")).toString().isEmpty());
    }
    // The same address with the untouched token passes, so the refusals above come from the token
    // and not from the query.
    EXPECT_TRUE(k_->get(QStringLiteral("/hub/udalosti?jazyk=cs&od=0&t=") + platny).ok());
}

TEST_F(VstupTest, EveryMemberEndpointWantsAToken)
{
    // No lobby is created here, yet the token keys are expected for lobby 1: the session has to be
    // judged before the lobby is looked up.
    const QStringList gety = {QStringLiteral("/hub/udalosti?od=0"), QStringLiteral("/hub/lobby/1")};
    const QStringList posty = {QStringLiteral("/hub/fronta"), QStringLiteral("/hub/fronta-pryc"),
                               QStringLiteral("/hub/lobby/1/pripraven"), QStringLiteral("/hub/lobby/1/hlas"),
                               QStringLiteral("/hub/hrac/KV-1001/hodnoceni")};
    for (const QString &c : gety)
        for (const QString &t : {QString(), QStringLiteral("0123")}) {
            const Odp o = k_->get(s(c, t));
            EXPECT_FALSE(o.ok()) << c.toStdString();
            EXPECT_EQ(o.kod(),
                      t.isEmpty() ? QStringLiteral("pro_obcany_titulek") : QStringLiteral("prihlaseni_nepovedlo"))
                << c.toStdString();
        }
    for (const QString &c : posty)
        for (const QString &t : {QString(), QStringLiteral("0123")}) {
            // A POST carries the token in its body as "t", and the first round sends it empty
            // instead of leaving it out.
            const Odp o = k_->post(s(c), {{QStringLiteral("t"), t}});
            EXPECT_FALSE(o.ok()) << c.toStdString();
            EXPECT_EQ(o.kod(),
                      t.isEmpty() ? QStringLiteral("pro_obcany_titulek") : QStringLiteral("prihlaseni_nepovedlo"))
                << c.toStdString();
        }
}

TEST_F(VstupTest, MalformedBodiesOnHubActions)
{
    for (const QString &c : {QStringLiteral("/hub/fronta"), QStringLiteral("/hub/lobby/1/hlas")}) {
        // The body breaks off before the token's value, so the answer is a plain 400 and not one
        // of the token keys.
        const Odp o = k_->postSyrove(s(c), "{\"t\": ");
        EXPECT_EQ(o.status, 400) << c.toStdString();
        EXPECT_FALSE(o.ok());
    }
}

} // namespace
