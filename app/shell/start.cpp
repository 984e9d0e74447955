#include "start.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "kvapp_stav.h"
#include "../core/obrazky_sit.h"
#include "../core/odkazy.h"
#include "../core/predvolby.h"
#include "../core/prvky/pisma.h"
#include "../core/prekladac.h"
#include "../core/slova.h"
#include "../core/trezor.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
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

QQuickWindow *nactiOkno(QQmlApplicationEngine &engine)
{
    nactiPisma();
    QGuiApplication::installTranslator(new SlovaPrekladac(&engine));
    engine.addImportPath(QStringLiteral("qrc:/"));
    ObrazkovaSitTovarna::nastav(engine);
    QObject::connect(S::ja(), &S::jazykChanged, &engine, &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Korvale/shell/Okno.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *okno = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (okno)
        QObject::connect(okno, &QQuickWindow::frameSwapped, KvAppStav::ja(), &KvAppStav::poPrvnimSnimku,
                         Qt::SingleShotConnection);
    return okno;
}
