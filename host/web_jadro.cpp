#include "web_jadro.h"
#include "office/web_okno.h"

#include <QByteArray>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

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
    QtWebEngineQuick::initialize();
    return true;
}

void ohlasWebJadro(bool spusteno)
{
    if (spusteno)
        WebOkno::nastavJadro([] { return QString::fromLatin1(qWebEngineChromiumVersion()); });
    WebOkno::ja()->zahrej();
}
