// The korvale program: one instance per profile (a later start hands over its sign-in links and ends), the
// window, the platform services, and the app inside.
#include "core/adresy.h"
#include "office/web_okno.h"
#include "shell/start.h"
#include "jedina_instance.h"
#include "okno.h"
#include "pamet_okna.h"
#include "volby.h"
#include "zasuvky.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#ifdef Q_OS_WIN
#include "okno_windows.h"
#endif
#ifdef KORVALE_WEBENGINE
#include "web_jadro.h"
#endif

int main(int argc, char **argv)
{
    // Help and mistakes on the command line are answered before the window system is touched: without a
    // display (over SSH) creating the application would abort.
    const QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    if (const auto kod = Volby::vyrid(Konfigurace::zArgumentu(Volby::bezVolebQt(Volby::zArgv(argc, argv)), prostredi)))
        return *kod;

#ifdef KORVALE_WEBENGINE
    const bool webJadro = pripravWebJadro();
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvale"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvale"));

    // Read again as Qt decoded it (wide arguments on Windows), with its own options taken out.
    const Konfigurace k = Konfigurace::zArgumentu(app.arguments(), prostredi);
    if (const auto kod = Volby::vyrid(k))
        return *kod;

    JedinaInstance instance(JedinaInstance::nazevProProfil(k.profil));
    if (instance.predejNeboNaslouchej(k.odkazy))
        return 0;

#ifdef Q_OS_WIN
    OknoWin::prilepKonzoli();
    const bool com = OknoWin::zacniCom();
#endif
    sledujZpravyOkna();
    nastartujAplikaci(k);
#ifdef KORVALE_WEBENGINE
    ohlasWebJadro(webJadro);
#else
    WebOkno::ja()->zahrej();
#endif

    QQmlApplicationEngine engine;
    Registrator registrator{engine, &instance};
    zaregistrujZasuvky(registrator);
    QQuickWindow *okno = nactiOkno(engine);
    if (!okno)
        return 1;
    pripravOkno(*okno, QGuiApplication::primaryScreen());
    obnovAPamatujOkno(*okno);
    QObject::connect(&instance, &JedinaInstance::ozvalSe, okno, [okno] { vyzvedni(*okno); });
    ukazPoPrvnimSnimku(*okno);

    const int kod = app.exec();
#ifdef Q_OS_WIN
    if (com)
        OknoWin::ukonciCom();
#endif
    return kod;
}
