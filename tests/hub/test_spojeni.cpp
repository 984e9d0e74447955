// The hub's connections under hostile or broken clients: bodies over the limit are refused before they are read,
// connections that stay silent or half-sent are closed after the idle time, the connection cap turns the surplus
// away, and requests must name the hub's own host and send JSON when they POST. Raw sockets, exact bytes.
#include "pomocnik.h"

namespace {

const QByteArray JSON = "Content-Type: application/json\r\n";

class SpojeniTest : public HubTest
{
protected:
    quint16 port() const { return hub_->port(); }
    QByteArray post(const QByteArray &cesta, const QByteArray &hlavicky)
    {
        return hlava("POST " + cesta + " HTTP/1.1", port(), JSON + hlavicky);
    }
};

QByteArray kusy(int kolik, int velikost)
{ // a chunked body of `kolik` chunks
    QByteArray b;
    for (int i = 0; i < kolik; ++i)
        b += QByteArray::number(velikost, 16) + "\r\n" + QByteArray(velikost, 'x') + "\r\n";
    return b;
}

TEST_F(SpojeniTest, TeloPresMezJeOdmitnuto)
{
    const QByteArray platne = R"({"email":"c@example.org","lang":"en"})";
    struct Pripad
    {
        const char *nazev;
        QByteArray hlavicky, telo;
        QList<int> statusy; // the answers in order
        bool zavreno;
    };
    const QList<Pripad> pripady = {
        // Only the headers go out: the refusal comes without a byte of the announced 300 MB.
        {"Content-Length pres mez", "Content-Length: 314572800\r\n", {}, {413}, true},
        {"Content-Length pres mez s Expect", "Content-Length: 314572800\r\nExpect: 100-continue\r\n", {}, {413}, true},
        {"kusy pres mez", "Transfer-Encoding: chunked\r\n", kusy(5, 16 * 1024) + "0\r\n\r\n", {413}, true},
        // A body longer than it says: the rest is read as the next request, which is garbage.
        {"delka lze", "Content-Length: 2\r\n", "{}garbage\r\n\r\n", {200, 400}, true},
        {"obe delky", "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n", {400}, true},
        {"nezname kodovani", "Transfer-Encoding: gzip\r\n", {}, {501}, true},
        {"dlouhe hlavicky", "X-Vata: " + QByteArray(20 * 1024, 'a') + "\r\nContent-Length: 2\r\n", "{}", {431}, true},
        {"kusy v mezi",
         "Transfer-Encoding: chunked\r\n",
         "5\r\n" + platne.left(5) + "\r\n" + QByteArray::number(platne.size() - 5, 16) + ";ext=1\r\n" + platne.mid(5) +
             "\r\n0\r\nX-Konec: 1\r\n\r\n",
         {200},
         false},
        {"delka v mezi", "Content-Length: " + QByteArray::number(platne.size()) + "\r\n", platne, {200}, false},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Syrove s(port());
        s.posli(post("/member/email_start.php", c.hlavicky) + c.telo);
        for (int status : c.statusy) {
            const Odp o = s.odpoved();
            EXPECT_EQ(o.status, status);
            EXPECT_TRUE(o.hlavicka("Content-Type").startsWith("application/json"));
        }
        if (c.zavreno) {
            EXPECT_TRUE(s.pockejNaZavreni());
        } else
            EXPECT_FALSE(s.zavreno());
    }
}

TEST_F(SpojeniTest, CekaniNaPokracovani)
{
    // A client that asks first gets "100 Continue", then sends the body and gets its answer on the same connection.
    const QByteArray telo = R"({"email":"d@example.org"})";
    Syrove s(port());
    s.posli(post("/member/email_start.php",
                 "Content-Length: " + QByteArray::number(telo.size()) + "\r\nExpect: 100-continue\r\n"));
    EXPECT_EQ(s.odpoved().status, 100);
    s.posli(telo);
    const Odp o = s.odpoved();
    EXPECT_EQ(o.status, 200);
    EXPECT_TRUE(o.ok()) << o.telo.constData();
    s.posli(hlava("GET /api/online.php HTTP/1.1", port()));
    EXPECT_EQ(s.odpoved().status, 200);
}

class NecinnostTest : public SpojeniTest
{
    void uprav(hub::Volby &v) override { v.necinnostMs = 300; } // holds last a second (HubTest), longer than this
};

TEST_F(NecinnostTest, MlcenliveSpojeniSeZavrou)
{
    const QString token = prihlas(QStringLiteral("n@example.org"));
    struct Pripad
    {
        const char *nazev;
        QByteArray poslat;
        int status; // of the one answer, 0 = closed without one
    };
    const QList<Pripad> pripady = {
        {"nic", {}, 0},
        {"pul hlavicek", "GET /api/online.php HTTP/1.1\r\nHost: 127.0", 408},
        {"pul tela", post("/member/email_start.php", "Content-Length: 40\r\n") + "{\"email\":", 408},
        // A held long-poll is not idle: it gets its answer when the hold ends, well after the idle time.
        {"drzeny dotaz", hlava("GET /hub/udalosti?jazyk=cs&cekat=1&od=0&t=" + token.toLatin1() + " HTTP/1.1", port()),
         200},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Syrove s(port());
        s.posli(c.poslat);
        EXPECT_TRUE(s.pockejNaZavreni(10000));
        EXPECT_EQ(s.odpoved(0).status, c.status);
    }
    // After an answer the connection waits for the next request only as long as the idle time.
    Syrove s(port());
    s.posli(hlava("GET /api/online.php HTTP/1.1", port()));
    EXPECT_EQ(s.odpoved().status, 200);
    EXPECT_FALSE(s.zavreno());
    EXPECT_TRUE(s.pockejNaZavreni());
}

class StropTest : public SpojeniTest
{
    void uprav(hub::Volby &v) override { v.nejviceSpojeni = 3; }
};

TEST_F(StropTest, NadStropemOdmitnuto)
{
    const QByteArray dotaz = hlava("GET /api/online.php HTTP/1.1", port());
    k_.reset(); // the test's HTTP client holds no connection of its own
    std::vector<std::unique_ptr<Syrove>> otevrena;
    for (int i = 0; i < 3; ++i) {
        otevrena.push_back(std::make_unique<Syrove>(port()));
        otevrena.back()->posli(dotaz);
        ASSERT_EQ(otevrena.back()->odpoved().status, 200) << i;
    }
    Syrove navic(port());
    EXPECT_EQ(navic.odpoved().status, 503);
    EXPECT_TRUE(navic.pockejNaZavreni());
    for (const auto &s : otevrena) { // the ones inside keep working
        s->posli(dotaz);
        EXPECT_EQ(s->odpoved().status, 200);
    }
    otevrena.pop_back(); // one leaves: there is room again once the hub has noticed
    EXPECT_TRUE(pockejNa([&] {
        Syrove s(port());
        s.posli(dotaz);
        return s.odpoved(1000).status == 200;
    }));
}

TEST_F(SpojeniTest, JenVlastniHostAJson)
{
    const QByteArray p = QByteArray::number(port());
    struct Pripad
    {
        const char *nazev;
        QByteArray pozadavek;
        int status;
    };
    const QByteArray telo = R"({"email":"h@example.org"})";
    const QByteArray delka = "Content-Length: " + QByteArray::number(telo.size()) + "\r\n";
    auto get = [](const QByteArray &host) { return "GET /api/online.php HTTP/1.1\r\n" + host + "\r\n"; };
    auto postTyp = [&](const QByteArray &typ) {
        return hlava("POST /member/email_start.php HTTP/1.1", port(), typ + delka) + telo;
    };
    const QList<Pripad> pripady = {
        {"127.0.0.1", get("Host: 127.0.0.1:" + p + "\r\n"), 200},
        {"localhost", get("Host: LocalHost:" + p + "\r\n"), 200},
        {"[::1]", get("Host: [::1]:" + p + "\r\n"), 200},
        {"cizi jmeno (DNS rebinding)", get("Host: evil.example:" + p + "\r\n"), 400},
        {"localhost jako predpona", get("Host: localhost.evil.example:" + p + "\r\n"), 400},
        {"jiny port", get("Host: 127.0.0.1:" + QByteArray::number(port() + 1) + "\r\n"), 400},
        {"bez portu", get("Host: 127.0.0.1\r\n"), 400},
        {"jina adresa", get("Host: 127.0.0.2:" + p + "\r\n"), 400},
        {"v6 bez zavorek", get("Host: ::1:" + p + "\r\n"), 400},
        {"bez Host", get({}), 400},
        {"JSON", postTyp("Content-Type: application/json\r\n"), 200},
        {"JSON se znakovou sadou", postTyp("Content-Type: Application/JSON; charset=utf-8\r\n"), 200},
        {"formular", postTyp("Content-Type: application/x-www-form-urlencoded\r\n"), 415},
        {"text", postTyp("Content-Type: text/plain\r\n"), 415},
        {"multipart", postTyp("Content-Type: multipart/form-data; boundary=x\r\n"), 415},
        {"podobny typ", postTyp("Content-Type: application/jsonx\r\n"), 415},
        {"bez typu", postTyp({}), 415},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Syrove s(port());
        s.posli(c.pozadavek);
        const Odp o = s.odpoved();
        EXPECT_EQ(o.status, c.status) << o.telo.constData();
        EXPECT_EQ(o.json.contains(QStringLiteral("kod")), c.status != 200 || !o.ok());
    }
    // The app's own empty POSTs carry the JSON type too and keep working.
    const QString token = prihlas(QStringLiteral("u@example.org"));
    EXPECT_TRUE(k_->postSyrove(QStringLiteral("/api/uvitani_videl.php?t=") + token, {}).ok());
}

class JinaAdresaTest : public SpojeniTest
{
    void uprav(hub::Volby &v) override { v.listen = QStringLiteral("127.0.0.2"); }
};

TEST_F(JinaAdresaTest, HostPodleAdresyNaslouchani)
{
    const QByteArray p = QByteArray::number(port());
    QTcpSocket s;
    QByteArray prijato;
    QObject::connect(&s, &QTcpSocket::readyRead, [&] { prijato += s.readAll(); });
    s.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), port());
    ASSERT_TRUE(pockejNa([&] { return s.state() == QAbstractSocket::ConnectedState; }));
    for (const auto &[host, status] : {std::pair<QByteArray, QByteArray>{"127.0.0.2:" + p, " 200 "},
                                       {"127.0.0.1:" + p, " 200 "},
                                       {"127.0.0.3:" + p, " 400 "}}) {
        prijato.clear();
        s.write("GET /api/online.php HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
        ASSERT_TRUE(pockejNa([&] { return prijato.contains("\r\n\r\n"); })) << host.constData();
        EXPECT_TRUE(prijato.startsWith("HTTP/1.1" + status))
            << host.constData() << ": " << prijato.left(40).constData();
        pockejNa([&] { return prijato.endsWith("}"); }, 1000);
    }
}

} // namespace
