#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Today's challenge of a member (GET "/vyzva"): three small tasks of the UTC day with what he has done of them
// so far, read from what the hub already records (his chat messages, the matches he was in, the players he
// rated). A visitor gets no tasks.
class VyzvaDne
{
public:
    VyzvaDne(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty);

private:
    Vystup vyzva(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
};

} // namespace hub
