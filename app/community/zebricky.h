#pragma once
// The leaderboards screen's state: the boards of the season (first pages of all four, further pages of 25 per
// board on request), the season's prizes and fund, and the server's method text, turned into typed rows.
#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>
#include <qcorotask.h>

// A party member on a crew row; `cislo` empty when the member has no citizen card.
struct ClenParty
{
    Q_GADGET
    QML_VALUE_TYPE(clenParty)
    Q_PROPERTY(QString jmeno MEMBER jmeno)
    Q_PROPERTY(QString cislo MEMBER cislo)

public:
    QString jmeno, cislo;
};

// One line of a board as it is shown.
struct RadekZebricku
{
    Q_GADGET
    QML_VALUE_TYPE(radekZebricku)
    Q_PROPERTY(int poradi MEMBER poradi)
    Q_PROPERTY(QString jmeno MEMBER jmeno)
    Q_PROPERTY(QString kdo MEMBER kdo)
    Q_PROPERTY(bool otevrit MEMBER otevrit)
    Q_PROPERTY(QString podJmenem MEMBER podJmenem)
    Q_PROPERTY(QString chybi MEMBER chybi)
    Q_PROPERTY(QVariantList clenove MEMBER clenove)
    Q_PROPERTY(QString hodnota MEMBER hodnota)
    Q_PROPERTY(QString podHodnotou MEMBER podHodnotou)
    Q_PROPERTY(QString odkaz MEMBER odkaz)

public:
    int poradi = 0;
    QString jmeno; // shown name (crew boards: the party text when no members are known)
    QString kdo; // card number opened on a tap, when `otevrit`
    bool otevrit = false;
    QString podJmenem; // clip title or the card number under the name
    QString chybi; // matches still missing to qualify
    QVariantList clenove; // ClenParty, crew board only
    QString hodnota, podHodnotou;
    QString odkaz; // clip address, clips board only

    static RadekZebricku z(const QJsonObject &radek, const QString &klic);
};

struct CenaZebricku
{
    Q_GADGET
    QML_VALUE_TYPE(cenaZebricku)
    Q_PROPERTY(QString misto MEMBER misto)
    Q_PROPERTY(QString penize MEMBER penize)
    Q_PROPERTY(QString navic MEMBER navic)

public:
    QString misto, penize, navic;
};

// A chip of the board chooser or a line of the season fund.
struct PolozkaZebricku
{
    Q_GADGET
    QML_VALUE_TYPE(polozkaZebricku)
    Q_PROPERTY(QString klic MEMBER klic)
    Q_PROPERTY(QString nazev MEMBER nazev)
    Q_PROPERTY(QString hodnota MEMBER hodnota)
    Q_PROPERTY(bool tlumene MEMBER tlumene)

public:
    QString klic, nazev, hodnota;
    bool tlumene = false;
};

class RadkyZebricku : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_radky.size()); }
    QVariant data(const QModelIndex &i, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "radek"}}; }
    void nastav(QList<RadekZebricku> radky);
    const QList<RadekZebricku> &radky() const { return m_radky; }

private:
    QList<RadekZebricku> m_radky;
};

class ZebrickyStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmeneno)
    Q_PROPERTY(bool chyba READ chyba NOTIFY zmeneno)
    Q_PROPERTY(QString vybrany READ vybrany WRITE setVybrany NOTIFY zmeneno)
    Q_PROPERTY(QString nacitaSe READ nacitaSe NOTIFY zmeneno)
    Q_PROPERTY(QVariantList cipy READ cipy NOTIFY zmeneno)
    Q_PROPERTY(QString nadpis READ nadpis NOTIFY zmeneno)
    Q_PROPERTY(QString pozn READ pozn NOTIFY zmeneno)
    Q_PROPERTY(QVariantList ceny READ ceny NOTIFY zmeneno)
    Q_PROPERTY(RadkyZebricku *radky READ radkyModel CONSTANT)
    Q_PROPERTY(QString prazdno READ prazdno NOTIFY zmeneno)
    Q_PROPERTY(bool dalsi READ dalsi NOTIFY zmeneno)
    Q_PROPERTY(QString celkem READ celkem NOTIFY zmeneno)
    Q_PROPERTY(QString klipTyden READ klipTyden NOTIFY zmeneno)
    Q_PROPERTY(QString skryto READ skryto NOTIFY zmeneno)
    Q_PROPERTY(bool maFond READ maFond NOTIFY zmeneno)
    Q_PROPERTY(QString fondNadpis READ fondNadpis NOTIFY zmeneno)
    Q_PROPERTY(QVariantList fond READ fond NOTIFY zmeneno)
    Q_PROPERTY(QString metoda READ metoda NOTIFY zmeneno)
    Q_PROPERTY(QString poznVzorec READ poznVzorec NOTIFY zmeneno)
    Q_PROPERTY(QString zdroj READ zdroj NOTIFY zmeneno)

public:
    explicit ZebrickyStav(QObject *parent = nullptr);

    bool nacteno() const { return m_odpoved.has_value(); }
    bool chyba() const { return m_chyba; }
    QString vybrany() const { return m_vybrany; }
    void setVybrany(const QString &k);
    QString nacitaSe() const { return m_nacitaSe; }
    QVariantList cipy() const;
    QString nadpis() const;
    QString pozn() const;
    QVariantList ceny() const;
    RadkyZebricku *radkyModel() { return &m_model; }
    QString prazdno() const;
    bool dalsi() const;
    QString celkem() const;
    QString klipTyden() const;
    QString skryto() const;
    bool maFond() const;
    QString fondNadpis() const;
    QVariantList fond() const;
    QString metoda() const;
    QString poznVzorec() const;
    QString zdroj() const;

    // The first pages and the season; pages already loaded stay.
    Q_INVOKABLE void nacti();
    // The next page of this board.
    Q_INVOKABLE void dalsiStranka(const QString &klic);

    // Awaitable forms (tests and the screen use the same steps).
    QCoro::Task<> nactiUloha();
    QCoro::Task<> dalsiStrankaUloha(QString klic);

    // Rows shown for a board: visible rows of the first page, then those of the further pages.
    QJsonArray zobrazeneRadky(const QString &klic) const;
    int strana(const QString &klic) const { return m_strany.value(klic, 1); }

signals:
    void zmeneno();

private:
    std::optional<QJsonObject> tabulka(const QString &klic) const;
    int celkemCislo(const QString &klic) const;
    void prepocitej();

    std::optional<QJsonObject> m_odpoved;
    std::optional<QJsonObject> m_sezona;
    QByteArray m_sezonaSurova;
    bool m_chyba = false;
    QString m_vybrany = QStringLiteral("scrim");
    QHash<QString, QJsonArray> m_dalsiRadky;
    QHash<QString, int> m_strany;
    QHash<QString, int> m_skryto;
    QString m_nacitaSe;
    RadkyZebricku m_model;
    int m_beh = 0;
};
