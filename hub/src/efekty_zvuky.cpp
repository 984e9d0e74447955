#include "efekty_zvuky.h"
#include "efekty_katalog.h"
#include "wav.h"

#include <cmath>
#include <numbers>

namespace hub {

namespace {
// One bell-like note starting at `od` seconds: a quick attack, then it dies away.
double nota(double t, double od, double hz)
{
    const double u = t - od;
    if (u < 0)
        return 0;
    const double nabeh = std::min(1.0, u / 0.008);
    const double w = 2 * std::numbers::pi * hz * u;
    return nabeh * std::exp(-u / 0.22) * (std::sin(w) + 0.25 * std::sin(2 * w));
}
} // namespace

QByteArray ZvukyEfektu::cinknuti(double tonHz)
{
    const int n = VZORKOVANI * DELKA_MS / 1000;
    const int dozvuk = VZORKOVANI / 5; // the last 200 ms fade to silence, so the end does not click
    QList<qint16> vzorky(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / VZORKOVANI;
        const double zeslabeni = i < n - dozvuk ? 1.0 : double(n - 1 - i) / dozvuk;
        // the second note a fifth above the first
        const double v = 0.3 * (nota(t, 0, tonHz) + nota(t, 0.22, tonHz * 1.5)) * zeslabeni;
        vzorky[i] = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return wavMono16(vzorky, VZORKOVANI);
}

ZvukyEfektu::ZvukyEfektu(Brana &b)
{
    for (const Efekt &e : katalogEfektu())
        zvuky_.insert(QLatin1String(e.id), cinknuti(e.tonHz));
    b.get(QStringLiteral("/assets/zvuk/efekty/([a-z0-9_]{1,40})\\.wav"), [this](const Pozadavek &p) {
        const auto it = zvuky_.constFind(p.casti.value(0));
        if (it == zvuky_.cend())
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("No such sound."), 404);
        return Vystup::data(*it, "audio/wav");
    });
}

} // namespace hub
