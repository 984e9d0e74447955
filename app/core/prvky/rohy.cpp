/*
 * Keeps four painted children, one per corner, and places them again when the radius or the item's
 * size changes; a new colour only repaints them. At paint time a child takes the radius from its
 * own width and the colour from its parent.
 */
#include "rohy.h"

#include <QPainter>
#include <QPainterPath>

Rohy::Rohy(QQuickItem *parent) : QQuickItem(parent)
{
    // All four must exist before the first placement, which dereferences each one.
    for (int i = 0; i < 4; ++i)
        m_rohy[i] = new Roh(i, this);
    rozmisti();
}

void Rohy::nastavBarvu(const QColor &b)
{
    if (b == m_barva)
        return;
    m_barva = b;
    emit zmeneno();
    for (Roh *r : m_rohy)
        r->update();
}

void Rohy::nastavPolomer(double p)
{
    if (qFuzzyCompare(p, m_polomer))
        return;
    m_polomer = p;
    emit zmeneno();
    rozmisti();
}

void Rohy::geometryChange(const QRectF &nova, const QRectF &stara)
{
    QQuickItem::geometryChange(nova, stara);
    rozmisti();
}

void Rohy::rozmisti()
{
    // The corners never overlap: a radius larger than half the area is cut to it, as a rounded rectangle does.
    const double p = std::max(0.0, std::min({m_polomer, width() / 2, height() / 2}));
    // Indexed like the corners: p = 10 in a 100 x 50 area gives (0, 0), (90, 0), (90, 40) and (0,
    // 40).
    const QPointF mista[4] = {{0, 0}, {width() - p, 0}, {width() - p, height() - p}, {0, height() - p}};
    for (int i = 0; i < 4; ++i) {
        m_rohy[i]->setPosition(mista[i]);
        m_rohy[i]->setSize({p, p});
        m_rohy[i]->setVisible(p > 0);
        m_rohy[i]->update();
    }
}

Rohy::Roh::Roh(int roh, Rohy *rohy) : QQuickPaintedItem(rohy), m_roh(roh), m_rohy(rohy) { setAntialiasing(true); }

void Rohy::Roh::paint(QPainter *painter)
{
    const double p = width();
    // The quarter circle's centre is the square's inner corner.
    const QPointF stred[4] = {{p, p}, {0, p}, {0, 0}, {p, 0}};
    QPainterPath ctverec;
    ctverec.addRect(QRectF(0, 0, p, p));
    QPainterPath kruh;
    kruh.addEllipse(stred[m_roh], p, p);
    painter->setRenderHint(QPainter::Antialiasing);
    // Subtracting the full circle is enough, as only one quarter of it lies inside the square.
    painter->fillPath(ctverec.subtracted(kruh), m_rohy->barva());
}
