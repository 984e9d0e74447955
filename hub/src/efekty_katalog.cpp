/*
 * Holds the club's effects as one fixed list and answers lookups by id and by language.
 */
#include "efekty_katalog.h"

namespace hub {

QString Efekt::nazev(const QString &jazyk) const { return QString::fromUtf8(jazyk == QLatin1String("cs") ? cs : en); }

const QList<Efekt> &katalogEfektu()
{
    // Built on the first call and kept until the program ends, so pointers from najdiEfekt stay
    // valid. Fields left out take the defaults of Efekt: gg_zlate costs 0 and plays 2600 ms.
    static const QList<Efekt> efekty = {
        {.id = "gg_zlate", .cs = "Zlaté GG", .en = "Golden GG", .tonHz = 523.25},
        {.id = "ohnostroj_gold", .cs = "Ohňostroj", .en = "Fireworks", .tonHz = 587.33},
        {.id = "srdce_klubu", .cs = "Srdce klubu", .en = "Club heart", .tonHz = 659.25},
        {.id = "sakura_dest", .cs = "Sakurový déšť", .en = "Sakura rain", .delkaMs = 3200, .tonHz = 698.46},
        {.id = "koi_proplave", .cs = "Koi proplouvá", .en = "Koi swim-by", .tonHz = 783.99, .vyrobit = true},
        {.id = "koruna_dosedne", .cs = "Koruna", .en = "Crown", .cenaSakura = 25, .tonHz = 880.0},
        {.id = "trofej_vjede", .cs = "Trofej", .en = "Trophy", .cenaSakura = 40, .tonHz = 987.77},
    };
    return efekty;
}

const Efekt *najdiEfekt(const QString &id)
{
    // The match is exact, letter case included.
    for (const Efekt &e : katalogEfektu())
        if (id == QLatin1String(e.id))
            return &e;
    return nullptr;
}

} // namespace hub
