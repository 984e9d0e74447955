#pragma once
// The player card page's state: one player's reply turned into what the page shows. Citizens get the full card;
// for a visitor the hub leaves the statistics out and the page shows the lock panel.
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>
#include <qcorotask.h>

// A labelled line of the card (a competition's figures, a trophy count).
struct RadekKarty
{
    Q_GADGET
    QML_VALUE_TYPE(radekKarty)
    Q_PROPERTY(QString nazev MEMBER nazev)
    Q_PROPERTY(QString hodnota MEMBER hodnota)

public:
    QString nazev, hodnota;
};

// One of the last matches.
struct ZapasKarty
{
    Q_GADGET
    QML_VALUE_TYPE(zapasKarty)
    Q_PROPERTY(bool vyhral MEMBER vyhral)
    Q_PROPERTY(QString nazev MEMBER nazev)
    Q_PROPERTY(QString rezim MEMBER rezim)

public:
    bool vyhral = false;
    QString nazev, rezim;
};

class HracKartaStav : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString kdo READ kdo WRITE setKdo NOTIFY kdoChanged)
    Q_PROPERTY(bool nacita READ nacita NOTIFY zmeneno)
    Q_PROPERTY(bool chyba READ chyba NOTIFY zmeneno)
    Q_PROPERTY(bool plna READ plna NOTIFY zmeneno)
    Q_PROPERTY(QString titul READ titul NOTIFY zmeneno)
    Q_PROPERTY(QString jmeno READ jmeno NOTIFY zmeneno)
    Q_PROPERTY(QString cislo READ cislo NOTIFY zmeneno)
    Q_PROPERTY(QString skin READ skin NOTIFY zmeneno)
    Q_PROPERTY(QString obcanemOd READ obcanemOd NOTIFY zmeneno)
    Q_PROPERTY(QString zamceno READ zamceno NOTIFY zmeneno)
    Q_PROPERTY(QVariantList velkaCisla READ velkaCisla NOTIFY zmeneno)
    Q_PROPERTY(QVariantList rezimy READ rezimy NOTIFY zmeneno)
    Q_PROPERTY(QVariantList trofeje READ trofeje NOTIFY zmeneno)
    Q_PROPERTY(QVariantList posledni READ posledni NOTIFY zmeneno)
    Q_PROPERTY(bool nic READ nic NOTIFY zmeneno)

public:
    explicit HracKartaStav(QObject *parent = nullptr) : QObject(parent) { }

    QString kdo() const { return m_kdo; }
    void setKdo(const QString &k);
    bool nacita() const { return !m_odpoved && !m_chyba; }
    bool chyba() const { return m_chyba; }
    bool plna() const;
    QString titul() const;
    QString jmeno() const;
    QString cislo() const;
    QString skin() const;
    QString obcanemOd() const; // the chip text, empty without a date
    QString zamceno() const;
    QVariantList velkaCisla() const; // RadekKarty: matches, wins, success
    QVariantList rezimy() const;
    QVariantList trofeje() const;
    QVariantList posledni() const;
    bool nic() const;

    void classBegin() override { }
    void componentComplete() override;

    QCoro::Task<> nactiUloha();

signals:
    void kdoChanged();
    void zmeneno();

private:
    QJsonObject cast(const char *klic) const;
    QString m_kdo;
    std::optional<QJsonObject> m_odpoved;
    bool m_chyba = false;
    bool m_hotovo = false;
    int m_beh = 0;
};
