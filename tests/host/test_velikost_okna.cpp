// The window's start size: the table of work areas and scales, and the same on Qt's screen measures.
#include "velikost_okna.h"

#include <gtest/gtest.h>

namespace {
struct Pripad
{
    std::optional<QSize> plocha; // work area, physical pixels
    double meritko;
    QSize cekam;
};

const Pripad kPripady[] = {
    {QSize(1920, 1040), 1.0, {430, 900}}, {QSize(1366, 728), 1.0, {430, 688}},
    {QSize(1920, 1040), 1.5, {430, 653}}, // 1280 x 693 logical
    {QSize(1000, 1000), 1.5, {430, 626}}, // 666.7 is cut to 666, not rounded
    {QSize(2560, 1400), 2.0, {430, 660}}, {QSize(800, 600), 1.0, {430, 600}}, // 560 high is below the smallest height
    {QSize(390, 700), 1.0, {360, 660}}, // 350 wide is below the smallest width
    {QSize(469, 939), 1.0, {429, 899}}, // one short of the default on both axes
    {QSize(470, 940), 1.0, {430, 900}}, // exactly the default
    {QSize(30, 30), 1.0, {430, 900}}, // nothing left after the margin: the default
    {QSize(40, 640), 1.0, {430, 600}},    {std::nullopt, 1.0, {430, 900}}, // no work area
    {std::nullopt, 2.0, {430, 900}},
};
} // namespace

TEST(VelikostOkna, TabulkaPracovnichPloch)
{
    for (const Pripad &p : kPripady) {
        const QSize v = velikostOkna(p.plocha, p.meritko);
        EXPECT_EQ(v, p.cekam) << "plocha " << (p.plocha ? p.plocha->width() : -1) << "x"
                              << (p.plocha ? p.plocha->height() : -1) << " at " << p.meritko << " gave " << v.width()
                              << "x" << v.height();
    }
}

TEST(VelikostOkna, NaObrazovceQt)
{
    struct QtPripad
    {
        std::optional<QSize> dostupna; // Qt's available geometry size
        double pomer; // device pixel ratio
        double dpi; // logical DPI
        QPoint pocatek;
        QSize velikost;
        QSize nejmensi;
    };
    const QtPripad pripady[] = {
        // Ordinary screen.
        {QSize(1920, 1040), 1.0, 96, {10, 10}, {430, 900}, {360, 600}},
        // 150 % by device pixel ratio: Qt already measures 1280 x 693.
        {QSize(1280, 693), 1.5, 96, {10, 10}, {430, 653}, {360, 600}},
        // 150 % by logical DPI only: Qt measures physical pixels, so the window grows by half.
        {QSize(1920, 1040), 1.0, 144, {15, 15}, {645, 980}, {540, 900}},
        {QSize(1366, 728), 1.0, 96, {10, 10}, {430, 688}, {360, 600}},
        // No screen.
        {std::nullopt, 1.0, 96, {10, 10}, {430, 900}, {360, 600}},
    };
    for (const QtPripad &p : pripady) {
        const OknoNaObrazovce o = oknoNaObrazovce(p.dostupna, p.pomer, p.dpi);
        EXPECT_EQ(o.pocatek, p.pocatek);
        EXPECT_EQ(o.velikost, p.velikost) << o.velikost.width() << "x" << o.velikost.height();
        EXPECT_EQ(o.nejmensi, p.nejmensi);
    }
}
