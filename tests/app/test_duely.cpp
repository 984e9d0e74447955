// The duels page and the club feed: countdowns that turn red and stop at 0:00, the stakes offered, the send
// button that waits for an opponent, a thumb that sends one vote however fast it is tapped; and against the real
// local hub a duel with a simulated member from the challenge to the ladder, and a duel against oneself refused.
#include "core/aplikace.h"
#include "core/ja.h"
#include "core/navigace.h"
#include "core/relace.h"
#include "core/slova.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "play/deni_stav.h"
#include "play/duely_stav.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Exercises the duel page state, the club feed state and the QML panels built on them, first
// against a scripted server and then against a local hub. The scripted tests install a request
// handler, call nacti() and wait for the reply to land before they read rows. The DuelySHubem
// fixture signs a member in by e-mail and leaves the session token and Ja::cislo set, and the rows
// are worked out from that member's side. Relace::ja() and Ja::cislo are shared by the whole
// process, so a test sets the values it depends on and Ja::cislo is cleared at the end. The plugin
// import comes first because the QML snippets need DuelyPanel and PanelDeni to be registered.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

TEST(Duely, CountdownTurnsRedAndStopsAtZero)
{
    CisteProstredi prostredi;
    // A fixed clock makes each result depend on platiDo alone, so a slow run cannot slip a second
    // between the text check and the colour check.
    Relace::ja()->nastavHodiny([] { return qint64(1000000); });
    DuelyStav s;
    struct Pripad
    {
        qint64 platiDo;
        QString text;
        bool cervene;
    };
    // Each time is the fixed clock plus the seconds left. Red starts at 60 and not before: 61 s
    // gives "1:01" in the normal colour, 60 s gives "1:00" in red. An end 30 s in the past stays
    // at "0:00" instead of going negative.
    const QList<Pripad> pripady = {
        {1000000 + 600, "10:00", false}, {1000000 + 61, "1:01", false}, {1000000 + 60, "1:00", true},
        {1000000 + 5, "0:05", true},     {1000000, "0:00", true},       {1000000 - 30, "0:00", true},
    };
    for (const Pripad &p : pripady) {
        // The seconds left are printed on failure, because the raw time would not tell which case
        // broke.
        EXPECT_EQ(s.odpocet(p.platiDo), p.text) << p.platiDo - 1000000;
        EXPECT_EQ(s.cervene(p.platiDo), p.cervene) << p.platiDo - 1000000;
    }
}

TEST(Duely, StakesFromTheReplyElseTheDefaults)
{
    CisteProstredi prostredi;
    Relace::ja()->nastavToken("tok");
    QJsonObject duely{{"ok", true}};
    // The handler holds duely by reference, so the insert further down changes the next reply
    // without a new handler.
    prostredi.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        return r.cesta == "/hub/duely" ? Odezva::json(duely) : Odezva::json({{"ok", true}});
    });
    DuelyStav s;
    // The stake is already 25 before anything has been loaded.
    EXPECT_EQ(s.sazka(), 25);
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.stav() == 1; }));
    // The first reply has no sazky_bodu, which is what selects the default list.
    EXPECT_EQ(s.sazky(), (QVariantList{10, 25, 50, 100}));

    duely.insert("sazky_bodu", QJsonArray{5, 15});
    s.nacti();
    // The wait is on the list itself: stav() already reached 1 in the first load, so waiting for
    // it could pass before the second reply is in.
    ASSERT_TRUE(pockejNa([&] { return s.sazky().size() == 2; }));
    EXPECT_EQ(s.sazky(), (QVariantList{5, 15}));
    EXPECT_EQ(s.sazka(), 25); // the stake stays even when the list lacks it

    // no opponent: nothing is sent
    s.vyzvat("hi");
    // Time for a wrongly sent request to reach the server; checked at once, the list could be
    // empty just because the request was still on its way.
    QTest::qWait(100);
    EXPECT_TRUE(prostredi.server.pozadavkyNa("/hub/duely/vyzvat").isEmpty());
}

TEST(Duely, RowsOfMyDuels)
{
    CisteProstredi prostredi;
    Relace::ja()->nastavToken("tok");
    // Decides which side of each duel is "me": souper is whichever of od and komu is not this
    // number, so it has to be set before the rows are built.
    Ja::cislo = "KV-1";
    const QJsonArray moje{
        QJsonObject{{"id", 1}, {"od", "KV-1"}, {"komu", "KV-2"}, {"body", 25}, {"stav", "hotovy"}, {"vitez", "KV-2"}},
        QJsonObject{{"id", 2}, {"od", "KV-3"}, {"komu", "KV-1"}, {"body", 10}, {"stav", "hotovy"}, {"vitez", "KV-1"}},
        QJsonObject{{"id", 3}, {"od", "KV-1"}, {"komu", "KV-2"}, {"body", 50}, {"stav", "spor"}},
        QJsonObject{{"id", 4}, {"od", "KV-2"}, {"komu", "KV-1"}, {"body", 50}, {"stav", "prijata"}},
    };
    prostredi.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/duely")
            return Odezva::json({{"ok", true}, {"moje", moje}, {"muj_mesic", QJsonObject{{"body", 15}}}});
        return Odezva::json({{"ok", true}});
    });
    DuelyStav s;
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.moje().size() == 4; }));
    struct Pripad
    {
        QString souper, ikona;
        bool nahlasit;
    };
    // In row order: duel 1 was won by KV-2, so it is a loss; duel 2 came from KV-3 and KV-1 won
    // it. The disputed duel and the accepted one both show "ceka", and only the accepted one
    // ("prijata") lets the result be reported.
    const QList<Pripad> pripady = {
        {"KV-2", "prohra", false}, {"KV-3", "vyhra", false}, {"KV-2", "ceka", false}, {"KV-2", "ceka", true}};
    for (int i = 0; i < pripady.size(); ++i) {
        const QVariantMap m = s.moje()[i].toMap();
        EXPECT_EQ(m.value("souper"), pripady[i].souper) << i;
        EXPECT_EQ(m.value("ikona"), pripady[i].ikona) << i;
        EXPECT_EQ(m.value("nahlasit").toBool(), pripady[i].nahlasit) << i;
    }
    EXPECT_TRUE(s.moje()[0].toMap().value("popis").toString().startsWith(S::t("duel_stav_hotovy")));
    // muj_mesic carries nothing but body, so both counts after the dot read as 0.
    EXPECT_EQ(s.souhrn(), "15 " + S::t("duel_bodu") + " · 0/0");
    // A static value would otherwise carry KV-1 into the tests that run after this one.
    Ja::cislo.clear();
}

TEST(Deni, TwoQuickTapsSendOneVote)
{
    CisteProstredi prostredi;
    Relace::ja()->nastavToken("tok");
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/deni")
            return Odezva::json({{"ok", true},
                                 {"deni",
                                  QJsonArray{QJsonObject{{"id", 5},
                                                         {"typ", "duel"},
                                                         {"titulek", "A"},
                                                         {"like", 3},
                                                         {"dislike", 1},
                                                         {"muj", -1},
                                                         {"mid", 0}}}}});
        Odezva o = Odezva::json({{"ok", true}, {"dislike", 0}}); // no "like": the old count stays; no "muj": cleared
        // Keeps the vote unanswered while the second tap and the check of the hlasuje flag run.
        o.zpozdeniMs = 300;
        return o;
    });
    DeniStav s;
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.stav() == 1; }));
    // With a token in the session the feed request carries it as "t"; the limit is 8 as long as
    // plny is not set.
    EXPECT_TRUE(prostredi.server.pozadavkyNa("/hub/deni")[0].dotaz.hasQueryItem("t"));
    EXPECT_EQ(prostredi.server.pozadavkyNa("/hub/deni")[0].dotaz.queryItemValue("limit"), "8");
    // Both calls come before any reply can be handled. The first marks the row with hlasuje, and
    // the second must find it busy and send nothing.
    s.hlas(5, 1);
    s.hlas(5, 1);
    EXPECT_TRUE(s.radky()[0].toMap().value("hlasuje").toBool());
    // The flag drops when the reply is handled; the requests are counted after that, so a second
    // one has had time to arrive.
    ASSERT_TRUE(pockejNa([&] { return !s.radky()[0].toMap().value("hlasuje").toBool(); }));
    EXPECT_EQ(prostredi.server.pozadavkyNa("/hub/deni/5/hlas").size(), 1);
    const QVariantMap r = s.radky()[0].toMap();
    EXPECT_EQ(r.value("like").toInt(), 3);
    EXPECT_EQ(r.value("dislike").toInt(), 0);
    EXPECT_EQ(r.value("muj").toInt(), 0);
    // The feed reply holds no glyph; it is chosen from the entry's type, here "duel".
    EXPECT_EQ(r.value("glyf").toString(), "⚔");
}

TEST(Deni, WithoutATokenTheFeedIsAskedWithoutIt)
{
    CisteProstredi prostredi;
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", true}, {"deni", QJsonArray{}}});
    });
    DeniStav s;
    // The full feed asks for 40 entries instead of 8, so the property must be set before nacti()
    // builds the request.
    s.setProperty("plny", true);
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.stav() == 1; }));
    const auto d = prostredi.server.pozadavkyNa("/hub/deni");
    ASSERT_EQ(d.size(), 1);
    EXPECT_FALSE(d[0].dotaz.hasQueryItem("t"));
    EXPECT_EQ(d[0].dotaz.queryItemValue("limit"), "40");
}

TEST(Deni, RezimyJmenemNeKlicem)
{
    CisteProstredi prostredi;
    // Mode keys inside a text are replaced by their translated names, several in one text if need
    // be, and the rest is kept. "screwdriver arenas" contains both "crew" and "arena", yet neither
    // stands as a word of its own, so the text comes back unchanged.
    const struct
    {
        QString text, cekam;
    } pripady[] = {
        {"5v5 · ranked_solo", "5v5 · " + S::t("lb_ranked_solo")},
        {"2v2 · arena", "2v2 · " + S::t("lb_arena")},
        {"crew vs scrim", S::t("lb_crew") + " vs " + S::t("lb_scrim")},
        {"screwdriver arenas", "screwdriver arenas"}, // only whole words
        {"", ""},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(DeniStav::citelne(c.text), c.cekam) << c.text.toStdString();
}

// Gives each test its own hub and a clean environment. The members are built before SetUp runs, so
// the hub's addresses are applied after CisteProstredi has set up its own scripted server; the
// other way round the requests would go to that server.
class DuelySHubem : public ::testing::Test
{
protected:
    MistniHub hub{QStringList{"--bot-pace", "8"}};
    CisteProstredi p;
    ZachytZprav zpravy;
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a hub
        // that has no address.
        ASSERT_FALSE(hub.adresa.isEmpty());
        hub.nastavAdresy();
    }
    // A new member signed in by e-mail, as the session's member.
    void prihlas() { prihlas("duelant@example.org", "Duelant"); }
    // Signs in the way a user does: ask for a code, read it from the hub's outgoing mail, trade it
    // for a token, then use the token to ask for the member number. A second call replaces the
    // session's member, so a test that needs two members must keep the first one's token itself.
    void prihlas(const QString &email, const QString &nick)
    {
        QNetworkAccessManager nam;
        // Blocks until the reply is finished, which lets the steps below be written in order. A
        // body that is not a JSON object gives an empty object, and the missing fields then show
        // up in the check of Ja::cislo.
        const auto post = [&](const QString &cesta, const QJsonObject &telo) {
            QNetworkRequest r(QUrl(hub.adresa + cesta));
            r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            QNetworkReply *o = nam.post(r, QJsonDocument(telo).toJson());
            pockejNa([&] { return o->isFinished(); });
            const QJsonObject j = QJsonDocument::fromJson(o->readAll()).object();
            delete o;
            return j;
        };
        post("/member/email_start.php", {{"email", email}, {"nick", nick}, {"lang", "en"}});
        // Must follow email_start, since that request is what makes the hub write the mail the
        // code is read from.
        const QJsonObject over = post("/member/email_verify.php", {{"email", email}, {"kod", hub.kodZPosty()}});
        Relace::ja()->nastavToken(over.value("token").toString());
        // The number is asked from the hub with the new token, so it also proves that the token
        // works.
        const QJsonObject ja =
            QJsonDocument::fromJson(hub.stranka("/api/me_app.php?t=" + Relace::ja()->token()).toUtf8()).object();
        Ja::cislo = ja.value("cislo").toString();
        ASSERT_FALSE(Ja::cislo.isEmpty());
    }
    void TearDown() override { Ja::cislo.clear(); }
};

TEST_F(DuelySHubem, ADuelWithASimulatedMemberFromTheChallengeToTheLadder)
{
    prihlas();
    QQmlEngine engine;
    auto okno = oknoZQml(engine, 1280, 900, "DuelyPanel { anchors.fill: parent }");
    ASSERT_TRUE(okno);
    QQuickItem *panel = OknoAplikace::najdiV(okno->contentItem(), "duelyPanel");
    ASSERT_TRUE(panel);
    // The page's own state object, not a second one: what the test sets on it is what the buttons
    // and rows react to.
    auto *s = qobject_cast<DuelyStav *>(panel->property("stav").value<QObject *>());
    ASSERT_TRUE(s);
    ASSERT_TRUE(pockejNa([&] { return s->stav() == 1; }));
    QQuickItem *odeslat = OknoAplikace::najdiV(okno->contentItem(), "duelOdeslat");
    ASSERT_TRUE(odeslat);
    EXPECT_FALSE(odeslat->isEnabled()); // no opponent yet

    // A simulated member as the opponent, for 50 points.
    const QJsonArray hraci =
        QJsonDocument::fromJson(hub.stranka("/hub/hraci?q=Sova").toUtf8()).object().value("hraci").toArray();
    ASSERT_FALSE(hraci.isEmpty());
    // The opponent is set by number, and the hub hands out the numbers, so the member is looked up
    // by name first.
    const QString souper = hraci[0].toObject().value("cislo").toString();
    s->setSouper(souper);
    s->setSazka(50);
    // setSouper is given just the number; the name turns up later, hence the wait before the
    // button is checked.
    ASSERT_TRUE(pockejNa([&] { return s->souperJmeno() == "Sova"; }));
    EXPECT_TRUE(odeslat->isEnabled());
    // The chosen opponent's row (avatar and two lines) pushes the stake line down instead of running over it.
    QQuickItem *souperRadek = OknoAplikace::najdiV(okno->contentItem(), "duelSouper");
    QQuickItem *oKolik = OknoAplikace::najdiV(okno->contentItem(), "duelOKolik");
    ASSERT_TRUE(souperRadek && oKolik);
    // The row grows once the opponent is known, so the layout needs a moment to settle. Its bottom
    // edge is compared with the top of the stake line in scene coordinates, because the two items
    // may have different parents; half a pixel is allowed for rounding.
    EXPECT_TRUE(pockejNa([&] {
        return souperRadek->mapToScene(QPointF(0, souperRadek->height())).y() <= oKolik->mapToScene(QPointF()).y() + 0.5;
    })) << souperRadek->height();
    s->vyzvat("  gl  ");
    // Each round reloads the duels and lets the event loop run for 200 ms, for up to 20 s.
    // Reporting becomes possible once the simulated member has accepted, so nahlasit doubles as
    // the sign of acceptance.
    ASSERT_TRUE(pockejNa(
        [&] {
            s->nacti();
            QTest::qWait(200);
            return !s->moje().isEmpty() && s->moje()[0].toMap().value("nahlasit").toBool();
        },
        20000))
        << "the challenge was not accepted";
    const qint64 id = s->moje()[0].toMap().value("id").toLongLong();
    // Claims the win for the session's member. The claim alone does not settle the duel: the icon
    // turns to "vyhra" after the opponent has confirmed it, which the loop below waits for.
    s->nahlas(id, Ja::cislo);
    ASSERT_TRUE(pockejNa(
        [&] {
            s->nacti();
            QTest::qWait(200);
            return s->moje()[0].toMap().value("ikona") == QLatin1String("vyhra");
        },
        20000))
        << "the opponent did not confirm";
    ASSERT_FALSE(s->zebricek().isEmpty());
    const QVariantMap prvni = s->zebricek()[0].toMap();
    EXPECT_EQ(prvni.value("cislo"), Ja::cislo);
    EXPECT_TRUE(prvni.value("ja").toBool());
    // The account is new, so its whole score is the 50 points of this one duel.
    EXPECT_EQ(prvni.value("body").toInt(), 50);
    EXPECT_EQ(s->mojePoradi(), 1);
    QQuickItem *poradi = OknoAplikace::najdiV(okno->contentItem(), "duelMojePoradi");
    ASSERT_TRUE(poradi);
    EXPECT_TRUE(poradi->isVisible());
}

// Another member's challenge shows on the open page as soon as its event arrives, with its message; once its
// time is up the row says it expired and offers no accept.
TEST_F(DuelySHubem, AnIncomingChallengeShowsLiveWithItsMessageAndExpires)
{
    // The challenger signs in first and just the token is kept. The second sign-in then makes the
    // session, and so the open page, belong to the challenged member.
    prihlas("vyzyvatel@example.org", "Vyzyvatel");
    const QString vyzyvatelToken = Relace::ja()->token();
    prihlas();
    const QString ja = Ja::cislo;
    QQmlEngine engine;
    auto okno = oknoZQml(engine, 1280, 900, "DuelyPanel { anchors.fill: parent }");
    ASSERT_TRUE(okno);
    auto *s = qobject_cast<DuelyStav *>(
        OknoAplikace::najdiV(okno->contentItem(), "duelyPanel")->property("stav").value<QObject *>());
    ASSERT_TRUE(s);
    ASSERT_TRUE(pockejNa([&] { return s->stav() == 1; }));
    ASSERT_TRUE(s->prichozi().isEmpty());

    QNetworkAccessManager nam;
    // Sent directly with the challenger's token, so the page's state has no part in it and can
    // learn of the challenge through the event alone.
    QNetworkRequest r(QUrl(hub.adresa + "/hub/duely/vyzvat"));
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *o = nam.post(r, QJsonDocument(QJsonObject{{"t", vyzyvatelToken},
                                                             {"souper", ja},
                                                             {"body", 25},
                                                             {"vzkaz", "Tonight at nine?"}})
                                       .toJson());
    ASSERT_TRUE(pockejNa([&] { return o->isFinished(); }));
    ASSERT_TRUE(QJsonDocument::fromJson(o->readAll()).object().value("ok").toBool());
    delete o;

    // The event loop reports the event; the page is not asked to load.
    emit Aplikace::ja()->udalostPrisla("vyzva_duel");
    ASSERT_TRUE(pockejNa([&] { return s->prichozi().size() == 1; }));
    const QVariantMap v = s->prichozi()[0].toMap();
    EXPECT_EQ(v.value("vzkaz").toString(), "Tonight at nine?");
    const QString id = QString::number(v.value("id").toLongLong());
    QQuickItem *vzkaz = nullptr;
    QQuickItem *prijmout = nullptr;
    // Row items are created after the data has changed, so they are looked up until both exist.
    // Their object names end with the duel's id.
    ASSERT_TRUE(pockejNa([&] {
        vzkaz = OknoAplikace::najdiV(okno->contentItem(), "duelVzkaz_" + id);
        prijmout = OknoAplikace::najdiV(okno->contentItem(), "duelPrijmout_" + id);
        return vzkaz && prijmout;
    }));
    EXPECT_TRUE(vzkaz->isVisible());
    EXPECT_TRUE(vzkaz->property("text").toString().contains("Tonight at nine?"));
    EXPECT_TRUE(prijmout->isVisible());

    // Past its end the row says so and cannot be accepted. (Rows are made anew when the page's data changes:
    // they are looked up again each time.)
    const qint64 platiDo = v.value("platiDo").toLongLong();
    // One second past the end of the challenge, taken from the row itself, so the test need not
    // wait for the real expiry. The value is captured by copy because the clock may be read at any
    // time later.
    Relace::ja()->nastavHodiny([platiDo] { return platiDo + 1; });
    QString text;
    EXPECT_TRUE(pockejNa([&] {
        QQuickItem *odpocet = OknoAplikace::najdiV(okno->contentItem(), "odpocet_" + id);
        text = odpocet ? odpocet->property("text").toString() : QString();
        return OknoAplikace::najdiV(okno->contentItem(), "duelPrijmout_" + id) == nullptr &&
            (text == S::t("duel_stav_vyprsela") || text == "duel_stav_vyprsela"); // the key without a translator
    })) << text.toStdString();
    // An empty function removes the fixed clock, which would otherwise outlive this test in the
    // shared Relace.
    Relace::ja()->nastavHodiny({});
}

TEST_F(DuelySHubem, ADuelAgainstOneselfIsRefused)
{
    prihlas();
    DuelyStav s;
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.stav() == 1; }));
    s.setSouper(Ja::cislo);
    s.vyzvat({});
    // The message shows that the refusal has been handled, so the empty duel list checked next is
    // not merely a list that has yet to change.
    ASSERT_TRUE(pockejNa([&] { return Navigace::ja()->posledniZprava() == S::t("duel_sam_sebe"); }));
    EXPECT_TRUE(s.moje().isEmpty());
}

TEST_F(DuelySHubem, AThumbOnAFeedEntry)
{
    prihlas();
    QQmlEngine engine;
    auto okno = oknoZQml(engine, 420, 800, "Flickable { anchors.fill: parent; PanelDeni { width: parent.width } }");
    ASSERT_TRUE(okno);
    DeniStav *s = nullptr;
    // The panel creates its own DeniStav, so it is searched for in the window and the search is
    // repeated until the first entries are loaded.
    ASSERT_TRUE(pockejNa([&] {
        s = okno->findChild<DeniStav *>();
        return s && s->stav() == 1 && !s->radky().isEmpty();
    }));
    const qint64 id = s->radky()[0].toMap().value("id").toLongLong();
    QQuickItem *palce = OknoAplikace::najdiV(okno->contentItem(), "palce_" + QString::number(id));
    ASSERT_TRUE(palce);
    // Searched inside this entry's thumbs, because the name "palecNahoru" carries no id and would
    // not tell one row from another.
    QQuickItem *nahoru = OknoAplikace::najdiV(palce, "palecNahoru");
    ASSERT_TRUE(nahoru);
    // The click needs window coordinates, so the middle of the thumb is mapped out of the item's
    // own.
    const QPointF stred = nahoru->mapToScene(QPointF(nahoru->width() / 2, nahoru->height() / 2));
    QTest::mouseClick(okno.get(), Qt::LeftButton, {}, stred.toPoint());
    ASSERT_TRUE(pockejNa([&] { return s->radky()[0].toMap().value("muj").toInt() == 1; }));
    EXPECT_EQ(s->radky()[0].toMap().value("like").toInt(), 1);
    // the hub keeps it
    const QJsonArray deni =
        QJsonDocument::fromJson(hub.stranka("/hub/deni?limit=8&t=" + Relace::ja()->token()).toUtf8())
            .object()
            .value("deni")
            .toArray();
    // The hub's list is read past DeniStav, so a vote shown in the page alone cannot satisfy this.
    // The entry may stand anywhere in the list, hence the search by id.
    bool ulozeno = false;
    for (const QJsonValue &d : deni)
        ulozeno |= d.toObject().value("id").toInteger() == id && d.toObject().value("muj").toInt() == 1;
    EXPECT_TRUE(ulozeno);
}

} // namespace
