// Screens on the offscreen platform: the first screen, the language picker's layouts and live redraw, the
// confirmation, and the citizens-only lock.
#include "shell/kvapp_stav.h"
#include "core/navigace.h"
#include "core/prvky/hodiny.h"
#include "chat/chat_data.h"
#include "events/udalosti.h"
#include "play/pripraven.h"
#include "voice/hlas.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QAccessible>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Brings up the app's QML screens in windows, drives them with clicks and keys, and checks the
// items found by object name. A test first sets process-wide state (S, Ja, KvAppStav, ReadyCheck),
// then creates the window, so the screen comes up already in that state. Some tests load the whole
// app through OknoAplikace, others a single component through oknoZQml with an engine of their
// own. Canned replies from the test server, or lobby data handed straight to ReadyCheck, stand in
// for the backend. Because the state outlives a window, tests that sign in end by signing out, and
// those that open a ready check close it.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// A missing item yields a marker text, so the comparison fails with a readable message instead of
// dereferencing null.
QString text(QQuickItem *i) { return i ? i->property("text").toString() : QStringLiteral("<missing>"); }
} // namespace

// The first start flag decides here: with it false the picker comes up although the second flag is
// true.
TEST(Obrazovky, PrvniStartUkazeVolbuJazykaIKdyzJeToken)
{
    // Declared first so that it is destroyed last: the window goes away before the environment it
    // runs in.
    CisteProstredi p;
    KvAppStav::ja()->nastavStart(false, true);
    OknoAplikace o(420, 800);
    ASSERT_TRUE(o.okno());
    ASSERT_TRUE(o.najdi("volbaJazyka"));
    EXPECT_EQ(S::jazyk(), "en");
    EXPECT_EQ(text(o.najdi("otazka")), "Which language should we speak to you in?");
    EXPECT_FALSE(o.najdi("zpet")); // no way back from the first screen
}

TEST(Obrazovky, RozvrzeniVolbyJazyka)
{
    struct Pripad
    {
        int sirka;
        bool mrizka;
        int sloupcu;
    };
    // The widths sit on both sides of the switch: 899 still gives the list, 900 the grid. 900 and
    // 1000 then straddle the step from three columns to four.
    const Pripad pripady[] = {{699, false, 0}, {700, false, 0}, {899, false, 0},
                              {900, true, 3},  {1000, true, 4}, {1400, true, 4}};
    for (const auto &c : pripady) {
        // Environment and window are rebuilt for each width, so no case inherits a layout from the
        // one before.
        CisteProstredi p;
        KvAppStav::ja()->nastavStart(false, false);
        OknoAplikace o(c.sirka, 800);
        QQuickItem *cs = o.najdi("jazyk_cs");
        ASSERT_TRUE(cs) << c.sirka;
        // The list has no column count to check, only a fixed row height and a cap on the width,
        // so the grid checks are skipped.
        if (!c.mrizka) {
            EXPECT_EQ(cs->height(), 64) << c.sirka;
            EXPECT_LE(cs->width(), 480) << c.sirka;
            continue;
        }
        EXPECT_EQ(cs->height(), 108) << c.sirka;
        // The grid is the direct parent of the language's tile; its width, not the window's, is
        // the space the columns share.
        QQuickItem *mrizka = cs->parentItem();
        const double dostupna = mrizka->width();
        // Two checks on one number: this one ties the columns to the grid's own width (four from
        // 820 up), the next to the window width in the table. Together they also catch a change in
        // the margins around the grid.
        EXPECT_EQ(mrizka->property("sloupcu").toInt(), dostupna >= 820 ? 4 : 3) << c.sirka;
        EXPECT_EQ(mrizka->property("sloupcu").toInt(), c.sloupcu) << c.sirka;
        // Gaps of 14 lie between the columns only. Four columns in a grid 820 wide leave 820 - 3 *
        // 14 = 778, so 194.5 per tile; half a pixel is left for rounding.
        EXPECT_NEAR(cs->width(), (dostupna - (c.sloupcu - 1) * 14) / c.sloupcu, 0.5) << c.sirka;
    }
}

TEST(Obrazovky, VyberJazykaPrekresliAPotvrzeniUlozi)
{
    CisteProstredi p;
    KvAppStav::ja()->nastavStart(false, false);
    OknoAplikace o(420, 800);
    ASSERT_TRUE(o.klikni("jazyk_cs"));
    EXPECT_EQ(S::jazyk(), "cs");
    // The question is read from the same window, so the text must have changed in place.
    EXPECT_EQ(text(o.najdi("otazka")), QString::fromUtf8("Jakým jazykem na tebe máme mluvit?"));
    // Picking a language changes it for the running app but neither marks it as chosen nor stores
    // it; that waits for the confirmation below.
    EXPECT_FALSE(S::jazykZvolen());
    EXPECT_FALSE(Predvolby::store().contains("jazyk"));

    ASSERT_TRUE(o.klikni("pokracovat"));
    EXPECT_EQ(Predvolby::store().value("jazyk").toString(), "cs");
    EXPECT_TRUE(S::jazykZvolen());
    // Leaves time for the change of screens; afterwards the picker must be gone, not merely joined
    // by the sign-in screen.
    QTest::qWait(400);
    EXPECT_TRUE(o.najdi("prihlaseni"));
    EXPECT_FALSE(o.najdi("volbaJazyka"));
}

namespace {
// A citizens-only control on its own page, as screens place it.
struct StrankaSeZamkem
{
    // Members are destroyed in reverse order, so the engine must stay declared before the window
    // whose QML objects depend on it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> okno;
    StrankaSeZamkem()
    {
        okno = oknoZQml(engine, 420, 800,
                        "KvApp { anchors.fill: parent }\n"
                        "ProObcany { objectName: \"brana\"; y: 100; width: 300; height: 52\n"
                        "  ZlateTlacitko { objectName: \"akce\"; width: 300; text: \"Go\"; akce: function() {} } }");
    }
    // Dereferences the window, so the tests assert that okno exists before calling this or klikni.
    QQuickItem *najdi(const QString &n) const { return OknoAplikace::najdiV(okno->contentItem(), n); }
    // Clicks the middle of the item in scene coordinates, so whatever lies on top at that point
    // gets the click. A failed ASSERT leaves only this helper; the calling test carries on.
    void klikni(const QString &n) const
    {
        QQuickItem *i = najdi(n);
        ASSERT_TRUE(i) << n.toStdString();
        QTest::mouseClick(okno.get(), Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
        QTest::qWait(300);
    }
};
} // namespace

TEST(Obrazovky, ZamekProNavstevnika)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    StrankaSeZamkem s;
    ASSERT_TRUE(s.okno);
    ASSERT_TRUE(s.najdi("zamcenoPlocha"));
    // The lock's content must not exist before the tap, otherwise finding it afterwards would
    // prove nothing.
    EXPECT_FALSE(s.najdi("obcanskyZamekObsah"));
    s.klikni("zamcenoPlocha");
    ASSERT_TRUE(s.najdi("obcanskyZamekObsah"));
    s.klikni("vystavitObcanku");
    // Comes on top of the 300 ms inside klikni, so the sign-in screen has about 600 ms to appear.
    QTest::qWait(300);
    EXPECT_TRUE(s.najdi("prihlaseni"));
}

TEST(Obrazovky, ObcanNemaZamek)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    // Signing in comes before the page is built, so the lock is judged for a citizen from the
    // start.
    Ja::zPameti(Predvolby::store(), "tok");
    KvAppStav::ja()->nastavStart(true, true);
    StrankaSeZamkem s;
    ASSERT_TRUE(s.okno);
    EXPECT_FALSE(s.najdi("zamcenoPlocha"));
    EXPECT_TRUE(s.najdi("akce"));
    Ja::odhlas();
}

TEST(Obrazovky, PodPripravenostiNicProCtecku)
{
    // Turned on by hand before the window exists, as no assistive tool asks for accessibility
    // during a test.
    QAccessible::setActive(true);
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    Ja::zPameti(Predvolby::store(), "tok");
    KvAppStav::ja()->nastavStart(true, true);
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.cesta.startsWith("/hub/lobby/"))
            return Odezva::drz(); // the lobby keeps still while the ready check is up
        return Odezva::json({{"ok", true}});
    });
    OknoAplikace o(1280, 800);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("kolejnice2") != nullptr; }));
    // The screens read the very objects the app drives: one instance per singleton, not one per engine.
    const std::pair<const char *, QObject *> jedinacci[] = {{"ReadyCheck", ReadyCheck::ja()},
                                                            {"Udalosti", Udalosti::ja()},
                                                            {"ChatData", ChatData::ja()},
                                                            {"Hlas", Hlas::ja()}};
    // The engine is taken from an item inside the window, so the lookup sees what the screens see.
    // A name that is not a registered singleton gives null and fails the comparison.
    for (const auto &[typ, objekt] : jedinacci)
        EXPECT_EQ(qmlEngine(o.najdi("kvApp"))->singletonInstance<QObject *>(qmlTypeId("Korvale", 1, 0, typ)), objekt)
            << typ;
    QAccessibleInterface *hrat = QAccessible::queryAccessibleInterface(o.najdi("kolejnice2"));
    ASSERT_TRUE(hrat);
    // The starting point: the rail must be offered first, or the check under the ready check would
    // pass for the wrong reason. The same interface is read again later, so the rail has to be
    // hidden and not destroyed.
    EXPECT_FALSE(hrat->state().invisible);

    // A found match covers the window: the page below is no longer offered to screen readers.
    ReadyCheck::ja()->otevri(7, 30);
    // The layer is looked up afresh on each poll, since it may not exist yet, and existing is not
    // enough: it must be visible.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("pripravenVrstva") && o.najdi("pripravenVrstva")->isVisible(); }));
    EXPECT_TRUE(hrat->state().invisible) << "the rail under the ready check is still offered to screen readers";
    ReadyCheck::ja()->zavri();
    EXPECT_TRUE(pockejNa([&] { return !hrat->state().invisible; }));
    Ja::odhlas();
}

TEST(Obrazovky, KrokyLobbyBezRozdelenychSlov)
{
    // Every step label fits its step in every language: wrapped between words, a long word shrunk, never cut.
    CisteProstredi p;
    // Without this translator the labels would be bare keys, as "p_titul" is in the keyboard test,
    // and measuring them would say nothing about real words.
    SlovaPrekladac prekladac;
    QCoreApplication::installTranslator(&prekladac);
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 420, 200, "PruhKroku { objectName: \"pruh\"; krok: 2 }");
    ASSERT_TRUE(okno);
    for (const S::Jazyk &j : S::jazyky()) {
        // The order matters: set the language, have the engine re-evaluate its translated
        // bindings, then give the layout a moment before measuring.
        S::nastavJazyk(j.kod);
        engine.retranslate();
        QTest::qWait(20);
        for (int i = 0; i < 7; ++i) {
            QQuickItem *t = OknoAplikace::najdiV(okno->contentItem(), QStringLiteral("krokText%1").arg(i));
            ASSERT_TRUE(t) << i;
            const QString text = t->property("text").toString();
            // A label that still starts with its key prefix has no translation in this language.
            EXPECT_FALSE(text.startsWith(QLatin1String("h_krok_"))) << j.kod.toStdString();
            EXPECT_LE(t->property("contentWidth").toReal(), t->width() + 0.5)
                << j.kod.toStdString() << " " << text.toStdString() << ": a word runs out of its step";
            EXPECT_FALSE(t->property("truncated").toBool()) << j.kod.toStdString() << " " << text.toStdString();
            EXPECT_LE(t->property("lineCount").toInt(), 2) << j.kod.toStdString() << " " << text.toStdString();
            // More lines than words (or parts of a word the table marks with soft hyphens): a word was broken.
            static const QRegularExpression mezi(QStringLiteral("[ \u00AD]"));
            // The pieces set the limit: a single word may take one line, two words or one word
            // with a soft hyphen two. Two lines for a single unmarked word mean it was split.
            EXPECT_LE(t->property("lineCount").toInt(), text.split(mezi, Qt::SkipEmptyParts).size())
                << j.kod.toStdString() << " " << text.toStdString() << ": a word is broken";
        }
    }
    // Language and translator are process-wide, so both are put back.
    S::nastavJazyk(QStringLiteral("en"));
    QCoreApplication::removeTranslator(&prekladac);
}

TEST(Obrazovky, PripravenostBereKlavesnici)
{
    // A found match takes the keyboard: "I'm here" has the focus, Tab and Enter ask to leave (the focus goes to
    // "Back"), Escape returns to the question with the focus on "I'm here", Space confirms, and afterwards the
    // screen itself holds the focus so a second Space sends nothing. The screen is an alert named by its title.
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    Ja::cislo = "KV-1";
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        // Only the lobby's own path is held open. The paths beneath it, such as
        // /hub/lobby/7/pripraven, get an ok, so the confirmation can go through.
        if (r.cesta == "/hub/lobby/7")
            return Odezva::drz();
        return Odezva::json({{"ok", true}});
    });
    ReadyCheck::ja()->otevri(7, 30);
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 800, 700, "PripravenObrazovka { anchors.fill: parent }");
    ASSERT_TRUE(okno);
    // Items get active focus only in an active window; without this the focus waits below would
    // time out.
    okno->requestActivate();
    QQuickItem *obrazovka = OknoAplikace::najdiV(okno->contentItem(), "pripravenObrazovka");
    QQuickItem *jsemTu = nullptr;
    // The lambda also stores the item it finds, so the pointer is ready for use once the wait
    // succeeds.
    ASSERT_TRUE(pockejNa([&] { return (jsemTu = OknoAplikace::najdiV(okno->contentItem(), "jsemTu")) != nullptr; }));
    ASSERT_TRUE(obrazovka);
    ASSERT_TRUE(pockejNa([&] { return jsemTu->hasActiveFocus(); })) << "the ready check did not take the focus";
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(obrazovka);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::AlertMessage);
    EXPECT_EQ(a->text(QAccessible::Name), "p_titul");

    QTest::keyClick(okno.get(), Qt::Key_Tab);
    QQuickItem *nemuzu = OknoAplikace::najdiV(okno->contentItem(), "nemuzu");
    ASSERT_TRUE(nemuzu);
    // A key goes to whatever holds the focus, so each move is awaited before the next key is sent.
    ASSERT_TRUE(pockejNa([&] { return nemuzu->hasActiveFocus(); }));
    QTest::keyClick(okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->ptaSeNaOdchod(); }));
    QQuickItem *zpet = nullptr;
    ASSERT_TRUE(pockejNa([&] {
        zpet = OknoAplikace::najdiV(okno->contentItem(), "zpetOdchod");
        return zpet && zpet->hasActiveFocus();
    })) << "asking to leave did not move the focus to Back";

    QTest::keyClick(okno.get(), Qt::Key_Escape);
    ASSERT_TRUE(pockejNa([] { return !ReadyCheck::ja()->ptaSeNaOdchod(); }));
    ASSERT_TRUE(pockejNa([&] { return jsemTu->hasActiveFocus(); }));
    // Asking to leave and backing out must not have sent the request to leave.
    EXPECT_TRUE(p.server.pozadavkyNa("/hub/lobby/7/odejit").isEmpty());

    QTest::keyClick(okno.get(), Qt::Key_Space);
    ASSERT_TRUE(pockejNa([] { return ReadyCheck::ja()->potvrdilJsem(); }));
    // Exactly one request here is the baseline for the second Space, which must leave the count at
    // one after time for a stray request to arrive.
    ASSERT_EQ(p.server.pozadavkyNa("/hub/lobby/7/pripraven").size(), 1);
    ASSERT_TRUE(pockejNa([&] { return obrazovka->hasActiveFocus(); }));
    QTest::keyClick(okno.get(), Qt::Key_Space);
    QTest::qWait(100);
    EXPECT_EQ(p.server.pozadavkyNa("/hub/lobby/7/pripraven").size(), 1);
    ReadyCheck::ja()->zavri();
    Ja::odhlas();
}

TEST(Obrazovky, PripravenostNeposouvaOdpoved)
{
    // Before the round's end is known the ring is quiet (no red 0:00); the lines that arrive with the lobby's
    // data keep their place, so "I'm here" does not move under the pointer; ten players fit a 1366 x 768 window.
    CisteProstredi p;
    SlovaPrekladac prekladac;
    QCoreApplication::installTranslator(&prekladac);
    Ja::zPameti(Predvolby::store(), "tok");
    Ja::cislo = "KV-1";
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.cesta.startsWith("/hub/lobby/"))
            return Odezva::drz();
        return Odezva::json({{"ok", true}});
    });
    // Zero seconds means the end is not known yet, hence the dashes instead of a countdown.
    ReadyCheck::ja()->otevri(7, 0);
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 1366, 768, "PripravenObrazovka { anchors.fill: parent }");
    ASSERT_TRUE(okno);
    QQuickItem *jsemTu = nullptr;
    ASSERT_TRUE(pockejNa([&] { return (jsemTu = OknoAplikace::najdiV(okno->contentItem(), "jsemTu")) != nullptr; }));
    QQuickItem *cas = OknoAplikace::najdiV(okno->contentItem(), "casKruhu");
    ASSERT_TRUE(cas);
    EXPECT_EQ(cas->property("text").toString(), QString::fromUtf8("–:––"));
    QTest::qWait(50);
    // Taken in scene coordinates after the layout has settled, so a shift of any parent would show
    // as well.
    const qreal y = jsemTu->mapToScene(QPointF()).y();

    QJsonArray hraci, cekame;
    for (int i = 1; i <= 10; ++i) {
        hraci.append(QJsonObject{{"cislo", QStringLiteral("KV-%1").arg(i)}, {"jmeno", QStringLiteral("Hráč %1").arg(i)}});
        cekame.append(QStringLiteral("KV-%1").arg(i));
    }
    // Handed over directly, while the server holds its lobby replies so that none interferes.
    // KV-1, the signed-in player, is among the ten still awaited, and max_do, 150 seconds ahead,
    // gives the ring an end to count towards.
    ReadyCheck::ja()->zLobby({{"ok", true},
                              {"lobby", 7},
                              {"stav", "pripraven"},
                              {"otisk", "o1"},
                              {"hraci", hraci},
                              {"pripraven", QJsonObject{{"potvrdili", QJsonArray{}},
                                                        {"cekame_na", cekame},
                                                        {"zbyva_s", 40},
                                                        {"max_do", Hodiny::tedUnix() + 150},
                                                        {"kolo", 1}}}});
    QQuickItem *bomba = OknoAplikace::najdiV(okno->contentItem(), "bomba");
    QQuickItem *pocet = OknoAplikace::najdiV(okno->contentItem(), "pocet");
    ASSERT_TRUE(bomba && pocet);
    // Full opacity means both lines have finished appearing; comparing earlier could miss a late
    // shift.
    ASSERT_TRUE(pockejNa([&] { return bomba->opacity() == 1 && pocet->opacity() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(jsemTu->mapToScene(QPointF()).y(), y) << "the answer moved when the lobby's data came";
    EXPECT_NE(cas->property("text").toString(), QString::fromUtf8("–:––"));
    // All ten cards fit the 1366 x 768 window under the answer.
    QQuickItem *mrizka = OknoAplikace::najdiV(okno->contentItem(), "mrizkaHracu");
    ASSERT_TRUE(mrizka);
    // A lower bound, since child items may include helpers besides the cards.
    EXPECT_TRUE(pockejNa([&] { return mrizka->childItems().size() >= 10; }));
    EXPECT_LE(mrizka->mapToScene(QPointF(0, mrizka->height())).y(), 768.5) << "the second row of players is cut off";
    ReadyCheck::ja()->zavri();
    Ja::odhlas();
    QCoreApplication::removeTranslator(&prekladac);
}
