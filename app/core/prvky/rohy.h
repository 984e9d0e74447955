#pragma once
// Covers the corners of its area outside a rounded rectangle with a solid colour: rounds whatever lies under
// it against a plain background, without an offscreen layer (works with every scene graph backend). Only the
// four corner squares are painted, each its own small texture, so a window-sized frame costs no window-sized
// image.
#include <QColor>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <array>

class Rohy : public QQuickItem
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

    // One corner square of the side `polomer`: the part outside the quarter circle, `roh` 0 top left, 1 top
    // right, 2 bottom right, 3 bottom left.
    class Roh : public QQuickPaintedItem
    {
    public:
        Roh(int roh, Rohy *rohy);
        void paint(QPainter *painter) override;

    private:
        int m_roh;
        Rohy *m_rohy;
    };

signals:
    void zmeneno();

protected:
    void geometryChange(const QRectF &nova, const QRectF &stara) override;

private:
    void rozmisti();

    QColor m_barva = Qt::black;
    double m_polomer = 0;
    std::array<Roh *, 4> m_rohy {};
};
