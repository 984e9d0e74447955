// The korvale program: one instance per profile (a later start hands over its sign-in links and ends), the
// window, the platform services, and the app inside.
#include "core/adresy.h"
#include "shell/start.h"
#include "jedina_instance.h"
#include "okno.h"
#include "zasuvky.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

#ifdef Q_OS_WIN
#include "okno_windows.h"
#endif

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvale"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvale"));

    const Konfigurace k = Konfigurace::zArgumentu(app.arguments(), QProcessEnvironment::systemEnvironment());
    if (k.napoveda || !k.chyba.isEmpty()) {
#ifdef Q_OS_WIN
        OknoWin::prilepKonzoli();
#endif
        if (k.napoveda) {
            std::fputs(qPrintable(Konfigurace::textNapovedy()), stdout);
            return 0;
        }
        std::fprintf(stderr, "korvale: %s\n\n%s", qPrintable(k.chyba), qPrintable(Konfigurace::textNapovedy()));
        return 2;
    }

    JedinaInstance instance(JedinaInstance::nazevProProfil(k.profil));
    if (instance.predejNeboNaslouchej(k.odkazy))
        return 0;

#ifdef Q_OS_WIN
    OknoWin::prilepKonzoli();
    const bool com = OknoWin::zacniCom();
#endif
    sledujZpravyOkna();
    nastartujAplikaci(k);

    QQmlApplicationEngine engine;
    Registrator registrator{engine, &instance};
    zaregistrujZasuvky(registrator);
    QQuickWindow *okno = nactiOkno(engine);
    if (!okno)
        return 1;
    pripravOkno(*okno, QGuiApplication::primaryScreen());
    QObject::connect(&instance, &JedinaInstance::ozvalSe, okno, [okno] { vyzvedni(*okno); });
    ukazPoPrvnimSnimku(*okno);

    const int kod = app.exec();
#ifdef Q_OS_WIN
    if (com)
        OknoWin::ukonciCom();
#endif
    return kod;
}
