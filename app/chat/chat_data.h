#pragma once
// The member's chat state: the room list (reloaded every 45 s, every 180 s in the background), the presence
// heartbeat (60 s / 180 s), unread and mention counts for the badges, and the friends set.
#include "chat_seznam.h"
#include "chat_zaznamy.h"
#include "../core/hub_klient.h"
#include "../core/prvky/hodiny.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QTimer>
#include <optional>

struct SekceMistnosti
{
    QList<Mistnost> vlastni, verejne, zapasy;
};
// Own rooms and match rooms by freshness (newest first); public rooms in the hub's order.
SekceMistnosti sekceMistnosti(const QList<Mistnost> &mistnosti);
QString popisStavu(const QString &stav);
QString barvaStavu(const QString &stav);
QString hodina(qint64 cas);
QString kdyKratce(qint64 cas, qint64 ted);

class ChatData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int neprectenych READ neprectenychQml NOTIFY zmena)
    Q_PROPERTY(int zminek READ zminekQml NOTIFY zmena)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    // The room list's rows for the screens, by section: own, public (left out when empty), matches.
    Q_PROPERTY(MistnostiModel *seznam READ seznam CONSTANT)

public:
    static constexpr int kTepMs = 60000, kNacteniMs = 45000, kPozadiMs = 180000;

    static ChatData *ja();
    static ChatData *create(QQmlEngine *, QJSEngine *);

    void start();
    void stop();
    Q_INVOKABLE void nacti(bool znovu = false);
    // Like nacti, and finishes when the list is loaded (also when a load was already running).
    QCoro::Task<> nactiAPockej(bool znovu = false);
    // The member went to play: "hraje" for the next 30 minutes, reported at once.
    Q_INVOKABLE void hraje();
    void oznacPrectenou(qint64 id);
    // The newest message of the room open on screen, for its row's preview (the list reloads only now and then).
    void posledniVOtevrene(qint64 id, const Zprava &z);
    void zajistiKamarady();
    void zmenaStavuAplikace(Qt::ApplicationState stav);

    const QList<Mistnost> &mistnosti() const { return m_mistnosti; }
    bool nacteno() const { return m_nacteno; }
    bool nacitam() const { return m_nacitam; }
    bool bezi() const { return m_bezi; }
    bool naPozadi() const { return m_naPozadi; }
    const std::optional<QList<qint64>> &pripnuteServer() const { return m_pripnuteServer; }
    bool pripnuteNastaveno() const { return m_pripnuteNastaveno; }
    std::optional<int> pinMax() const { return m_pinMax; }
    const QSet<QString> &kamaradi() const { return m_kamaradi; }
    QString mujStav() const { return mujStavV(Hodiny::tedUnix()); }
    QString mujStavV(qint64 ted) const;
    std::optional<qint64> neprectenych() const;
    std::optional<qint64> zminek() const;
    std::optional<Mistnost> podleId(qint64 id) const;
    int periodaTepu() const { return m_tep.interval(); }
    int periodaNacteni() const { return m_nacteni.interval(); }

    MistnostiModel *seznam() { return &m_seznam; }

signals:
    void zmena();
    void nacteniSkoncilo();
    void tepOdeslan();

private:
    friend class Relace;
    explicit ChatData(QObject *parent = nullptr);
    void posliTep();
    QCoro::Task<> nactiTed();
    void oznam();
    void nastavCasovace();
    int neprectenychQml() const { return int(neprectenych().value_or(0)); }
    int zminekQml() const { return int(zminek().value_or(0)); }

    QList<Mistnost> m_mistnosti;
    bool m_nacteno = false;
    bool m_nacitam = false;
    std::optional<QDateTime> m_posledniNacteni;
    std::optional<QList<qint64>> m_pripnuteServer;
    bool m_pripnuteNastaveno = false;
    std::optional<int> m_pinMax;
    bool m_bezi = false;
    bool m_naPozadi = false;
    qint64 m_hrajeOd = 0;
    QSet<QString> m_kamaradi;
    std::optional<QDateTime> m_kamaradiNacteni;
    QTimer m_tep, m_nacteni;
    MistnostiModel m_seznam;
};
