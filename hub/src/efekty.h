#pragma once
#include "brana.h"
#include "hodiny.h"
#include "mistnosti.h"
#include "pratele.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <optional>

namespace hub {

// Full-screen effects between members. A text message carrying `:efekt:<id>:` and mentioning a member sends him
// the effect as a personal event "efekt", when the room, the effect, the two members and the sender's caps allow it.
// "/hub/efekty/nastaveni": whose effects the member takes ("vsichni", "kamaradi", "nikdo") and how many he may
// still send. The whole hub can switch effects off.
class Efekty
{
public:
    static constexpr int STROP_HODINA = 3;
    static constexpr int STROP_DEN = 10;
    static constexpr int ROZESTUP_S = 120; // between two effects from one member to the same member

    Efekty(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Pratele &pratele, Udalosti &udalosti, bool zapnuto);

    bool zapnuto() const { return zapnuto_; }
    void zapni(bool ano) { zapnuto_ = ano; }

    struct Vysledek
    {
        QString stav; // "ok" when delivered, else why not
        qint64 dalsiZaS = 0; // with "cooldown": seconds until it may go to this member again
    };
    // The first effect code of a text message `zprava` that `od` sent into room `m`; nothing without a code.
    std::optional<Vysledek> zeZpravy(const Pozadavek &p, const QString &od, const Mistnost &m, const QString &text,
                                     qint64 zprava);
    void uklid(); // forgets sends older than the daily window

private:
    Vystup nastaveni(const Pozadavek &p);
    Vystup nastav(const Pozadavek &p);
    QString prijimat(const QString &cislo);
    QString adresat(const QString &text); // the first mentioned member; empty when none
    int odeslanoOd(const QString &od, qint64 odMs); // effects `od` delivered since then

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Pratele &pratele_;
    Udalosti &udalosti_;
    bool zapnuto_;
};

} // namespace hub
