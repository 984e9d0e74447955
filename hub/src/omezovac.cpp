/*
 * Keeps the timestamps of recent events per key; `cerstve` drops those outside the window first,
 * so the length of its list is the current count.
 */
#include "omezovac.h"

namespace hub {

QList<qint64> &Omezovac::cerstve(const QString &klic)
{
    const qint64 ted = hodiny_.ms();
    if (ted - uklizeno_ > oknoMs_) { // now and then: drop the keys whose window is over
        uklizeno_ = ted;
        udalosti_.removeIf([&](const auto &i) { return i.value().isEmpty() || i.value().last() <= ted - oknoMs_; });
    }
    QList<qint64> &v = udalosti_[klic];
    v.removeIf([&](qint64 t) { return t <= ted - oknoMs_; });
    return v;
}

bool Omezovac::plno(const QString &klic) { return cerstve(klic).size() >= kolik_; }

void Omezovac::zapis(const QString &klic) { cerstve(klic).append(hodiny_.ms()); }

bool Omezovac::pust(const QString &klic)
{
    QList<qint64> &v = cerstve(klic);
    if (v.size() >= kolik_)
        return false;
    v.append(hodiny_.ms());
    return true;
}

int Omezovac::zaS(const QString &klic)
{
    const QList<qint64> &v = cerstve(klic);
    if (v.size() < kolik_)
        return 0;
    // The `kolik_`-th newest event must expire first. With 3 allowed per 3600000 ms and events at
    // 0, 1000 and 2000, asking at 600000 leaves 3000000 ms, so 3000 s; part seconds round up.
    const qint64 ms = v[v.size() - kolik_] + oknoMs_ - hodiny_.ms();
    return int(qMax<qint64>(1, (ms + 999) / 1000));
}

} // namespace hub
