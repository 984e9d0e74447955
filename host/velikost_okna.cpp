/*
 * Works out where the window opens, how large it starts and how small it may get. The screen size
 * goes up to physical pixels, down by pixel ratio times font factor to pick the size, then up by
 * the font factor alone, because Qt applies the pixel ratio itself.
 */
#include "velikost_okna.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

using namespace VelikostOkna;

namespace {
// One axis: the default when the room is at least the default or makes no sense, else the room but not
// below the smallest.
int osa(int prostor, int vychozi, int nejmensi)
{
    if (prostor >= vychozi || prostor <= 0)
        return vychozi;
    return std::max(prostor, nejmensi);
}
} // namespace

QSize velikostOkna(std::optional<QSize> pracovniPlocha, double meritko)
{
    if (!pracovniPlocha || meritko <= 0)
        return {kSirka, kVyska};
    // For 1366 x 768 at scale 1.25, the height gives 614 - 40 = 574, raised to 600, while the
    // width has room for the full 430.
    const int w = static_cast<int>(std::trunc(pracovniPlocha->width() / meritko)) - kOkraj;
    const int h = static_cast<int>(std::trunc(pracovniPlocha->height() / meritko)) - kOkraj;
    return {osa(w, kSirka, kNejmensiSirka), osa(h, kVyska, kNejmensiVyska)};
}

OknoNaObrazovce oknoNaObrazovce(std::optional<QSize> dostupna, double pomerPixelu, double logickeDpi)
{
    if (pomerPixelu <= 0)
        pomerPixelu = 1;
    const double pismo = logickeDpi > 0 ? logickeDpi / 96.0 : 1.0;
    std::optional<QSize> fyzicka;
    if (dostupna)
        fyzicka = QSize(qRound(dostupna->width() * pomerPixelu), qRound(dostupna->height() * pomerPixelu));
    const QSize logicka = velikostOkna(fyzicka, pomerPixelu * pismo);
    const auto naQt = [pismo](int hodnota) { return qRound(hodnota * pismo); };
    return {QPoint(naQt(kPocatek), naQt(kPocatek)), QSize(naQt(logicka.width()), naQt(logicka.height())),
            QSize(naQt(kNejmensiSirka), naQt(kNejmensiVyska))};
}
