/*
 * Stores the window's place and maximised state in the settings when the application quits and
 * puts them back at the next start. The restored rectangle is checked against the screens present
 * now and the window's minimum size, which must therefore be set before obnovAPamatujOkno() is
 * called.
 */
#include "pamet_okna.h"
#include "core/predvolby.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace {
const QString kPlocha = QStringLiteral("okno_plocha");
const QString kMaximalizovane = QStringLiteral("okno_maximalizovane");
} // namespace

std::optional<QRect> ulozenaPlochaOkna(const QRect &ulozena, const QList<QRect> &obrazovky, const QSize &nejmensi)
{
    // A setting never stored reads as an invalid rectangle, and the window then keeps the place it
    // has.
    if (!ulozena.isValid())
        return std::nullopt;
    QRect r(ulozena.topLeft(), ulozena.size().expandedTo(nejmensi));
    const QRect horniPruh(r.topLeft(), QSize(r.width(), 16));
    for (const QRect &plocha : obrazovky) {
        const QRect spolecne = plocha.intersected(horniPruh);
        // Enough of the top strip must be on one screen: on a 1920-wide one starting at 0, a
        // window saved at x = 1900 shares at most 20 pixels and is refused.
        if (spolecne.width() < 64 || spolecne.height() < 16)
            continue;
        // The minimum wins over the screen: with a minimum of 360 x 600, a saved 800 x 900 on a
        // 1024 x 500 area becomes 800 x 600.
        r.setSize(r.size().boundedTo(plocha.size()).expandedTo(nejmensi));
        return r;
    }
    return std::nullopt;
}

void ulozOkno(const QWindow &okno)
{
    QSettings &st = Predvolby::store();
    const bool maximalizovane = okno.windowStates().testFlag(Qt::WindowMaximized);
    st.setValue(kMaximalizovane, maximalizovane);
    // A maximised window keeps the place it had before.
    if (!maximalizovane && !okno.windowStates().testFlag(Qt::WindowMinimized))
        st.setValue(kPlocha, okno.geometry());
    Predvolby::uloz();
}

void obnovAPamatujOkno(QWindow &okno)
{
    QSettings &st = Predvolby::store();
    QList<QRect> obrazovky;
    for (const QScreen *s : QGuiApplication::screens())
        obrazovky << s->availableGeometry();
    if (const auto r = ulozenaPlochaOkna(st.value(kPlocha).toRect(), obrazovky, okno.minimumSize()))
        okno.setGeometry(*r);
    if (st.value(kMaximalizovane).toBool())
        okno.setWindowStates(Qt::WindowMaximized);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &okno, [&okno] { ulozOkno(okno); });
}
