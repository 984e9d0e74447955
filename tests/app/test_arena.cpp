// The Arena tab: its text table, the party schedule in Central European time with an injected clock, the tiles
// from replies, and the real screen against the real local hub.
#include "community/tab_arena.h"
#include "clenske_pomocnik.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Checks the Arena tab from its pure functions up to the running screen. The functions of
// TabArenaStav take the language, the clock and the hub's replies as arguments, so most tests feed
// them fixed values and compare the finished texts. Two tests need a clean environment, one for a
// single tile in a small QML window and one for a TabArenaStav object. The last signs in to a
// local hub and drives the whole window by keyboard. Texts are compared in English, so tests of
// tiles set the shared language first.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// The inputs end in Z, so they are read as UTC and the results do not depend on the time zone of
// the machine.
QDateTime utc(const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC(); }

// Returns the placeholders of a text sorted and with repeats kept. Word order may thus differ
// between languages, "{n} of {m}" and "{m}: {n}" both giving {m}, {n}, but a placeholder missing
// or used once more in one language still shows as a difference.
QStringList zastupne(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("\\{[a-z]+\\}"));
    QStringList v;
    for (auto it = re.globalMatch(text); it.hasNext();)
        v << it.next().captured(0);
    v.sort();
    return v;
}
} // namespace

TEST(Arena, EveryLanguageHasEveryKeyWithTheSamePlaceholders)
{
    const QStringList jazyky = TabArenaStav::jazykyTabulky();
    EXPECT_EQ(jazyky, (QStringList{"cs", "de", "en", "es", "fr", "pl", "uk"}));
    const QStringList klice = TabArenaStav::kliceTabulky("en");
    // The fixed number guards against a key dropped from every language at once, which the
    // comparison with English below would not notice. Adding a key means raising it.
    EXPECT_EQ(klice.size(), 39);
    for (const QString &j : jazyky) {
        EXPECT_EQ(TabArenaStav::kliceTabulky(j), klice) << j.toStdString();
        for (const QString &k : klice) {
            // No values are passed, because placeholders already filled in could not be compared.
            const QString text = TabArenaStav::a(k, j, {});
            EXPECT_FALSE(text.isEmpty()) << j.toStdString() << " " << k.toStdString();
            EXPECT_EQ(zastupne(text), zastupne(TabArenaStav::a(k, "en", {}))) << j.toStdString() << " " << k.toStdString();
        }
    }
    // a language without the table, and an unknown key
    EXPECT_EQ(TabArenaStav::a("ready", "xx", {}), "READY?");
    // An unknown key comes back as it is, so a forgotten text shows its name on the screen and not
    // a blank.
    EXPECT_EQ(TabArenaStav::a("nic_takoveho", "cs", {}), "nic_takoveho");
    EXPECT_EQ(TabArenaStav::a("queue_now", "en", {{"n", 9}, {"m", 10}}), "9 waiting now · game at 10");
    // Czech, Polish and Ukrainian have a form of their own for 2-4 streams.
    EXPECT_EQ(TabArenaStav::a("streams_2", "cs", {{"n", 3}}), QString::fromUtf8("3 streamy živě"));
    // The form is chosen by the key the caller asks for: here 3 goes with streams_2 and 5 with
    // streams.
    EXPECT_EQ(TabArenaStav::a("streams", "cs", {{"n", 5}}), QString::fromUtf8("5 streamů živě"));
}

// The pairs of rows one minute apart pin the exact moment of the change. In March 00:59 UTC is
// 01:59 local time and 01:00 UTC is already 03:00; in October 00:59 UTC is 02:59 and 01:00 UTC is
// 02:00 again. The 30th of March and the 31st of October check that days after the last Sunday
// keep the new offset.
TEST(Arena, CentralEuropeanOffsetChangesOnTheLastSundaysAtOneUtc)
{
    struct Pripad
    {
        const char *kdy;
        int posun;
    };
    const Pripad pripady[] = {
        {"2026-03-29T00:59:00Z", 1}, // the last Sunday of March 2026 is the 29th
        {"2026-03-29T01:00:00Z", 2},
        {"2026-03-30T12:00:00Z", 2},
        {"2026-10-25T00:59:00Z", 2}, // the last Sunday of October 2026 is the 25th
        {"2026-10-25T01:00:00Z", 1},
        {"2026-10-31T12:00:00Z", 1},
        {"2026-01-15T12:00:00Z", 1},
        {"2026-07-15T12:00:00Z", 2},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(TabArenaStav::posunPraha(utc(p.kdy)), p.posun) << p.kdy;
}

// The party runs from 19:00 to midnight local time, with 19:00 included and midnight not. The
// countdown aims at the next 19:00 and is empty while the party runs: 17:05 UTC in January is
// 18:05, so 55 minutes remain, and at midnight 19 hours do. The July row reaches the same 18:05
// from 16:05 UTC, which fails if the summer offset is left out.
TEST(Arena, PartyScheduleByTheClock)
{
    S::nastavJazyk("en");
    struct Pripad
    {
        const char *kdy; // UTC
        bool bezi;
        const char *odpocet;
    };
    const Pripad pripady[] = {
        {"2026-01-15T17:05:00Z", false, "IN 55 min"}, // 18:05 CET
        {"2026-01-15T16:30:00Z", false, "IN 1 h 30 min"}, // 17:30 CET
        {"2026-07-15T16:05:00Z", false, "IN 55 min"}, // 18:05 CEST
        {"2026-01-15T18:00:00Z", true, ""}, // 19:00
        {"2026-01-15T22:59:00Z", true, ""}, // 23:59
        {"2026-01-15T23:00:00Z", false, "IN 19 h 0 min"}, // midnight: the next evening
        {"2026-01-15T17:59:00Z", false, "IN 1 min"},
    };
    for (const Pripad &p : pripady) {
        EXPECT_EQ(TabArenaStav::bezi(utc(p.kdy)), p.bezi) << p.kdy;
        EXPECT_EQ(TabArenaStav::odpocet(utc(p.kdy)), QString::fromUtf8(p.odpocet)) << p.kdy;
    }
    // The queue and party replies are empty, so the title, label and live flag checked here come
    // from the clock alone.
    const QVariantMap pred = TabArenaStav::dlazdiceParty(utc("2026-01-15T17:05:00Z"), {}, {});
    EXPECT_EQ(pred.value("titul").toString(), "SCRIM PARTY · IN 55 min");
    EXPECT_EQ(pred.value("stitek").toString(), "TODAY 19:00 CET");
    EXPECT_FALSE(pred.value("zive").toBool());
    const QVariantMap ted = TabArenaStav::dlazdiceParty(utc("2026-01-15T18:00:00Z"), {}, {});
    EXPECT_EQ(ted.value("titul").toString(), "SCRIM PARTY");
    EXPECT_EQ(ted.value("stitek").toString(), "LIVE NOW · UNTIL 24:00");
    EXPECT_TRUE(ted.value("zive").toBool());
    EXPECT_TRUE(ted.value("tecka").toBool());
}

// The count is the people in all modes plus those in the party's own queue: 3 + 4 + 2 = 9. A total
// above zero in celkemVeFronte replaces the sum of the modes, while a total of 0 or none at all
// falls back to it.
TEST(Arena, WaitingCountFromTheQueueAndTheParty)
{
    S::nastavJazyk("en");
    const QJsonObject party{{"fronta", QJsonArray{"a", "b"}}, {"velikost", 10}};
    // the modes as a list and as a map (the hub's form): both are read
    const QJsonObject seznam{{"celkemVeFronte", 0},
                             {"rezimy", QJsonArray{QJsonObject{{"rezim", "scrim"}, {"lidi", 3}},
                                                   QJsonObject{{"rezim", "crew"}, {"lidi", 4}}}}};
    const QJsonObject mapa{{"rezimy", QJsonObject{{"scrim", QJsonObject{{"lidi", 3}}}, {"crew", QJsonObject{{"lidi", 4}}}}}};
    EXPECT_EQ(TabArenaStav::cekajicich(seznam, party), 9);
    EXPECT_EQ(TabArenaStav::cekajicich(mapa, party), 9);
    // The modes still hold 3 + 4, but the total of 5 wins and nothing is added to it; the empty
    // party brings no one.
    EXPECT_EQ(TabArenaStav::cekajicich({{"celkemVeFronte", 5}, {"rezimy", seznam.value("rezimy")}}, {}), 5);
    EXPECT_EQ(TabArenaStav::cekajicich({}, {}), 0);
    const QVariantMap d = TabArenaStav::dlazdiceParty(utc("2026-01-15T12:00:00Z"), seznam, party);
    // The 10 is the party's velikost, not a fixed number.
    EXPECT_EQ(d.value("podtitul").toString(), "9 waiting now · game at 10");
    EXPECT_FALSE(d.value("zlate").toBool());
    const QVariantMap prazdna = TabArenaStav::dlazdiceParty(utc("2026-01-15T12:00:00Z"), {}, {});
    // With nobody waiting the subtitle turns to the prizes and zlate is set, so an empty queue is
    // not advertised.
    EXPECT_EQ(prazdna.value("podtitul").toString(), "50 $ for #1 · 20 $ best clip");
    EXPECT_TRUE(prazdna.value("zlate").toBool());
}

TEST(Arena, TilesFromReplies)
{
    S::nastavJazyk("en");
    // The second argument tells a reply that has come from one still awaited: false gives the
    // dots, while true with an empty list says that there is no stream.
    EXPECT_EQ(TabArenaStav::dlazdiceLive({}, false).value("titul").toString(), "…");
    EXPECT_EQ(TabArenaStav::dlazdiceLive({{"ok", true}, {"streamy", QJsonArray()}}, true).value("titul").toString(),
              "no stream right now · come play");
    // The first stream gives the title. It has no jmeno, so its login stands in, and the missing
    // number of viewers reads as 0.
    const QVariantMap live = TabArenaStav::dlazdiceLive(
        {{"streamy", QJsonArray{QJsonObject{{"login", "kv_live"}}, QJsonObject{{"jmeno", "B"}}}}, {"pocet", 2}}, true);
    EXPECT_EQ(live.value("titul").toString(), "kv_live is live · 0 watching");
    EXPECT_EQ(live.value("podtitul").toString(), "2 streams live");
    EXPECT_TRUE(live.value("zive").toBool());

    // The ranked table has no rows, so the tile passes on to scrim. Of its four rows three are
    // shown: Bo is named by nick because jmeno is missing, the empty row becomes "?", and Dan is
    // left out as the fourth.
    const QJsonObject tabule{
        {"tabulky",
         QJsonArray{QJsonObject{{"klic", "ranked"}, {"radky", QJsonArray()}},
                    QJsonObject{{"klic", "scrim"},
                                {"radky", QJsonArray{QJsonObject{{"jmeno", "Ada"}, {"body", 120}}, QJsonObject{{"nick", "Bo"}},
                                                     QJsonObject{}, QJsonObject{{"jmeno", "Dan"}}}}}}}};
    const QVariantMap b = TabArenaStav::dlazdiceTabule(tabule);
    EXPECT_EQ(b.value("titul").toString(), "1 Ada  ·  2 Bo  ·  3 ?");
    EXPECT_EQ(b.value("podtitul").toString(), "SCRIM · #1 120");
    EXPECT_EQ(TabArenaStav::dlazdiceTabule({}).value("titul").toString(), "the season starts with you");
    // The hub's test accounts are not on the tile: the places close up.
    const QJsonObject sTestem{
        {"tabulky", QJsonArray{QJsonObject{{"klic", "ranked"},
                                           {"radky", QJsonArray{QJsonObject{{"jmeno", "TEST Bot"}, {"body", 900}},
                                                                QJsonObject{{"jmeno", "Ondra"}, {"body", 40}},
                                                                QJsonObject{{"jmeno", "Camille"}}}}}}}};
    const QVariantMap bez = TabArenaStav::dlazdiceTabule(sTestem);
    EXPECT_EQ(bez.value("titul").toString(), "1 Ondra  ·  2 Camille");
    // The points belong to the first row left after the test account is dropped, so they are 40
    // and not 900.
    EXPECT_EQ(bez.value("podtitul").toString(), "RANKED · #1 40");

    EXPECT_EQ(TabArenaStav::dlazdiceTurnaje({}).value("titul").toString(), "5v5 cups · cash prizes");
    // A cup without a name gets the title "CUP".
    const QVariantMap t = TabArenaStav::dlazdiceTurnaje({{"turnaje", QJsonArray{QJsonObject{{"start", "soon"}}}}});
    EXPECT_EQ(t.value("titul").toString(), "CUP");
    EXPECT_EQ(t.value("podtitul").toString(), "soon"); // not a date: the raw text
    // Built as local time and handed over as UTC, so the expected 18:05 holds in whatever time
    // zone the test runs: datumTurnaje has to turn it back into local time.
    const QDateTime mistni(QDate(2026, 6, 7), QTime(18, 5));
    EXPECT_EQ(TabArenaStav::datumTurnaje(mistni.toUTC().toString(Qt::ISODate)), "07. 06. · 18:05");
}

// The live dot blinks in steps only while it is on show and live: a hidden tile (another tab) or reduced motion
// leaves the window without a frame to draw.
TEST(Arena, TeckaBlikaJenViditelnaAZiva)
{
    CisteProstredi p;
    QQmlEngine engine;
    auto okno = oknoZQml(engine, 400, 120,
                         "DlazdiceAreny { objectName: \"dlazdice\"; width: 360; dlazdice: ({klic: \"zive\", tecka: true, "
                         "zive: true, stitek: \"LIVE\", titul: \"x\"}) }");
    ASSERT_TRUE(okno);
    QQuickItem *dlazdice = OknoAplikace::najdiV(okno->contentItem(), "dlazdice");
    ASSERT_TRUE(dlazdice);
    // Found by its object name inside the tile; reading its running property shows at once whether
    // the dot blinks, with no need to wait for a blink.
    QObject *puls = dlazdice->findChild<QObject *>("pulsTecky");
    ASSERT_TRUE(puls);
    EXPECT_TRUE(puls->property("running").toBool());
    dlazdice->setVisible(false);
    EXPECT_FALSE(puls->property("running").toBool());
    // Showing the tile again must restart the blinking by itself, as it does when the member
    // returns to the tab.
    dlazdice->setVisible(true);
    EXPECT_TRUE(puls->property("running").toBool());
    // Replaces the whole map but keeps tecka true, so the dot is still asked for and it is zive
    // that must stop the blinking.
    dlazdice->setProperty("dlazdice", QVariantMap{{"klic", "zive"}, {"tecka", true}, {"zive", false}});
    EXPECT_FALSE(puls->property("running").toBool()) << "not live: a still dot";
}

// prevezmiPartu judges each field on its own. A file address is refused and the earlier one stays,
// yet the island code from the same reply is taken; in the second reply the empty code leaves the
// earlier code standing while the https address is accepted.
TEST(Arena, PlayAddressOnlyFromAWebAddress)
{
    CisteProstredi p;
    TabArenaStav stav;
    // Read from the new object and not written out, so the test holds whatever address the tab
    // starts with.
    const QString puvodni = stav.playUrl();
    stav.prevezmiPartu({{"kod_ostrova", "1111-2222-3333"}, {"play_url", "file:///etc/passwd"}});
    EXPECT_EQ(stav.kodOstrova(), "1111-2222-3333");
    EXPECT_EQ(stav.playUrl(), puvodni);
    stav.prevezmiPartu({{"kod_ostrova", ""}, {"play_url", "https://example.org/ostrov"}});
    EXPECT_EQ(stav.kodOstrova(), "1111-2222-3333");
    EXPECT_EQ(stav.playUrl(), "https://example.org/ostrov");
}

TEST(ArenaHub, TilesAndCopyOnTheRealScreen)
{
    DemoKomunita d;
    ASSERT_TRUE(d.pripravena()) << "the hub did not start";
    const QString token = d.token;
    OknoAplikace okno(420, 800);
    ASSERT_TRUE(okno.okno());
    // Signs in after the window is open, so the screen has to move to the Arena tab by itself once
    // the token is accepted.
    ASSERT_EQ(pockej(prihlasTokenem(token)), "");
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("tabArena") != nullptr; }));
    // Looks the tile up again at each call and gives an empty text while it is absent, so pockejNa
    // can keep asking until the replies arrive. The d inside hides the DemoKomunita of the same
    // name.
    const auto titul = [&](const QString &klic) {
        QQuickItem *d = okno.najdi("dlazdice_" + klic);
        QQuickItem *t = d ? OknoAplikace::najdiV(d, "titulDlazdice") : nullptr;
        return t ? t->property("text").toString() : QString();
    };
    EXPECT_TRUE(pockejNa([&] { return titul("tour") == "Korvale Cup #4"; })) << titul("tour").toStdString();
    EXPECT_TRUE(pockejNa([&] { return titul("live") == "Sakura is live · 37 watching"; })) << titul("live").toStdString();
    EXPECT_TRUE(pockejNa([&] { return titul("board").startsWith("1 "); })) << titul("board").toStdString();

    ASSERT_TRUE(stiskniEnter(okno, "kopirovatKod"));
    QQuickItem *kopie = okno.najdi("kopirovatKod");
    // Checked straight after the key press, because the tick is temporary: the button must say
    // COPY again within four seconds.
    EXPECT_EQ(kopie->property("text").toString(), "✓");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4071-2259-8163");
    EXPECT_TRUE(pockejNa([&] { return kopie->property("text").toString() == "COPY"; }, 4000));

    // "how to join" opens its sheet (made on first use) with the island's code, and closes again
    EXPECT_EQ(okno.najdi("jakKod"), nullptr);
    ASSERT_TRUE(stiskniEnter(okno, "jakSePripojit"));
    // The sheet is recognised by its code text: jakKod does not exist before the first opening and
    // must be gone again after Escape.
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("jakKod") != nullptr; }));
    EXPECT_TRUE(okno.najdi("jakKod")->property("text").toString().contains("4071-2259-8163"))
        << okno.najdi("jakKod")->property("text").toString().toStdString();
    QTest::keyClick(okno.okno(), Qt::Key_Escape);
    EXPECT_TRUE(pockejNa([&] { return okno.najdi("jakKod") == nullptr; }));

    // the party tile takes the member to the play tab
    ASSERT_TRUE(stiskniEnter(okno, "dlazdice_party"));
    // Leaving the tab removes its item from the window, so its absence shows that the party tile
    // led elsewhere.
    EXPECT_TRUE(pockejNa([&] { return okno.najdi("tabArena") == nullptr; }));
}
