#include "rohy.h"

#include <QPainter>
#include <QPainterPath>

Rohy::Rohy(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Rohy::nastavBarvu(const QColor &b)
{
    if (b == m_barva)
        return;
    m_barva = b;
    emit zmeneno();
    update();
}

void Rohy::nastavPolomer(double p)
{
    if (qFuzzyCompare(p, m_polomer))
        return;
    m_polomer = p;
    emit zmeneno();
    update();
}

void Rohy::paint(QPainter *painter)
{
    const QRectF r(0, 0, width(), height());
    QPainterPath zaobleny;
    zaobleny.addRoundedRect(r, m_polomer, m_polomer);
    QPainterPath cely;
    cely.addRect(r);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(cely.subtracted(zaobleny), m_barva);
}
