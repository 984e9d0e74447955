/*
 * Holds the hub's fixed lists and rates, built in code with no storage behind them. The Czech rank
 * names tie three functions together: ranky uses them as keys, aliasyRanku leads other spellings
 * to them and rankPodleRatingu returns them, so a rank must be renamed in all three at once. Modes
 * and maps are built once and handed out by reference, while the other lists and objects are made
 * anew for each call.
 */
#include "katalog.h"

namespace hub::katalog {

namespace {
// The seven texts are told apart by position alone (cs, pl, de, es, fr, uk, en), so a swapped pair
// compiles and shows up only as a wrong language. They are decoded as UTF-8 for the accents and
// Cyrillic.
QJsonObject sedmJazyku(const char *cs, const char *pl, const char *de, const char *es, const char *fr, const char *uk,
                       const char *en)
{
    return {{QStringLiteral("cs"), QString::fromUtf8(cs)}, {QStringLiteral("pl"), QString::fromUtf8(pl)},
            {QStringLiteral("de"), QString::fromUtf8(de)}, {QStringLiteral("es"), QString::fromUtf8(es)},
            {QStringLiteral("fr"), QString::fromUtf8(fr)}, {QStringLiteral("uk"), QString::fromUtf8(uk)},
            {QStringLiteral("en"), QString::fromUtf8(en)}};
}
} // namespace

// QJsonObject keeps its keys sorted, not in the order written here, so the ladder of ranks can't
// be read from it; the thresholds in rankPodleRatingu give that order.
QJsonObject ranky()
{
    return {
        {QStringLiteral("NEZAŘAZEN"),
         sedmJazyku("NEZAŘAZEN", "BEZ RANGI", "UNPLATZIERT", "SIN RANGO", "NON CLASSÉ", "БЕЗ РАНГУ", "UNRANKED")},
        {QStringLiteral("Bronz"), sedmJazyku("Bronz", "Brąz", "Bronze", "Bronce", "Bronze", "Бронза", "Bronze")},
        {QStringLiteral("Stříbro"), sedmJazyku("Stříbro", "Srebro", "Silber", "Plata", "Argent", "Срібло", "Silver")},
        {QStringLiteral("Zlato"), sedmJazyku("Zlato", "Złoto", "Gold", "Oro", "Or", "Золото", "Gold")},
        {QStringLiteral("Platina"),
         sedmJazyku("Platina", "Platyna", "Platin", "Platino", "Platine", "Платина", "Platinum")},
        {QStringLiteral("Diamant"),
         sedmJazyku("Diamant", "Diament", "Diamant", "Diamante", "Diamant", "Діамант", "Diamond")},
        {QStringLiteral("Sakura"), sedmJazyku("Sakura", "Sakura", "Sakura", "Sakura", "Sakura", "Сакура", "Sakura")},
    };
}

// The lookup is exact: "bronze" leads to "Bronz", but "Bronze" is not a key. Each value must be a
// key of ranky, or the alias leads nowhere.
QJsonObject aliasyRanku()
{
    return {{QStringLiteral("Nezařazen"), QStringLiteral("NEZAŘAZEN")},
            {QStringLiteral("bronze"), QStringLiteral("Bronz")},
            {QStringLiteral("silver"), QStringLiteral("Stříbro")},
            {QStringLiteral("gold"), QStringLiteral("Zlato")},
            {QStringLiteral("platinum"), QStringLiteral("Platina")},
            {QStringLiteral("diamond"), QStringLiteral("Diamant")}};
}

// Lower bounds belong to the higher rank: 1449 is "Platina", 1450 is "Diamant". Anything under
// 1000, negative numbers too, is "Bronz"; the unranked name is never returned, so a caller has to
// decide on that itself.
QString rankPodleRatingu(int rating)
{
    // The tests must go from the highest down, since the first match returns; with 1000 tested
    // first, a rating of 1600 would end as "Stříbro".
    if (rating >= 1600)
        return QStringLiteral("Sakura");
    if (rating >= 1450)
        return QStringLiteral("Diamant");
    if (rating >= 1300)
        return QStringLiteral("Platina");
    if (rating >= 1150)
        return QStringLiteral("Zlato");
    if (rating >= 1000)
        return QStringLiteral("Stříbro");
    return QStringLiteral("Bronz");
}

const QList<Rezim> &rezimy()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Only "arena" lists sizes; for the others the empty list leaves mod as the sole size.
    static const QList<Rezim> r = {{QStringLiteral("ranked_solo"), 5, {}},
                                   {QStringLiteral("ranked_duo"), 5, {}},
                                   {QStringLiteral("crew"), 5, {}},
                                   {QStringLiteral("scrim"), 5, {}},
                                   {QStringLiteral("arena"), 2, {1, 2, 3, 4}}};
    return r;
}

// Compares whole keys with case, so "Arena" and an empty string are both unknown.
bool znamyRezim(const QString &klic)
{
    for (const Rezim &r : rezimy())
        if (r.klic == klic)
            return true;
    return false;
}

// The reference stays valid as in rezimy. klic identifies the map and nazev is the text to show,
// so a new spelling of the name needs no change of the key.
const QList<Mapa> &mapy()
{
    static const QList<Mapa> m = {{QStringLiteral("sakura_eclipse"), QStringLiteral("Sakura Eclipse")},
                                  {QStringLiteral("skyfall"), QStringLiteral("Skyfall")},
                                  {QStringLiteral("storm_pool"), QStringLiteral("Storm Pool")}};
    return m;
}

QString kodOstrova() { return QStringLiteral("4071-2259-8163"); }

// Reading an absent key from a QJsonObject gives no error, and toInt turns it into 0, so a renamed
// rate would silently become nothing for its reader.
QJsonObject sazby()
{
    return {{QStringLiteral("ucast"), 50},     {QStringLiteral("vyhra"), 50},     {QStringLiteral("podpis"), 15},
            {QStringLiteral("potvrzeni"), 5},  {QStringLiteral("mvp"), 50},       {QStringLiteral("tip"), 40},
            {QStringLiteral("streak"), 50},    {QStringLiteral("bug"), 25},       {QStringLiteral("prvni_zapas"), 50},
            {QStringLiteral("prvni_tip"), 25}, {QStringLiteral("prvni_hlas"), 10}};
}

QStringList jmenaDema()
{
    return {QStringLiteral("Hana"),  QStringLiteral("Ondra"),   QStringLiteral("Wiktoria"), QStringLiteral("Lukas"),
            QStringLiteral("Lucía"), QStringLiteral("Camille"), QStringLiteral("Oksana"),   QStringLiteral("Sam")};
}

// The 24 names differ from one another and from those in jmenaDema; keep it so when adding one, or
// two members look the same in a list.
QStringList jmenaBotu()
{
    return {QStringLiteral("Koi"),     QStringLiteral("Raven"),   QStringLiteral("Blesk"),  QStringLiteral("Sova"),
            QStringLiteral("Kestrel"), QStringLiteral("Mako"),    QStringLiteral("Jiskra"), QStringLiteral("Orca"),
            QStringLiteral("Vega"),    QStringLiteral("Drak"),    QStringLiteral("Lynx"),   QStringLiteral("Pixel"),
            QStringLiteral("Nova"),    QStringLiteral("Sakurai"), QStringLiteral("Bora"),   QStringLiteral("Tygr"),
            QStringLiteral("Echo"),    QStringLiteral("Fenix"),   QStringLiteral("Zubr"),   QStringLiteral("Kite"),
            QStringLiteral("Rook"),    QStringLiteral("Mira"),    QStringLiteral("Quill"),  QStringLiteral("Yuki")};
}

// Returned by value, so a caller may shuffle or shorten its list without touching anyone else's.
QStringList botiVeta()
{
    return {QStringLiteral("gl hf"),
            QStringLiteral("rush B?"),
            QStringLiteral("hold A, I rotate"),
            QStringLiteral("ready"),
            QStringLiteral("nice one"),
            QStringLiteral("gg"),
            QStringLiteral("jdem na to"),
            QStringLiteral("one minute, loading the island")};
}

} // namespace hub::katalog
