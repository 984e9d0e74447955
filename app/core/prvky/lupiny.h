#pragma once
// The falling petals over the office scene: up to 40 pink ellipses that drift down and sway in a 30-second
// loop. The petals come from a generator with a fixed seed, so every start shows the same ones. The layer is
// an item of its own that ignores input; each petal is a small child drawn once into a texture of its own, and a
// change of the loop time only moves and turns them, so a renderer without a GPU redraws the petals' few
// pixels, not the window under the whole layer.
// With reduced motion (`Pohyb.omezeny`) the loop stops and the petals stand at t = 0. The loop time moves in steps
// of its own (10 a second: the petals drift slowly, at most 3 px a step in an 800-px scene), not with every frame
// the display could draw, and it pauses while the layer or its window is hidden or minimised.
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

struct Lupen
{
    double x0 = 0, faze = 0, velikost = 0, rychlost = 0, fazeKyvu = 0, kyv = 0, pruhlednost = 0, otoceni = 0;
};

// Where a petal is at loop time t, in shares of the layer (x 0..1, y 0..1.15 before the 0.1 lift) and its angle.
struct PolohaLupenu
{
    double x = 0, y = 0, uhel = 0;
};

class Lupiny : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pocet READ pocet WRITE nastavPocet NOTIFY pocetChanged)
    Q_PROPERTY(int pocetLupenu READ pocetLupenu NOTIFY pocetChanged)
    Q_PROPERTY(double t READ t NOTIFY tChanged)
    Q_PROPERTY(bool bezi READ bezi NOTIFY beziChanged)

public:
    static constexpr int nejvic = 40;
    static constexpr int delkaCykluMs = 30000;
    static constexpr quint32 seminko = 20240611;
    static constexpr int krokMs = 100;

    explicit Lupiny(QQuickItem *parent = nullptr);

    // The first `pocet` petals (clamped to 0..40) of the fixed-seed sequence: eight uniform draws per petal.
    static QList<Lupen> generuj(int pocet);
    static PolohaLupenu poloha(const Lupen &l, double t);

    int pocet() const { return m_pocet; }
    void nastavPocet(int pocet);
    int pocetLupenu() const { return int(m_lupeny.size()); }
    const QList<Lupen> &lupeny() const { return m_lupeny; }
    double t() const { return m_t; }
    bool bezi() const { return m_krok.isActive(); }

    // The petal items, in list order (for tests).
    QList<QQuickItem *> polozky() const;

signals:
    void pocetChanged();
    void tChanged();
    void beziChanged();

protected:
    void itemChange(ItemChange zmena, const ItemChangeData &data) override;
    void geometryChange(const QRectF &nova, const QRectF &stara) override;

private:
    void nastavT(double t);
    void prizpusobBeh();
    void postavPolozky();
    void rozmisti();

    int m_pocet = 0;
    QList<Lupen> m_lupeny;
    QList<QQuickItem *> m_polozky; // children, one per petal
    double m_t = 0;
    // The loop: a step timer, the time since the loop (re)started, and t at that moment.
    QTimer m_krok;
    QElapsedTimer m_odStartu;
    double m_tStartu = 0;
    QPointer<QQuickWindow> m_okno;
    QMetaObject::Connection m_viditelnostOkna;
};
