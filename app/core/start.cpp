/*
 * Parses the arguments, restores the saved language and session, then loads the root QML window
 * and runs the event loop. The addresses and the profile are set first, because the preferences
 * and the token are read for that profile. The result is 0 for help, 2 for a bad argument, 1 when
 * no root object loads, else the event loop's exit code.
 */
#include "start.h"
#include "adresy.h"
#include "api.h"
#include "ja.h"
#include "kvapp_stav.h"
#include "odkazy.h"
#include "predvolby.h"
#include "prekladac.h"
#include "slova.h"
#include "trezor.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

int spustKorvale(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvale"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvale"));

    const Konfigurace k = Konfigurace::zArgumentu(app.arguments(), QProcessEnvironment::systemEnvironment());
    if (k.napoveda) {
        std::fputs(qPrintable(Konfigurace::textNapovedy()), stdout);
        return 0;
    }
    if (!k.chyba.isEmpty()) {
        std::fprintf(stderr, "korvale: %s\n\n%s", qPrintable(k.chyba), qPrintable(Konfigurace::textNapovedy()));
        return 2;
    }
    Adresy::nastav(k);
    Predvolby::nastavProfil(k.profil);

    QSettings &store = Predvolby::store();
    const QString jazyk = store.value(QStringLiteral("jazyk")).toString();
    if (!jazyk.isEmpty()) {
        S::nastavJazyk(jazyk);
        // A stored language counts as chosen; without one the default "en" stays and the flag
        // remains false.
        S::nastavJazykZvolen(true);
    }
    const QString token = TokenTrezor::nacti();
    if (!token.isEmpty())
        Ja::zPameti(store, token);
    Hub::zajistiRanky();
    KvAppStav::ja()->nastavStart(!jazyk.isEmpty(), !token.isEmpty());
    for (const QString &odkaz : k.odkazy)
        Odkazy::ja()->prijmi(odkaz);

    // Declared before the engine, so it is destroyed after it and stays installed while the QML
    // objects go away.
    SlovaPrekladac prekladac;
    QGuiApplication::installTranslator(&prekladac);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(S::ja(), &S::jazykChanged, &engine, &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Korvale/core/Okno.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto *okno = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        // Single-shot: of all the swapped frames, only the first one reaches poPrvnimSnimku.
        QObject::connect(okno, &QQuickWindow::frameSwapped, KvAppStav::ja(), &KvAppStav::poPrvnimSnimku,
                         Qt::SingleShotConnection);
    }
    return app.exec();
}
