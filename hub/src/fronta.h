#pragma once
#include "brana.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <QSet>
#include <QTimer>
#include <functional>

namespace hub {

struct ZaznamFronty
{
    QString cislo, rezim, strana, typ, deleni;
    int mod = 5, nas = 1, prednost = 0;
    qint64 kdy = 0, platiDo = 0;
    bool vyzva() const { return typ == QLatin1String("vyzva"); }
};

// The matchmaking queue: joining, leaving, the member's status, the categories, penalties for
// missed ready checks, dropping quiet members, and gathering a lobby once a size has enough people.
class Fronta : public QObject
{
public:
    static constexpr int PLATNOST_S = 30 * 60; // an entry holds this long
    static constexpr int NECINNOST_S = 120; // a member whose app was quiet this long is dropped
    static constexpr int TREST_S = 300, TREST_DRUHY_S = 1800;

    using Sestav = std::function<void(const QString &rezim, int mod, const QList<ZaznamFronty> &hraci)>;
    using JeVLobby = std::function<bool(const QString &cislo)>;

    Fronta(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti);
    void napoj(JeVLobby jeVLobby, Sestav sestav);
    // What "/muj" adds about the member's match cards.
    void napojKarty(std::function<QJsonObject(const QString &cislo)> f) { karty_ = std::move(f); }
    // A posted challenge still standing after `poMs` is taken up by a simulated team: `f` makes the match card
    // (its id and PIN), the challenge leaves the queue and "/muj" reports the match as composed.
    using PrijmiVyzvu = std::function<std::pair<qint64, QString>(const ZaznamFronty &z)>;
    void napojVyzvy(PrijmiVyzvu f, int poMs)
    {
        prijmiVyzvu_ = std::move(f);
        vyzvaPoMs_ = poMs;
    }

    std::optional<ZaznamFronty> zaznam(const QString &cislo);
    QList<ZaznamFronty> cekajici(int mod = 0); // first in line first
    QString pridej(ZaznamFronty z); // empty or a refusal key; gathers lobbies
    void odeber(const QString &cislo);
    std::optional<ZaznamFronty> vezmiDalsiho(int mod, const QSet<QString> &krome);
    void vratPrvniho(const QString &cislo, const QString &rezim, int mod, int nas);
    void zkusSestavit();
    int potrestej(const QString &cislo); // seconds of the new penalty
    std::pair<qint64, int> trest(const QString &cislo); // penalty end (unix s, 0 = none), penalties today
    int prumerneCekaniS(const QString &rezim) const;
    void hlidej();

private:
    Vystup doFronty(const Pozadavek &p);
    Vystup zFronty(const Pozadavek &p);
    Vystup muj(const Pozadavek &p);
    Vystup kategorie();
    void zkusSestavit(int mod);
    void prijmiVyzvu(const QString &cislo, qint64 kdy);
    qint64 zacatekDne() const;

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    JeVLobby jeVLobby_;
    Sestav sestav_;
    QHash<QString, double> prumerCekani_;
    qint64 startMs_;
    QTimer hlidac_;
    std::function<QJsonObject(const QString &)> karty_;
    PrijmiVyzvu prijmiVyzvu_;
    int vyzvaPoMs_ = 0;
    QHash<QString, qint64> slozene_; // member → the card the queue composed for him
};

} // namespace hub
