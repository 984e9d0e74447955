#pragma once
#include "brana.h"
#include "hodiny.h"
#include "omezovac.h"
#include "sklad.h"
#include "ucty.h"

#include <functional>

namespace hub {

// The member's own corner: "/streak" (weeks in a row with a played match), "/kniha" (the book of merits: the
// member's recorded matches with what each earned), "/bug" (bug reports), "/parovani" (a one-use code that signs
// another device in, valid five minutes; "/parovani/prevzit" trades it for a session) and "/ucet-smazat" (the
// account is emptied and every session of it ends).
class Odmeny
{
public:
    static constexpr int PAROVANI_S = 300;
    static constexpr int BUG_MAX = 1000; // characters of one report
    static constexpr int BUGU_ZA_DEN = 5; // reports of one member per day
    static constexpr int KNIHA_MAX = 30; // entries in one book reply
    static constexpr int PAROVANI_CHYB_ZA_MINUTU = 5; // wrong codes per address and per member, then a pause

    Odmeny(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty);

    // Weeks counted from Monday 00:00 UTC; `odS` the moments of the member's recorded matches.
    struct Serie
    {
        int tydnu = 0; // weeks in a row, ending this week or (when this one has none yet) the last one
        bool tentoTyden = false;
    };
    static Serie serie(const QList<qint64> &odS, qint64 tedS);
    static qint64 tyden(qint64 s); // week number of a moment
    // Told the number of every account that was just deleted (its rooms and voice access end there).
    void priSmazani(std::function<void(const QString &)> f) { priSmazani_ = std::move(f); }

private:
    Vystup streak(const Pozadavek &p);
    Vystup kniha(const Pozadavek &p);
    Vystup bug(const Pozadavek &p);
    Vystup parovani(const Pozadavek &p);
    Vystup prevzit(const Pozadavek &p);
    Vystup smazat(const Pozadavek &p);
    QString cisloZ(const QString &kdo); // a card number, or a member's display name, to his number

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    std::function<void(const QString &)> priSmazani_;
    Omezovac chybyParovani_; // wrong pairing codes by "a:" + address and "c:" + member
};

} // namespace hub
