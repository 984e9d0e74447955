#include "lupiny.h"
#include "pohyb.h"

#include <QPainter>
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
    m_animace.setStartValue(0.0);
    m_animace.setEndValue(1.0);
    m_animace.setDuration(delkaCykluMs);
    m_animace.setLoopCount(-1);
    connect(&m_animace, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { nastavT(v.toDouble()); });
    connect(&m_animace, &QAbstractAnimation::stateChanged, this, &Lupiny::beziChanged);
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
    if (zmena == ItemVisibleHasChanged || zmena == ItemSceneChange)
        prizpusobBeh();
}

// The loop runs while the layer is shown with petals and motion is allowed. Reduced motion stops it at t = 0;
// a hidden layer only pauses.
void Lupiny::prizpusobBeh()
{
    if (Pohyb::ja()->omezeny()) {
        m_animace.stop();
        nastavT(0);
        return;
    }
    const bool maBezet = isVisible() && window() && !m_lupeny.isEmpty();
    if (maBezet) {
        if (m_animace.state() == QAbstractAnimation::Paused)
            m_animace.resume();
        else if (m_animace.state() == QAbstractAnimation::Stopped)
            m_animace.start();
    } else if (m_animace.state() == QAbstractAnimation::Running) {
        m_animace.pause();
    }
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
