/*
 * Serves the catalogues of pictures a chat message can use and decides which reactions the hub
 * accepts. The constructor only registers GET routes on the gateway; each answer is built from
 * constant tables when a request comes in. The emoji table feeds both the listing and the reaction
 * check, so a new row there is listed and accepted at once. The reactions of the sticker pack are
 * written out twice, in the check and in the sticker answer, and have to be changed together.
 */
#include "chat_obsah.h"
#include "efekty.h"
#include "efekty_katalog.h"

#include <QJsonArray>

namespace hub {

namespace {
struct Polozka
{
    // The id is plain ASCII and goes into codes and picture names; the two names are UTF-8 (as in
    // "Oheň"), which is why nazev() decodes them with fromUtf8.
    const char *id, *cs, *en;
};

const Polozka EMOJI[] = {{"kv_gg", "GG", "GG"},         {"kv_gold", "Zlato", "Gold"}, {"kv_ace", "Eso", "Ace"},
                         {"kv_koi", "Koi", "Koi"},      {"kv_nyra", "Nyra", "Nyra"},  {"kv_sakura", "Sakura", "Sakura"},
                         {"kv_bomba", "Bomba", "Bomb"}, {"kv_klid", "Klid", "Chill"}, {"kv_ohen", "Oheň", "Fire"},
                         {"kv_srdce", "Srdce", "Heart"}};
const Polozka NALEPKY[] = {{"ahoj", "Ahoj", "Hi"},      {"gg", "GG", "GG"},           {"clutch", "Clutch", "Clutch"},
                           {"smutek", "Smutek", "Sad"}, {"slava", "Sláva", "Cheers"}, {"noc", "Dobrou", "Night"}};

// Only `jazyk=cs` picks the Czech name; any other value, or none, gives the English one.
QString nazev(const Polozka &p, const Pozadavek &r)
{
    return QString::fromUtf8(r.q(QStringLiteral("jazyk")) == QLatin1String("cs") ? p.cs : p.en);
}
} // namespace

// Accepts 1 to 12 code points when each is a picture, a keycap base or a joining part, and at
// least one is not a mere joining part. Skin tones and the letter pairs of flags lie inside the
// first picture range.
bool ObsahChatu::unicodeEmoji(const QString &text)
{
    // Counted in code points, not UTF-16 units: a family of four people is 4 pictures and 3
    // joiners, so 7.
    const QList<uint> body = text.toUcs4();
    if (body.isEmpty() || body.size() > 12)
        return false;
    const auto obrazek = [](uint c) {
        return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
               (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2900 && c <= 0x297F) ||
               c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 ||
               c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
    };
    const auto pripojene = [](uint c) { // joiner, variation selectors, keycap, tag characters
        return c == 0x200D || c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
    };
    bool nejakyObrazek = false;
    for (int i = 0; i < body.size(); ++i) {
        const uint c = body[i];
        // A digit, `#` or `*` counts only with a keycap part right after it: "1" followed by FE0F
        // and 20E3 passes, a bare "1" or "12" does not.
        const bool klavesa = (c == '#' || c == '*' || (c >= '0' && c <= '9')) && i + 1 < body.size() &&
                             (body[i + 1] == 0xFE0F || body[i + 1] == 0x20E3);
        if (obrazek(c) || klavesa)
            nejakyObrazek = true;
        else if (!pripojene(c))
            return false;
    }
    // False for text made of joiners or selectors alone, which would show nothing.
    return nejakyObrazek;
}

bool ObsahChatu::znamaReakce(const QString &emoji)
{
    // These codes repeat the keys of `reakce` in the /hub/nalepky answer; `:nyra:` and `:koi:` are
    // not in EMOJI, so without this list they would be refused.
    static const QStringList balicek = {QStringLiteral(":kv_gold:"), QStringLiteral(":nyra:"), QStringLiteral(":koi:")};
    return balicek.contains(emoji) || kodyEmoji().contains(emoji) || unicodeEmoji(emoji);
}

QStringList ObsahChatu::kodyEmoji()
{
    QStringList v;
    for (const Polozka &e : EMOJI)
        v << QStringLiteral(":%1:").arg(QLatin1String(e.id));
    return v;
}

QStringList ObsahChatu::nalepkyId()
{
    QStringList v;
    for (const Polozka &n : NALEPKY)
        v << QLatin1String(n.id);
    return v;
}

ObsahChatu::ObsahChatu(Brana &b, const Efekty &efekty)
{
    // Picture addresses are relative to `zaklad_url` here. `:kv_nova:` is listed but absent from
    // EMOJI, so znamaReakce() refuses it until it gets a row there.
    b.get(QStringLiteral("/hub/emoji"), [](const Pozadavek &p) {
        QJsonObject emoji;
        for (const Polozka &e : EMOJI)
            emoji.insert(QStringLiteral(":%1:").arg(QLatin1String(e.id)),
                         QJsonObject{{QStringLiteral("nazev"), nazev(e, p)},
                                     {QStringLiteral("url"), QStringLiteral("emoji/%1.png").arg(QLatin1String(e.id))}});
        // One still in the making: listed without a picture.
        emoji.insert(QStringLiteral(":kv_nova:"),
                     QJsonObject{{QStringLiteral("nazev"), QStringLiteral("…")}, {QStringLiteral("vyrobit"), true}});
        return kladne({{QStringLiteral("zaklad_url"), p.zaklad() + QStringLiteral("/assets/img/")},
                       {QStringLiteral("emoji"), emoji}});
    });
    // `efekty` is captured by reference, so it has to outlive the route; its on/off state is read
    // afresh at each request.
    b.get(QStringLiteral("/hub/efekty"), [&efekty](const Pozadavek &p) {
        QJsonArray polozky;
        for (const Efekt &e : katalogEfektu()) {
            // one whose preview is still being made is listed without a picture
            QJsonObject o{{QStringLiteral("id"), QLatin1String(e.id)},
                          {QStringLiteral("nazev"), e.nazev(p.q(QStringLiteral("jazyk")))},
                          {QStringLiteral("nahled_url"),
                           e.vyrobit ? QString() : QStringLiteral("efekty/%1.png").arg(QLatin1String(e.id))},
                          {QStringLiteral("cena_sakura"), e.cenaSakura}};
            // The flag is present only while the preview is being made; a finished effect has no
            // `vyrobit` key at all.
            if (e.vyrobit)
                o.insert(QStringLiteral("vyrobit"), true);
            polozky.append(o);
        }
        return kladne({{QStringLiteral("zaklad_url"), p.zaklad() + QStringLiteral("/assets/img/")},
                       {QStringLiteral("polozky"), polozky},
                       {QStringLiteral("zapnuto"), efekty.zapnuto()},
                       {QStringLiteral("strop_hodina"), Efekty::STROP_HODINA},
                       {QStringLiteral("strop_den"), Efekty::STROP_DEN}});
    });
    // Unlike the emoji and effects, stickers carry full addresses, with the small preview under
    // the same name plus `_maly`. The closing `pripravujeme` entry is not in NALEPKY, so
    // nalepkyId() does not return it.
    b.get(QStringLiteral("/hub/nalepky"), [](const Pozadavek &p) {
        const QString obr = p.zaklad() + QStringLiteral("/assets/img/nalepky/");
        QJsonArray nalepky;
        for (const Polozka &n : NALEPKY)
            nalepky.append(
                QJsonObject{{QStringLiteral("id"), QLatin1String(n.id)},
                            {QStringLiteral("url"), obr + QLatin1String(n.id) + QStringLiteral(".png")},
                            {QStringLiteral("nahled_url"), obr + QLatin1String(n.id) + QStringLiteral("_maly.png")},
                            {QStringLiteral("alt"), nazev(n, p)}});
        nalepky.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("pripravujeme")},
                                   {QStringLiteral("url"), QString()},
                                   {QStringLiteral("vyrobit"), true}});
        const QString r = p.zaklad() + QStringLiteral("/assets/img/reakce/");
        return kladne(
            {{QStringLiteral("balicky"),
              QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("korvale")},
                                     {QStringLiteral("nazev"), QStringLiteral("Korvale")},
                                     {QStringLiteral("nalepky"), nalepky}}}},
             {QStringLiteral("reakce"),
              QJsonObject{
                  {QStringLiteral(":kv_gold:"), QJsonObject{{QStringLiteral("url"), r + QStringLiteral("gold.png")}}},
                  {QStringLiteral(":nyra:"), QJsonObject{{QStringLiteral("url"), r + QStringLiteral("nyra.png")}}},
                  {QStringLiteral(":koi:"), QJsonObject{{QStringLiteral("vyrobit"), true}}}}}});
    });
    b.get(QStringLiteral("/hub/gify"), [](const Pozadavek &) {
        return odmitni(QStringLiteral("gify_bez_klice"), QStringLiteral("GIF search isn't set up on this hub."));
    });
}

} // namespace hub
