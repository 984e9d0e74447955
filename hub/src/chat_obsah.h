#pragma once
#include "brana.h"

namespace hub {

class Efekty;

// What chat messages carry besides text: the club's custom emoji (`:kv_…:` codes), the 3D effects, the sticker
// packs with the reaction pictures, and the GIF search. Pictures are the hub's generated ones under
// /assets/img/. This hub has no GIF service: the search answers `gify_bez_klice`.
class ObsahChatu
{
public:
    ObsahChatu(Brana &brana, const Efekty &efekty);

    static QStringList kodyEmoji(); // ":kv_gg:", ...
    static QStringList nalepkyId(); // ready stickers, in pack order
};

} // namespace hub
