/*
 * Holds the fixed table of game modes and turns the hub's queue replies into lookups by mode and
 * by team size. rezimyZFronty and kategorieZFronty build those lookups; statRezimu and
 * velikostiRezimu then prefer the mode's own data and fall back to the categories or the table.
 * The remaining helpers form the queue's texts and keep a chosen size or party within range.
 * Nothing here keeps state besides the constant table.
 */
#include "fronta.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <algorithm>

const QList<Rezim> &Rezim::vsechny()
{
    static const QList<Rezim> rezimy = {
        {"ranked_solo", "rezim_ranked_solo", 5, {}, "kdo_sam", "jak_vyvazene", "nese_ranked", "do_fronty", "ranked",
         "/assets/img/gates/play.jpg", 1, 1},
        {"ranked_duo", "rezim_ranked_duo", 5, {}, "kdo_duo", "jak_duo", "nese_ranked", "do_fronty", "ranked",
         "/assets/img/office/klany_brana.webp", 2, 2},
        {"crew", "rezim_crew", 5, {}, "kdo_crew", "jak_crew", "nese_crew", "do_fronty", "crew",
         "/assets/img/office/klany_brana.webp", 4, 5},
        {"scrim", "rezim_scrim", 5, {}, "kdo_tym", "jak_nemicha", "nese_scrim", "do_fronty", "scrim",
         "/assets/img/office/scrim_brana.webp", 5, 5},
        {"arena", "rezim_arena", 2, {1, 2, 3, 4}, "kdo_sam_nebo_kamarad", "jak_los", "nese_sakura", "do_fronty", "",
         "/assets/img/office/watch_brana.webp", 1, 2},
    };
    return rezimy;
}

const Rezim &Rezim::podleKlice(const QString &klic)
{
    for (const Rezim &r : vsechny())
        if (r.klic == klic)
            return r;
    // An unknown key falls back to the first row, ranked_solo, so the table's order matters;
    // jeKlic tells a real match from this fallback.
    return vsechny().constFirst();
}

int Rezim::nas(int chtene, int velikost) const
{
    // nejvic is at least 1 and the lower bound is cut down to it, since std::clamp needs low <=
    // high. With nasOd 4 and nasDo 5, asking for 3 gives 4 at size 5, but 3 at size 3.
    const int nejvic = std::max(1, std::min(nasDo, velikost));
    return std::clamp(chtene, std::min(nasOd, nejvic), nejvic);
}

QList<int> Rezim::moznostiNas(int velikost) const
{
    QList<int> v;
    for (int n = nas(nasOd, velikost); n <= nas(nasDo, velikost); ++n)
        v << n;
    return v;
}

bool Rezim::jeKlic(const QString &klic)
{
    return std::any_of(vsechny().cbegin(), vsechny().cend(), [&](const Rezim &r) { return r.klic == klic; });
}

namespace {
// Accepts a number, cut toward zero, or text such as " 12 ". Text that is no whole number gives 0;
// vychozi serves the other kinds, null and missing values included.
int celeCislo(const QJsonValue &v, int vychozi = 0)
{
    if (v.isDouble())
        return int(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return vychozi;
}
} // namespace

namespace Fronta {

QString nazevFronty(const QString &klic, int mod)
{
    return S::t(Rezim::podleKlice(klic).nazev) + QStringLiteral(" · %1v%1").arg(mod);
}

QJsonObject statRezimu(const QString &klic, int mod, const Kategorie &kategorie, const RezimyServeru &rezimy)
{
    // The mode's own figures win; the category is the fallback and gives an empty object for an
    // unknown size.
    const auto r = rezimy.constFind(klic);
    if (r != rezimy.constEnd())
        return *r;
    return kategorie.value(mod);
}

QString frontaStavRadek(int mod, const QJsonObject &stat)
{
    const int lidi = celeCislo(stat.value(QLatin1String("lidi")));
    const QJsonValue doZapasu = stat.value(QLatin1String("doZapasu"));
    // Without doZapasu the gap is counted from two full sides: 5v5 with 7 people lacks 3, and 12
    // people give 0, not -2.
    const int chybi = std::max(0, doZapasu.isUndefined() || doZapasu.isNull() ? 2 * mod - lidi : celeCislo(doZapasu));
    return S::t(QStringLiteral("fronta_stav_radek"))
        .replace(QLatin1String("{m}"), QStringLiteral("%1v%1").arg(mod))
        .replace(QLatin1String("{n}"), QString::number(lidi))
        .replace(QLatin1String("{c}"), QString::number(chybi));
}

QString frontaCasyText(qint64 kdy, qint64 platiDo, qint64 ted)
{
    // Whole minutes, rounded down: with ted 1000, kdy 850 gives 2 and platiDo 1090 gives 1. Unset
    // times and negative differences give 0.
    const qint64 ceka = kdy > 0 ? std::max<qint64>(0, (ted - kdy) / 60) : 0;
    const qint64 drzi = platiDo > 0 ? std::max<qint64>(0, (platiDo - ted) / 60) : 0;
    return S::t(QStringLiteral("fronta_casy"))
        .replace(QLatin1String("{t}"), QString::number(ceka))
        .replace(QLatin1String("{z}"), QString::number(drzi));
}

QString teckyFronty(int lidi, int celkem)
{
    // The total is bounded first because it limits lidi in turn: 13 of 10 gives ten filled dots, 3
    // of 10 three filled and seven hollow.
    celkem = std::clamp(celkem, 0, 10);
    lidi = std::clamp(lidi, 0, celkem);
    return QString(lidi, QChar(0x25CF)) + QString(celkem - lidi, QChar(0x25CB));
}

QList<int> velikostiRezimu(const Rezim &r, const RezimyServeru &rezimy, const Kategorie &kategorie)
{
    // platnaVelikost reads an empty list as no restriction and keeps the size it was given.
    if (r.velikosti.isEmpty())
        return {};
    QList<int> zeServeru;
    for (const QJsonValue &v : rezimy.value(r.klic).value(QLatin1String("velikosti")).toArray()) {
        const int n = celeCislo(v);
        if (n >= 1 && !zeServeru.contains(n))
            zeServeru << n;
    }
    if (!zeServeru.isEmpty())
        return zeServeru;
    if (kategorie.isEmpty())
        return r.velikosti;
    // Keeps the table's sizes that have a category: {1, 2, 3, 4} with categories 2 and 5 leaves
    // {2}. With no overlap the whole table list is returned.
    QList<int> znamych;
    for (int n : r.velikosti)
        if (kategorie.contains(n))
            znamych << n;
    return znamych.isEmpty() ? r.velikosti : znamych;
}

int platnaVelikost(int velikost, const QList<int> &velikosti)
{
    return velikosti.isEmpty() || velikosti.contains(velikost) ? velikost : velikosti.constFirst();
}

bool serverZnaRezimy(const QJsonObject &odpoved)
{
    const QJsonValue rezimy = odpoved.value(QLatin1String("rezimy"));
    if ((rezimy.isArray() && !rezimy.toArray().isEmpty()) || (rezimy.isObject() && !rezimy.toObject().isEmpty()))
        return true;
    // A missing or empty rezimy does not settle it: one category that names a mode is enough.
    for (const QJsonValue &k : odpoved.value(QLatin1String("kategorie")).toArray()) {
        const QJsonObject o = k.toObject();
        if (o.contains(QLatin1String("rezim")) || o.contains(QLatin1String("rezimy")))
            return true;
    }
    return false;
}

RezimyServeru rezimyZFronty(const QJsonObject &odpoved)
{
    RezimyServeru vysledek;
    const QJsonValue rezimy = odpoved.value(QLatin1String("rezimy"));
    if (rezimy.isArray()) {
        for (const QJsonValue &v : rezimy.toArray()) {
            if (!v.isObject())
                continue;
            const QJsonObject o = v.toObject();
            QString klic = o.value(QLatin1String("rezim")).toString();
            // klic is used only when rezim is absent; a rezim that is empty or not text drops the
            // entry.
            if (!o.contains(QLatin1String("rezim")))
                klic = o.value(QLatin1String("klic")).toString();
            if (!klic.isEmpty())
                vysledek.insert(klic, o);
        }
    } else if (rezimy.isObject()) {
        const QJsonObject o = rezimy.toObject();
        for (auto i = o.begin(); i != o.end(); ++i)
            if (i.value().isObject())
                vysledek.insert(i.key(), i.value().toObject());
    }
    return vysledek;
}

Kategorie kategorieZFronty(const QJsonObject &odpoved)
{
    Kategorie vysledek;
    for (const QJsonValue &v : odpoved.value(QLatin1String("kategorie")).toArray())
        if (v.isObject())
            vysledek.insert(celeCislo(v.toObject().value(QLatin1String("mod"))), v.toObject());
    return vysledek;
}

} // namespace Fronta
