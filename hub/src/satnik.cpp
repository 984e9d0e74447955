/*
 * Lists the skins and lets founders choose one. Being a founder is not stored: `zakladatel` works
 * it out from the order of members each time, and `vyber` asks it before writing to the member's
 * row.
 */
#include "satnik.h"

#include <QJsonArray>

namespace hub {

Satnik::Satnik(Brana &brana, Sklad &sklad, Ucty &ucty) : sklad_(sklad), ucty_(ucty)
{
    brana.get(QStringLiteral("/api/skin\\.php"), [this](const Pozadavek &p) { return seznam(p); });
    brana.post(QStringLiteral("/api/skin\\.php"), [this](const Pozadavek &p) { return vyber(p); });
}

// The `id` is what gets stored for a member and also the name of the pictures, `id.png` and
// `id_velky.png`, so a new entry needs both and a renamed one orphans earlier choices.
const QList<Satnik::Skin> &Satnik::skiny()
{
    static const QList<Skin> s = {
        {"raven", "Raven"},         {"renegade_raider", "Renegade Raider"}, {"peely", "Peely"},
        {"fishstick", "Fishstick"}, {"midas", "Midas"},                     {"lynx", "Lynx"},
        {"drift", "Drift"},         {"calamity", "Calamity"},               {"jonesy", "Jonesy"},
        {"aura", "Aura"},           {"crystal", "Crystal"},                 {"skull_trooper", "Skull Trooper"},
    };
    return s;
}

bool Satnik::zakladatel(const QString &cislo)
{
    // Ranks the member among people by counting the non-bot members up to his `poradi`. If 1 and 3
    // are people and 2 is a bot, the member with 3 ranks second. For an unknown number the inner
    // query gives NULL, the count is 0 and the answer is false.
    const QVariant poradi = sklad_.hodnota(
        QStringLiteral("SELECT COUNT(*) FROM clenove WHERE bot = 0 AND poradi <= (SELECT poradi FROM clenove WHERE cislo = ?)"),
        {cislo});
    return poradi.toInt() > 0 && poradi.toInt() <= ZAKLADATELU;
}

Vystup Satnik::seznam(const Pozadavek &p)
{
    const QString zaklad = p.zaklad() + QStringLiteral("/assets/img/skins/");
    QJsonArray v;
    for (const Skin &s : skiny()) {
        const QString id = QString::fromLatin1(s.id);
        v.append(QJsonObject{{QStringLiteral("id"), id},
                             {QStringLiteral("nazev"), QString::fromUtf8(s.nazev)},
                             {QStringLiteral("img"), zaklad + id + QStringLiteral(".png")},
                             {QStringLiteral("hero"), zaklad + id + QStringLiteral("_velky.png")}});
    }
    const int lidi = sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM clenove WHERE bot = 0")).toInt();
    QJsonObject o{{QStringLiteral("skiny"), v}, {QStringLiteral("founder"), false},
                  {QStringLiteral("zbyva"), qMax(0, ZAKLADATELU - lidi)}};
    if (!p.token().isEmpty()) {
        // A token that does not verify is ignored here and the public list still goes out, unlike
        // in `vyber`, which refuses.
        if (const auto cislo = ucty_.over(p.token())) {
            o.insert(QStringLiteral("founder"), zakladatel(*cislo));
            const QString muj = ucty_.clen(*cislo).value_or(Clen{}).skin;
            if (!muj.isEmpty())
                o.insert(QStringLiteral("muj"), muj);
        }
    }
    return kladne(o);
}

Vystup Satnik::vyber(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    if (!zakladatel(k.cislo))
        return odmitni(QStringLiteral("skin_neni_founder"), QStringLiteral("Only founders pick a skin."));
    const QString skin = p.pole(QStringLiteral("skin"));
    bool znamy = false;
    for (const Skin &s : skiny())
        znamy = znamy || skin == QLatin1String(s.id);
    // Only ids from `skiny` reach the database, so a stored choice had pictures named after it
    // when it was made.
    if (!znamy)
        return odmitni(QStringLiteral("skin_neznamy"), QStringLiteral("No skin of that id."));
    sklad_.dotaz(QStringLiteral("UPDATE clenove SET skin = ? WHERE cislo = ?"), {skin, k.cislo});
    return kladne({{QStringLiteral("skin"), skin}});
}

} // namespace hub
