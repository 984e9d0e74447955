#pragma once
#include "brana.h"
#include "hodiny.h"
#include "pratele.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <functional>

namespace hub {

// Challenges between friends to a match of 1v1 to 5v5: "/vyzva" sends one, "/vyzva-odpoved" answers it, "/vyzvy"
// lists what a member received and sent. An accepted challenge becomes a match card with a PIN ("/karta"), which
// only the two sides may read (see Karty).
class Vyzvy
{
public:
    static constexpr int PLATI_S = 30 * 60; // an unanswered challenge lapses after this
    static constexpr int VZKAZ_MAX = 200;
    static constexpr int SEZNAM_MAX = 30; // challenges per list

    Vyzvy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti, Pratele &pratele);

    // Answer of `kdo` to challenge `id` ("prijmout" or "odmitnout"); the card and its PIN when one was made.
    struct Odpoved
    {
        std::optional<Vystup> odmitnuti;
        qint64 karta = 0;
        QString pin;
    };
    Odpoved odpovez(const QString &kdo, qint64 id, const QString &odpoved);

    // Called after a challenge was sent (its id, to whom); the simulated members answer through it.
    void priVyzve(std::function<void(qint64 id, const QString &komu)> f) { priVyzve_ = std::move(f); }

private:
    Vystup seznam(const Pozadavek &p);
    Vystup vytvor(const Pozadavek &p);
    Vystup odpoved(const Pozadavek &p);
    QJsonObject vyzvaJson(const QSqlQuery &q);
    void vyprs();

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    Pratele &pratele_;
    std::function<void(qint64, const QString &)> priVyzve_;
};

} // namespace hub
