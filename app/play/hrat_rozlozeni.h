#pragma once
// The play tab's arrangement: one or two columns by the window's width, the padding and the mode cards' height,
// which modes the detail block shows, and the invitation for a friend.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace HratRozlozeniPravidla {
constexpr double kSirkaDvou = 900; // from this width the tab stands in two columns
bool dvaSloupce(double sirka);
// The detail block's modes: the first, the second (when set), then the others in their order.
QStringList poradiDetailu(const QStringList &vsechny, const QString &prvni, const QString &druhy);
// The invitation's text with the member area's address.
QString pozvanka();
} // namespace HratRozlozeniPravidla

class HratRozlozeni : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The tab's width, set by the screen.
    Q_PROPERTY(double sirka MEMBER m_sirka NOTIFY sirkaChanged)
    Q_PROPERTY(bool dvaSloupce READ dvaSloupce NOTIFY sirkaChanged)
    Q_PROPERTY(int okraj READ okraj NOTIFY sirkaChanged)
    Q_PROPERTY(int vyskaKarty READ vyskaKarty NOTIFY sirkaChanged)
    // The detail block: open while a first mode is set.
    Q_PROPERTY(QString detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(QStringList detailPoradi READ detailPoradi NOTIFY detailChanged)

public:
    explicit HratRozlozeni(QObject *parent = nullptr);

    bool dvaSloupce() const { return HratRozlozeniPravidla::dvaSloupce(m_sirka); }
    int okraj() const { return dvaSloupce() ? 18 : 16; }
    int vyskaKarty() const { return dvaSloupce() ? 104 : 82; }
    QString detail() const { return m_detail; }
    QStringList detailPoradi() const;

    // Opens the detail block with this mode first (and `druhy` second), or closes it when it is first already.
    Q_INVOKABLE void detailRezimu(const QString &klic, const QString &druhy = {});
    // Copies the invitation for a friend and says so.
    Q_INVOKABLE void pozvi();
    // A picture of the site at its whole address.
    Q_INVOKABLE QString obrazek(const QString &cesta) const;

signals:
    void sirkaChanged();
    void detailChanged();

private:
    double m_sirka = 0;
    QString m_detail, m_druhy;
};
