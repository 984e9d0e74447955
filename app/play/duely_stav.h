#pragma once
// The duels page's state: the chosen opponent and stake, incoming challenges with their countdowns, the member's
// duels of the month, the month's ladder, and the actions (challenge, accept, decline, report the winner).
// A one-second clock drives the countdowns while the page exists.
#include "../core/prenos.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>
#include <qcorotask.h>

class DuelyStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stav READ stav NOTIFY zmena) // 0 loading, 1 loaded, 2 unreachable
    Q_PROPERTY(QVariantList prichozi READ prichozi NOTIFY zmena)
    Q_PROPERTY(QVariantList moje READ moje NOTIFY zmena)
    Q_PROPERTY(QString souhrn READ souhrn NOTIFY zmena)
    Q_PROPERTY(QVariantList zebricek READ zebricek NOTIFY zmena)
    Q_PROPERTY(QString cenaText READ cenaText NOTIFY zmena)
    Q_PROPERTY(QString mesic READ mesic NOTIFY zmena)
    Q_PROPERTY(int mojePoradi READ mojePoradi NOTIFY zmena) // 0: not on the ladder
    Q_PROPERTY(QVariantList sazky READ sazky NOTIFY zmena)
    Q_PROPERTY(int sazka READ sazka WRITE setSazka NOTIFY zmena)
    Q_PROPERTY(QString souper READ souper WRITE setSouper NOTIFY zmena)
    Q_PROPERTY(QString souperJmeno READ souperJmeno NOTIFY zmena)
    Q_PROPERTY(bool posilam READ posilam NOTIFY zmena)
    Q_PROPERTY(double cas READ casQml NOTIFY casZmena)

public:
    static constexpr int kVzkazMax = 200;
    static constexpr int kCervenaOd = 60; // seconds left from which a countdown turns red

    explicit DuelyStav(QObject *parent = nullptr);

    int stav() const { return m_stav; }
    QVariantList prichozi() const;
    QVariantList moje() const;
    QString souhrn() const;
    QVariantList zebricek() const;
    QString cenaText() const { return m_zebricek.value(QLatin1String("cena_text")).toString(); }
    QString mesic() const { return m_zebricek.value(QLatin1String("mesic")).toString(); }
    int mojePoradi() const { return m_zebricek.value(QLatin1String("moje_poradi")).toInt(); }
    QVariantList sazky() const;
    int sazka() const { return m_sazka; }
    void setSazka(int s);
    QString souper() const { return m_souper; }
    void setSouper(const QString &cislo); // resolves the name
    QString souperJmeno() const { return jmeno(m_souper); }
    bool posilam() const { return m_posilam; }
    qint64 cas() const { return m_cas; }
    double casQml() const { return double(m_cas); } // QML has no 64-bit integer type

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void vyzvat(const QString &vzkaz);
    Q_INVOKABLE void odpovez(qint64 id, bool prijmout);
    Q_INVOKABLE void nahlas(qint64 id, const QString &vitez);
    Q_INVOKABLE QString jmeno(const QString &cislo) const; // the resolved name, else the number
    // The countdown to a moment: "m:ss", never below 0:00; red from 60 s left.
    Q_INVOKABLE QString odpocet(qint64 platiDo) const;
    Q_INVOKABLE bool cervene(qint64 platiDo) const;
    // A challenge whose time ran out can no longer be accepted (the hub refuses it): its row says so instead.
    Q_INVOKABLE bool vyprsela(qint64 platiDo) const { return platiDo > 0 && platiDo <= m_cas; }

signals:
    void zmena();
    void casZmena();

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> dotahniJmena(QStringList cisla);
    QCoro::Task<> akce(QCoro::Task<Odpoved> pozadavek);

    int m_stav = 0;
    QJsonObject m_duely;
    QJsonObject m_zebricek;
    QMap<QString, QString> m_jmena;
    QString m_souper;
    int m_sazka = 25;
    bool m_posilam = false;
    qint64 m_cas = 0;
    QTimer m_hodiny;
};
