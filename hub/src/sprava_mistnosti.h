#pragma once
#include "brana.h"
#include "chat.h"
#include "hodiny.h"
#include "mistnosti.h"
#include "pratele.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Rooms the members make themselves: creating one (the creator owns it), one-use invitation codes valid for
// 24 hours, joining by code, and the member actions of a room (leave, mute, unmute, invite, remove, a code).
// Only the owner removes members; in a private room only the owner invites. An owner who leaves closes the room.
// Members invite their friends only, and nobody gets in past a block between him and the owner. Blocking a member
// from a room ("/blokace") is the friends store's block, which also ends a friendship.
class SpravaMistnosti
{
public:
    static constexpr int KOD_PLATI_S = 24 * 3600;
    static constexpr int VLASTNICH_MAX = 20;

    SpravaMistnosti(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti, Chat &chat,
                    Pratele &pratele);

    // A new one-use code for the room (upper-case letters and digits, 8 long).
    QString novyKod(qint64 mistnost, const QString &kdo);

private:
    Vystup zaloz(const Pozadavek &p);
    Vystup vstup(const Pozadavek &p);
    Vystup akce(const Pozadavek &p);
    Vystup blokace(const Pozadavek &p);
    void zavri(qint64 mistnost);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Mistnosti &mistnosti_;
    Chat &chat_;
    Pratele &pratele_;
};

} // namespace hub
