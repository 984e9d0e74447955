#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

#include <QJsonArray>

namespace hub {

// The season's boards from the recorded lobby results (scrim, ranked, crew parties) and the clips' Elo, in pages;
// the season's prizes, fund, top ten and the member's place; and one player's card, whose full statistics only a citizen may see.
class Zebricky
{
public:
    static constexpr int STRANA = 25;
    static constexpr int KVALIFIKACE = 3; // matches before a player counts for the prizes

    Zebricky(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty);

    // All rows of a board ("scrim", "ranked", "crew", "klipy"), ranked, before paging.
    QJsonArray radky(const QString &klic);

private:
    Vystup zebricky(const Pozadavek &p);
    Vystup sezona(const Pozadavek &p);
    Vystup hrac(const Pozadavek &p);
    QJsonArray hraci(const QString &rezimy);
    QJsonArray party();
    QJsonArray klipy();

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
};

// A demo season: recorded results of the demo members, a few test rows, clips.
void zasejZebricky(Sklad &sklad, Hodiny &hodiny, Ucty &ucty);

} // namespace hub
