/*
 * Reads a process's resident memory and processor time from Linux /proc text files, giving 0 when
 * a file cannot be opened, and raises this process's own descriptor limit.
 */
#include "proces.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <sys/resource.h>
#include <unistd.h>

double rssMiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
    return rss.match(QString::fromLatin1(f.readAll())).captured(1).toDouble() / 1024;
}

qint64 cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pole = f.readAll().split(')').last().trimmed().split(' '); // after the command name
    // After the last ')' field 0 is the state, so 11 and 12 are user and system time in clock
    // ticks; 250 ticks at 100 a second give 2500 ms.
    return (pole.value(11).toLongLong() + pole.value(12).toLongLong()) * 1000 / ::sysconf(_SC_CLK_TCK);
}

void zvedniLimitSouboru()
{
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
}
