/*
 * Answers questions about a lobby's player list and turns lobbies and players into JSON and back.
 * Players who leave stay in `hraci` with `odesel` set, so the counting and voting queries skip
 * them, while the lookup by number and the JSON still include them. Nothing is cached: each query
 * walks the list again, so the state machine can change a player and ask straight away whether a
 * phase may end. No query raises `verze`; that is left to the code that makes the change.
 */
#include "lobby.h"

#include <QJsonArray>
#include <algorithm>

namespace hub {

namespace {
// Player keys are shared by naJson() and zJson(), so the two cannot drift apart. The keys of Lobby
// are written out in both of its functions and have to be kept equal by hand.
const QString K_CISLO = QStringLiteral("cislo"), K_JMENO = QStringLiteral("jmeno"), K_TYM = QStringLiteral("tym"),
              K_KAPITAN = QStringLiteral("kapitan"), K_HLAS = QStringLiteral("hlas"), K_MAPA = QStringLiteral("mapa"),
              K_RATING = QStringLiteral("rating"), K_NAS = QStringLiteral("nas"), K_BOT = QStringLiteral("bot"),
              K_PRIPRAVEN = QStringLiteral("pripraven"), K_ODESEL = QStringLiteral("odesel"),
              K_POTVRDIL = QStringLiteral("potvrdil"), K_NAHRADNIK = QStringLiteral("nahradnik"),
              K_SKIN = QStringLiteral("skin"), K_RATING_PO = QStringLiteral("rating_po");
} // namespace

QJsonObject LobbyHrac::naJson() const
{
    return {{K_CISLO, cislo},         {K_JMENO, jmeno},   {K_TYM, tym},
            {K_KAPITAN, kapitan},     {K_HLAS, hlas},     {K_MAPA, mapa},
            {K_RATING, rating},       {K_NAS, nas},       {K_BOT, bot},
            {K_PRIPRAVEN, pripraven}, {K_ODESEL, odesel}, {K_POTVRDIL, potvrdil},
            {K_NAHRADNIK, nahradnik}, {K_SKIN, skin},         {K_RATING_PO, ratingPo}};
}

// A missing key or a value of the wrong type raises no error but falls back to a default. For
// `rating` and `nas` these are 1000 and 1, the same as the member initialisers, so a sparse record
// loads like a fresh player.
LobbyHrac LobbyHrac::zJson(const QJsonObject &o)
{
    LobbyHrac h;
    h.cislo = o.value(K_CISLO).toString();
    h.jmeno = o.value(K_JMENO).toString();
    h.tym = o.value(K_TYM).toString();
    h.kapitan = o.value(K_KAPITAN).toString();
    h.hlas = o.value(K_HLAS).toString();
    h.mapa = o.value(K_MAPA).toString();
    h.rating = o.value(K_RATING).toInt(1000);
    h.ratingPo = o.value(K_RATING_PO).toInt(0);
    h.nas = o.value(K_NAS).toInt(1);
    h.bot = o.value(K_BOT).toBool();
    h.pripraven = o.value(K_PRIPRAVEN).toBool();
    h.odesel = o.value(K_ODESEL).toBool();
    h.potvrdil = o.value(K_POTVRDIL).toBool();
    h.nahradnik = o.value(K_NAHRADNIK).toBool();
    h.skin = o.value(K_SKIN).toString();
    return h;
}

// Finds players who have left too, so callers that need a present member go through clenem()
// first. The pointer leads into `hraci` and must not be used after a player is appended, because
// the list may move its elements.
LobbyHrac *Lobby::hrac(const QString &cislo)
{
    for (LobbyHrac &h : hraci)
        if (h.cislo == cislo)
            return &h;
    return nullptr;
}

// The cast only lets both versions share one search, which changes no player.
const LobbyHrac *Lobby::hrac(const QString &cislo) const { return const_cast<Lobby *>(this)->hrac(cislo); }

bool Lobby::clenem(const QString &cislo) const
{
    const LobbyHrac *h = hrac(cislo);
    return h && !h->odesel;
}

// The pointers lead into `hraci`, so writing through them changes the lobby itself. They hold only
// until the list grows: finish the loop before adding a replacement.
QList<LobbyHrac *> Lobby::aktivni()
{
    QList<LobbyHrac *> v;
    for (LobbyHrac &h : hraci)
        if (!h.odesel)
            v.append(&h);
    return v;
}

QList<const LobbyHrac *> Lobby::aktivni() const
{
    QList<const LobbyHrac *> v;
    for (const LobbyHrac &h : hraci)
        if (!h.odesel)
            v.append(&h);
    return v;
}

// An empty `tym` counts the active players who have no team yet.
int Lobby::vTymu(const QString &tym) const
{
    return int(
        std::count_if(hraci.begin(), hraci.end(), [&](const LobbyHrac &h) { return !h.odesel && h.tym == tym; }));
}

// Those who left count as fulfilled, and an empty lobby gives true. A caller that needs a full
// lobby must check the size as well: with `mod` 5 and one of ten gone, nine ready players give
// true here, yet zkusKonecPripravy() still waits.
bool Lobby::vsichni(bool LobbyHrac::*znak) const
{
    return std::all_of(hraci.begin(), hraci.end(), [&](const LobbyHrac &h) { return h.odesel || h.*znak; });
}

// Works for any text field where empty means undecided: the split vote, the team or the map vote.
bool Lobby::vsichniVybrali(QString LobbyHrac::*volba) const
{
    return std::all_of(hraci.begin(), hraci.end(),
                       [&](const LobbyHrac &h) { return h.odesel || !(h.*volba).isEmpty(); });
}

// With votes kapitani 3, sami 3 and rating 2, `nejvic` is 3 and the result is kapitani, sami. With
// no votes `nejvic` stays 0, which every option matches. A vote outside `moznosti` could hold the
// maximum and leave the result empty, so hlas() and mapa() check the choice before storing it.
QStringList Lobby::vedouci(const QStringList &moznosti, QString LobbyHrac::*volba) const
{
    QMap<QString, int> pocty;
    for (const LobbyHrac *h : aktivni())
        if (!(h->*volba).isEmpty())
            ++pocty[h->*volba];
    int nejvic = 0;
    for (int n : pocty)
        nejvic = qMax(nejvic, n);
    QStringList v;
    for (const QString &m : moznosti)
        if (pocty.value(m) == nejvic)
            v.append(m);
    return v;
}

// A proposed result, vysledek_navrh, is not an end yet: it still waits for agreement or a dispute.
bool Lobby::skoncila() const
{
    return stav == QLatin1String("vysledek") || stav == QLatin1String("spor") || stav == QLatin1String("zrusena");
}

// Folds the states into fewer steps: self-selection shows as the draft, the ready check and a
// cancelled lobby as the queue. States not named here are their own step.
QString Lobby::krok() const
{
    if (stav == QLatin1String("sami"))
        return QStringLiteral("draft");
    if (stav == QLatin1String("vysledek_navrh") || stav == QLatin1String("spor"))
        return QStringLiteral("vysledek");
    if (stav == QLatin1String("pripraven") || stav == QLatin1String("zrusena"))
        return QStringLiteral("fronta");
    return stav;
}

// `poradi` holds one letter per pick and `tah` is the index into it: "abba" with `tah` 1 gives
// "b". Past the last pick the answer is empty.
QString Lobby::naTahu() const
{
    if (stav != QLatin1String("draft") || tah >= poradi.size())
        return {};
    return poradi.mid(tah, 1);
}

// Captains already have a team and so drop out by themselves. The stable sort keeps players of
// equal rating in lobby order, so the list does not reshuffle between calls.
QStringList Lobby::naVyber() const
{
    QList<const LobbyHrac *> volni;
    for (const LobbyHrac &h : hraci)
        if (!h.odesel && h.tym.isEmpty())
            volni.append(&h);
    std::stable_sort(volni.begin(), volni.end(), [](auto *a, auto *b) { return a->rating > b->rating; });
    QStringList v;
    for (const LobbyHrac *h : volni)
        v.append(h->cislo);
    return v;
}

QJsonObject Lobby::naJson() const
{
    QJsonArray h;
    for (const LobbyHrac &x : hraci)
        h.append(x.naJson());
    return {{QStringLiteral("id"), id},
            {QStringLiteral("rezim"), rezim},
            {QStringLiteral("mod"), mod},
            {QStringLiteral("stav"), stav},
            {QStringLiteral("konecMs"), konecMs},
            {QStringLiteral("maxDoMs"), maxDoMs},
            {QStringLiteral("kolo"), kolo},
            {QStringLiteral("pinKolo"), pinKolo},
            {QStringLiteral("hraci"), h},
            {QStringLiteral("zpusob"), zpusob},
            {QStringLiteral("poznamka"), poznamka},
            {QStringLiteral("kapitanA"), kapitanA},
            {QStringLiteral("kapitanB"), kapitanB},
            {QStringLiteral("poradi"), poradi},
            {QStringLiteral("tah"), tah},
            {QStringLiteral("mapa"), mapa},
            {QStringLiteral("stranaA"), stranaA},
            {QStringLiteral("kodOstrova"), kodOstrova},
            {QStringLiteral("pin"), pin},
            {QStringLiteral("mistnostZapas"), mistnostZapas},
            {QStringLiteral("mistnostA"), mistnostA},
            {QStringLiteral("mistnostB"), mistnostB},
            {QStringLiteral("vitez"), vitez},
            {QStringLiteral("navrhKdo"), navrhKdo},
            {QStringLiteral("kodVysledku"), kodVysledku},
            {QStringLiteral("vlajka"), vlajka},
            {QStringLiteral("mvp"), mvp},
            {QStringLiteral("duvodSporu"), duvodSporu},
            {QStringLiteral("skoreA"), skoreA},
            {QStringLiteral("skoreB"), skoreB},
            {QStringLiteral("zapasOdMs"), zapasOdMs},
            {QStringLiteral("verze"), verze}};
}

// An absent key gives 0 or empty text, also for `mod`, `kolo` and `pinKolo`, whose initialisers
// are not 0.
Lobby Lobby::zJson(const QJsonObject &o)
{
    Lobby l;
    auto t = [&](const char *k) { return o.value(QLatin1String(k)).toString(); };
    // Numbers pass through double, which is exact for whole numbers up to 2^53, far beyond any
    // time in milliseconds.
    auto n = [&](const char *k) { return qint64(o.value(QLatin1String(k)).toDouble()); };
    l.id = n("id");
    l.rezim = t("rezim");
    l.mod = int(n("mod"));
    l.stav = t("stav");
    l.konecMs = n("konecMs");
    l.maxDoMs = n("maxDoMs");
    l.kolo = int(n("kolo"));
    l.pinKolo = int(n("pinKolo"));
    for (const QJsonValue &v : o.value(QStringLiteral("hraci")).toArray())
        l.hraci.append(LobbyHrac::zJson(v.toObject()));
    l.zpusob = t("zpusob");
    l.poznamka = t("poznamka");
    l.kapitanA = t("kapitanA");
    l.kapitanB = t("kapitanB");
    l.poradi = t("poradi");
    l.tah = int(n("tah"));
    l.mapa = t("mapa");
    l.stranaA = t("stranaA");
    l.kodOstrova = t("kodOstrova");
    l.pin = t("pin");
    l.mistnostZapas = n("mistnostZapas");
    l.mistnostA = n("mistnostA");
    l.mistnostB = n("mistnostB");
    l.vitez = t("vitez");
    l.navrhKdo = t("navrhKdo");
    l.kodVysledku = t("kodVysledku");
    l.vlajka = t("vlajka");
    l.mvp = t("mvp");
    l.duvodSporu = t("duvodSporu");
    l.skoreA = int(n("skoreA"));
    l.skoreB = int(n("skoreB"));
    l.zapasOdMs = n("zapasOdMs");
    l.verze = n("verze");
    return l;
}

} // namespace hub
