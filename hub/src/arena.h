#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"

#include <QDateTime>

namespace hub {

// What the arena poster shows: "/party/stav" (the island code, the evening scrim party: whether it runs now and
// how many players a game needs), "/tourneys/seznam" (announced cups, soonest first) and "/live" (streams on
// air, club members' first, with the counts by source).
class Arena
{
public:
    static inline const QString KOD_OSTROVA = QStringLiteral("4071-2259-8163");
    static constexpr int VELIKOST_HRY = 10;
    static constexpr int PARTY_OD_HODINY = 19; // Central European time

    Arena(Brana &brana, Sklad &sklad, Hodiny &hodiny);

    // Hours Central European time is ahead of UTC at that moment (2 in summer time, else 1).
    static int posunPraha(const QDateTime &utc);
    static bool partyBezi(const QDateTime &utc);

    // Demo data: a cup next Saturday evening and two streams on air.
    static void zasejDemo(Sklad &sklad, Hodiny &hodiny);

private:
    Vystup party(const Pozadavek &p);
    Vystup turnaje(const Pozadavek &p);
    Vystup live(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
};

} // namespace hub
