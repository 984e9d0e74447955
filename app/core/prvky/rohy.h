#pragma once
// Covers the corners of its area outside a rounded rectangle with a solid colour: rounds whatever lies under
// it against a plain background, without an offscreen layer (works with every scene graph backend).
#include <QColor>
#include <QQuickPaintedItem>

class Rohy : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor barva READ barva WRITE nastavBarvu NOTIFY zmeneno)
    Q_PROPERTY(double polomer READ polomer WRITE nastavPolomer NOTIFY zmeneno)

public:
    explicit Rohy(QQuickItem *parent = nullptr);

    QColor barva() const { return m_barva; }
    void nastavBarvu(const QColor &b);
    double polomer() const { return m_polomer; }
    void nastavPolomer(double p);

    void paint(QPainter *painter) override;

signals:
    void zmeneno();

private:
    QColor m_barva = Qt::black;
    double m_polomer = 0;
};
