#pragma once
#include "brana.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// The site's wardrobe, "/api/skin.php": GET lists the skins with their pictures, the member's own (`muj`) and
// whether he may pick (the founder right of the first citizens, `zbyva` places left); POST picks one.
class Satnik
{
public:
    static constexpr int ZAKLADATELU = 100; // the first citizens by number hold the founder right

    Satnik(Brana &brana, Sklad &sklad, Ucty &ucty);

    struct Skin
    {
        const char *id, *nazev;
    };
    static const QList<Skin> &skiny();

private:
    Vystup seznam(const Pozadavek &p);
    Vystup vyber(const Pozadavek &p);
    bool zakladatel(const QString &cislo);

    Sklad &sklad_;
    Ucty &ucty_;
};

} // namespace hub
