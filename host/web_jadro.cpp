#include "web_jadro.h"
#include "office/web_okno.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQuickWindow>
#include <unistd.h>

// The engine's libraries are large (their loading alone costs a bare window about half as much again in time
// and memory): the program does not link them. They come with the engine's QML module when the web window is
// first built; before the application object only what the engine needs set up then is done here.
bool pripravWebJadro()
{
    if (qEnvironmentVariableIntValue("KORVALE_BEZ_WEBU") == 1)
        return false;
#ifndef Q_OS_WIN
    if (geteuid() == 0) // the engine's sandbox refuses to run as root
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    QByteArray volby = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!volby.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (volby + " --disable-gpu").trimmed());
    // The engine draws into Qt Quick through shared OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    return true;
}

void ohlasWebJadro(bool spusteno)
{
    if (spusteno)
        WebOkno::nastavJadro([] {
            // Present when its QML module is installed; nothing of it is loaded to find that out.
            const QString modul = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QStringLiteral("/QtWebEngine/qmldir");
            return QFileInfo::exists(modul) ? QStringLiteral(QT_VERSION_STR) : QString();
        });
    WebOkno::ja()->zahrej();
}
