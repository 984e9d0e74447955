#pragma once
// The tournament block of the play tab: the tournament as the hub reports it for this member (sign-up,
// check-in, the next round's PIN, rounds, the champion), and the victory ceremony with its poster, the
// laudatio to play and the poster to share.
#include "../core/hub_klient.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>
#include <qcorotask.h>

class Zvuk;

namespace Turnaj {
// A file the hub hands out: a path without "http" at its start is put on the API root address.
QString hubSoubor(const QString &cesta);
// Everything the block shows for a GET /turnaj reply and the member id: ma (a tournament at all), id, nazev,
// stav, stavText, tymu, tym (the member's team id, 0 none), tlacitko ("prihlasit", "checkin" or ""),
// prihlaseno, moje (the next-round line or ""), vitez, vitezText, kola [{nadpis, zapasy [{text, vpravo, bezi}]}].
QVariantMap popis(const QJsonObject &odpoved, const QString &mojeId);
} // namespace Turnaj

class TurnajStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap blok READ blok NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(bool ceremonieNacita READ ceremonieNacita NOTIFY zmena)
    Q_PROPERTY(bool maCeremonii READ maCeremonii NOTIFY zmena)
    Q_PROPERTY(QString plakat READ plakat NOTIFY zmena)
    Q_PROPERTY(QString audio READ audio NOTIFY zmena)
    Q_PROPERTY(QString laudatio READ laudatio NOTIFY zmena)
    Q_PROPERTY(bool hraje READ hraje NOTIFY zmena)
    Q_PROPERTY(bool sdili READ sdili NOTIFY zmena)

public:
    explicit TurnajStav(QObject *parent = nullptr);
    ~TurnajStav() override;

    QVariantMap blok() const { return Turnaj::popis(m_odpoved, mojeId()); }
    bool pracuje() const { return m_pracuje; }
    bool ceremonieNacita() const { return m_ceremonieNacita; }
    bool maCeremonii() const { return m_ceremonieId > 0; }
    QString plakat() const;
    QString audio() const;
    QString laudatio() const { return m_ceremonie.value(QLatin1String("laudatio")).toString(); }
    bool hraje() const { return m_hraje; }
    bool sdili() const { return m_sdili; }
    qint64 ceremonieId() const { return m_ceremonieId; }
    int nacteniCeremonie() const { return m_nacteniCeremonie; }

    static QString mojeId();

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void prihlasit();
    Q_INVOKABLE void checkin();
    Q_INVOKABLE void nactiCeremonii(qint64 id);
    Q_INVOKABLE void prehrajLaudatio();
    Q_INVOKABLE void sdilejPlakat();

    QCoro::Task<> nactiTask();
    QCoro::Task<> nactiCeremoniiTask(qint64 id);
    // The poster downloaded and written to the app's private folder; the file, or empty on failure.
    QCoro::Task<QString> ulozPlakat();

signals:
    void zmena();
    // The poster was written and handed on (the file).
    void sdileno(const QString &soubor);

private:
    QCoro::Task<> prihlasitTask();
    QCoro::Task<> checkinTask(qint64 tym);
    QCoro::Task<> sdilejTask();
    // After sign-up or check-in: no longer busy, `uspech` or the refusal shown, the tournament reloaded.
    QCoro::Task<> poAkci(Odpoved o, QString uspech);
    qint64 turnajId() const;

    QJsonObject m_odpoved;
    QJsonObject m_ceremonie;
    qint64 m_ceremonieId = 0;
    int m_nacteniCeremonie = 0; // ceremony requests made (a load runs at most once per tournament)
    bool m_pracuje = false, m_ceremonieNacita = false, m_hraje = false, m_sdili = false;
    Zvuk *m_prehravac = nullptr;
};
