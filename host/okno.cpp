/*
 * Sets up the main window from the screen's measurements, shows it unseen until its first frame
 * has been swapped, and brings it forward on request. On Windows it also passes native messages to
 * OknoWin through an application-wide filter, which needs the application object to exist when it
 * is installed.
 */
#include "okno.h"
#include "velikost_okna.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#ifdef Q_OS_WIN
#include "okno_windows.h"
#include <QAbstractNativeEventFilter>
#endif

void pripravOkno(QWindow &okno, const QScreen *obrazovka)
{
    std::optional<QSize> dostupna;
    double pomer = 1;
    double dpi = 96;
    if (obrazovka) {
        dostupna = obrazovka->availableGeometry().size();
        pomer = obrazovka->devicePixelRatio();
        dpi = obrazovka->logicalDotsPerInchY();
    }
    const OknoNaObrazovce o = oknoNaObrazovce(dostupna, pomer, dpi);
    okno.setTitle(QStringLiteral("Korvale"));
    okno.setMinimumSize(o.nejmensi);
    okno.resize(o.velikost);
    okno.setFramePosition(o.pocatek);
}

void ukazPoPrvnimSnimku(QQuickWindow &okno)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
#ifdef Q_OS_WIN
    // winId() creates the native window if there is none yet, so theme and cloak are in place
    // before show().
    void *hwnd = reinterpret_cast<void *>(okno.winId());
    OknoWin::pouzijMotiv(hwnd);
    OknoWin::zahal(hwnd, true);
#endif
    if (x11)
        okno.setOpacity(0);
    // Connected before show() so the first swap cannot be missed; single-shot, so later frames do
    // not run it again.
    QObject::connect(
        &okno, &QQuickWindow::frameSwapped, &okno,
        [&okno, x11] {
#ifdef Q_OS_WIN
            OknoWin::zahal(reinterpret_cast<void *>(okno.winId()), false);
#endif
            if (x11)
                okno.setOpacity(1);
        },
        Qt::SingleShotConnection);
    okno.show();
    okno.requestUpdate();
}

void vyzvedni(QWindow &okno)
{
    if (okno.windowStates() & Qt::WindowMinimized)
        okno.showNormal();
    else
        okno.show();
    okno.raise();
    okno.requestActivate();
}

#ifdef Q_OS_WIN
namespace {
class ZpravyOkna : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &typ, void *zprava, qintptr *) override
    {
        if (typ == "windows_generic_MSG")
            OknoWin::sledujZpravu(zprava);
        return false;
    }
};
} // namespace

void sledujZpravyOkna()
{
    // Qt does not take ownership of the filter, so it is static to outlive this call.
    static ZpravyOkna filtr;
    QCoreApplication::instance()->installNativeEventFilter(&filtr);
}
#else
void sledujZpravyOkna() { }
#endif
