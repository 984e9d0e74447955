#include "hub.h"
#include "sklad.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int signalyPar[2] = {-1, -1}; // SIGTERM and SIGINT reach the event loop through this pair

void priSignalu(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalyPar[0], &c, 1);
}

// Every held long-poll is an open connection: allow as many descriptors as the system lets us.
void zvedniLimitSouboru()
{
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
}
} // namespace

int main(int argc, char **argv)
{
    // The store, its -wal/-shm/-journal files and the mail hold sign-in material: nobody else may read them.
    ::umask(077);
    zvedniLimitSouboru();
    // The plain Unix event loop: GLib's keeps socket notifiers in lists, which gets slow with thousands of them.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvale-hub"));
    const hub::CteniVoleb cteni = hub::prectiVolby(QCoreApplication::arguments());
    if (!cteni.volby) {
        std::fputs(cteni.text.toUtf8().constData(), cteni.navrat == 0 ? stdout : stderr);
        return cteni.navrat;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalyPar) == 0) {
        auto *notifier = new QSocketNotifier(signalyPar[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        std::signal(SIGTERM, priSignalu);
        std::signal(SIGINT, priSignalu);
    }
    try {
        hub::Hub h(*cteni.volby);
        if (!h.start())
            return 1;
        return app.exec(); // held requests get their answers when the hub goes down
    } catch (const hub::ChybaSkladu &e) {
        std::fprintf(stderr, "korvale-hub: store failed: %s\n", e.what());
        return 1;
    }
}
