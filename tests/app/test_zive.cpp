// The Live tab: its rules against replies and a scripted server, and the real screen against the real local hub
// (the Square as a visitor and as a citizen, a clip submitted and voted, the guide).
#include "clenske_pomocnik.h"
#include "community/tab_zive.h"
#include "okno_aplikace.h"

#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// The QML module is linked in statically, so its plugin has to be named here for the program to
// register it.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

TEST(Zive, TheSquareKeepsTheNewestThirtyOldestFirst)
{
    QJsonArray zpravy;
    for (int i = 44; i >= 0; --i) // newest first, as some replies come
        zpravy.append(QJsonObject{{"autor", "A"}, {"text", QString::number(i)}, {"kdy", 1000 + i}});
    // An entry that is not an object is skipped and must not take one of the thirty places. Of the
    // 45 messages, 0 to 44, the newest thirty are 15 to 44.
    zpravy.append(QString("not a message"));
    const QJsonArray v = TabZiveStav::zpravyZOdpovedi({{"zpravy", zpravy}});
    ASSERT_EQ(v.size(), 30);
    EXPECT_EQ(v.first().toObject().value("text").toString(), "15");
    EXPECT_EQ(v.last().toObject().value("text").toString(), "44");
}

TEST(Zive, StreamsCountedByThemselvesAndEightRowsAtMost)
{
    S::nastavJazyk("en");
    QJsonArray s;
    for (int i = 0; i < 10; ++i)
        s.append(QJsonObject{{"login", QString("c%1").arg(i)}, {"zdroj", "clen"}, {"divaku", i}});
    // This stream has no viewer count, which reads as 0, and its address is built from the login.
    s.append(QJsonObject{{"login", "w"}, {"jmeno", "World"}, {"zdroj", "twitch"}});
    TabZiveStav stav;
    stav.prevezmiLive({{"streamy", s}});
    EXPECT_EQ(stav.pocetClenu(), 10);
    EXPECT_EQ(stav.pocetSvet(), 1);
    // The limit of eight applies to the rows only; the count above still says ten.
    EXPECT_EQ(stav.streamyClenu().size(), 8);
    ASSERT_EQ(stav.streamySvet().size(), 1);
    const QVariantMap w = stav.streamySvet().first().toMap();
    EXPECT_EQ(w.value("jmeno").toString(), "World");
    EXPECT_EQ(w.value("divaku").toString(), "0 watching");
    EXPECT_EQ(w.value("adresa").toString(), "https://www.twitch.tv/w");
    // c0 has the fewest viewers of the ten and still comes first, so the rows are not ordered by
    // viewers.
    EXPECT_EQ(stav.streamyClenu().first().toMap().value("jmeno").toString(), "c0"); // no name: the login
    EXPECT_EQ(stav.cisla().first().toMap().value("hodnota").toString(), "11 streams · 10 club · 1 world");
    // the hub's own counts win
    stav.prevezmiLive({{"streamy", s}, {"pocet_clenu", 3}, {"pocet_svet", 0}});
    EXPECT_EQ(stav.pocetClenu(), 3);
    // A zero sent by the hub is a real count and wins over the one world stream in the list.
    EXPECT_EQ(stav.pocetSvet(), 0);
}

TEST(Zive, FiguresFollowTheOverview)
{
    S::nastavJazyk("en");
    TabZiveStav stav;
    const auto hodnota = [&](int i) { return stav.cisla().at(i).toMap().value("hodnota").toString(); };
    // Before any overview arrives the figure says it is loading; a failed call without data turns
    // that into the no-connection text.
    EXPECT_EQ(hodnota(1), S::t("nacitam"));
    stav.prevezmiPrehled({}, TabZiveStav::StavSite::Nedovolano);
    EXPECT_EQ(hodnota(1), S::t("bez_spojeni"));
    stav.prevezmiPrehled({{"vefronte", 4}, {"doStartu", 6}, {"vHovoru", 0}, {"klipu", 3}}, TabZiveStav::StavSite::Mam);
    EXPECT_EQ(hodnota(1), "4 waiting · 6 more to start");
    // Nobody in a call has a sentence of its own instead of a bare 0.
    EXPECT_EQ(hodnota(2), S::t("zive_nikdo_v_hovoru"));
    EXPECT_EQ(hodnota(3), "3");
}

TEST(Zive, NoVoteWithoutADuelAndTheBoardFromTheReply)
{
    CisteProstredi p;
    TabZiveStav stav;
    stav.hlasujKlip(1);
    // A request that must not come cannot be waited for by a condition, so the event loop runs for
    // a fixed time in which a wrongly sent vote would reach the server.
    QTest::qWait(200);
    EXPECT_TRUE(p.server.pozadavkyNa("/hub/hlas").isEmpty());
    QJsonArray klipy;
    // Seven clips show that the board stops at five, and the empty title of the second one shows
    // the substitute name.
    for (int i = 1; i <= 7; ++i)
        klipy.append(QJsonObject{{"id", i}, {"nazev", i == 2 ? "" : QString("K%1").arg(i)}, {"elo", 1100 - i}});
    stav.prevezmiKlipy({{"pripraveno", false}, {"zprava", "Need two"}},
                       {{"klipy", klipy}, {"prah", QJsonObject{{"klipu", 5}, {"souboju", 10}}}, {"klipu", 2}});
    EXPECT_FALSE(stav.duelPripraven());
    EXPECT_EQ(stav.duelZprava(), "Need two");
    ASSERT_EQ(stav.deska().size(), 5);
    EXPECT_EQ(stav.deska().at(1).toMap().value("nazev").toString(), S::t("klip_bez_nazvu"));
    EXPECT_EQ(stav.deska().at(4).toMap().value("misto").toString(), "5.");
    // The reply has klipu 2 but no souboju, so the missing duel count is written as 0 against the
    // threshold of 10.
    EXPECT_EQ(stav.prahText(), S::t("arena_prah").replace("{mk}", "2").replace("{ms}", "0").replace("{k}", "5").replace("{s}", "10"));
}

namespace {
QStringList autori(OknoAplikace &okno)
{
    QStringList v;
    // The walk calls itself by name, which a lambda held in auto cannot do, hence std::function.
    // It goes depth first through the children in order, so the result follows the item tree, and
    // hidden authors are left out.
    std::function<void(QQuickItem *)> projdi = [&](QQuickItem *i) {
        if (i->objectName() == "autorNamesti" && i->isVisible())
            v << i->property("text").toString();
        for (QQuickItem *d : i->childItems())
            projdi(d);
    };
    projdi(okno.okno()->contentItem());
    return v;
}

// The assertions in here return only from this helper, so after a failure the calling test runs
// on. The text is set as a property without key presses, and the caller submits it separately.
void napis(OknoAplikace &okno, const QString &pole, const QString &text)
{
    // Scrolling runs the event loop: a screen on its way out (after signing in) may take its field with it.
    QPointer<QQuickItem> p = okno.najdi(pole);
    ASSERT_TRUE(p);
    OknoAplikace::ukaz(p);
    // The pointer turns null when its item is destroyed, and the field is then looked up again in
    // the screen that took its place.
    if (!p)
        p = okno.najdi(pole);
    ASSERT_TRUE(p);
    p->setProperty("text", text);
}
} // namespace

TEST(ZiveHub, SquareAsVisitorAndCitizenAClipSubmittedAndVoted)
{
    DemoKomunita d;
    ASSERT_TRUE(d.pripravena()) << "the hub did not start";
    OknoAplikace okno(1366, 768);
    ASSERT_TRUE(okno.okno());
    {
        // a visitor: looks around, writes as "Host-…"; the duel and the clip form are locked
        Navigace::ja()->nahradVse("Domov", {{"tab", 3}});
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("tabZive") != nullptr; }));
        // This wait also guards the calls to last() further on, which need a list with at least
        // one author.
        ASSERT_TRUE(pockejNa([&] { return !autori(okno).isEmpty(); }));
        napis(okno, "namestiPole", "hello from a visitor");
        ASSERT_TRUE(stiskniEnter(okno, "namestiPole"));
        ASSERT_TRUE(pockejNa([&] { return autori(okno).last().startsWith("Host-"); })) << autori(okno).join(",").toStdString();
        EXPECT_EQ(okno.najdi("namestiPole")->property("text").toString(), "");
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("klipA") != nullptr; }));
        EXPECT_TRUE(OknoAplikace::najdiV(okno.najdi("arenaKlipu"), "zamcenoPlocha") != nullptr);
    }
    ASSERT_EQ(pockej(prihlasTokenem(d.token)), "");
    ASSERT_TRUE(pockejNa([&] { return okno.navigatorKlidny(); })) << "the signed-in home shell replaces the visitor's";
    const QString jmeno = Ja::jmeno;
    ASSERT_TRUE(pockejNa([&] { return okno.klikni("kolejnice3") && okno.najdi("tabZive") != nullptr; }));
    // The state is fetched only after sign-in, since the visitor's screen and its state are
    // replaced along with the shell.
    QObject *stav = okno.najdi("tabZive")->property("stav").value<QObject *>();
    // Both loads must be finished first: the duel is asserted further down without another wait.
    ASSERT_TRUE(pockejNa([&] { return stav->property("zpravyNacteny").toBool() && stav->property("klipyNacteny").toBool(); }));

    // a citizen writes under his name with a star
    napis(okno, "namestiPole", "evening scrim?");
    ASSERT_TRUE(stiskniEnter(okno, "poslatNamesti")); // the send button, from the keyboard
    ASSERT_TRUE(pockejNa([&] { return autori(okno).last() == "★ " + jmeno; })) << autori(okno).join(",").toStdString();

    // a clip submitted lands on the board
    napis(okno, "klipOdkaz", "https://youtu.be/e2e-clip");
    napis(okno, "klipNazev", "Ninja defuse");
    ASSERT_TRUE(stiskniEnter(okno, "klipNazev")); // Enter in the title submits
    ASSERT_TRUE(pockejNa([&] { return Navigace::ja()->posledniZprava() == S::t("klip_je_v_arene"); }));
    // The hub is asked directly because the board on screen is cut to five rows, and a new clip
    // could lie below them.
    const Odpoved deska = pockej(Hub::klipy());
    bool naDesce = false;
    for (const QJsonValue &k : deska.mapa.value("klipy").toArray())
        naDesce = naDesce || k.toObject().value("nazev").toString() == "Ninja defuse";
    EXPECT_TRUE(naDesce);

    // a vote moves the chosen clip's rating and loads a new pair
    ASSERT_TRUE(stav->property("duelPripraven").toBool());
    // A copy is taken before the vote, as the new pair replaces klipA. Its id then finds the same
    // clip in the hub's list, and its old rating is the one to beat.
    const QVariantMap a = stav->property("klipA").toMap();
    const int eloPred = a.value("elo").toInt();
    ASSERT_TRUE(stiskniEnter(okno, "lepsiA"));
    ASSERT_TRUE(pockejNa([&] { return !stav->property("hlasuje").toBool(); }));
    int eloPo = 0;
    // Each round of the wait asks the hub again, so the new rating is read from there and not from
    // the screen's own state.
    ASSERT_TRUE(pockejNa([&] {
        for (const QJsonValue &k : pockej(Hub::klipy()).mapa.value("klipy").toArray())
            if (k.toObject().value("id").toInteger() == a.value("id").toLongLong())
                eloPo = k.toObject().value("elo").toInt();
        return eloPo > eloPred;
    }));

    // the guide answers from its knowledge, without its tag
    napis(okno, "otazkaPruvodci", "how does the queue work?");
    ASSERT_TRUE(stiskniEnter(okno, "otazkaPruvodci"));
    ASSERT_TRUE(pockejNa([&] { return stav->property("odpovedPruvodce").toString().contains("queue"); }));
    EXPECT_FALSE(stav->property("odpovedPruvodce").toString().startsWith("["));
}
