/*
 * Turns one lobby reply into a plain Lobby value and answers questions about it. Lobby::z fills
 * the fields once, and the const methods then read just those fields, so they need no order of
 * calls among themselves. Team averages, free places and pick counts build on tymem, which leaves
 * out players who have left. A nested object or array absent from the reply reads as empty, so a
 * partial reply still gives a Lobby. The functions in LobbyPravidla work on plain values and need
 * no Lobby.
 */
#include "lobby.h"
#include "../core/json_cteni.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {

QJsonObject objekt(const QJsonObject &o, const char *klic) { return o.value(QLatin1String(klic)).toObject(); }

QString text(const QJsonObject &o, const char *klic) { return Json::text(o.value(QLatin1String(klic))); }
qint64 cele(const QJsonObject &o, const char *klic) { return Json::cele(o.value(QLatin1String(klic))); }

// QJsonObject keeps its keys sorted, so the order in which the reply wrote the counts has to come
// from the raw text. vedouci depends on that order to settle ties.
QList<QPair<QString, int>> poctyHlasu(const QJsonObject &hlasovani, const QByteArray &surove)
{
    const QJsonObject p = objekt(hlasovani, "pocty");
    QStringList poradi = surove.isEmpty()
        ? QStringList{}
        : Json::poradiKlicu(surove, {QStringLiteral("hlasovani"), QStringLiteral("pocty")});
    // The text and the parsed object must agree; otherwise the sorted keys serve.
    if (poradi.size() != p.size())
        poradi = p.keys();
    QList<QPair<QString, int>> l;
    // Equal sizes do not prove equal names: a key found only in the text is dropped here instead
    // of appearing with a count of its own.
    for (const QString &k : poradi)
        if (p.contains(k))
            l.append({k, int(Json::cele(p.value(k)))});
    return l;
}

} // namespace

const QStringList &Lobby::kroky()
{
    // The position carries meaning: krokIndex returns it and the view shows it plus one, so "mapa"
    // is index 3 and step 4. Moving an entry renumbers the steps.
    static const QStringList k = {QStringLiteral("fronta"),  QStringLiteral("hlasovani"), QStringLiteral("draft"),
                                  QStringLiteral("mapa"),    QStringLiteral("pin"),       QStringLiteral("zapas"),
                                  QStringLiteral("vysledek")};
    return k;
}

Lobby Lobby::z(const QJsonObject &o, const QByteArray &surove)
{
    Lobby l;
    l.lobby = cele(o, "lobby");
    l.stav = text(o, "stav");
    l.krok = text(o, "krok");
    // A missing or non-numeric value keeps the default of 5. Reading it as 0 would make both teams
    // count as full.
    if (o.value(QLatin1String("mod")).isDouble())
        l.mod = int(cele(o, "mod"));
    l.zpusob = text(o, "zpusob");
    l.poznamka = text(o, "poznamka");
    l.konecKroku = cele(o, "konec_kroku");
    l.zbyvaS = cele(o, "zbyva_s");
    l.otisk = text(o, "otisk");
    l.hraci = LobbyHrac::seznam(o.value(QLatin1String("hraci")));
    l.mujTym = text(o, "muj_tym");
    l.pripraven = Pripraven::zOdpovedi(o);

    const QJsonObject hlasovani = objekt(o, "hlasovani");
    l.pocty = poctyHlasu(hlasovani, surove);
    l.hlasovalo = int(cele(hlasovani, "hlasovalo"));
    l.zHlasujicich = int(cele(hlasovani, "z"));
    l.moje = text(hlasovani, "moje");

    const QJsonObject draft = objekt(o, "draft");
    l.kapitanA = text(draft, "kapitan_a");
    l.kapitanB = text(draft, "kapitan_b");
    l.naTahu = text(draft, "na_tahu");
    l.poradi = text(draft, "poradi");
    l.naVyber = LobbyHrac::seznam(draft.value(QLatin1String("na_vyber")));

    for (const QJsonValue &v : o.value(QLatin1String("mapy")).toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject m = v.toObject();
        // The braces fill MapaVolby in the order its fields are declared, so a change there must
        // be matched here. Just a JSON true sets the flag; 1 or "true" leaves it false.
        l.mapy.append({text(m, "klic"), text(m, "nazev"), int(cele(m, "hlasu")),
                       m.value(QLatin1String("moje")) == QJsonValue(true)});
    }
    l.stranaA = text(o, "strana_a");
    l.kodOstrova = text(o, "kodOstrova");
    l.pin = text(o, "pin");

    const QJsonObject mistnosti = objekt(o, "mistnosti");
    l.zapas = cele(mistnosti, "zapas");
    l.tymA = cele(mistnosti, "tym_a");
    l.tymB = cele(mistnosti, "tym_b");

    const QJsonObject vysledek = objekt(o, "vysledek");
    l.vitez = text(vysledek, "vitez");
    l.skoreA = int(cele(vysledek, "skore_a"));
    l.skoreB = int(cele(vysledek, "skore_b"));
    l.mvp = text(vysledek, "mvp");
    l.navrhKdo = text(vysledek, "navrh_kdo");
    l.vlajka = text(vysledek, "vlajka");
    l.potvrzeno = int(cele(o, "potvrzeno"));

    for (const QJsonValue &v : o.value(QLatin1String("k_ohodnoceni")).toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject k = v.toObject();
        l.kOhodnoceni.append({text(k, "cislo"), text(k, "jmeno"),
                              k.value(QLatin1String("spoluhrac")) == QJsonValue(true), int(cele(k, "muj_hlas"))});
    }
    return l;
}

QList<LobbyHrac> Lobby::tymem(const QString &t) const
{
    QList<LobbyHrac> l;
    for (const LobbyHrac &h : hraci)
        if (h.tym == t && !h.odesel)
            l << h;
    return l;
}

// Players without a rating are left out, not counted as 0. Ratings 1000 and 1025 plus one unrated
// player give 1012.5, which lround turns into 1013. With nobody rated there is no average at all.
std::optional<int> Lobby::prumer(const QString &t) const
{
    double soucet = 0;
    int n = 0;
    for (const LobbyHrac &h : tymem(t))
        if (h.rating) {
            soucet += *h.rating;
            ++n;
        }
    if (n == 0)
        return std::nullopt;
    return int(std::lround(soucet / n));
}

bool Lobby::jeKonec() const
{
    return stav == QLatin1String("vysledek") || stav == QLatin1String("vysledek_navrh") ||
        stav == QLatin1String("spor");
}

// indexOf gives -1 for an unknown or empty step, and max turns that into 0, the first step.
int Lobby::krokIndex() const { return std::max<int>(0, int(kroky().indexOf(krok))); }

bool Lobby::jsemNaTahu(const QString &cislo) const
{
    // Without this check an empty number would equal a captain field that is still empty.
    if (cislo.isEmpty())
        return false;
    return (naTahu == QLatin1String("a") && cislo == kapitanA) || (naTahu == QLatin1String("b") && cislo == kapitanB);
}

QString Lobby::kodOstrovaNeboVychozi() const
{
    return kodOstrova.isEmpty() ? QStringLiteral("4071-2259-8163") : kodOstrova;
}

int Lobby::zustalo() const
{
    return int(std::count_if(hraci.begin(), hraci.end(), [](const LobbyHrac &h) { return !h.odesel; }));
}

QString Lobby::vedouci() const
{
    QString klic;
    int nejvic = 0;
    // The strict comparison keeps the earlier entry on a tie: counts 2, 3, 3 choose the second
    // entry. If no count is above 0, the key stays empty.
    for (const auto &[k, n] : pocty)
        if (n > nejvic) {
            nejvic = n;
            klic = k;
        }
    return klic;
}

int Lobby::tahuHotovo() const
{
    // Captains sit in a team without having been picked, so they are subtracted: teams of 3 and 2
    // with two captains mean 3 picks. The clamp keeps the result between 0 and the length of the
    // pick order.
    const int kapitanu =
        int(std::count_if(hraci.begin(), hraci.end(), [](const LobbyHrac &h) { return !h.kapitan.isEmpty(); }));
    const int hotovo = int(tymem(QStringLiteral("a")).size() + tymem(QStringLiteral("b")).size()) - kapitanu;
    return std::clamp(hotovo, 0, int(poradi.size()));
}

std::optional<LobbyHrac> Lobby::hrac(const QString &cislo) const
{
    if (cislo.isEmpty())
        return std::nullopt;
    for (const LobbyHrac &h : hraci)
        if (h.cislo == cislo)
            return h;
    return std::nullopt;
}

QString Lobby::mojeStrana() const
{
    if (stranaA.isEmpty() || (mujTym != QLatin1String("a") && mujTym != QLatin1String("b")))
        return {};
    // Any other non-empty value counts as defence for team a. With "utok" drawn for a, a member of
    // b gets "obrana".
    const bool utokA = stranaA == QLatin1String("utok");
    const bool utocim = mujTym == QLatin1String("a") ? utokA : !utokA;
    return utocim ? QStringLiteral("utok") : QStringLiteral("obrana");
}

// A member without a team starts in the match room, whereas tymovaMistnost would give him team a's
// room.
qint64 Lobby::vychoziMistnost() const
{
    if (mujTym == QLatin1String("b"))
        return tymB;
    if (mujTym == QLatin1String("a"))
        return tymA;
    return zapas;
}

LobbyHrac Lobby::mvpHrac() const
{
    if (const auto h = hrac(mvp))
        return *h;
    LobbyHrac h;
    h.cislo = mvp;
    h.jmeno = mvp;
    return h;
}

// With mod 5 a team of 4 can be joined and a team of 5 cannot. Players who have left free their
// place, because tymem skips them.
bool Lobby::lzeNaStranu(const QString &t, bool pracuje) const
{
    return !pracuje && t != mujTym && tymem(t).size() < mod;
}

namespace LobbyPravidla {

// An end second of 1000 at time 990 gives 10, and a passed end gives 0. Without an end second the
// result does not depend on the clock, so it stays the same until another reply comes.
qint64 zbyvaSekund(qint64 konecKroku, qint64 zbyvaS, qint64 tedUnix)
{
    if (konecKroku < 1)
        return std::max<qint64>(0, zbyvaS);
    return std::max<qint64>(0, konecKroku - tedUnix);
}

QStringList casti(const QString &text)
{
    QStringList l;
    for (const QString &c : text.split(QChar(0x00B7))) {
        const QString t = c.trimmed();
        if (!t.isEmpty())
            l << t;
    }
    return l;
}

} // namespace LobbyPravidla
