#pragma once
#include "brana.h"
#include "fronta.h"
#include "sklad.h"
#include "ucty.h"
#include "zapasy.h"

#include <functional>

namespace hub {

// Overviews and lookups of the hub: the club right now, the play overview of a member,
// rank names per language and citizen numbers to names.
class Prehledy
{
public:
    Prehledy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Fronta &fronta, Zapasy &zapasy);
    // Where the play overview takes the match board's posted matches from.
    void napojTabuli(std::function<QJsonArray()> vypsane) { vypsane_ = std::move(vypsane); }
    // Where the overview takes how many are in voice calls from.
    void napojHovory(std::function<int()> vHovoru) { vHovoru_ = std::move(vHovoru); }

private:
    Vystup jmena(const Pozadavek &p);
    Vystup prehled();
    Vystup hratPrehled(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Fronta &fronta_;
    Zapasy &zapasy_;
    std::function<QJsonArray()> vypsane_;
    std::function<int()> vHovoru_;
};

} // namespace hub
