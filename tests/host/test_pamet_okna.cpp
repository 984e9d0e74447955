// The window's remembered place and size: which saved areas are used and how, and a round trip through the
// preferences.
#include "okno.h"
#include "pamet_okna.h"
#include "pomocnici.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

// Every row runs against the same two screens and the same smallest size; std::nullopt means the
// saved area is not used at all.
TEST(PametOkna, KteraUlozenaPlochaPlati)
{
    // The work areas stand side by side, the second reaching from x 1920 to 3200. A window saved
    // at x 3170 therefore shows only 30 pixels and is dropped, while one at 1700 spans both
    // screens and stays as it was.
    const QList<QRect> dve = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000)};
    const QSize nejmensi(360, 600);
    struct Pripad
    {
        const char *nazev;
        QRect ulozena;
        std::optional<QRect> cekam;
    };
    const Pripad pripady[] = {
        {"fits the first screen", QRect(100, 80, 800, 700), QRect(100, 80, 800, 700)},
        {"on the second screen", QRect(2000, 50, 600, 800), QRect(2000, 50, 600, 800)},
        {"nothing saved", QRect(), std::nullopt},
        {"on a screen that is gone", QRect(4000, 100, 600, 800), std::nullopt},
        {"title above every screen", QRect(100, -400, 600, 800), std::nullopt},
        {"only a sliver of the top on screen", QRect(3170, 100, 600, 800), std::nullopt},
        {"too small grows to the smallest", QRect(50, 50, 200, 300), QRect(50, 50, 360, 600)},
        {"larger than its screen shrinks", QRect(1950, 0, 3000, 2000), QRect(1950, 0, 1280, 1000)},
        {"partly off the right edge stays", QRect(1700, 100, 600, 800), QRect(1700, 100, 600, 800)},
    };
    for (const Pripad &c : pripady)
        EXPECT_EQ(ulozenaPlochaOkna(c.ulozena, dve, nejmensi), c.cekam) << c.nazev;
}

TEST(PametOkna, UlozeniAObnoveniPresPredvolby)
{
    CisteProstredi p;
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    // The size is above the 360 x 600 minimum, so it can come back unchanged.
    const QRect kde(plocha.x() + 20, plocha.y() + 30, 400, 620);
    {
        // The first window is gone before the second one is made, so the geometry can reach it
        // only through the preferences.
        QWindow okno;
        okno.setMinimumSize(QSize(360, 600));
        okno.setGeometry(kde);
        ulozOkno(okno);
    }
    QWindow nove;
    pripravOkno(nove, QGuiApplication::primaryScreen());
    // Without this check, the comparison after restoring could pass even if nothing was restored.
    ASSERT_NE(nove.geometry(), kde); // the first-start rules place it elsewhere
    obnovAPamatujOkno(nove);
    EXPECT_EQ(nove.geometry(), kde);
    EXPECT_FALSE(nove.windowStates().testFlag(Qt::WindowMaximized));
}
