// The QML elements on the offscreen platform: the phone frame, the countdown rings, the step bar, initials,
// buttons, skin avatars, the statistics strip, the rounded corners and accessible names.
#include "okno_prvku.h"
#include "pohyb.h"
#include "pomocnici.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <functional>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Each test wraps a QML snippet in an OknoPrvku window, asserts that the window was created, and
// looks items up by objectName. It then compares their properties, scene geometry, accessible
// names or pixels of a grabbed frame with expected values. State is changed through setProperty, a
// resize or simulated mouse input. What follows from a change without an event loop turn is
// checked at once, while rendering, loading, animation and window resizing are given a wait first.
// Reduced motion, set through Pohyb::ja(), is shared by the whole process, so a test that switches
// it has to switch it back.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// The rings turn to this red at five seconds or less. Above that, VelkyKruh uses the light gold
// and KrouzekOdpoctu the darker one, so the tests need both golds.
const QColor cervena(0xFF, 0x6B, 0x6B);
const QColor zlataSvetla(0xE8, 0xCF, 0xA0);
const QColor zlata(0xC5, 0xA0, 0x59);

// The tolerance limits the sum of the three channel differences, not each one. For example,
// #203040 against #222F41 gives 2 + 1 + 1 = 4, which passes a tolerance of 6. Alpha is not
// compared.
bool blizko(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// A null item or one without an accessibility interface gives an empty string, so a comparison
// with a real name fails as an ordinary expectation instead of crashing.
QString jmenoPristupnosti(QQuickItem *i)
{
    QAccessibleInterface *a = i ? QAccessible::queryAccessibleInterface(i) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}
} // namespace

// The widths 700 and 701 sit on either side of the switch: up to 700 the child fills the window,
// from 701 it gets a framed screen.
TEST(TelefonUprostred, VelikostPodleSirkyOkna)
{
    const struct
    {
        int sirka, vyska;
        bool ramecek;
        // Expected area of the child in scene coordinates. For 701 x 800 the framed screen is 480
        // wide and centred, (701 - 480) / 2 = 110.5, with 14 left free above and below, 800 - 28 =
        // 772.
        QRectF obrazovka;
    } pripady[] = {
        {420, 800, false, {0, 0, 420, 800}},
        {700, 800, false, {0, 0, 700, 800}},
        {701, 800, true, {110.5, 14, 480, 772}},
        {1280, 720, true, {400, 14, 480, 692}},
    };
    for (const auto &p : pripady) {
        OknoPrvku o(QStringLiteral("TelefonUprostred { objectName: \"telefon\"; anchors.fill: parent\n"
                                   "  Rectangle { objectName: \"dite\"; color: \"#203040\" } }"),
                    p.sirka, p.vyska);
        ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
        QQuickItem *dite = o.najdi("dite");
        ASSERT_TRUE(dite);
        // The position is mapped to the scene so that the offsets of all parents between the child
        // and the window count. The child's own x and y would miss them.
        const QRectF kde(dite->mapToScene(QPointF(0, 0)), dite->size());
        EXPECT_EQ(kde, p.obrazovka) << p.sirka;
        EXPECT_EQ(o.vlastnost("telefon", "ramecek").toBool(), p.ramecek) << p.sirka;
        EXPECT_EQ(o.vlastnost("telefon", "sirkaObrazovky").toDouble(), p.obrazovka.width()) << p.sirka;
        EXPECT_EQ(o.vlastnost("telefon", "vyskaObrazovky").toDouble(), p.obrazovka.height()) << p.sirka;
        // The frame item has to exist at every width and only change its visibility, because the
        // result of the lookup is used here without a null check.
        EXPECT_EQ(o.najdi("ramecek")->isVisible(), p.ramecek) << p.sirka;
        // The child shows in its area; outside a frame there is the dark background.
        const QImage s = o.snimek();
        // int() cuts the half pixel off: for the 701 case the centre 350.5, 400 is read at 350,
        // 400.
        EXPECT_TRUE(blizko(s.pixelColor(int(kde.center().x()), int(kde.center().y())), QColor(0x20, 0x30, 0x40), 6));
        if (p.ramecek) {
            // x = 5 lies left of the framed screen in both framed cases, which begins at 110.5 or
            // 400.
            EXPECT_TRUE(blizko(s.pixelColor(5, p.vyska / 2), QColor(0x05, 0x05, 0x07), 12)) << p.sirka;
        }
    }
}

// The same window crosses the 700 limit in both directions, so the child's size must follow the
// window live and not only at creation.
TEST(TelefonUprostred, OknoSeZuziAZasePrestavi)
{
    OknoPrvku o(QStringLiteral("TelefonUprostred { anchors.fill: parent\n"
                               "  Rectangle { objectName: \"dite\" } }"),
                1000, 700);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *dite = o.najdi("dite");
    EXPECT_EQ(dite->width(), 480);
    // The new width can reach the QML items later, through the event loop, so the test polls for
    // up to two seconds instead of reading the child at once.
    o.okno()->setWidth(600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dite->width() == 600; }, 2000)) << dite->width();
    EXPECT_EQ(dite->height(), 700);
    o.okno()->setWidth(900);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dite->width() == 480; }, 2000)) << dite->width();
    // The window is still 700 high, and the frame takes 14 at the top and at the bottom: 700 - 28
    // = 672.
    EXPECT_EQ(dite->height(), 672);
}

// Both rings start at 6 of 10 seconds, one above the red limit, and then drop to exactly 5, the
// first value that counts as red.
TEST(Kruhy, BarvaAPodil)
{
    OknoPrvku o(
        QStringLiteral("Row {\n"
                       "  VelkyKruh { objectName: \"velky\"; prumer: 160; zbyva: 6; celkem: 10; popisek: \"Ready\" }\n"
                       "  KrouzekOdpoctu { objectName: \"maly\"; zbyva: 6; celkem: 10 }\n"
                       "}"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *velky = o.najdi("velky");
    QQuickItem *maly = o.najdi("maly");
    EXPECT_EQ(velky->property("barva").value<QColor>(), zlataSvetla);
    EXPECT_EQ(maly->property("barva").value<QColor>(), zlata);
    // 6 of 10 seconds is a share of 0.6. The arc is drawn from this share, while the colour
    // depends on the remaining seconds alone.
    EXPECT_DOUBLE_EQ(velky->property("podil").toDouble(), 0.6);
    for (QQuickItem *k : {velky, maly})
        k->setProperty("zbyva", 5);
    EXPECT_EQ(velky->property("barva").value<QColor>(), cervena);
    EXPECT_EQ(maly->property("barva").value<QColor>(), cervena);
    EXPECT_EQ(velky->property("width").toDouble(), 160);
}

TEST(Kruhy, KresliVyplnenouCastABarvu)
{
    // A 100-px ring on black: the arc starts at 12 o'clock and runs clockwise.
    OknoPrvku o(QStringLiteral("VelkyKruh { objectName: \"k\"; prumer: 100; zbyva: 5; celkem: 10 }"), 100, 100);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *k = o.najdi("k");
    // The four points lie 3 or 4 pixels in from the edge, on the stroke of the ring. At 5 of 10
    // the arc ends at 6 o'clock, so the bottom point sits right on its end and is left out of the
    // first round of checks.
    const QPoint nahore(50, 3), dole(50, 96), vpravo(96, 50), vlevo(3, 50);
    QImage s = o.snimek();
    EXPECT_TRUE(blizko(s.pixelColor(nahore), cervena)) << s.pixelColor(nahore).name().toStdString();
    EXPECT_TRUE(blizko(s.pixelColor(vpravo), cervena));
    EXPECT_LT(s.pixelColor(vlevo).lightness(), 40); // past the half: only the faint track

    // 9 of 10 is 324 degrees, past 9 o'clock at 270, so the left point is now covered. 9 seconds
    // is also above the red limit, so the arc must be gold again.
    k->setProperty("zbyva", 9);
    // Running the event loop gives the ring time to repaint before the next grab.
    QTest::qWait(50);
    s = o.snimek();
    EXPECT_TRUE(blizko(s.pixelColor(vlevo), zlataSvetla)) << s.pixelColor(vlevo).name().toStdString();
    EXPECT_TRUE(blizko(s.pixelColor(dole), zlataSvetla));

    // A whole round of 0 shows an empty ring.
    k->setProperty("celkem", 0);
    QTest::qWait(50);
    // With a total of 0 the share is defined as 0 instead of dividing 9 by 0, so no arc is left at
    // any of the four points.
    EXPECT_EQ(k->property("podil").toDouble(), 0);
    s = o.snimek();
    for (const QPoint &b : {nahore, dole, vpravo, vlevo})
        EXPECT_LT(s.pixelColor(b).lightness(), 40) << b.x() << "," << b.y();
}

TEST(PruhKroku, StavyKroku)
{
    OknoPrvku o(QStringLiteral("PruhKroku { objectName: \"pruh\"; width: 420; krok: 2 }"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    // The numbers are the values of the stav property: 0 for done, 1 for current, 2 for later.
    // krok counts from 0, so krok: 2 makes the third step the current one.
    const int ocekavane[] = {0, 0, 1, 2, 2, 2, 2}; // done, done, current, later...
    for (int i = 0; i < 7; ++i) {
        QQuickItem *k = o.najdi(QStringLiteral("krok%1").arg(i));
        ASSERT_TRUE(k) << i;
        EXPECT_EQ(k->property("stav").toInt(), ocekavane[i]) << i;
    }

    QQuickItem *pruh = o.najdi("pruh");
    // The two ends of the range: at 0 no step is done yet, at 6 the last step is current and none
    // comes later.
    pruh->setProperty("krok", 0);
    EXPECT_EQ(o.najdi("krok0")->property("stav").toInt(), 1);
    EXPECT_EQ(o.najdi("krok1")->property("stav").toInt(), 2);
    pruh->setProperty("krok", 6);
    EXPECT_EQ(o.najdi("krok5")->property("stav").toInt(), 0);
    EXPECT_EQ(o.najdi("krok6")->property("stav").toInt(), 1);

    // Compact: no labels, so it is lower.
    const double vyska = pruh->implicitHeight();
    pruh->setProperty("kompaktni", true);
    // The height before the switch is kept for comparison. The margin of 10 makes sure that a
    // whole row of labels has gone and not just a pixel of rounding.
    EXPECT_LT(pruh->implicitHeight(), vyska - 10);
}

// An empty name shows a question mark. Otherwise leading blanks are skipped and the first letter
// is capitalised, so " anna" gives "A" and not a blank.
TEST(Iniciala, Znak)
{
    OknoPrvku o(QStringLiteral("Iniciala { objectName: \"i\"; jmeno: \"\" }"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *i = o.najdi("i");
    EXPECT_EQ(i->property("znak").toString(), "?");
    i->setProperty("jmeno", QStringLiteral(" anna"));
    EXPECT_EQ(i->property("znak").toString(), "A");
}

TEST(ZlateTlacitko, AkceABezAkce)
{
    // The snippet is placed directly inside the Window whose id is okno, so stisky becomes a
    // property of the window. The button's action can raise it and the test can read it from C++.
    OknoPrvku o(
        QStringLiteral("property int stisky: 0\n"
                       "Column {\n"
                       "  ZlateTlacitko { objectName: \"s\"; text: \"Play\"; akce: function() { okno.stisky++ } }\n"
                       "  ZlateTlacitko { objectName: \"bez\"; text: \"Later\"; obrysove: true }\n"
                       "}"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *s = o.najdi("s");
    QQuickItem *bez = o.najdi("bez");
    EXPECT_TRUE(s->isEnabled());
    // A button without akce disables itself, which is why the click on it further down must not
    // change the counter.
    EXPECT_FALSE(bez->isEnabled());
    const auto klik = [&](QQuickItem *i) {
        // The mouse event takes window coordinates, so the middle of the button is mapped out of
        // the Column first.
        QTest::mouseClick(o.okno(), Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    };
    klik(s);
    klik(bez);
    klik(s);
    // Two clicks on the active button and one on the disabled one: a total of 3 would mean that
    // the disabled button reacted as well.
    EXPECT_EQ(o.okno()->property("stisky").toInt(), 2);
}

TEST(AvatarSkin, SkinNeboIniciala)
{
    // Declared before the window, so it is destroyed after it: the server is still there as long
    // as any item may be loading from it.
    ObrazkyNaSiti obrazky;
    QImage obr(64, 96, QImage::Format_RGB32);
    obr.fill(QColor(0x30, 0x80, 0xF0));
    const QString url = obrazky.pridej(QStringLiteral("skin.png"), obr);
    OknoPrvku o(QStringLiteral(
                    "Row {\n"
                    "  AvatarSkin { objectName: \"bez\"; strana: 56; hrac: ({ skinImg: \"\", znacka: \"AB\" }) }\n"
                    "  AvatarSkin { objectName: \"se\"; strana: 56; fajfka: true; hrac: ({ skinImg: \"%1\", maSkin: "
                    "true, znacka: \"CD\" }) }\n"
                    "  AvatarSkin { objectName: \"maly\"; strana: 20; hrac: ({ skinImg: \"%1\", znacka: \"EF\" }) }\n"
                    "}")
                    .arg(url));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    // This map has no maSkin and an empty picture address, so the avatar falls back to the badge.
    EXPECT_FALSE(o.vlastnost("bez", "maSkin").toBool());
    EXPECT_TRUE(o.vlastnost("se", "maSkin").toBool());
    EXPECT_TRUE(o.vlastnost("maly", "maSkin").toBool()); // a map without maSkin: a non-empty picture counts
    EXPECT_EQ(o.vlastnost("se", "width").toDouble(), 60); // a box 4 larger with the check mark
    EXPECT_EQ(o.vlastnost("bez", "width").toDouble(), 56);
    // side x 2 x pixel ratio, at least 64.
    const double dpr = o.okno()->effectiveDevicePixelRatio();
    // At a pixel ratio of 1 this is 56 x 2 = 112, inside the limits of 64 and 320.
    EXPECT_EQ(o.vlastnost("se", "sirkaDekodovani").toInt(), std::clamp(qRound(56 * 2 * dpr), 64, 320));
    // At a pixel ratio of 1, 20 x 2 = 40 is below the lower limit and is raised to 64.
    EXPECT_EQ(o.vlastnost("maly", "sirkaDekodovani").toInt(), 64);
    // The skin picture shows once loaded; the badge stands in for a player without one.
    QQuickItem *skin = o.najdi("se")->findChild<QQuickItem *>("skin");
    // All three avatars contain a child with this name, so the search starts at the avatar
    // concerned. A search from the window would return the first one it meets.
    ASSERT_TRUE(skin);
    // The picture arrives over HTTP after the window is shown, so nacteno turns true only after
    // some turns of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return skin->property("nacteno").toBool(); }, 3000));
    EXPECT_FALSE(o.najdi("bez")->findChild<QQuickItem *>("skin")->isVisible());
}

TEST(SkinObrazek, SiluetaZatimCoNeniObrazek)
{
    ObrazkyNaSiti obrazky;
    QImage obr(40, 40, QImage::Format_RGB32);
    obr.fill(Qt::red);
    const QString dobra = obrazky.pridej(QStringLiteral("ok.png"), obr);
    // The same picture as a file: addresses other than http(s) are not loaded.
    QTemporaryDir dir;
    // The file has to exist and be readable. Otherwise the last item would keep its silhouette
    // merely because the file was missing, and the test would say nothing about the address
    // filter.
    ASSERT_TRUE(obr.save(dir.filePath("ok.png")));
    OknoPrvku o(QStringLiteral(
                    "Row {\n"
                    "  SkinObrazek { objectName: \"prazdny\"; width: 60; height: 60 }\n"
                    "  SkinObrazek { objectName: \"chybny\"; width: 60; height: 60; adresa: \"%1\" }\n"
                    "  SkinObrazek { objectName: \"dobry\"; width: 60; height: 60; adresa: \"%2\"; ztlumeny: true }\n"
                    "  SkinObrazek { objectName: \"soubor\"; width: 60; height: 60; adresa: \"%3\" }\n"
                    "}")
                    .arg(obrazky.adresa(QStringLiteral("neni.png")), dobra,
                         QUrl::fromLocalFile(dir.filePath("ok.png")).toString()));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    const auto silueta = [&](const char *jmeno) { return o.najdi(jmeno)->findChild<QQuickItem *>("silueta"); };
    // The good picture is awaited first. The silhouettes of the others are checked only once
    // loading is known to work, so they do not pass just because nothing has loaded yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.vlastnost("dobry", "nacteno").toBool(); }, 10000));
    EXPECT_TRUE(silueta("prazdny")->isVisible());
    EXPECT_NEAR(silueta("prazdny")->opacity(), 0.34, 1e-6);
    // The server answers 404 for this name, so the silhouette has to stay after a failed load too.
    EXPECT_TRUE(silueta("chybny")->isVisible());
    EXPECT_TRUE(silueta("soubor")->isVisible());
    EXPECT_FALSE(o.vlastnost("soubor", "nacteno").toBool());
    EXPECT_TRUE(o.vlastnost("dobry", "nacteno").toBool());
    EXPECT_FALSE(silueta("dobry")->isVisible());
    // Dimmed: the picture at half strength over the dark fill.
    const QImage s = o.snimek();
    // Four items 60 wide stand side by side without spacing, so the third one, the dimmed picture,
    // covers x from 120 to 179 and its middle is at 150, 30.
    const QColor c = s.pixelColor(150, 30);
    // Half of red 255 over half of the fill's 0x0B (11) gives 133, and a difference of up to 8 is
    // accepted.
    EXPECT_NEAR(c.red(), (255 + 0x0B) / 2, 8);
}

TEST(StatistikyPas, TriCisla)
{
    OknoPrvku o(QStringLiteral(
        "StatistikyPas { objectName: \"pas\"; width: 400; staty: ({ zapasy: 12, vyhry: 7, winrate: 58.3 }) }"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    const QVariantList cisla = o.vlastnost("pas", "cisla").toList();
    ASSERT_EQ(cisla.size(), 3);
    // These figures hold no rating, so the third place shows the win rate, rounded from 58.3 to a
    // whole percentage.
    EXPECT_EQ(cisla[2].toMap().value("hodnota").toString(), "58 %");
    EXPECT_EQ(cisla[2].toMap().value("klic").toString(), "o_st_uspech");
}

TEST(Zvednuti, MysZvedneKartu)
{
    OknoPrvku o(QStringLiteral("Zvednuti { objectName: \"z\"; x: 50; y: 50; width: 200; height: 100\n"
                               "  Rectangle { objectName: \"karta\"; color: \"#333\" } }"),
                300, 300);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *karta = o.najdi("karta");
    // The card sets no size of its own in the snippet; Zvednuti stretches it over its own area.
    EXPECT_EQ(karta->width(), 200);
    QTest::mouseMove(o.okno(), QPoint(150, 100));
    // The card rises by 3, from y = 50 to 47, and does so gradually. The 0.01 leaves room for the
    // last fraction of the animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return karta->mapToScene(QPointF(0, 0)).y() <= 47.01; }, 2000));
    QTest::mouseMove(o.okno(), QPoint(290, 290));
    EXPECT_TRUE(QTest::qWaitFor([&] { return karta->mapToScene(QPointF(0, 0)).y() >= 49.99; }, 2000));

    // Reduced motion: it does not move.
    Pohyb::ja()->nastavOmezeny(true);
    QTest::mouseMove(o.okno(), QPoint(150, 100));
    // There is nothing to wait for when the card must stay put, so the test allows a fixed time in
    // which a lift would show, then expects exactly 50.
    QTest::qWait(300);
    EXPECT_EQ(karta->mapToScene(QPointF(0, 0)).y(), 50);
    // Puts the shared setting back. Nothing between switching it on and this line can leave the
    // test early; an ASSERT added there would let reduced motion leak into later tests.
    Pohyb::ja()->nastavOmezeny(false);
}

TEST(Pristupnost, PrvkyMajiJmena)
{
    // Switched on before the window is built, so the elements are created with accessibility
    // already active.
    QAccessible::setActive(true);
    OknoPrvku o(
        QStringLiteral("Column {\n"
                       "  ZlateTlacitko { objectName: \"tlacitko\"; text: \"Play\" }\n"
                       "  TlacitkoPas { objectName: \"pas\"; text: \"Queue\"; akce: function() {} }\n"
                       "  VelkyKruh { objectName: \"kruh\"; prumer: 80; zbyva: 5; celkem: 10; popisek: \"Ready\" }\n"
                       "  PruhKroku { objectName: \"pruh\"; width: 400; krok: 3 }\n"
                       "  HlasyProuzek { objectName: \"hlasy\"; hlasu: 1; celkem: 4 }\n"
                       "  CisloTabule { objectName: \"tabule\"; popisek: \"Clips\" }\n"
                       "  AvatarSkin { objectName: \"avatar\"; hrac: ({ skinImg: \"\", znacka: \"AB\" }) }\n"
                       "  Iniciala { objectName: \"iniciala\"; jmeno: \" anna\" }\n"
                       "  ZlatyText { objectName: \"zlaty\"; text: \"Korvale\" }\n"
                       "  CoJak { objectName: \"cojak\"; co: \"What\"; jak: \"How\" }\n"
                       "}"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    // The names are built from the state, in the English that OknoPrvku sets. krok: 3 counts from
    // 0 and is read as step 4 of 7, 5 seconds become "0:05", and a board without a value reads a
    // dash. Iniciala gives the name exactly as passed in, with its leading space, not the letter
    // it draws.
    const struct
    {
        const char *prvek;
        const char *jmeno;
    } pripady[] = {
        {"tlacitko", "Play"},  {"pas", "Queue"},     {"kruh", "Ready 0:05"}, {"pruh", "STEP 4 OF 7: MAP AND SIDE"},
        {"krok2", "3. DRAFT"}, {"hlasy", "1 VOTE"},  {"tabule", "— Clips"},  {"avatar", "AB"},
        {"iniciala", " anna"}, {"zlaty", "Korvale"}, {"cojak", "What. How"},
    };
    for (const auto &p : pripady) {
        QQuickItem *i = o.najdi(QLatin1String(p.prvek));
        // Stops at the first missing element, because the checks below need a real item.
        ASSERT_TRUE(i) << p.prvek;
        ASSERT_TRUE(QAccessible::queryAccessibleInterface(i)) << p.prvek;
        EXPECT_EQ(jmenoPristupnosti(i), QString::fromUtf8(p.jmeno)) << p.prvek;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(o.najdi("tlacitko"))->role(), QAccessible::Button);
}

namespace {
// Every visible descendant lies inside the panel (nothing spills over what comes after it).
void vseUvnitr(QQuickItem *panel, QQuickItem *i)
{
    for (QQuickItem *d : i->childItems()) {
        // Hidden or empty items are skipped together with everything below them, as the recursion
        // is not reached for them.
        if (!d->isVisible() || d->width() <= 0 || d->height() <= 0)
            continue;
        const QRectF r = d->mapRectToItem(panel, QRectF(0, 0, d->width(), d->height()));
        // The bottom edge is what is compared, since content that is too tall for its panel would
        // run into the next one. Half a pixel is allowed for rounding.
        EXPECT_LE(r.bottom(), panel->height() + 0.5)
            << d->metaObject()->className() << " " << r.bottom() << " > " << panel->height();
        // The outer panel is passed on unchanged, so deeply nested items are also measured against
        // it and not against their direct parent.
        vseUvnitr(panel, d);
    }
}
} // namespace

TEST(Panely, ObsahSeVejde)
{
    OknoPrvku o(
        QStringLiteral(
            "ColumnLayout { objectName: \"sloupec\"; width: 900\n"
            "  SkloPanel { objectName: \"panel\"; titul: \"Queue\"; vpravo: PopisekPanelu { text: \"now\" }\n"
            "    RowLayout { Layout.fillWidth: true\n"
            "      CisloTabule { hodnota: 7; popisek: \"In queue\"; siroky: true }\n"
            "      CisloTabule { popisek: \"Clips\"; siroky: true } }\n"
            "    TlacitkoPas { text: \"Queue\"; primarni: true; akce: function() {} }\n"
            "    ZivyStitek { text: \"Live now\" } }\n"
            "  SkloPanel { objectName: \"tagy\"; titul: \"Tags\"\n"
            "    Flow { Layout.fillWidth: true; spacing: 6\n"
            "      Repeater { model: 30; StitekHrat { required property int index; text: \"Tag \" + index } } } }\n"
            "  Sklo { objectName: \"sklo\"\n"
            "    StatistikyPas { objectName: \"staty\"; staty: ({ zapasy: 31, vyhry: 18, winrate: 58.06 }) } }\n"
            "}"),
        480, 600);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QTest::qWait(50);
    // The heights worked out at 900 no longer fit here: the 30 tags need more lines, and the panel
    // has to grow along with them.
    o.najdi("sloupec")->setWidth(460); // narrower: the tags wrap into more lines
    QTest::qWait(50);
    for (const char *jmeno : {"panel", "tagy", "sklo"}) {
        // vseUvnitr reports only class names, so the trace adds which of the three panels a
        // failure belongs to.
        SCOPED_TRACE(jmeno);
        QQuickItem *p = o.najdi(QLatin1String(jmeno));
        ASSERT_TRUE(p);
        // A panel whose content had collapsed to nothing would pass the overflow check, so a
        // minimum height is required as well.
        EXPECT_GT(p->height(), 60);
        vseUvnitr(p, p);
    }
    QQuickItem *staty = o.najdi("staty");
    EXPECT_GT(staty->height(), 40);
    // The strip gets the full width of the column less 32, the left and right insets of Sklo
    // together.
    EXPECT_NEAR(staty->width(), 460 - 32, 0.5);
}

TEST(Panely, AvatarySeZalomiVPanelu)
{
    OknoPrvku o(
        QStringLiteral(
            "GridLayout { anchors.fill: parent; anchors.margins: 24; columns: 2; columnSpacing: 24\n"
            "  ColumnLayout { Layout.preferredWidth: 460; Layout.alignment: Qt.AlignTop; Rectangle { implicitHeight: "
            "40 } }\n"
            "  ColumnLayout { Layout.preferredWidth: 460; Layout.alignment: Qt.AlignTop; spacing: 16\n"
            "    SkloPanel { objectName: \"panel\"; titul: \"Who\"; vpravo: ZivyStitek { text: \"12 online\" }\n"
            "      Flow { Layout.fillWidth: true; spacing: 10\n"
            "        Iniciala { jmeno: \"anna\" } Iniciala { jmeno: \"\" } AvatarKV { znacka: \"KV\" }\n"
            "        AvatarKV { znacka: \"42\"; fajfka: true } AvatarKV { znacka: \"ZD\" }\n"
            "        AvatarSkin { strana: 56; hrac: ({ skinImg: \"\", maSkin: true, znacka: \"SK\" }) }\n"
            "        AvatarSkin { strana: 56; fajfka: true; hrac: ({ skinImg: \"\", maSkin: true, znacka: \"SK\" }) }\n"
            "        AvatarSkin { strana: 56; hrac: ({ skinImg: \"\", maSkin: true, znacka: \"SK\" }) } } }\n"
            "    SkloPanel { objectName: \"dalsi\"; titul: \"Next\"; Rectangle { implicitHeight: 30 } }\n"
            "  }\n"
            "}"),
        1000, 700);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    // Gives the nested layouts time to settle, since the height of the Flow depends on the width
    // it is given.
    QTest::qWait(100);
    QQuickItem *panel = o.najdi("panel");
    vseUvnitr(panel, panel);
    // Both panels are children of the same ColumnLayout, so their y values can be compared
    // directly. If the first reported too small a height, the second would start inside it.
    EXPECT_GE(o.najdi("dalsi")->y(), panel->y() + panel->height());
}

TEST(Rohy, ZakryvajiJenRohyAToIPoZmeneVelikosti)
{
    // White under blue corners of radius 20: the corner pixels turn blue, the middle and the edges' middles stay
    // white, a point just inside the rounding stays white.
    OknoPrvku o(QStringLiteral("Rectangle { anchors.fill: parent; color: \"white\" }\n"
                               "Rohy { objectName: \"r\"; x: 10; y: 10; width: 200; height: 100; polomer: 20; "
                               "barva: \"blue\" }"),
                220, 120);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    // The limits are loose so that smoothed edge pixels do not decide the result. White also has a
    // high blue value, so it is the red channel that tells the two colours apart.
    const auto modra = [](const QColor &c) { return c.blue() > 200 && c.red() < 60; };
    const auto bila = [](const QColor &c) { return c.red() > 200 && c.blue() > 200; };
    const auto over = [&](int sirka, int vyska) {
        const QImage s = o.snimek();
        // The last pixel inside the area is start + size - 1: at 200 x 100 the far corner is 209,
        // 109.
        const int x0 = 10, y0 = 10, x1 = 10 + sirka - 1, y1 = 10 + vyska - 1;
        for (const QPoint &roh : {QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1)})
            EXPECT_TRUE(modra(s.pixelColor(roh))) << roh.x() << "," << roh.y() << " "
                                                  << s.pixelColor(roh).name().toStdString();
        // With radius 20 the centre of the rounding is 20, 20 in from the corner. A point 12, 12
        // in is about 11.3 away from it, inside the curve, so it stays white, while the corner
        // pixel itself is about 28.3 away and is covered.
        for (const QPoint &bod : {QPoint(10 + sirka / 2, 10 + vyska / 2), QPoint(10 + sirka / 2, y0),
                                  QPoint(x0, 10 + vyska / 2), QPoint(x0 + 12, y0 + 12), QPoint(x1 - 12, y1 - 12)})
            EXPECT_TRUE(bila(s.pixelColor(bod))) << bod.x() << "," << bod.y() << " "
                                                 << s.pixelColor(bod).name().toStdString();
    };
    over(200, 100);
    // Grown and shrunk again: the corners follow the area.
    QQuickItem *r = o.najdi("r");
    r->setSize({120, 60});
    // The point 129, 69 is the far corner of the new 120 x 60 area but was plain white at the old
    // size, so the wait cannot be satisfied by an old frame.
    ASSERT_TRUE(pockejNa([&] { return modra(o.snimek().pixelColor(10 + 119, 10 + 59)); }));
    over(120, 60);
}

TEST(TlacitkoPas, DlouhyTextSeVejdeDoNejvetsiSirky)
{
    // A long label within a narrow limit: the button keeps to the limit and its text ends in "…"; without a
    // limit it is as wide as its text. The name for screen readers stays whole.
    OknoPrvku o(QStringLiteral("Column {\n"
                               "TlacitkoPas { objectName: \"uzke\"; nejvetsiSirka: 150; akce: function() {};"
                               " text: \"Stell deine Gruppe zusammen\" }\n"
                               "TlacitkoPas { objectName: \"volne\"; akce: function() {};"
                               " text: \"Stell deine Gruppe zusammen\" }\n}"),
                480, 200);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    QQuickItem *uzke = o.najdi("uzke"), *volne = o.najdi("volne");
    ASSERT_TRUE(uzke && volne);
    EXPECT_LE(uzke->width(), 150);
    EXPECT_GT(volne->width(), 200) << "the text itself is wider than the limit";
    QQuickItem *popisek = nullptr;
    // A std::function because the lambda calls itself by name to walk down the item tree.
    std::function<void(QQuickItem *)> hledej = [&](QQuickItem *i) {
        // The button has a text property with the same content. Asking for elide as well picks out
        // the inner text item, which is the one that gets shortened.
        if (i->property("text").toString() == "Stell deine Gruppe zusammen" && i->property("elide").isValid())
            popisek = i;
        for (QQuickItem *d : i->childItems())
            hledej(d);
    };
    hledej(uzke);
    ASSERT_TRUE(popisek);
    // Text sets this flag when it has really cut its content, which shows that the label was
    // shortened and did not simply fit within 150.
    EXPECT_TRUE(popisek->property("truncated").toBool());
    EXPECT_EQ(jmenoPristupnosti(uzke), "Stell deine Gruppe zusammen");
}

TEST(ZlatyText, DiakritikaVelkychPismenSeVejde)
{
    // The accents of capitals rise above the display face's ascent; the gradient paints only the text's own box,
    // so the box must reach them (KANCELÁŘ read KANCELAR). The item's place in a layout stays where it was.
    for (const char *text : {"KANCELÁŘ", "DZIŚ", "BÜRO", "ЇЖАК"}) {
        SCOPED_TRACE(text);
        // The plain Item follows directly in a Column without spacing, so its y shows how much
        // height the heading claims in the layout.
        OknoPrvku o(QStringLiteral("Column { ZlatyText { objectName: \"nadpis\"; text: \"%1\"; velikost: 26 }\n"
                                   "Item { objectName: \"pod\"; width: 10; height: 10 } }")
                        .arg(QString::fromUtf8(text)),
                    400, 200);
        ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
        // The inner item that draws the letters. Its box may be taller than the heading's, which
        // is why the two are looked up separately.
        QQuickItem *tvar = o.najdi("zlatyTextTvar");
        QQuickItem *nadpis = o.najdi("nadpis");
        ASSERT_TRUE(tvar && nadpis);
        const QFont f = tvar->property("font").value<QFont>();
        const QFontMetricsF m(f);
        // The baseline measured from the top of the painted box: the top padding plus the ascent
        // of the font.
        const qreal zaklad = tvar->property("topPadding").toReal() + m.ascent();
        // The top of the tight rectangle is negative, as it is measured upwards from the baseline.
        // With a baseline at 31 and a top of -29, the ink starts at 2, inside the box; a result
        // below 0 would mean cut accents.
        const qreal vrchInkoustu = zaklad + m.tightBoundingRect(QString::fromUtf8(text)).top();
        EXPECT_GE(vrchInkoustu, 0) << "the accents stick out of the painted box by " << -vrchInkoustu;
        // What follows starts right under the text line, as before.
        EXPECT_NEAR(o.najdi("pod")->y(), nadpis->height(), 0.5);
        // The painted box may begin above the heading, at a negative y, and must be taller by just
        // that amount. A heading 30 high with the box at y = -6 needs a box of 36, so the extra
        // room goes upwards and does not push the layout down.
        EXPECT_NEAR(nadpis->height() + (tvar->y() < 0 ? -tvar->y() : 0), tvar->height(), 0.5);
    }
}
