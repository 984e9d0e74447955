#include "stopa_startu.h"

#include <QElapsedTimer>

#ifdef Q_OS_LINUX
#include <QFile>
#include <ctime>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(kvStart, "korvale.start", QtWarningMsg)

#ifdef Q_OS_LINUX
namespace {
// The process's start on the clock since boot in ms (field 22 of /proc/self/stat), or -1.
double startProcesuMs()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // The name in brackets may hold spaces: fields are counted after its closing bracket (field 3 onwards).
    const qsizetype konec = s.lastIndexOf(')');
    if (konec < 0)
        return -1;
    const QList<QByteArray> pole = s.mid(konec + 2).split(' ');
    bool ok = false;
    const double tiky = pole.value(22 - 3).toDouble(&ok);
    const long zaSekundu = sysconf(_SC_CLK_TCK);
    return ok && zaSekundu > 0 ? 1000.0 * tiky / double(zaSekundu) : -1;
}

double odBootu()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
} // namespace

double msOdStartu()
{
    static const double start = [] {
        const double s = startProcesuMs();
        return s >= 0 ? s : odBootu();
    }();
    return odBootu() - start;
}
#else
double msOdStartu()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return double(t.nsecsElapsed()) / 1e6;
}
#endif
