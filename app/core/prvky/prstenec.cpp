/*
 * Paints a ring from four properties. A setter that sees a different value stores it and calls the
 * common change step, which emits the one shared signal and schedules a repaint.
 */
#include "prstenec.h"

#include <QPainter>
#include <algorithm>

Prstenec::Prstenec(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Prstenec::zmena()
{
    emit zmeneno();
    update();
}

void Prstenec::nastavPodil(double p)
{
    p = std::clamp(p, 0.0, 1.0);
    // The comparison is relative, so it is of no use when one side is 0; shifting both by 1 makes
    // it work over the whole 0..1 range.
    if (qFuzzyCompare(1 + p, 1 + m_podil))
        return;
    m_podil = p;
    zmena();
}

void Prstenec::nastavBarvu(const QColor &b)
{
    if (b == m_barva)
        return;
    m_barva = b;
    zmena();
}

void Prstenec::nastavBarvuStopy(const QColor &b)
{
    if (b == m_barvaStopy)
        return;
    m_barvaStopy = b;
    zmena();
}

void Prstenec::nastavTloustku(double t)
{
    if (qFuzzyCompare(t, m_tloustka))
        return;
    m_tloustka = t;
    zmena();
}

void Prstenec::paint(QPainter *painter)
{
    const double strana = std::min(width(), height());
    const double okraj = m_tloustka / 2;
    // The pen straddles its path, so the circle is inset by half the stroke: a 100 x 60 item with
    // stroke 6 gives a circle 54 wide at (23, 3).
    const QRectF kruh((width() - strana) / 2 + okraj, (height() - strana) / 2 + okraj, strana - m_tloustka,
                      strana - m_tloustka);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_barvaStopy, m_tloustka, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(kruh);
    if (m_podil <= 0)
        return;
    painter->setPen(QPen(m_barva, m_tloustka, Qt::SolidLine, Qt::RoundCap));
    // Angles are in 1/16 degree, counter-clockwise from 3 o'clock: start at 12 o'clock and go clockwise.
    painter->drawArc(kruh, 90 * 16, -qRound(m_podil * 360 * 16));
}
