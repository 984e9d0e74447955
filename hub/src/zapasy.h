#pragma once
#include "brana.h"
#include "cekarna.h"
#include "fronta.h"
#include "lobby.h"
#include "mistnosti.h"
#include "ucty.h"
#include "udalosti.h"

#include <QTimer>
#include <map>

namespace hub {

// Running lobbies: created from the queue, driven by the state machine and its clock, stored after
// every change, answered to "/lobby/{id}" (a long-poll on the state fingerprint) and its actions.
class Zapasy : public QObject, public LobbyOkoli
{
public:
    Zapasy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, Udalosti &udalosti, Fronta &fronta,
           Mistnosti &mistnosti, double tempo, int drzetS);

    qint64 zaloz(const QString &rezim, int mod, const QList<ZaznamFronty> &hraci);
    bool jeVLobby(const QString &cislo) const; // in a running lobby and not left
    std::optional<Lobby> najdi(qint64 id); // running or finished
    std::optional<Lobby> mojeLobby(const QString &cislo); // the member's running lobby
    QList<qint64> bezici() const;
    const Lobby *bezici(qint64 id) const;
    // One action of a member, as the HTTP actions and the simulated members send it: empty or a refusal key.
    QString akce(qint64 id, const QString &cislo, const QString &druh, const QJsonObject &telo);
    static QString textChyby(const QString &kod);

    qint64 ted() override;
    double tempo() override { return tempo_; }
    std::optional<LobbyHrac> nahradnik(const Lobby &l) override;
    void zpetDoFronty(const Lobby &l, const LobbyHrac &h) override;
    void ohlas(const Lobby &l, const QString &cislo, const QString &druh, const QJsonObject &data) override;
    int potrestej(const QString &cislo) override;
    void zalozMistnosti(Lobby &l) override;
    void zapisVysledek(Lobby &l) override;
    quint32 nahoda(quint32 pod) override;

private:
    LobbyHrac hracZClena(const QString &cislo, int nas);
    QJsonObject pohled(const Lobby &l, const QString &cislo, const QString &zaklad);
    void uloz(qint64 id);
    void tikVse();
    void dotazLobby(const Pozadavek &p, Odpovidac &&o);
    Vystup akceHttp(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Cekarna &cekarna_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    Fronta &fronta_;
    Mistnosti &mistnosti_;
    double tempo_;
    int drzetS_;
    std::map<qint64, Lobby> bezici_;
    QHash<qint64, qint64> ulozenaVerze_;
    QTimer hodinky_;
    bool zmena_ = false;
};

} // namespace hub
