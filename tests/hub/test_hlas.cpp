// Voice on the local hub: who may ask for a voice token, the rooms and tokens it makes on Janus through the
// admin API (a fake Janus here), who is in a call, and subtitles with their history.
#include "hlas.h"
#include "hlas_janus.h"
#include "mistnosti.h"
#include "pomocnik.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>
#include <optional>

namespace {

// Janus's admin API as far as the hub uses it: every request is written down and answered by the test's rule.
struct FalesnyJanus
{
    QHttpServer server;
    quint16 port = 0;
    // Kept in order of arrival, because the access lists are worked out by replaying it.
    QList<QJsonObject> pozadavky;
    // The default rule lets everything succeed: token requests get a plain success, a question
    // about participants gets an empty list, and other plugin requests get "created". Tests put
    // their own rule here to make Janus refuse or report people.
    std::function<QJsonObject(const QJsonObject &)> odpoved = [](const QJsonObject &z) {
        const QJsonObject r = z.value(QStringLiteral("request")).toObject();
        if (z.value(QStringLiteral("janus")) != QStringLiteral("message_plugin"))
            return QJsonObject{{"janus", "success"}, {"data", QJsonObject{}}};
        if (r.value(QStringLiteral("request")) == QStringLiteral("listparticipants"))
            return QJsonObject{{"janus", "success"}, {"response", QJsonObject{{"participants", QJsonArray{}}}}};
        return QJsonObject{{"janus", "success"}, {"response", QJsonObject{{"audiobridge", "created"}}}};
    };

    FalesnyJanus()
    {
        // A request is written down before it is answered, so refused ones are in the log too. The
        // rule is looked up on each request, so a test can change it while the server runs.
        server.route(QStringLiteral("/admin"), QHttpServerRequest::Method::Post, [this](const QHttpServerRequest &r) {
            const QJsonObject z = QJsonDocument::fromJson(r.body()).object();
            pozadavky.append(z);
            return QHttpServerResponse(odpoved(z));
        });
        // Port 0 lets the system choose a free one; the hub's settings are built from the number
        // returned.
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    // Who may join a room of a plugin after everything asked so far (replayed like Janus keeps it);
    // empty optional when the room lets in anybody with a token of the plugin.
    std::optional<QSet<QString>> pristup(const QString &plugin, const QString &mistnost) const
    {
        // Until a create or an enable turns the check on, the room counts as open.
        bool kontrola = false, existuje = false;
        QSet<QString> seznam;
        for (const QJsonObject &z : pozadavky) {
            const QJsonObject r = z.value(QStringLiteral("request")).toObject();
            // Token requests name no plugin, so they are skipped here together with those for
            // other rooms.
            if (z.value(QStringLiteral("plugin")) != plugin || r.value(QStringLiteral("room")) != mistnost)
                continue;
            const QString druh = r.value(QStringLiteral("request")).toString(),
                          akce = r.value(QStringLiteral("action")).toString();
            QSet<QString> tokeny;
            for (const QJsonValue &t : r.value(QStringLiteral("allowed")).toArray())
                tokeny.insert(t.toString());
            if (druh == QStringLiteral("create") && !existuje) { // Janus makes a room once ("already exists" after)
                existuje = true;
                kontrola = r.contains(QStringLiteral("allowed"));
                seznam = tokeny;
            } else if (druh == QStringLiteral("allowed")) {
                // Enable turns the check on, disable turns it off, and add or remove leave it as
                // it was. For example, a create with an empty list, then add A, add B and remove
                // A, gives a checked room with only B.
                kontrola = akce == QStringLiteral("enable") || (kontrola && akce != QStringLiteral("disable"));
                if (akce == QStringLiteral("add"))
                    seznam += tokeny;
                else if (akce == QStringLiteral("remove"))
                    seznam -= tokeny;
            }
        }
        // An empty set and an empty optional are opposites: the first lets nobody in, the second
        // lets in any holder of a token. The replay goes by the requests alone, so an add that the
        // rule refused would still count.
        return kontrola ? std::optional<QSet<QString>>(seznam) : std::nullopt;
    }
    // The first argument matches the outer admin request and the second the request inside it for
    // the plugin; without the second all of that kind are returned, oldest first.
    QList<QJsonObject> druhu(const QString &janus, const QString &request = {}) const
    {
        QList<QJsonObject> v;
        for (const QJsonObject &z : pozadavky)
            if (z.value(QStringLiteral("janus")) == janus &&
                (request.isEmpty() ||
                 z.value(QStringLiteral("request")).toObject().value(QStringLiteral("request")) == request))
                v.append(z);
        return v;
    }
};

// Sets up three members and three rooms. Anna owns each room and Bob belongs to each, while Cyril
// belongs to none. Without the fake Janus the hub runs with voice switched off.
class HlasTest : public HubTest
{
protected:
    // Read during set-up, so a derived fixture has to set it in its constructor.
    bool sJanusem_ = false;
    std::unique_ptr<FalesnyJanus> janus_;
    QTemporaryDir slozka_;

    void uprav(hub::Volby &v) override
    {
        // Leaving the settings alone is what keeps voice off for the tests without Janus.
        if (!sJanusem_)
            return;
        // This address only goes into the link given to the member; the hub's own requests go to
        // the admin address below.
        v.janusWs = QStringLiteral("ws://127.0.0.1:8188/");
        v.janusAdmin = QStringLiteral("http://127.0.0.1:%1/admin").arg(janus_->port);
        v.janusTajemstvi = QStringLiteral("tajne-heslo");
        v.hlasIce = QStringLiteral("198.18.0.1");
    }
    void SetUp() override
    {
        // The fake must be listening before the base set-up, because the hub's settings need its
        // port.
        if (sJanusem_)
            janus_ = std::make_unique<FalesnyJanus>();
        HubTest::SetUp();
        // The ampersand is there on purpose: it would cut the name short in a link if it were not
        // encoded.
        a_ = prihlas(QStringLiteral("anna@example.org"), QStringLiteral("Anna & Co"));
        b_ = prihlas(QStringLiteral("bob@example.org"), QStringLiteral("Bob"));
        c_ = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
        ca_ = cisloTokenu(a_);
        cb_ = cisloTokenu(b_);
        parta_ = zaloz(QStringLiteral("soukroma"));
        verejna_ = zaloz(QStringLiteral("verejna"));
        // A type the hub knows no voice for, used to show that such a room is treated like one
        // that does not exist.
        jina_ = zaloz(QStringLiteral("neco"));
    }
    // Makes the room directly in the hub instead of by a request. The owner is also entered as a
    // member, with the owner's role, and Bob as an ordinary one.
    qint64 zaloz(const QString &typ)
    {
        const qint64 id = hub_->mistnosti().zaloz(
            {0, QStringLiteral("Parta"), typ, QStringLiteral("cs"), QStringLiteral("🎯"), ca_, {}, 0});
        hub_->mistnosti().pridejClena(id, ca_, QStringLiteral("majitel"));
        hub_->mistnosti().pridejClena(id, cb_);
        return id;
    }
    Odp token(const QString &t, qint64 m)
    {
        return k_->post(s(QStringLiteral("/hub/hlas/token")), {{"t", t}, {"mistnost_id", m}, {"jazyk", "cs"}});
    }
    Odp stav(const QString &t, qint64 m)
    {
        return k_->get(s(QStringLiteral("/hub/hlas/stav?mistnost_id=%1").arg(m), t));
    }
    // Asks from position 0, so the whole kept history comes back.
    Odp titulky(const QString &t, qint64 m)
    {
        return k_->get(s(QStringLiteral("/hub/hlas/titulky?mistnost_id=%1&od=0").arg(m), t));
    }
    // Sends no speaker; who said it has to come from the token. The last argument tells a finished
    // subtitle from one still being spoken.
    Odp rekni(const QString &t, qint64 m, const QString &text, bool konec)
    {
        return k_->post(s(QStringLiteral("/hub/hlas/titulky")),
                        {{"t", t},
                         {"mistnost_id", m},
                         {"titulek", QJsonObject{{"jazyk_puvodni", "cs"}, {"text_puvodni", text}, {"konec", konec}}}});
    }

    // The first three are sign-in tokens; the other two are the member numbers that appear in
    // answers.
    QString a_, b_, c_, ca_, cb_;
    qint64 parta_ = 0, verejna_ = 0, jina_ = 0;
};

class HlasSJanusemTest : public HlasTest
{
protected:
    // GoogleTest calls SetUp only after the constructor, so the flag is in place when it is read
    // there.
    HlasSJanusemTest() { sJanusem_ = true; }
};

} // namespace

// Each case fails one check and passes those before it, so the codes also fix the order: token,
// room, its type, membership, and last whether voice is on.
TEST_F(HlasTest, KdoNesmi)
{
    struct Pripad
    {
        const char *nazev;
        QString t;
        qint64 mistnost;
        QString kod;
    };
    const QList<Pripad> pripady = {
        {"bez tokenu", {}, parta_, "pro_obcany_titulek"},
        {"spatny token", QStringLiteral("ff00"), parta_, "prihlaseni_nepovedlo"},
        {"neznama mistnost", a_, 99999, "hlas_mistnost_neni"},
        {"verejna", a_, verejna_, "hlas_verejna"},
        {"druh bez hlasu", a_, jina_, "hlas_mistnost_neni"},
        {"neclen", c_, parta_, "hlas_nejsi_clen"},
        {"hlas vypnuty", a_, parta_, "hlas_vypnuto"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const Odp o = token(c.t, c.mistnost);
        EXPECT_FALSE(o.ok());
        EXPECT_EQ(o.kod(), c.kod);
        // The last case is left out because status and subtitles answer a member even with voice
        // off, as the check after the loop shows for the status.
        if (c.kod != "hlas_vypnuto") { // the same door for the other voice requests
            EXPECT_EQ(stav(c.t, c.mistnost).kod(), c.kod);
            EXPECT_EQ(titulky(c.t, c.mistnost).kod(), c.kod);
        }
    }
    const Odp nikdo = stav(b_, parta_);
    EXPECT_TRUE(nikdo.ok());
    // The default of -1 makes a missing count fail instead of passing as 0.
    EXPECT_EQ(nikdo.json.value("pocet").toInt(-1), 0);
}

TEST_F(HlasTest, TitulkyAHistorie)
{
    EXPECT_TRUE(rekni(a_, parta_, "rozpracovane", false).ok());
    // A text of blanks alone is refused like an empty one.
    EXPECT_EQ(rekni(a_, parta_, "   ", true).kod(), "akce_neznama");
    EXPECT_EQ(rekni(c_, parta_, "cizi", true).kod(), "hlas_nejsi_clen");
    // One more than is kept: of 1 to 41 the oldest falls out, so the history starts with "2".
    for (int i = 1; i <= 41; ++i)
        ASSERT_TRUE(rekni(a_, parta_, QString::number(i), true).ok());
    const Odp o = titulky(b_, parta_);
    ASSERT_TRUE(o.ok());
    const QJsonArray h = o.json.value("titulky").toArray();
    ASSERT_EQ(h.size(), 40); // finished only, the newest 40
    EXPECT_EQ(h.first().toObject().value("text_puvodni").toString(), "2");
    // Number and name are filled in by the hub from Anna's token; her request contained neither.
    EXPECT_EQ(h.last().toObject().value("od").toString(), ca_);
    EXPECT_EQ(h.last().toObject().value("jmeno").toString(), "Anna & Co");
    EXPECT_TRUE(h.last().toObject().value("konec").toBool());
}

// Follows one request for a token through everything it causes: two rooms, one token valid for
// both plugins, and a link with all the client needs to join.
TEST_F(HlasSJanusemTest, TokenAMistnostiNaJanusu)
{
    const Odp o = token(a_, parta_);
    ASSERT_TRUE(o.ok()) << o.telo.toStdString();
    const QString mistnost = QStringLiteral("m%1").arg(parta_);
    const auto audio = janus_->druhu("message_plugin", "create");
    ASSERT_EQ(audio.size(), 2); // the call and its text room
    // The secret stands in two places: outside it opens the admin API, and inside as admin_key it
    // allows the plugin to create a room.
    for (const QJsonObject &z : audio) {
        EXPECT_EQ(z.value("admin_secret").toString(), "tajne-heslo");
        EXPECT_EQ(z.value("request").toObject().value("room").toString(), mistnost);
        EXPECT_EQ(z.value("request").toObject().value("admin_key").toString(), "tajne-heslo");
    }
    EXPECT_EQ(audio[0].value("plugin").toString(), "janus.plugin.audiobridge");
    EXPECT_TRUE(audio[0].value("request").toObject().value("audiolevel_event").toBool());
    EXPECT_EQ(audio[1].value("plugin").toString(), "janus.plugin.textroom");
    // The text room wants a transaction inside its own request, apart from the one of the admin
    // request.
    EXPECT_FALSE(audio[1].value("request").toObject().value("transaction").toString().isEmpty());

    const auto pridane = janus_->druhu("add_token");
    // A single token is added for both plugins, so there is only one to take back later.
    ASSERT_EQ(pridane.size(), 1);
    const QString t = o.json.value("token").toString();
    EXPECT_EQ(pridane[0].value("token").toString(), t);
    EXPECT_EQ(pridane[0].value("plugins").toArray(), (QJsonArray{"janus.plugin.audiobridge", "janus.plugin.textroom"}));
    EXPECT_GE(t.size(), 32);
    EXPECT_TRUE(o.json.value("titulky").toBool());

    const QUrl url(o.json.value("url").toString());
    EXPECT_EQ(url.scheme(), "ws");
    EXPECT_EQ(url.host(), "127.0.0.1");
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("mistnost"), mistnost);
    // The participant id to join with is the hub's choice, not the member's number.
    const QString ja = q.queryItemValue("ja");
    EXPECT_TRUE(ja.startsWith('u') && ja.size() > 16) << ja.toStdString();
    EXPECT_FALSE(ja.contains(ca_));
    // Decoding fully turns %26 back into the ampersand. Had the link carried it bare, the name
    // would end at "Anna ".
    EXPECT_EQ(q.queryItemValue("jmeno", QUrl::FullyDecoded), "Anna & Co");
    EXPECT_EQ(q.queryItemValue("ice"), "198.18.0.1");

    // A new token for the same member and room takes the old one's place.
    const Odp znovu = token(a_, parta_);
    ASSERT_TRUE(znovu.ok());
    EXPECT_NE(znovu.json.value("token").toString(), t);
    // The participant id changes with the token, so an id from the previous link is not used
    // again.
    EXPECT_NE(QUrlQuery(QUrl(znovu.json.value("url").toString())).queryItemValue("ja"), ja);
    // The old token is taken off Janus without waiting for it: the answer may come first.
    ASSERT_TRUE(pockejNa([&] { return !janus_->druhu("remove_token").isEmpty(); }));
    const auto odebrane = janus_->druhu("remove_token");
    // Exactly one, so the token just issued was not taken off as well.
    ASSERT_EQ(odebrane.size(), 1);
    EXPECT_EQ(odebrane[0].value("token").toString(), t);
}

// A Janus token is valid for a whole plugin, so keeping a member to his own room depends on each
// room's list of allowed tokens. The test replays the requests to see who ends up on which list.
TEST_F(HlasSJanusemTest, TokenJenProSvouMistnost)
{
    // A second room with voice in which Bob is not.
    const qint64 jina = hub_->mistnosti().zaloz(
        {0, QStringLiteral("Jinde"), QStringLiteral("klan"), QStringLiteral("cs"), QStringLiteral("🎯"), ca_, {}, 0});
    hub_->mistnosti().pridejClena(jina, ca_, QStringLiteral("majitel"));
    const QString annaParta = token(a_, parta_).json.value("token").toString();
    const QString bobParta = token(b_, parta_).json.value("token").toString();
    const QString annaJinde = token(a_, jina).json.value("token").toString();
    // Checked first, because empty tokens would make the comparisons of sets meaningless.
    ASSERT_FALSE(annaParta.isEmpty() || bobParta.isEmpty() || annaJinde.isEmpty());
    const QString m1 = QStringLiteral("m%1").arg(parta_), m2 = QStringLiteral("m%1").arg(jina);
    for (const QString &plugin :
         {QStringLiteral("janus.plugin.audiobridge"), QStringLiteral("janus.plugin.textroom")}) {
        SCOPED_TRACE(plugin.toStdString());
        // An open room would give an empty optional and fail here, so this also proves that the
        // check is on.
        EXPECT_EQ(janus_->pristup(plugin, m1), (QSet<QString>{annaParta, bobParta}));
        EXPECT_EQ(janus_->pristup(plugin, m2), (QSet<QString>{annaJinde}));
    }
    // Anna's new token of the first room takes her old one's place there and nowhere else.
    const QString znovu = token(a_, parta_).json.value("token").toString();
    // Waits for the text room only, while the call's list is compared right after. The test
    // therefore counts on the old token leaving the call's list no later than the text room's.
    ASSERT_TRUE(pockejNa([&] { return !janus_->pristup(hub::JanusAdmin::TEXT, m1)->contains(annaParta); }));
    for (const QString &plugin :
         {QStringLiteral("janus.plugin.audiobridge"), QStringLiteral("janus.plugin.textroom")}) {
        EXPECT_EQ(janus_->pristup(plugin, m1), (QSet<QString>{znovu, bobParta}));
        EXPECT_EQ(janus_->pristup(plugin, m2), (QSet<QString>{annaJinde}));
    }
    // Nobody but the hub may change the rooms: both carry the secret.
    for (const QJsonObject &z : janus_->druhu("message_plugin", "create"))
        EXPECT_EQ(z.value("request").toObject().value("secret").toString(), "tajne-heslo");
    // Changes to the lists need the room's secret as well, not only its creation.
    for (const QJsonObject &z : janus_->druhu("message_plugin", "allowed"))
        EXPECT_EQ(z.value("request").toObject().value("secret").toString(), "tajne-heslo");
}

TEST_F(HlasSJanusemTest, TokenBezPristupuSeNevyda)
{
    // Janus takes the token but refuses to let it into the room: the member gets no token, Janus forgets it.
    janus_->odpoved = [](const QJsonObject &z) {
        const QJsonObject r = z.value(QStringLiteral("request")).toObject();
        // The plugin's refusal sits inside "response" while the outer answer still says success,
        // so the hub has to look at both levels.
        if (r.value(QStringLiteral("action")) == QStringLiteral("add"))
            return QJsonObject{{"janus", "success"},
                               {"response", QJsonObject{{"error_code", 490}, {"error", "Unauthorized"}}}};
        return QJsonObject{{"janus", "success"}, {"response", QJsonObject{{"audiobridge", "success"}}}};
    };
    const Odp o = token(a_, parta_);
    EXPECT_EQ(o.kod(), "hlas_nedostupny");
    // Must be an ASSERT: the comparison at the end reads the first element of this list.
    ASSERT_EQ(janus_->druhu("add_token").size(), 1);
    // Taking the token back may finish after the member has his answer, so it is waited for.
    ASSERT_TRUE(pockejNa([&] { return janus_->druhu("remove_token").size() == 1; }));
    EXPECT_EQ(janus_->druhu("remove_token")[0].value("token"), janus_->druhu("add_token")[0].value("token"));
}

// A room that already exists is as good as a new one and the token is issued. Any other error,
// from the plugin or from the admin API itself, means no token.
TEST_F(HlasSJanusemTest, JanusOdpovidaRuzne)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject odpovedNaCreate; // empty: Janus refuses the admin request itself
        bool ok;
    };
    const QList<Pripad> pripady = {
        {"uz existuje",
         {{"janus", "success"}, {"response", QJsonObject{{"error_code", 486}, {"error", "Room m1 already exists"}}}},
         true},
        {"jina chyba",
         {{"janus", "success"}, {"response", QJsonObject{{"error_code", 481}, {"error", "Invalid element"}}}},
         false},
        {"odmitnute heslo",
         {{"janus", "error"}, {"error", QJsonObject{{"code", 403}, {"reason", "Unauthorized"}}}},
         false},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        janus_->odpoved = [&](const QJsonObject &z) {
            // Each plugin request gets the case's answer, not only the create; adding and removing
            // tokens always succeeds, so the outcome depends on the plugin's answers alone.
            if (z.value("janus") == QStringLiteral("message_plugin"))
                return c.odpovedNaCreate;
            return QJsonObject{{"janus", "success"}, {"data", QJsonObject{}}};
        };
        const Odp o = token(b_, parta_);
        EXPECT_EQ(o.ok(), c.ok);
        // The member gets the same code for both failures and does not learn what Janus said.
        EXPECT_EQ(o.kod(), c.ok ? "" : "hlas_nedostupny");
    }
}

// Janus knows participants only by id and by the name they gave themselves. The hub must match the
// ids with those it handed out and take name and number from its own records.
TEST_F(HlasSJanusemTest, KdoJeVHovoru)
{
    const auto ucastnik = [](const Odp &o) {
        return QUrlQuery(QUrl(o.json.value("url").toString())).queryItemValue("ja");
    };
    // The ids exist only once the tokens are issued, so both are asked for before the fake list is
    // built.
    const QString anna = ucastnik(token(a_, parta_)), bob = ucastnik(token(b_, parta_));
    ASSERT_FALSE(anna.isEmpty() || bob.isEmpty());
    // What joined says about itself does not count: Bob claims to be Anna, a stranger makes up an id, and a
    // member's number as an id is nobody's either.
    janus_->odpoved = [&](const QJsonObject &) {
        const QJsonArray lidi{QJsonObject{{"id", anna}, {"display", "Anna"}, {"talking", false}},
                              QJsonObject{{"id", bob}, {"display", "Anna & Co"}, {"talking", true}},
                              QJsonObject{{"id", "u0000"}, {"display", "Bob"}, {"talking", true}},
                              QJsonObject{{"id", ca_}, {"display", "Anna & Co"}, {"talking", false}}};
        return QJsonObject{{"janus", "success"},
                           {"response", QJsonObject{{"audiobridge", "participants"}, {"participants", lidi}}}};
    };
    const Odp o = stav(b_, parta_);
    ASSERT_TRUE(o.ok());
    // Four people are reported but only two ids came from the hub; the made-up id and the bare
    // member number are left out.
    EXPECT_EQ(o.json.value("pocet").toInt(), 2);
    // Bob appears under his own name although he joined as "Anna & Co". Only who is talking is
    // taken over from Janus.
    EXPECT_EQ(o.json.value("v_hlasu").toArray(),
              (QJsonArray{QJsonObject{{"id", anna}, {"jmeno", "Anna & Co"}, {"cislo", ca_}, {"mluvi_ted", false}},
                          QJsonObject{{"id", bob}, {"jmeno", "Bob"}, {"cislo", cb_}, {"mluvi_ted", true}}}));
    const auto dotazy = janus_->druhu("message_plugin", "listparticipants");
    // The call alone is asked about; the text room gets no question of its own.
    ASSERT_EQ(dotazy.size(), 1);
    EXPECT_EQ(dotazy[0].value("request").toObject().value("room").toString(), QStringLiteral("m%1").arg(parta_));

    // When Janus fails, the status must report an error, not an empty call.
    janus_->odpoved = [](const QJsonObject &) { return QJsonObject{{"janus", "error"}}; };
    EXPECT_EQ(stav(b_, parta_).kod(), "hlas_nedostupny");
}

TEST_F(HlasSJanusemTest, KdoZMistnostiOdejdeTenZHovoruVypadne)
{
    // Removed by the owner, left by himself, the room closed, the account deleted: each time the member's token
    // leaves both rooms' lists and he is kicked from the call and its text room.
    struct Pripad
    {
        const char *nazev;
        std::function<void(qint64 mistnost)> odchod;
        // Sets both the tokens expected to remain and the number of kicks.
        bool jenBob; // only Bob goes (else everybody)
    };
    // Returns nothing, because ASSERT_TRUE leaves the enclosing function without a value. A
    // failure here ends only this lambda and not the test.
    const auto akce = [&](const QString &t, qint64 m, QJsonObject telo) {
        telo.insert("t", t);
        ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/mistnosti/%1/clenove").arg(m)), telo).ok());
    };
    // Deleting the account has to come last: Bob's sign-in is needed in each earlier pass. In the
    // third case the owner leaves, which closes the room for everybody.
    const QList<Pripad> pripady = {
        {"removed", [&](qint64 m) { akce(a_, m, {{"akce", "odebrat"}, {"obcan", cb_}}); }, true},
        {"left", [&](qint64 m) { akce(b_, m, {{"akce", "opustit"}}); }, true},
        {"room closed", [&](qint64 m) { akce(a_, m, {{"akce", "opustit"}}); }, false},
        {"account deleted",
         [&](qint64) {
             ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/ucet-smazat")), {{"t", b_}, {"potvrzeni", "SMAZAT"}}).ok());
         },
         true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new room for each pass, so the lists start empty and earlier cases cannot affect them.
        const qint64 m = zaloz(QStringLiteral("klan"));
        const QString jm = QStringLiteral("m%1").arg(m);
        const Odp annin = token(a_, m), bobuv = token(b_, m);
        ASSERT_TRUE(annin.ok() && bobuv.ok());
        const QString ta = annin.json.value("token").toString(), tb = bobuv.json.value("token").toString();
        const QString ub = QUrlQuery(QUrl(bobuv.json.value("url").toString())).queryItemValue("ja");
        // The log runs on through all cases, so the kicks made so far are counted and later
        // skipped.
        const qsizetype kopanoPred = janus_->druhu("message_plugin", "kick").size();
        p.odchod(m);
        const QSet<QString> zbyva = p.jenBob ? QSet<QString>{ta} : QSet<QString>{};
        // An optional without a value never equals a set, so a room that had merely become open
        // would not pass as an empty list.
        ASSERT_TRUE(pockejNa([&] { return janus_->pristup(hub::JanusAdmin::TEXT, jm) == zbyva; }));
        EXPECT_EQ(janus_->pristup(hub::JanusAdmin::AUDIO, jm), zbyva);
        ASSERT_TRUE(pockejNa([&] {
            // One kick per person and room: 2 when only Bob goes, 4 when Anna goes with him.
            return janus_->druhu("message_plugin", "kick").size() - kopanoPred == (p.jenBob ? 2 : 4);
        }));
        bool audio = false, text = false;
        for (const QJsonObject &z : janus_->druhu("message_plugin", "kick").mid(kopanoPred)) {
            const QJsonObject r = z.value("request").toObject();
            EXPECT_EQ(r.value("room").toString(), jm);
            EXPECT_EQ(r.value("secret").toString(), "tajne-heslo");
            // The call knows a participant by "id" and the text room by "username", but the value
            // is the same: the id from the link the hub gave him.
            if (z.value("plugin") == hub::JanusAdmin::AUDIO)
                audio |= r.value("id").toString() == ub;
            else
                text |= r.value("username").toString() == ub;
        }
        EXPECT_TRUE(audio && text);
        bool odebran = false;
        // The whole log may be searched, since this token was issued only in this pass.
        for (const QJsonObject &z : janus_->druhu("remove_token"))
            odebran |= z.value("token").toString() == tb;
        EXPECT_TRUE(odebran);
        if (p.jenBob) // Bob asks again: he is no member any more
            EXPECT_FALSE(token(b_, m).ok());
    }
}

// A finished subtitle is also sent to those in the call, as an announcement in the room's text
// room.
TEST_F(HlasSJanusemTest, TitulekJdeDoHovoru)
{
    ASSERT_TRUE(rekni(a_, parta_, "ahoj všichni", true).ok());
    ASSERT_TRUE(pockejNa([&] { return !janus_->druhu("message_plugin", "announcement").isEmpty(); }));
    const QJsonObject r = janus_->druhu("message_plugin", "announcement")[0].value("request").toObject();
    EXPECT_EQ(r.value("room").toString(), QStringLiteral("m%1").arg(parta_));
    EXPECT_EQ(r.value("secret").toString(), "tajne-heslo");
    // The text is JSON whose "obsah" is again JSON written as a string, so it has to be parsed
    // twice.
    const QJsonObject obal = QJsonDocument::fromJson(r.value("text").toString().toUtf8()).object();
    EXPECT_EQ(obal.value("tema").toString(), "titulky");
    const QJsonObject t = QJsonDocument::fromJson(obal.value("obsah").toString().toUtf8()).object();
    EXPECT_EQ(t.value("text_puvodni").toString(), QString::fromUtf8("ahoj všichni"));
    // The speaker's number is added by the hub, so the others need not rely on what the sender
    // claims.
    EXPECT_EQ(t.value("od").toString(), ca_);
}
