// Start-up benchmark: time from process start to the first frame, and resident memory on the settled home
// shell, of the app with a stored session and of a bare Qt Quick window (a label and a button) started the same
// way in the same run, alternately, so both meet the same machine load. Both ask the local server once right
// after their first frame (the app for the profile), and the arrival of that request marks the frame. The app's
// first frame carries its start mark; the home shell with its first tab is built right after it, and the app's
// start trace (the "korvale.start" logging category, read from its standard error as it comes) says when the
// shell with that tab was first drawn.
// Prints one table row under a header line: medians over the runs and the app-to-bare-window ratios.
//   build/bench/app/bench_start [runs] [--bez-hlavicky]
#include "zkusebni_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
// A field of /proc/PID/status in KiB (VmHWM: peak, VmRSS: now).
long pametKb(qint64 pid, const char *pole)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(pole))
            return r.mid(int(qstrlen(pole))).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Beh
{
    double prvniSnimekMs = 0;
    double domovMs = -1; // the app's home shell with its first tab drawn, -1 without one
    double rssMiB = 0; // resident after the first screen settled
    double vrcholMiB = 0; // peak
};

// Starts a program, waits until a request to `znacka` arrives (its first frame) and, with `domov`, until the
// start trace says the home shell was drawn, lets the screen settle and reads its memory; nullopt when no frame
// came within 30 s.
std::optional<Beh> spust(ZkusebniServer &server, const QString &program, const QStringList &argumenty,
                         const QString &znacka, bool domov = false)
{
    server.vymaz();
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    if (!e.contains(QStringLiteral("QT_QPA_PLATFORM")))
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (domov)
        e.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("korvale.start.info=true"));
    p.setProcessEnvironment(e);
    QElapsedTimer t;
    t.start();
    Beh b;
    QByteArray chyby;
    // Standard error goes on to ours, line by line; the trace's line is timed as it arrives.
    QObject::connect(&p, &QProcess::readyReadStandardError, &p, [&] {
        chyby += p.readAllStandardError();
        qsizetype konec;
        while ((konec = chyby.indexOf('\n')) >= 0) {
            const QByteArray radek = chyby.left(konec + 1);
            chyby.remove(0, konec + 1);
            if (domov && b.domovMs < 0 && radek.contains("home shell drawn"))
                b.domovMs = t.nsecsElapsed() / 1e6;
            else if (!radek.contains("korvale.start") && !radek.contains(" ms: "))
                std::fputs(radek.constData(), stderr);
        }
    });
    p.start(program, argumenty);
    bool snimek = false;
    while (!snimek && t.elapsed() < 30000) {
        QTest::qWait(1);
        snimek = !server.pozadavkyNa(znacka).isEmpty();
    }
    b.prvniSnimekMs = t.nsecsElapsed() / 1e6;
    while (snimek && domov && b.domovMs < 0 && t.elapsed() < 30000)
        QTest::qWait(1);
    QTest::qWait(1500); // the home shell settles: the dock built after its first frame, the profile taken over
    b.rssMiB = pametKb(p.processId(), "VmRSS:") / 1024.0;
    b.vrcholMiB = pametKb(p.processId(), "VmHWM:") / 1024.0;
    p.kill();
    p.waitForFinished();
    if (!snimek)
        return std::nullopt;
    return b;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    const int behu = argc > 1 && argumenty.at(1).toInt() > 0 ? argumenty.at(1).toInt() : 7;
    ZkusebniServer server;
    server.spust();
    server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == QLatin1String("/api/me_app.php"))
            return Odezva::json({{"ok", true}, {"jmeno", "Anna"}, {"cislo", "KV-1"}, {"uvitani_videl", true}});
        if (z.cesta.startsWith(QLatin1String("/hub/mistnosti")))
            return Odezva::json({{"ok", true}, {"mistnosti", QJsonArray()}});
        if (z.dotaz.queryItemValue(QStringLiteral("cekat")) == QLatin1String("1") ||
            z.cesta == QLatin1String("/hub/udalosti")) {
            Odezva drz; // long-polls are held, as a quiet hub holds them
            drz.bezOdpovedi = true;
            return drz;
        }
        return Odezva::json({{"ok", true}});
    });

    QList<double> app1, appDomov, hole1, appRss, holeRss, appVrchol, holeVrchol;
    for (int i = 0; i < behu; ++i) {
        QTemporaryDir profil;
        {
            QSettings s(profil.filePath(QStringLiteral("korvale.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("jazyk"), QStringLiteral("en"));
            s.setValue(QStringLiteral("token"), QStringLiteral("bench"));
            s.setValue(QStringLiteral("profil_jmeno"), QStringLiteral("Anna"));
            s.setValue(QStringLiteral("profil_cislo"), QStringLiteral("KV-1"));
        }
        const auto a = spust(server, QStringLiteral(KORVALE_BIN),
                             {QStringLiteral("--profile"), profil.path(), QStringLiteral("--hub"),
                              server.adresa() + QStringLiteral("/hub"), QStringLiteral("--site"), server.adresa()},
                             QStringLiteral("/api/me_app.php"), true);
        const auto h = spust(server, QStringLiteral(HOLE_OKNO_BIN), {server.adresa() + QStringLiteral("/snimek")},
                             QStringLiteral("/snimek"));
        if (!a || !h) {
            std::fprintf(stderr, "run %d: no first frame within 30 s (%s)\n", i + 1, a ? "bare window" : "app");
            return 1;
        }
        app1 << a->prvniSnimekMs;
        appDomov << a->domovMs;
        hole1 << h->prvniSnimekMs;
        appRss << a->rssMiB;
        holeRss << h->rssMiB;
        appVrchol << a->vrcholMiB;
        holeVrchol << h->vrcholMiB;
        std::fprintf(stderr,
                     "run %d: app %.1f ms (home shell drawn %.1f ms) %.1f MiB (peak %.1f) | bare window %.1f ms %.1f MiB"
                     " (peak %.1f)\n",
                     i + 1, a->prvniSnimekMs, a->domovMs, a->rssMiB, a->vrcholMiB, h->prvniSnimekMs, h->rssMiB,
                     h->vrcholMiB);
    }
    const double a = median(app1), h = median(hole1), d = median(appDomov);
    const double ar = median(appRss), hr = median(holeRss);
    const double av = median(appVrchol), hv = median(holeVrchol);
    if (!argumenty.contains(QStringLiteral("--bez-hlavicky")))
        std::printf("| runs | first frame ms: app / bare window | ratio | home shell with its first tab drawn ms | ratio"
                    " | resident MiB: app / bare window | ratio | peak MiB: app / bare window | ratio |\n");
    std::printf("| %d | %.0f / %.0f | %.2f× | %.0f | %.2f× | %.1f / %.1f | %.2f× | %.1f / %.1f | %.2f× |\n", behu, a, h,
                a / h, d, d / h, ar, hr, ar / hr, av, hv, av / hv);
    return 0;
}
