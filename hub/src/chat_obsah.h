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
    // A reaction the hub takes: one of the club's own emoji codes (the custom emoji and the sticker pack's
    // reactions) or one Unicode emoji (with its skin tone, joiners, keycap or flag parts).
    static bool znamaReakce(const QString &emoji);
    static bool unicodeEmoji(const QString &text);
};

} // namespace hub
