#pragma once
// The season dialog's data (prizes, how the season shares its income, the member's place, the top ten with
// names) and the prize fund per season table that the mode cards show beside their names.
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <qcorotask.h>

namespace Sezona {
// The fund text per season table key: entries of `tabulky` whose `klic` and `fond` are both non-empty.
QHash<QString, QString> fondyZeSezony(const QJsonObject &odpoved);
// The prize rows: misto, penize, navic (the server text in the current language).
QVariantList ceny(const QJsonObject &odpoved);
// The member's line, or empty without `moje`.
QString mojePozice(const QJsonObject &odpoved);
// The top ten as "1. name" lines; numbers starting with "KV-" are shown by the given names when known.
QStringList top(const QJsonObject &odpoved, const QMap<QString, QString> &jmena);
} // namespace Sezona

class SezonaStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stav READ stav NOTIFY zmena) // 0 loading, 1 loaded, 2 failed
    Q_PROPERTY(QVariantList ceny READ ceny NOTIFY zmena)
    Q_PROPERTY(QString revShare READ revShare NOTIFY zmena)
    Q_PROPERTY(QString mojePozice READ mojePozice NOTIFY zmena)
    Q_PROPERTY(QStringList top READ top NOTIFY zmena)

public:
    enum Stav { Nacitam = 0, Mam = 1, Chyba = 2 };
    Q_ENUM(Stav)
    explicit SezonaStav(QObject *parent = nullptr);

    int stav() const { return m_stav; }
    QVariantList ceny() const { return Sezona::ceny(m_odpoved); }
    QString revShare() const { return m_odpoved.value(QLatin1String("rev_share")).toString(); }
    QString mojePozice() const { return Sezona::mojePozice(m_odpoved); }
    QStringList top() const { return Sezona::top(m_odpoved, m_jmena); }

    // The dialog opened: loads the season and then the names of the top ten.
    Q_INVOKABLE void nacti();
    QCoro::Task<> nactiTask();

signals:
    void zmena();

private:
    int m_stav = Nacitam;
    QJsonObject m_odpoved;
    QMap<QString, QString> m_jmena;
};

// The season's funds for the play tab's mode cards, loaded when the tab opens.
class SezonaFondy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int verze READ verze NOTIFY zmena)

public:
    static SezonaFondy *ja();
    static SezonaFondy *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE void nacti();
    QCoro::Task<> nactiTask();
    // The fund of a season table, empty when none.
    Q_INVOKABLE QString fond(const QString &tabulka) const { return m_fondy.value(tabulka); }
    // The fund of a queue mode's season table, empty when the mode has none or the season names none for it.
    Q_INVOKABLE QString fondRezimu(const QString &klic) const;
    int verze() const { return m_verze; }

signals:
    void zmena();

private:
    explicit SezonaFondy(QObject *parent = nullptr) : QObject(parent) { }
    QHash<QString, QString> m_fondy;
    int m_verze = 0;
};
