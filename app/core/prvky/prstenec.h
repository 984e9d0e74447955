#pragma once
// A ring drawn as a track and a filled arc that starts at the top and runs clockwise, with round ends: the
// drawing of both countdown rings.
#include <QColor>
#include <QQuickPaintedItem>

class Prstenec : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double podil READ podil WRITE nastavPodil NOTIFY zmeneno)
    Q_PROPERTY(QColor barva READ barva WRITE nastavBarvu NOTIFY zmeneno)
    Q_PROPERTY(QColor barvaStopy READ barvaStopy WRITE nastavBarvuStopy NOTIFY zmeneno)
    Q_PROPERTY(double tloustka READ tloustka WRITE nastavTloustku NOTIFY zmeneno)

public:
    explicit Prstenec(QQuickItem *parent = nullptr);

    double podil() const { return m_podil; }
    void nastavPodil(double p);
    QColor barva() const { return m_barva; }
    void nastavBarvu(const QColor &b);
    QColor barvaStopy() const { return m_barvaStopy; }
    void nastavBarvuStopy(const QColor &b);
    double tloustka() const { return m_tloustka; }
    void nastavTloustku(double t);

    void paint(QPainter *painter) override;

signals:
    void zmeneno();

private:
    void zmena();
    double m_podil = 0;
    QColor m_barva = QColor(0xC5, 0xA0, 0x59);
    QColor m_barvaStopy = QColor(255, 255, 255, 20);
    double m_tloustka = 6;
};
