// The program's window on a 1920 x 1040 screen at 150 %: title, place, size, smallest size, shown and drawing.
#include "shell/start.h"
#include "okno.h"
#include "pomocnici.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Before the application starts: the offscreen platform with one 1920 x 1040 screen (obrazovka_150.json),
// scaled by Qt to 150 % the way a Windows display setting is.
const bool kObrazovka = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVALE_HOST_TESTY "/obrazovka_150.json");
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();
} // namespace

TEST(Okno, ObrazovkaZKonfigurace)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->devicePixelRatio(), 1.5);
    EXPECT_EQ(s->availableGeometry().width(), 1280);
    EXPECT_EQ(s->availableGeometry().height(), 693);
}

TEST(Okno, PripraveneAUkazanePoPrvnimSnimku)
{
    CisteProstredi p;
    Konfigurace k;
    k.hub = p.server.adresa() + QStringLiteral("/hub");
    k.site = p.server.adresa();
    k.apiRoot = p.server.adresa();
    k.profil = p.profil.path();
    nastartujAplikaci(k);

    QQmlApplicationEngine engine;
    QQuickWindow *okno = nactiOkno(engine);
    ASSERT_NE(okno, nullptr);
    EXPECT_FALSE(okno->isVisible());

    pripravOkno(*okno, QGuiApplication::primaryScreen());
    EXPECT_EQ(okno->title(), QStringLiteral("Korvale"));
    EXPECT_EQ(okno->size(), QSize(430, 653));
    EXPECT_EQ(okno->minimumSize(), QSize(360, 600));
    EXPECT_EQ(okno->framePosition(), QPoint(10, 10));

    // The first frame carries the start mark only; the root view is built after it and takes its place.
    auto *znak = okno->findChild<QQuickItem *>(QStringLiteral("startZnak"));
    ASSERT_NE(znak, nullptr);
    EXPECT_EQ(okno->findChild<QQuickItem *>(QStringLiteral("kvApp")), nullptr);
    QSignalSpy snimky(okno, &QQuickWindow::frameSwapped);
    ukazPoPrvnimSnimku(*okno);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(snimky.wait(10000) || snimky.count() > 0);
    EXPECT_DOUBLE_EQ(okno->opacity(), 1.0);
    EXPECT_TRUE(pockejNa([&] { return okno->findChild<QQuickItem *>(QStringLiteral("kvApp")) != nullptr; }));
    EXPECT_FALSE(znak->isVisible());
    auto *koren = okno->findChild<QQuickItem *>(QStringLiteral("kvApp"));
    ASSERT_NE(koren, nullptr);
    EXPECT_EQ(koren->size(), okno->contentItem()->size());
}

TEST(Okno, BezObrazovkyVychoziVelikost)
{
    QWindow okno;
    pripravOkno(okno, nullptr);
    EXPECT_EQ(okno.size(), QSize(430, 900));
    EXPECT_EQ(okno.minimumSize(), QSize(360, 600));
}
