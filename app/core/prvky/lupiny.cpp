#include "lupiny.h"
#include "pohyb.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
const QColor ruzova(0xE9, 0xA0, 0xC0);

double kladnyZbytek(double a, double b)
{
    const double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}
} // namespace

Lupiny::Lupiny(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    m_krok.setInterval(krokMs);
    m_krok.setTimerType(Qt::CoarseTimer);
    connect(&m_krok, &QTimer::timeout, this, [this] {
        nastavT(kladnyZbytek(m_tStartu + double(m_odStartu.elapsed()) / delkaCykluMs, 1.0));
    });
    connect(Pohyb::ja(), &Pohyb::omezenyChanged, this, &Lupiny::prizpusobBeh);
}

QList<Lupen> Lupiny::generuj(int pocet)
{
    pocet = std::clamp(pocet, 0, nejvic);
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
    emit pocetChanged();
    prizpusobBeh();
    update();
}

void Lupiny::nastavT(double t)
{
    if (qFuzzyCompare(1 + m_t, 1 + t))
        return;
    m_t = t;
    emit tChanged();
    update();
}

void Lupiny::itemChange(ItemChange zmena, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(zmena, data);
    if (zmena == ItemSceneChange && window() != m_okno) {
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

void Lupiny::paint(QPainter *painter)
{
    const double w = width(), h = height();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const Lupen &l : std::as_const(m_lupeny)) {
        const PolohaLupenu p = poloha(l, m_t);
        QColor barva = ruzova;
        barva.setAlphaF(float(l.pruhlednost));
        painter->save();
        painter->translate(p.x * w, (p.y - 0.1) * h);
        painter->rotate(qRadiansToDegrees(p.uhel));
        painter->setBrush(barva);
        painter->drawEllipse(QRectF(-l.velikost / 2, -l.velikost * 0.35, l.velikost, l.velikost * 0.7));
        painter->restore();
    }
}
