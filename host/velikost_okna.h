#pragma once
// The window's start size: phone-shaped 430 x 900 logical pixels, smaller only when the work area of the
// primary screen is smaller (never below 360 x 600). Pure functions, no screen access.
#include <QPoint>
#include <QSize>
#include <optional>

namespace VelikostOkna {
constexpr int kSirka = 430;
constexpr int kVyska = 900;
constexpr int kOkraj = 40; // taken off the work area on each axis
constexpr int kNejmensiSirka = 360;
constexpr int kNejmensiVyska = 600;
constexpr int kPocatek = 10; // the window's top-left corner, on both axes
} // namespace VelikostOkna

// Size in logical pixels from the work area in physical pixels and the scale (DPI / 96); no work area gives
// the default size.
QSize velikostOkna(std::optional<QSize> pracovniPlocha, double meritko);

// The window on a Qt screen. Qt measures in its own logical pixels: the physical size divided by the device
// pixel ratio; fonts and sizes are further scaled by logical DPI / 96 when that is not 96.
struct OknoNaObrazovce
{
    QPoint pocatek;
    QSize velikost;
    QSize nejmensi;
};
// `dostupna` is the screen's available geometry size (nothing when there is no screen).
OknoNaObrazovce oknoNaObrazovce(std::optional<QSize> dostupna, double pomerPixelu, double logickeDpi);
