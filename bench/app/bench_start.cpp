// Start-up benchmark: time from process start to the first frame, and peak memory, against a local server.
// The app refreshes the profile right after its first frame, so the arrival of that request marks the frame.
//   build/bench/app/bench_start [runs]
#include "zkusebni_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
long vrcholPametiKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith("VmHWM:"))
            return r.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    ZkusebniServer server;
    server.spust();
    server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == QLatin1String("/api/me_app.php"))
            return Odezva::json({{"ok", true}, {"jmeno", "Anna"}, {"cislo", "KV-1"}, {"uvitani_videl", true}});
        return Odezva::json({{"ok", true}});
    });

    QList<double> casy;
    QList<long> pameti;
    for (int i = 0; i < behu; ++i) {
        QTemporaryDir profil;
        {
            QSettings s(profil.filePath(QStringLiteral("korvale.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("jazyk"), QStringLiteral("en"));
            s.setValue(QStringLiteral("token"), QStringLiteral("bench"));
            s.setValue(QStringLiteral("profil_jmeno"), QStringLiteral("Anna"));
        }
        server.vymaz();
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        if (!e.contains(QStringLiteral("QT_QPA_PLATFORM")))
            e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        p.setProcessEnvironment(e);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(KORVALE_BIN),
                {QStringLiteral("--profile"), profil.path(), QStringLiteral("--hub"),
                 server.adresa() + QStringLiteral("/hub"), QStringLiteral("--site"), server.adresa()});
        bool snimek = false;
        while (!snimek && t.elapsed() < 30000) {
            QTest::qWait(2);
            snimek = !server.pozadavkyNa(QStringLiteral("/api/me_app.php")).isEmpty();
        }
        const double ms = t.nsecsElapsed() / 1e6;
        QTest::qWait(300); // let the first screen settle before reading the peak
        const long kb = vrcholPametiKb(p.processId());
        p.kill();
        p.waitForFinished();
        if (!snimek) {
            std::fprintf(stderr, "run %d: no first frame within 30 s\n", i + 1);
            return 1;
        }
        casy << ms;
        pameti << kb;
        std::printf("run %d: first frame %.1f ms, peak RSS %.1f MiB\n", i + 1, ms, kb / 1024.0);
    }
    std::sort(casy.begin(), casy.end());
    std::sort(pameti.begin(), pameti.end());
    std::printf("start to first frame: median %.1f ms (min %.1f, max %.1f) over %d runs\n", casy.at(casy.size() / 2),
                casy.first(), casy.last(), behu);
    std::printf("peak RSS: median %.1f MiB\n", pameti.at(pameti.size() / 2) / 1024.0);
    return 0;
}
