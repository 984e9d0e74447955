#pragma once
#include "brana.h"
#include "sklad.h"
#include "ucty.h"
#include "zapasy.h"

namespace hub {

// Thumbs for players: "/hrac/{cislo}/hodnoceni". In a match ("zapas") one vote per player and
// lobby, which may be changed; from the player card ("profil") once per seven days per player.
class Hodnoceni
{
public:
    static constexpr int PROFIL_ZNOVU_S = 7 * 86400;
    static constexpr int REPUTACE_OD = 5; // votes needed before the percentage is shown

    Hodnoceni(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Zapasy &zapasy);

private:
    Vystup hodnot(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Zapasy &zapasy_;
};

} // namespace hub
