/*
 * Answers lookups and overviews by putting together the queue, the lobbies, the catalogue and SQL
 * queries anew for each request. The figures for posted matches and voice calls come through
 * callbacks set by `napojTabuli` and `napojHovory`; until those are set the answers hold an empty
 * list and 0. `hratPrehled` gives everyone the public part and adds the member's own data when a
 * token comes along.
 */
#include "prehledy.h"
#include "katalog.h"

#include <QJsonArray>
#include <QSet>

namespace hub {

Prehledy::Prehledy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Fronta &fronta, Zapasy &zapasy)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), fronta_(fronta), zapasy_(zapasy)
{
    brana.get(QStringLiteral("/hub/ranky"), [](const Pozadavek &) {
        return kladne({{QStringLiteral("ranky"), katalog::ranky()}, {QStringLiteral("alias"), katalog::aliasyRanku()}});
    });
    brana.get(QStringLiteral("/hub/jmena"), [this](const Pozadavek &p) { return jmena(p); });
    brana.get(QStringLiteral("/hub/prehled"), [this](const Pozadavek &) { return prehled(); });
    brana.get(QStringLiteral("/hub/hrat/prehled"), [this](const Pozadavek &p) { return hratPrehled(p); });
}

Vystup Prehledy::jmena(const Pozadavek &p)
{
    QJsonObject jmena;
    const QStringList cisla = p.q(QStringLiteral("cisla")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // At most the first 200 entries are looked up and the rest are dropped without an error.
    // Numbers with no name are left out of the answer, and a number given twice appears once.
    for (const QString &c : cisla.mid(0, 200)) {
        const QString j = ucty_.jmeno(c.trimmed());
        if (!j.isEmpty())
            jmena.insert(c.trimmed(), j);
    }
    return kladne({{QStringLiteral("jmena"), jmena}});
}

Vystup Prehledy::prehled()
{
    int vefronte = 0, doStartu = 0, nejvic = 0;
    QMap<int, int> podleModu;
    // Challenges are skipped here and in `hratPrehled`, so the queue figures hold only entries
    // that are not aimed at a particular opponent.
    for (const ZaznamFronty &z : fronta_.cekajici())
        if (!z.vyzva()) {
            ++vefronte;
            ++podleModu[z.mod];
        }
    // A start needs two sides of `mod` players. Three waiting at `mod` 2 leave 2 * 2 - 3 = 1
    // missing, and five waiting leave 0, not -1. The map runs from the smallest `mod` and only a
    // larger count replaces the choice, so on a tie the smaller `mod` wins. With nobody waiting
    // the result stays 0.
    for (auto it = podleModu.begin(); it != podleModu.end(); ++it)
        if (it.value() > nejvic) { // the fullest queue tells how many are missing
            nejvic = it.value();
            doStartu = qMax(0, 2 * it.key() - it.value());
        }
    // Nobody streams through the hub: that figure is honestly none. Voice calls are counted by the voice part.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT COUNT(*) FROM klipy"));
    const qint64 klipu = q.next() ? q.value(0).toLongLong() : 0;
    return kladne({{QStringLiteral("sazby"), katalog::sazby()},
                   {QStringLiteral("vefronte"), vefronte},
                   {QStringLiteral("doStartu"), doStartu},
                   {QStringLiteral("lobby"), int(zapasy_.bezici().size())},
                   {QStringLiteral("streamu"), 0},
                   {QStringLiteral("vHovoru"), vHovoru_ ? vHovoru_() : 0},
                   {QStringLiteral("klipu"), klipu}});
}

Vystup Prehledy::hratPrehled(const Pozadavek &p)
{
    QJsonObject o;
    QString cislo;
    // The token is optional, but one that is refused ends the request with that refusal instead of
    // falling back to the public overview. `cislo` stays empty for a guest, which later leaves out
    // his duels.
    if (!p.token().isEmpty()) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        cislo = k.cislo;
        const auto [trestDo, dnes] = fronta_.trest(k.cislo);
        o.insert(QStringLiteral("trest_do"), trestDo);
        o.insert(QStringLiteral("trest_pocet_dnes"), dnes);
        // A lobby whose match is over is no longer the member's lobby: the app keeps it only while it shows it.
        const auto l = zapasy_.mojeLobby(k.cislo);
        static const QStringList poZapase = {QStringLiteral("vysledek_navrh"), QStringLiteral("vysledek"),
                                             QStringLiteral("spor")};
        if (l && !poZapase.contains(l->stav))
            o.insert(QStringLiteral("moje_lobby"),
                     QJsonObject{{QStringLiteral("lobby"), l->id}, {QStringLiteral("stav"), l->stav}});
    }
    // Counted by `rezim` here, while `prehled` groups the same queue by `mod`. A mode with nobody
    // waiting has no entry, and `value` then gives 0.
    QHash<QString, int> veFronte;
    for (const ZaznamFronty &z : fronta_.cekajici())
        if (!z.vyzva())
            ++veFronte[z.rezim];
    const QJsonObject sazby = katalog::sazby();
    QJsonArray rezimy;
    for (const katalog::Rezim &r : katalog::rezimy())
        rezimy.append(QJsonObject{
            {QStringLiteral("klic"), r.klic},
            {QStringLiteral("ve_fronte"), veFronte.value(r.klic)},
            {QStringLiteral("prumerne_cekani_s"), fronta_.prumerneCekaniS(r.klic)},
            {QStringLiteral("odmena"), QJsonObject{{QStringLiteral("vyhra"), sazby.value(QStringLiteral("vyhra"))}}},
            {QStringLiteral("rating_za_vyhru"), r.klic == QLatin1String("arena") ? 0 : 25}});
    QJsonArray bezici;
    for (qint64 id : zapasy_.bezici()) {
        const Lobby *l = zapasy_.bezici(id);
        QJsonObject b{
            {QStringLiteral("lobby"), id},     {QStringLiteral("rezim"), l->rezim},
            {QStringLiteral("mod"), l->mod},   {QStringLiteral("stav"), l->stav},
            {QStringLiteral("mapa"), l->mapa}, {QStringLiteral("divaku"), 0}}; // nobody watches through the hub
        // The score is known once a result is proposed.
        if (l->stav.startsWith(QLatin1String("vysledek")) || l->stav == QLatin1String("spor")) {
            // The prefix covers both `vysledek_navrh` and `vysledek`. In other states the two
            // fields are absent, so a reader can tell an unknown score from 0:0.
            b.insert(QStringLiteral("skore_a"), l->skoreA);
            b.insert(QStringLiteral("skore_b"), l->skoreB);
        }
        bezici.append(b);
    }
    // Duels: the member's open challenges (those waiting for his answer marked), and how many members were
    // in a duel over the last day.
    const qint64 ted = hodiny_.s();
    QJsonArray duely;
    if (!cislo.isEmpty()) {
        // The expiry is compared here as well as the state, so a challenge past its time is not
        // listed even while its row still says `ceka`.
        QSqlQuery d = sklad_.dotaz(QStringLiteral("SELECT id, od, komu, body FROM duely WHERE stav = 'ceka'"
                                                  " AND plati_do > ? AND (od = ? OR komu = ?) ORDER BY id"),
                                   {ted, cislo, cislo});
        while (d.next())
            duely.append(QJsonObject{{QStringLiteral("id"), d.value(0).toLongLong()},
                                     {QStringLiteral("od"), d.value(1).toString()},
                                     {QStringLiteral("komu"), d.value(2).toString()},
                                     {QStringLiteral("body"), d.value(3).toInt()},
                                     {QStringLiteral("pro_mne"), d.value(2).toString() == cislo}});
    }
    // A set counts members, not duels: A against B and A against C make three. The window is the
    // last 86400 seconds up to now, not the calendar day, and refused or expired challenges do not
    // count.
    QSet<QString> vDuelu;
    QSqlQuery dnes = sklad_.dotaz(QStringLiteral("SELECT od, komu FROM duely WHERE vytvoreno >= ?"
                                                 " AND stav NOT IN ('odmitnuta', 'vyprsela')"),
                                  {ted - 86400});
    while (dnes.next())
        vDuelu << dnes.value(0).toString() << dnes.value(1).toString();
    // Added by hand after the catalogue's modes. Its `ve_fronte` is the number of members from the
    // last day, not of those waiting, and it lacks the waiting time, reward and rating fields of
    // the other entries.
    rezimy.append(QJsonObject{{QStringLiteral("klic"), QStringLiteral("duel")},
                              {QStringLiteral("ve_fronte"), int(vDuelu.size())}});
    o.insert(QStringLiteral("rezimy"), rezimy);
    o.insert(QStringLiteral("zapasy_vypsane"), vypsane_ ? vypsane_() : QJsonArray());
    o.insert(QStringLiteral("zapasy_bezici"), bezici);
    o.insert(QStringLiteral("duely"), duely);
    return kladne(o);
}

} // namespace hub
