/*
 * Countdown arithmetic on the time `Relace` supplies; the two-argument `zbyvaDo` takes the current
 * second from its caller instead.
 */
#include "hodiny.h"
#include "../relace.h"

#include <QDateTime>
#include <algorithm>

Hodiny *Hodiny::ja()
{
    static Hodiny *instance = new Hodiny;
    return instance;
}

Hodiny *Hodiny::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

qint64 Hodiny::tedUnix() { return Relace::ja()->tedUnix(); }

qint64 Hodiny::zbyvaDo(qint64 t) { return zbyvaDo(t, tedUnix()); }

qint64 Hodiny::zbyvaDo(qint64 t, qint64 ted)
{
    if (t < 1)
        return 0;
    return std::max<qint64>(0, t - ted);
}

QString Hodiny::casOdpoctu(qint64 s)
{
    s = std::max<qint64>(0, s);
    // Minutes do not roll over into hours: 3725 gives "62:05", and 9 gives "0:09".
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
