#pragma once
// The ready check: when the hub fills a lobby, every member confirms within a short time. The controller opens
// on the event (or a lobby load in the ready phase), follows the lobby by long-poll, sends the confirmation or
// the refusal, and ends by handing the member to the lobby, or reporting a kick or a dissolved lobby.
#include "../core/prenos.h"
#include "../core/udalost.h"
#include "hraci_model.h"
#include "lobby_hrac.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <optional>

// One snapshot of the ready phase.
struct Pripraven
{
    QStringList potvrdili, cekameNa;
    int kolo = 1;
    qint64 zbyvaS = 0, maxDo = 0, konecKroku = 0, celkemZbyvaS = 0;
    QList<LobbyHrac> potvrdiliHraci, cekameNaHraci;

    static Pripraven z(const QJsonObject &pripraven, const QJsonValue &konecKroku);
    static std::optional<Pripraven> zOdpovedi(const QJsonObject &odpoved);
    int celkem() const { return int(potvrdili.size() + cekameNa.size()); }
    bool potvrdilJa(const QString &cislo) const { return !cislo.isEmpty() && potvrdili.contains(cislo); }
    bool cekaSeNa(const QString &cislo) const { return !cislo.isEmpty() && cekameNa.contains(cislo); }
    QList<LobbyHrac> karty() const { return potvrdiliHraci + cekameNaHraci; }
};

class ReadyCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int faze READ faze NOTIFY zmena)
    Q_PROPERTY(qint64 lobby READ lobby NOTIFY zmena)
    Q_PROPERTY(bool nahradnik READ nahradnik NOTIFY zmena)
    Q_PROPERTY(bool potvrdilJsem READ potvrdilJsem NOTIFY zmena)
    Q_PROPERTY(bool odesila READ odesila NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)
    Q_PROPERTY(bool ptaSeNaOdchod READ ptaSeNaOdchod WRITE setPtaSeNaOdchod NOTIFY zmena)
    Q_PROPERTY(int hodiny READ hodiny NOTIFY hodinyChanged)
    Q_PROPERTY(int kolo READ kolo NOTIFY zmena)
    Q_PROPERTY(int potvrzeno READ potvrzeno NOTIFY zmena)
    Q_PROPERTY(int chybi READ chybi NOTIFY zmena)
    Q_PROPERTY(int celkem READ celkem NOTIFY zmena)
    // The players' tiles, updated row by row after every change.
    Q_PROPERTY(HraciModel *karty READ kartyModel CONSTANT)

public:
    enum Faze { Nic = 0, Ceka = 1, Vyhozen = 2, Zanikla = 3 };
    Q_ENUM(Faze)

    ~ReadyCheck() override;
    static ReadyCheck *ja();
    static ReadyCheck *create(QQmlEngine *, QJSEngine *);

    int faze() const { return m_faze; }
    qint64 lobby() const { return m_lobby; }
    bool nahradnik() const { return m_nahradnik; }
    bool potvrdilJsem() const { return m_potvrdilJsem; }
    bool odesila() const { return m_odesila; }
    QString chyba() const { return m_chyba; }
    bool ptaSeNaOdchod() const { return m_ptaSeNaOdchod; }
    void setPtaSeNaOdchod(bool p);
    int hodiny() const { return m_hodiny; }
    int kolo() const { return m_stav ? m_stav->kolo : 1; }
    int potvrzeno() const { return m_stav ? int(m_stav->potvrdili.size()) : 0; }
    int chybi() const { return m_stav ? int(m_stav->cekameNa.size()) : 0; }
    int celkem() const { return potvrzeno() + chybi(); }
    QList<LobbyHrac> karty() const;
    HraciModel *kartyModel() { return &m_kartyModel; }
    const std::optional<Pripraven> &stav() const { return m_stav; }
    QString otisk() const { return m_otisk; }

    // Seconds left in this round, and until the latest dissolution (0 when unknown or passed).
    Q_INVOKABLE qint64 zbyva() const;
    Q_INVOKABLE qint64 doRozpadu() const;
    // The kicked member's sentence with the penalty left now.
    Q_INVOKABLE QString vetaTrestu() const;

    void otevri(qint64 lobby, qint64 sekund, bool nahradnik = false);
    void zLobby(const QJsonObject &odpoved);
    void zUdalosti(const Udalost &u);
    Q_INVOKABLE void jsemTu();
    Q_INVOKABLE void nemuzu();
    Q_INVOKABLE void zavri();
    void vyhozen(qint64 trestS);
    void zanikla();
    void doLobby(qint64 lobby);
    void dotahni();

signals:
    void zmena();
    void hodinyChanged();
    // A found match needs the member's answer within `sekund`: whoever shows notifications raises one.
    void zapasNalezen(int sekund);
    // The answer is given or the ready check is over: a raised notification goes.
    void upozorneniKonci();

private:
    // Made only by the session (`ja`); the QML singleton is that same object. A public default constructor would
    // make the QML engine build a second, unconnected one (Qt 6.4 prefers it over `create`).
    friend class Relace;
    explicit ReadyCheck(QObject *parent = nullptr);
    void spustHodiny();
    void tik();
    void sleduj();
    void pust();
    void zLobbySledovane(qint64 id, const Odpoved &o);
    QCoro::Task<> nactiJednou();
    void zpracuj(const QJsonObject &odpoved);
    bool nejsemVLobby(const QJsonObject &odpoved) const;
    void vyhozenBezUdalosti();
    void prevezmi(const QJsonObject &odpoved, const Pripraven &snimek);
    void zapomenLobby();
    // Ends the ready check in a final phase: no lobby, no snapshot, no long-poll, no notification.
    void skonci(Faze faze);

    void obnovKarty();
    HraciModel m_kartyModel;
    int m_faze = Nic;
    qint64 m_lobby = 0;
    std::optional<Pripraven> m_stav;
    QList<LobbyHrac> m_hraci;
    bool m_nahradnik = false;
    bool m_potvrdilJsem = false;
    bool m_odesila = false;
    QString m_chyba;
    bool m_ptaSeNaOdchod = false;
    qint64 m_konecKroku = 0;
    qint64 m_maxDo = 0;
    int m_hodiny = 0;
    QString m_otisk;
    QTimer m_hodinyTimer;
    bool m_sleduje = false;
};
