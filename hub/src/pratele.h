#pragma once
#include "brana.h"
#include "hodiny.h"
#include "omezovac.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <functional>
#include <optional>

namespace hub {

// Friends of members: "/pratele" (the member's friends with their activity, incoming and outgoing requests,
// whom he blocks; POST runs one action on one member), "/hraci" (finding members by name or number) and
// "/nastaveni" (whether friends see when the member was last active).
// A block ends a friendship and the requests between the two, and stops new ones in both directions.
// Other services ask here who are friends and who blocks whom.
class Pratele
{
public:
    static constexpr int HRACU_MAX = 20; // players in one search answer
    static constexpr int ZADOSTI_ZA_HODINU = 3; // requests from one member to another per hour (each is an event)

    Pratele(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti);

    // One action of `kdo` on `koho` ("zadost", "prijmout", "odmitnout", "zrusit", "blok", "odblok");
    // nothing on success, else the refusal.
    std::optional<Vystup> proved(const QString &kdo, const QString &koho, const QString &akce);

    bool jsouPratele(const QString &a, const QString &b);
    QStringList pratele(const QString &cislo); // in the order they became friends
    QStringList prichozi(const QString &cislo); // members who asked `cislo` for friendship
    bool blokuje(const QString &kdo, const QString &koho);
    bool blokovano(const QString &a, const QString &b); // either one blocks the other
    bool ukazujeAktivitu(const QString &cislo);
    void nastavUkazAktivitu(const QString &cislo, bool ukaz);
    // Seconds since the member was last seen (a request with his token or a presence heartbeat);
    // nothing when he was never seen or hides his activity.
    std::optional<qint64> aktivitaPredS(const QString &cislo);

    // Called after a request was sent (by whom, to whom); the simulated members answer through it.
    void priZadosti(std::function<void(const QString &od, const QString &komu)> f) { priZadosti_ = std::move(f); }
    // Called after a member blocked or unblocked another (who, whom); what the blocker reads of him changes.
    void priBlokaci(std::function<void(const QString &kdo, const QString &koho)> f) { priBlokaci_ = std::move(f); }

private:
    Vystup seznam(const Pozadavek &p);
    Vystup akce(const Pozadavek &p);
    Vystup hraci(const Pozadavek &p);
    Vystup nastaveni(const Pozadavek &p);
    QStringList sloupec(const QString &sql, const QString &cislo);
    void spratel(const QString &a, const QString &b);
    void rozdel(const QString &a, const QString &b); // friendship and requests between the two are gone

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    std::function<void(const QString &, const QString &)> priZadosti_;
    std::function<void(const QString &, const QString &)> priBlokaci_;
    Omezovac zadosti_; // requests by "from>to"
};

} // namespace hub
