// The falling petals: the fixed-seed generator, the position formulas, the count clamp, and reduced motion.
#include "lupiny.h"
#include "okno_prvku.h"
#include "pohyb.h"

#include <QtMath>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
bool stejne(const Lupen &a, const Lupen &b)
{
    return a.x0 == b.x0 && a.faze == b.faze && a.velikost == b.velikost && a.rychlost == b.rychlost &&
        a.fazeKyvu == b.fazeKyvu && a.kyv == b.kyv && a.pruhlednost == b.pruhlednost && a.otoceni == b.otoceni;
}

// Restores motion after a test that reduced it.
struct PohybZpet
{
    ~PohybZpet() { Pohyb::ja()->nastavOmezeny(false); }
};

int ruzovychPixelu(const QImage &obr)
{
    int n = 0;
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) {
            const QColor c = obr.pixelColor(x, y);
            n += c.red() > 20 && c.red() > c.green() + 8;
        }
    return n;
}
} // namespace

TEST(Lupiny, GeneratorJeStalyAOmezeny)
{
    const QList<Lupen> a = Lupiny::generuj(40);
    const QList<Lupen> b = Lupiny::generuj(40);
    ASSERT_EQ(a.size(), 40);
    for (int i = 0; i < a.size(); ++i)
        EXPECT_TRUE(stejne(a[i], b[i])) << i;
    // Fewer petals are the start of the same sequence.
    const QList<Lupen> pet = Lupiny::generuj(5);
    ASSERT_EQ(pet.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(stejne(pet[i], a[i])) << i;
    EXPECT_EQ(Lupiny::generuj(60).size(), 40);
    EXPECT_EQ(Lupiny::generuj(41).size(), 40);
    EXPECT_TRUE(Lupiny::generuj(0).isEmpty());
    EXPECT_TRUE(Lupiny::generuj(-3).isEmpty());
}

TEST(Lupiny, HodnotyVRozsazich)
{
    bool ruzne = false;
    const QList<Lupen> l = Lupiny::generuj(40);
    for (const Lupen &p : l) {
        EXPECT_GE(p.x0, 0);
        EXPECT_LT(p.x0, 1);
        EXPECT_GE(p.faze, 0);
        EXPECT_LT(p.faze, 1);
        EXPECT_GE(p.velikost, 6);
        EXPECT_LT(p.velikost, 15);
        EXPECT_GE(p.rychlost, 0.012);
        EXPECT_LT(p.rychlost, 0.04);
        EXPECT_GE(p.fazeKyvu, 0);
        EXPECT_LT(p.fazeKyvu, 2 * M_PI);
        EXPECT_GE(p.kyv, 0.01);
        EXPECT_LT(p.kyv, 0.06);
        EXPECT_GE(p.pruhlednost, 0.16);
        EXPECT_LT(p.pruhlednost, 0.5);
        EXPECT_GE(p.otoceni, 0);
        EXPECT_LT(p.otoceni, M_PI);
        ruzne = ruzne || p.x0 != l[0].x0;
    }
    EXPECT_TRUE(ruzne); // not one petal repeated
}

TEST(Lupiny, PolohaPodleVzorcu)
{
    Lupen l;
    l.x0 = 0.98;
    l.faze = 1.1;
    l.rychlost = 0.02;
    l.fazeKyvu = M_PI / 2;
    l.kyv = 0.05;
    l.otoceni = 1.0;
    // t = 0.5: the sway is sin(pi/2 + pi) = -1; y wraps at 1.15.
    PolohaLupenu p = Lupiny::poloha(l, 0.5);
    EXPECT_NEAR(p.y, 1.4 - 1.15, 1e-12);
    EXPECT_NEAR(p.x, 0.93, 1e-12);
    EXPECT_NEAR(p.uhel, 1.0 - 0.6, 1e-12);
    // t = 0: sway +1 takes x past the right edge; it comes back on the left.
    p = Lupiny::poloha(l, 0);
    EXPECT_NEAR(p.x, 0.03, 1e-12);
    EXPECT_NEAR(p.y, 1.1, 1e-12);
    EXPECT_NEAR(p.uhel, 1.6, 1e-12);
    // Past the left edge: it comes back on the right, never negative.
    l.x0 = 0.01;
    p = Lupiny::poloha(l, 0.5);
    EXPECT_NEAR(p.x, 0.96, 1e-12);
    // A whole loop ends where it began.
    l.faze = 0.3;
    EXPECT_NEAR(Lupiny::poloha(l, 1).x, Lupiny::poloha(l, 0).x, 1e-9);
    EXPECT_NEAR(Lupiny::poloha(l, 1).y, std::fmod(0.3 + 0.6, 1.15), 1e-12);
}

TEST(Lupiny, DveInstanceMajiStejneLupeny)
{
    OknoPrvku o(QStringLiteral("Lupiny { objectName: \"a\"; anchors.fill: parent; pocet: 12 }\n"
                               "Lupiny { objectName: \"b\"; anchors.fill: parent; pocet: 34 }"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *a = qobject_cast<Lupiny *>(o.najdi("a"));
    auto *b = qobject_cast<Lupiny *>(o.najdi("b"));
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->pocetLupenu(), 12);
    ASSERT_EQ(b->pocetLupenu(), 34);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(stejne(a->lupeny()[i], b->lupeny()[i])) << i;
}

TEST(Lupiny, ScenaOmeziPocetNaCtyricet)
{
    OknoPrvku o(
        QStringLiteral("ScenaKancelare { id: s; objectName: \"scena\"; anchors.fill: parent; pocetLupinku: 60 }"));
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *l = qobject_cast<Lupiny *>(o.najdi("lupiny"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->pocet(), 60);
    EXPECT_EQ(l->pocetLupenu(), 40);
    EXPECT_TRUE(l->isVisible());
    o.najdi("scena")->setProperty("pocetLupinku", 0);
    EXPECT_EQ(l->pocetLupenu(), 0);
    EXPECT_FALSE(l->isVisible());
}

TEST(Lupiny, CasBeziAPrekresluje)
{
    PohybZpet zpet;
    Pohyb::ja()->nastavOmezeny(false);
    OknoPrvku o(QStringLiteral("Lupiny { objectName: \"l\"; anchors.fill: parent; pocet: 40 }"), 300, 300);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *l = qobject_cast<Lupiny *>(o.najdi("l"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->bezi());
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->t() > 0; }, 3000));
    EXPECT_LT(l->t(), 1.0);
    EXPECT_GT(ruzovychPixelu(o.snimek()), 0);
}

TEST(Lupiny, OmezenyPohybDrziCasNaNule)
{
    PohybZpet zpet;
    Pohyb::ja()->nastavOmezeny(true);
    OknoPrvku o(QStringLiteral("Lupiny { objectName: \"l\"; anchors.fill: parent; pocet: 40 }"), 300, 300);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *l = qobject_cast<Lupiny *>(o.najdi("l"));
    ASSERT_TRUE(l);
    const QImage pred = o.snimek();
    QTest::qWait(400);
    EXPECT_FALSE(l->bezi());
    EXPECT_EQ(l->t(), 0.0);
    EXPECT_EQ(o.snimek(), pred); // the petals stand still
    EXPECT_GT(ruzovychPixelu(pred), 0); // and are drawn once, at t = 0

    // Motion allowed again: the loop runs; reduced again: back to t = 0 and still.
    Pohyb::ja()->nastavOmezeny(false);
    EXPECT_TRUE(l->bezi());
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->t() > 0; }, 3000));
    Pohyb::ja()->nastavOmezeny(true);
    EXPECT_FALSE(l->bezi());
    EXPECT_EQ(l->t(), 0.0);
    QTest::qWait(200);
    EXPECT_EQ(l->t(), 0.0);
}

TEST(Lupiny, SkrytaVrstvaStoji)
{
    PohybZpet zpet;
    OknoPrvku o(QStringLiteral("Lupiny { objectName: \"l\"; anchors.fill: parent; pocet: 10 }"), 200, 200);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *l = qobject_cast<Lupiny *>(o.najdi("l"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->bezi());
    l->setVisible(false);
    EXPECT_FALSE(l->bezi());
    l->setVisible(true);
    EXPECT_TRUE(l->bezi());
    // A hidden window pauses the loop, where it stood; shown again, it goes on from there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->t() > 0; }, 3000));
    o.okno()->hide();
    EXPECT_FALSE(l->bezi());
    const double stala = l->t();
    QTest::qWait(200);
    EXPECT_EQ(l->t(), stala);
    o.okno()->show();
    EXPECT_TRUE(l->bezi());
    EXPECT_TRUE(QTest::qWaitFor([&] { return l->t() != stala; }, 3000));
    // Without petals nothing runs either.
    l->setProperty("pocet", 0);
    EXPECT_FALSE(l->bezi());
}

TEST(Lupiny, KazdyLupenStojiKdeRikaVzorec)
{
    // Each petal is an item of its own, centred where the formulas put it at the layer's loop time and turned by
    // its angle; the layer draws nothing itself, so a step moves only the petals. A new size places them again.
    PohybZpet zpet;
    Pohyb::ja()->nastavOmezeny(true); // t stays at 0, so the places can be compared without a race
    OknoPrvku o(QStringLiteral("Lupiny { objectName: \"l\"; width: 300; height: 200; pocet: 40 }"), 300, 200);
    ASSERT_TRUE(o.okno()) << o.chyba().toStdString();
    auto *l = qobject_cast<Lupiny *>(o.najdi("l"));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->flags().testFlag(QQuickItem::ItemHasContents));
    for (const QSizeF velikost : {QSizeF(300, 200), QSizeF(640, 480)}) {
        l->setSize(velikost);
        const QList<QQuickItem *> polozky = l->polozky();
        ASSERT_EQ(polozky.size(), 40);
        for (int i = 0; i < 40; ++i) {
            const Lupen &lupen = l->lupeny().at(i);
            const PolohaLupenu p = Lupiny::poloha(lupen, l->t());
            const QPointF stred = polozky[i]->position() + QPointF(polozky[i]->width() / 2, polozky[i]->height() / 2);
            EXPECT_NEAR(stred.x(), p.x * velikost.width(), 1e-6) << i;
            EXPECT_NEAR(stred.y(), (p.y - 0.1) * velikost.height(), 1e-6) << i;
            EXPECT_NEAR(polozky[i]->rotation(), qRadiansToDegrees(p.uhel), 1e-6) << i;
            EXPECT_GE(polozky[i]->width(), lupen.velikost);
            EXPECT_LE(polozky[i]->width(), lupen.velikost + 3);
            EXPECT_TRUE(polozky[i]->flags().testFlag(QQuickItem::ItemHasContents));
        }
    }
    // Fewer petals: the items follow the count.
    l->setProperty("pocet", 5);
    EXPECT_EQ(l->polozky().size(), 5);
}
