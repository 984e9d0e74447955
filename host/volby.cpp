/*
 * Filters the command line and answers help requests and mistakes without needing an application
 * object. The raw arguments become a string list, Qt's own options are dropped from it, and the
 * configuration read from the command line then decides whether the program goes on or ends with
 * an exit code. Nothing is kept between the calls.
 */
#include "volby.h"
#include "core/adresy.h"

#include <QSet>
#include <cstdio>

#ifdef Q_OS_WIN
#include "okno_windows.h"
#endif

namespace Volby {

QStringList bezVolebQt(const QStringList &argumenty)
{
    // QGuiApplication's and its platform plug-ins' options; Qt accepts them with one dash or two.
    static const QSet<QString> sHodnotou{QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("title"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("display"),
                                         QStringLiteral("session"),
                                         QStringLiteral("name"),
                                         QStringLiteral("visual"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet")};
    static const QSet<QString> bezHodnoty{QStringLiteral("reverse"), QStringLiteral("testability"),
                                          QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                          QStringLiteral("sync"),    QStringLiteral("widgetcount")};
    QStringList zbytek;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        // The program name at index 0 stays whatever it looks like, and so does any argument
        // without a dash that was not skipped as an option's value.
        if (i == 0 || !a.startsWith(QLatin1Char('-'))) {
            zbytek << a;
            continue;
        }
        const QString nazev = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        if (sHodnotou.contains(nazev)) {
            // Steps over the value too, so "-platform offscreen" disappears as a pair. When the
            // option is the last argument, the index merely passes the end and the loop stops.
            ++i;
            continue;
        }
        // This debugger option carries its value after the equals sign, so no following argument
        // is skipped.
        if (bezHodnoty.contains(nazev) || nazev.startsWith(QLatin1String("qmljsdebugger=")))
            continue;
        zbytek << a;
    }
    return zbytek;
}

QStringList zArgv(int argc, char **argv)
{
    QStringList v;
    for (int i = 0; i < argc; ++i)
        v << QString::fromLocal8Bit(argv[i]);
    return v;
}

std::optional<int> vyrid(const Konfigurace &k)
{
    // An empty error text means the options were understood.
    if (!k.napoveda && k.chyba.isEmpty())
        return std::nullopt;
#ifdef Q_OS_WIN
    OknoWin::prilepKonzoli();
#endif
    // Help is tested first, so it wins over an error: the text goes to stdout with code 0, and the
    // error is not printed.
    if (k.napoveda) {
        std::fputs(qPrintable(Konfigurace::textNapovedy()), stdout);
        std::fflush(stdout);
        return 0;
    }
    std::fprintf(stderr, "korvale: %s\n\n%s", qPrintable(k.chyba), qPrintable(Konfigurace::textNapovedy()));
    std::fflush(stderr);
    return 2;
}

} // namespace Volby
