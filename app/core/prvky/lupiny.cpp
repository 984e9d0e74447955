/*
 * Draws a layer of drifting petals as child items. `nastavPocet` generates the petals and builds
 * one item for each, and a timer then moves the phase `m_t` through 0 to 1. Positions are computed
 * afresh from a petal and the phase, so a resize or a stop needs no stored motion. `m_lupeny` and
 * `m_polozky` are matched by index and must be rebuilt together. Changes of count, visibility,
 * window or motion setting all end in `prizpusobBeh`, which alone starts and stops the timer.
 */
#include "lupiny.h"
#include "pohyb.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
const QColor ruzova(0xE9, 0xA0, 0xC0);

// `std::fmod` keeps the sign of `a`, so a petal swaying past the left edge needs the correction:
// -0.02 with `b` = 1 becomes 0.98.
double kladnyZbytek(double a, double b)
{
    const double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

// One petal: its ellipse (as wide as its size, 0.7 of it high) drawn once, with a pixel of room for the smooth
// edge; the layer moves and turns it about its centre.
class LupenPolozka : public QQuickPaintedItem
{
public:
    LupenPolozka(const Lupen &l, QQuickItem *parent) : QQuickPaintedItem(parent), m_velikost(l.velikost)
    {
        m_barva = ruzova;
        m_barva.setAlphaF(float(l.pruhlednost));
        setAntialiasing(true);
        setAcceptedMouseButtons(Qt::NoButton);
        setSize(QSizeF(std::ceil(l.velikost) + 2, std::ceil(l.velikost * 0.7) + 2));
        setTransformOrigin(Center);
    }
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_barva);
        painter->drawEllipse(QRectF((width() - m_velikost) / 2, (height() - m_velikost * 0.7) / 2, m_velikost,
                                    m_velikost * 0.7));
    }

private:
    double m_velikost;
    QColor m_barva;
};
} // namespace

Lupiny::Lupiny(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    m_krok.setInterval(krokMs);
    m_krok.setTimerType(Qt::CoarseTimer);
    connect(&m_krok, &QTimer::timeout, this, [this] {
        // The phase comes from elapsed time, not from counting ticks, so late ticks of the coarse
        // timer do not slow the motion.
        nastavT(kladnyZbytek(m_tStartu + double(m_odStartu.elapsed()) / delkaCykluMs, 1.0));
    });
    connect(Pohyb::ja(), &Pohyb::omezenyChanged, this, &Lupiny::prizpusobBeh);
}

QList<Lupen> Lupiny::generuj(int pocet)
{
    pocet = std::clamp(pocet, 0, nejvic);
    // The fixed seed gives the same petals on each call, and a smaller count yields the first
    // petals of a larger one. Adding or reordering a draw in the loop changes the whole picture.
    QRandomGenerator g(seminko);
    QList<Lupen> lupeny;
    lupeny.reserve(pocet);
    for (int i = 0; i < pocet; ++i) {
        Lupen l;
        l.x0 = g.generateDouble();
        l.faze = g.generateDouble();
        l.velikost = 6 + 9 * g.generateDouble();
        l.rychlost = 0.012 + 0.028 * g.generateDouble();
        l.fazeKyvu = 2 * M_PI * g.generateDouble();
        l.kyv = 0.01 + 0.05 * g.generateDouble();
        l.pruhlednost = 0.16 + 0.34 * g.generateDouble();
        l.otoceni = M_PI * g.generateDouble();
        lupeny.append(l);
    }
    return lupeny;
}

PolohaLupenu Lupiny::poloha(const Lupen &l, double t)
{
    const double s = std::sin(l.fazeKyvu + 2 * M_PI * t);
    PolohaLupenu p;
    // The height wraps at 1.15 and `rozmisti` subtracts 0.1, so centres run from -0.1 to 1.05 of
    // the layer and the jump back happens outside it. With `faze` 0.9, `rychlost` 0.02 and t = 0.5
    // the sum 1.2 wraps to 0.05, just above the top edge.
    p.y = kladnyZbytek(l.faze + l.rychlost * t * 30, 1.15);
    p.x = kladnyZbytek(l.x0 + l.kyv * s, 1);
    p.uhel = l.otoceni + 0.6 * s;
    return p;
}

void Lupiny::nastavPocet(int pocet)
{
    if (m_pocet == pocet)
        return;
    m_pocet = pocet;
    m_lupeny = generuj(pocet);
    postavPolozky();
    emit pocetChanged();
    prizpusobBeh();
}

QList<QQuickItem *> Lupiny::polozky() const { return m_polozky; }

void Lupiny::postavPolozky()
{
    qDeleteAll(m_polozky);
    m_polozky.clear();
    for (const Lupen &l : std::as_const(m_lupeny))
        m_polozky.append(new LupenPolozka(l, this));
    rozmisti();
}

// Each petal centred at (x × width, (y − 0.1) × height), turned by its angle.
void Lupiny::rozmisti()
{
    const double w = width(), h = height();
    for (qsizetype i = 0; i < m_polozky.size(); ++i) {
        QQuickItem *p = m_polozky.at(i);
        const PolohaLupenu pl = poloha(m_lupeny.at(i), m_t);
        p->setPosition(QPointF(pl.x * w - p->width() / 2, (pl.y - 0.1) * h - p->height() / 2));
        p->setRotation(qRadiansToDegrees(pl.uhel));
    }
}

void Lupiny::geometryChange(const QRectF &nova, const QRectF &stara)
{
    QQuickItem::geometryChange(nova, stara);
    if (nova.size() != stara.size())
        rozmisti();
}

void Lupiny::nastavT(double t)
{
    // One is added to both sides because `qFuzzyCompare` is unreliable when a value is 0, which is
    // where the phase starts.
    if (qFuzzyCompare(1 + m_t, 1 + t))
        return;
    m_t = t;
    emit tChanged();
    rozmisti();
}

void Lupiny::itemChange(ItemChange zmena, const ItemChangeData &data)
{
    QQuickItem::itemChange(zmena, data);
    if (zmena == ItemSceneChange && window() != m_okno) {
        // The former window must let go first, or its visibility changes would still reach this
        // layer.
        disconnect(m_viditelnostOkna);
        m_okno = window();
        if (m_okno)
            m_viditelnostOkna = connect(m_okno, &QWindow::visibilityChanged, this, &Lupiny::prizpusobBeh);
    }
    if (zmena == ItemVisibleHasChanged || zmena == ItemSceneChange)
        prizpusobBeh();
}

// The loop runs while the layer is shown with petals, its window is on screen and motion is allowed. Reduced
// motion stops it at t = 0; a hidden layer or window only pauses.
void Lupiny::prizpusobBeh()
{
    const bool bylo = m_krok.isActive();
    if (Pohyb::ja()->omezeny()) {
        m_krok.stop();
        m_tStartu = 0;
        nastavT(0);
    } else {
        const QWindow::Visibility v = window() ? window()->visibility() : QWindow::Hidden;
        const bool maBezet = isVisible() && window() && !m_lupeny.isEmpty() && v != QWindow::Hidden &&
            v != QWindow::Minimized;
        if (maBezet && !bylo) {
            // Resuming continues from the phase where it paused, and restarting the clock leaves
            // the paused time out.
            m_tStartu = m_t;
            m_odStartu.start();
            m_krok.start();
        } else if (!maBezet && bylo) {
            m_krok.stop();
        }
    }
    if (bylo != m_krok.isActive())
        emit beziChanged();
}
