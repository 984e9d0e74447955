#pragma once
// The lobby screen's state: the first load, the long-poll that follows the lobby (fingerprint, 1-s pacing, 5-s
// back-off), the take-over of every reply, the one path every member action takes, and the phase countdown.
// The screen closes itself through `zavrit`.
#include "../core/prenos.h"
#include "lobby.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <optional>

class LobbyPanelStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lobbyId READ lobbyId WRITE setLobbyId NOTIFY lobbyIdChanged)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool maLobby READ maLobby NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(int odpocet READ odpocet NOTIFY odpocetChanged)
    Q_PROPERTY(int mistnost READ mistnost WRITE setMistnost NOTIFY zmena)
    Q_PROPERTY(QVariantMap l READ pohled NOTIFY zmena)

public:
    explicit LobbyPanelStav(QObject *parent = nullptr);
    ~LobbyPanelStav() override;

    // Ids are whole numbers that fit an int; QML cannot assign 64-bit properties.
    int lobbyId() const { return int(m_lobbyId); }
    void setLobbyId(int id);
    bool nacteno() const { return m_nacteno; }
    bool maLobby() const { return m_lobby.has_value(); }
    QString chyba() const { return m_chyba; }
    bool pracuje() const { return m_pracuje; }
    int odpocet() const { return m_odpocet; }
    int mistnost() const { return int(m_mistnost); }
    void setMistnost(int m);
    QVariantMap pohled() const { return m_pohled; }

    // Member actions, each through the one action path.
    Q_INVOKABLE void jsemTu();
    Q_INVOKABLE void hlasuj(const QString &volba);
    Q_INVOKABLE void vyber(const QString &hrac);
    Q_INVOKABLE void strana(const QString &tym);
    Q_INVOKABLE void mapa(const QString &klic);
    Q_INVOKABLE void potvrdit();
    Q_INVOKABLE void odejit();
    Q_INVOKABLE void vysledekPotvrdit();
    Q_INVOKABLE void spor(const QString &duvod);
    // A thumb for a teammate or opponent (1 or -1), then a refresh.
    Q_INVOKABLE void hodnot(const QString &cislo, int hodnota);
    // Loads the lobby once without waiting; errors are ignored.
    Q_INVOKABLE void dotahni();
    Q_INVOKABLE bool lzeNaStranu(const QString &tym) const;
    Q_INVOKABLE void kopiruj(const QString &text);
    Q_INVOKABLE void otevriOstrov();
    Q_INVOKABLE void zavri() { emit zavrit(); }
    // "Next match": the screen closes and the member joins the queue again.
    Q_INVOKABLE void dalsiZapas() { emit doFronty(); }
    // The picture of a map by its key on the site (an illustration), empty for an unknown map.
    Q_INVOKABLE static QString obrazekMapy(const QString &klic);
    Q_INVOKABLE QStringList casti(const QString &text) const { return LobbyPravidla::casti(text); }

    // Stops the loop, the clock and any pending wait.
    void zastav();

signals:
    void lobbyIdChanged();
    void zmena();
    void odpocetChanged();
    // The screen closes (back to the play tab).
    void zavrit();
    // The screen closes and the member goes back into the queue.
    void doFronty();

private:
    using Pozadavek = std::function<QCoro::Task<Odpoved>()>;
    void start();
    QCoro::Task<> nactiPrvne(int beh);
    QCoro::Task<> dotahniTask();
    void zeSledovani(qint64 id, const Odpoved &o);
    void zanikla(qint64 id, const QJsonObject &odpoved);
    QCoro::Task<> akce(Pozadavek pozadavek);
    QCoro::Task<> hodnotTask(QString cislo, int hodnota);
    void prevezmi(const Odpoved &o);
    void prevezmiLobby(const Odpoved &o);
    void nastavOdpocet();
    void prepocitej();

    qint64 m_lobbyId = 0;
    std::optional<Lobby> m_lobby;
    QVariantMap m_pohled;
    QString m_chyba;
    bool m_nacteno = false;
    bool m_pracuje = false;
    int m_odpocet = 0;
    qint64 m_mistnost = 0;
    QTimer m_hodiny;
    bool m_zastaveno = true;
    int m_beh = 0;
};
