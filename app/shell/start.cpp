#include "start.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "kvapp_stav.h"
#include "stopa_startu.h"
#include "../core/obrazky_sit.h"
#include "../core/odkazy.h"
#include "../core/predvolby.h"
#include "../core/prvky/pisma.h"
#include "../core/prekladac.h"
#include "../core/slova.h"
#include "../core/trezor.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

void nastartujAplikaci(const Konfigurace &k)
{
    Adresy::nastav(k);
    Predvolby::nastavProfil(k.profil);

    QSettings &store = Predvolby::store();
    const QString jazyk = store.value(QStringLiteral("jazyk")).toString();
    if (!jazyk.isEmpty()) {
        S::nastavJazyk(jazyk);
        S::nastavJazykZvolen(true);
    }
    const QString token = TokenTrezor::nacti();
    if (!token.isEmpty())
        Ja::zPameti(store, token);
    Hub::zajistiRanky();
    KvAppStav::ja()->nastavStart(!jazyk.isEmpty(), !token.isEmpty());
    for (const QString &odkaz : k.odkazy)
        Odkazy::ja()->prijmi(odkaz);
}

namespace {
// The root view's types, and the first screen's, are read and prepared on the engine's loader thread while the
// window's first frame is drawn; the root view built after that frame finds them ready. The components stay with
// the engine, so what they loaded is not dropped before it is used.
void nactiPredem(QQmlEngine &engine)
{
    QStringList soubory{QStringLiteral("shell/KvApp.qml")};
    // The home shell opens on its first tab (the desktop frame is read too: the window may be wide).
    if (KvAppStav::ja()->prvniObrazovka() == QLatin1String("Domov"))
        soubory << QStringLiteral("shell/Domov.qml") << QStringLiteral("community/TabArena.qml")
                << QStringLiteral("shell/DesktopRam.qml");
    for (const QString &s : std::as_const(soubory))
        new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/Korvale/") + s), QQmlComponent::Asynchronous, &engine);
    // The icons are SVG: the first one read loads the picture plugin and its library, which a worker does now.
    QThreadPool::globalInstance()->start([] {
        QImageReader r(QStringLiteral(":/Korvale/core/ikony/globus.svg"));
        r.setScaledSize(QSize(16, 16));
        r.read();
    });
}
} // namespace

QQuickWindow *nactiOkno(QQmlApplicationEngine &engine)
{
    qCInfo(kvStart, "%.1f ms: loading the window", msOdStartu());
    nactiPisma();
    QGuiApplication::installTranslator(new SlovaPrekladac(&engine));
    engine.addImportPath(QStringLiteral("qrc:/"));
    ObrazkovaSitTovarna::nastav(engine);
    QObject::connect(S::ja(), &S::jazykChanged, &engine, &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Korvale/shell/Okno.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *okno = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    nactiPredem(engine);
    if (okno)
        QObject::connect(okno, &QQuickWindow::frameSwapped, KvAppStav::ja(), &KvAppStav::poPrvnimSnimku,
                         Qt::SingleShotConnection);
    return okno;
}
