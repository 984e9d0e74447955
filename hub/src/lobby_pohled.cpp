/*
 * Builds the JSON reply that shows a lobby to one member. pohledLobby() collects the common
 * fields, asks the helpers for the player, vote and map parts, and adds other sections only when
 * the state or the data calls for them. What depends on the viewer, such as own votes, the PIN and
 * the team rooms, is chosen by the citizen number passed in. The fingerprint is taken once all
 * lasting content is in place, and the countdowns are added after it. The lobby is only read, and
 * the current time comes from the caller.
 */
#include "lobby_pohled.h"
#include "katalog.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace hub {

namespace {

QJsonObject hracJson(const Lobby &l, const LobbyHrac &h, const QString &zaklad)
{
    // While the vote runs, others learn from `hlasoval` that a player has voted, but not for what.
    // The choice is revealed once the phase is over.
    const bool hlasovaniSkoncilo = l.stav != QLatin1String("hlasovani") && l.stav != QLatin1String("pripraven");
    QJsonObject o{{QStringLiteral("cislo"), h.cislo},
            {QStringLiteral("jmeno"), h.jmeno},
            {QStringLiteral("tym"), h.tym},
            {QStringLiteral("rating"), h.rating},
            {QStringLiteral("potvrdil"), h.potvrdil},
            {QStringLiteral("pripraven"), h.pripraven},
            {QStringLiteral("odesel"), h.odesel},
            {QStringLiteral("hlasoval"), !h.hlas.isEmpty()},
            {QStringLiteral("hlas"), hlasovaniSkoncilo ? h.hlas : QString()},
            {QStringLiteral("kapitan"), h.kapitan},
            {QStringLiteral("nas"), h.nas},
            {QStringLiteral("skin"), h.skin},
            {QStringLiteral("skin_img"),
             h.skin.isEmpty() ? QString()
                              : zaklad + QStringLiteral("/assets/img/skins/") + h.skin + QStringLiteral(".webp")}};
    // Left out while it is 0, so the client can tell a rating not yet settled from a real one.
    if (h.ratingPo > 0)
        o.insert(QStringLiteral("rating_po"), h.ratingPo); // the new rating the closed result gave
    return o;
}

// Each number must belong to this lobby, because the lookup result is used without a null check.
// Both callers take their numbers from the lobby itself.
QJsonArray hraciJson(const Lobby &l, const QStringList &cisla, const QString &zaklad)
{
    QJsonArray a;
    for (const QString &c : cisla)
        a.append(hracJson(l, *l.hrac(c), zaklad));
    return a;
}

QJsonObject pripravenJson(const Lobby &l, const QString &zaklad)
{
    QStringList potvrdili, cekame;
    // The condition picks the list to append to, so each active player lands in exactly one of the
    // two.
    for (const LobbyHrac *h : l.aktivni())
        (h->pripraven ? potvrdili : cekame).append(h->cislo);
    return {{QStringLiteral("potvrdili"), QJsonArray::fromStringList(potvrdili)},
            {QStringLiteral("cekame_na"), QJsonArray::fromStringList(cekame)},
            {QStringLiteral("kolo"), l.kolo},
            {QStringLiteral("max_do"), (l.maxDoMs + 999) / 1000},
            {QStringLiteral("potvrdili_hraci"), hraciJson(l, potvrdili, zaklad)},
            {QStringLiteral("cekame_na_hraci"), hraciJson(l, cekame, zaklad)}};
}

QJsonObject hlasovaniJson(const Lobby &l, const QString &cislo)
{
    QJsonObject pocty;
    // Every option starts at 0, so the client finds a count for each one even before the first
    // vote.
    for (const QString &z : Automat::ZPUSOBY)
        pocty.insert(z, 0);
    int hlasovalo = 0;
    for (const LobbyHrac *h : l.aktivni())
        if (!h->hlas.isEmpty()) {
            pocty.insert(h->hlas, pocty.value(h->hlas).toInt() + 1);
            ++hlasovalo;
        }
    // Null when the viewer is not in the lobby; the counts are still given, only the own vote
    // stays empty.
    const LobbyHrac *ja = l.hrac(cislo);
    return {{QStringLiteral("pocty"), pocty},
            {QStringLiteral("hlasovalo"), hlasovalo},
            {QStringLiteral("z"), int(l.aktivni().size())},
            {QStringLiteral("moje"), ja ? ja->hlas : QString()},
            {QStringLiteral("moznosti"), QJsonArray::fromStringList(Automat::ZPUSOBY)}};
}

// Recounts the votes for each map of the catalogue, so maps without a vote are listed with 0.
// Votes of players who left do not count, just as in vedouci().
QJsonArray mapyJson(const Lobby &l, const QString &cislo)
{
    QJsonArray a;
    const LobbyHrac *ja = l.hrac(cislo);
    for (const katalog::Mapa &m : katalog::mapy()) {
        int hlasu = 0;
        for (const LobbyHrac *h : l.aktivni())
            hlasu += h->mapa == m.klic ? 1 : 0;
        a.append(QJsonObject{{QStringLiteral("klic"), m.klic},
                             {QStringLiteral("nazev"), m.nazev},
                             {QStringLiteral("hlasu"), hlasu},
                             {QStringLiteral("moje"), ja && ja->mapa == m.klic}});
    }
    return a;
}

// Lists the other active players whom the viewer can rate. A viewer outside the lobby gets an
// empty list, while one who left still gets it.
QJsonArray kOhodnoceni(const Lobby &l, const QString &cislo, const QHash<QString, int> &moje)
{
    QJsonArray a;
    const LobbyHrac *ja = l.hrac(cislo);
    if (!ja)
        return a;
    for (const LobbyHrac *h : l.aktivni())
        if (h->cislo != cislo)
            a.append(QJsonObject{{QStringLiteral("cislo"), h->cislo},
                                 {QStringLiteral("jmeno"), h->jmeno},
                                 {QStringLiteral("spoluhrac"), !ja->tym.isEmpty() && h->tym == ja->tym},
                                 {QStringLiteral("muj_hlas"), moje.value(h->cislo, 0)}});
    return a;
}

} // namespace

QJsonObject pohledLobby(const Lobby &l, const QString &cislo, qint64 tedMs, const QString &zaklad,
                        const QHash<QString, int> &mojeHodnoceni)
{
    const LobbyHrac *ja = l.hrac(cislo);
    // Someone who left is still found in the lobby and sees their own team and vote, but the PIN
    // and the rooms require a present member.
    const bool uvnitr = ja && !ja->odesel;
    // The prefix covers both vysledek_navrh and vysledek. A cancelled lobby is not among these
    // states, so its PIN is not sent even if one had been set.
    const bool poPinu = l.stav == QLatin1String("pin") || l.stav == QLatin1String("zapas") ||
        l.stav.startsWith(QLatin1String("vysledek")) || l.stav == QLatin1String("spor");
    QJsonArray hraci;
    int potvrzeno = 0;
    // Players who left stay in the list, marked by `odesel`, but their confirmation no longer
    // counts.
    for (const LobbyHrac &h : l.hraci) {
        hraci.append(hracJson(l, h, zaklad));
        potvrzeno += !h.odesel && h.potvrdil ? 1 : 0;
    }
    QJsonObject o{{QStringLiteral("lobby"), l.id},
                  {QStringLiteral("stav"), l.stav},
                  {QStringLiteral("krok"), l.krok()},
                  {QStringLiteral("mod"), l.mod},
                  {QStringLiteral("rezim"), l.rezim},
                  {QStringLiteral("zpusob"), l.zpusob},
                  {QStringLiteral("poznamka"), l.poznamka},
                  {QStringLiteral("konec_kroku"), l.konecMs > 0 ? (l.konecMs + 999) / 1000 : 0},
                  {QStringLiteral("hraci"), hraci},
                  {QStringLiteral("muj_tym"), ja ? ja->tym : QString()},
                  {QStringLiteral("hlasovani"), hlasovaniJson(l, cislo)},
                  {QStringLiteral("mapy"), mapyJson(l, cislo)},
                  {QStringLiteral("mapa"), l.mapa},
                  {QStringLiteral("strana_a"), l.stranaA},
                  {QStringLiteral("kodOstrova"), l.kodOstrova.isEmpty() ? katalog::kodOstrova() : l.kodOstrova},
                  {QStringLiteral("pin"), poPinu && uvnitr ? l.pin : QString()},
                  {QStringLiteral("potvrzeno"), potvrzeno},
                  {QStringLiteral("karta"), 0}};
    if (l.stav == QLatin1String("pripraven"))
        o.insert(QStringLiteral("pripraven"), pripravenJson(l, zaklad));
    // Captains exist only after a split by draft. The section stays after the draft has ended,
    // with `na_tahu` empty and nobody left to pick.
    if (!l.kapitanA.isEmpty())
        o.insert(QStringLiteral("draft"),
                 QJsonObject{{QStringLiteral("kapitan_a"), l.kapitanA},
                             {QStringLiteral("kapitan_b"), l.kapitanB},
                             {QStringLiteral("na_tahu"), l.naTahu()},
                             {QStringLiteral("poradi"), l.poradi},
                             {QStringLiteral("tah"), l.tah},
                             {QStringLiteral("na_vyber"), hraciJson(l, l.naVyber(), zaklad)}});
    // The other team's room is sent as 0. A viewer without a team gets 0 for both.
    if (uvnitr && l.mistnostZapas > 0) // each team sees only its own team room
        o.insert(QStringLiteral("mistnosti"),
                 QJsonObject{{QStringLiteral("zapas"), l.mistnostZapas},
                             {QStringLiteral("tym_a"), ja->tym == QLatin1String("a") ? l.mistnostA : 0},
                             {QStringLiteral("tym_b"), ja->tym == QLatin1String("b") ? l.mistnostB : 0}});
    if (!l.vitez.isEmpty())
        o.insert(QStringLiteral("vysledek"),
                 QJsonObject{{QStringLiteral("vitez"), l.vitez},
                             {QStringLiteral("skore_a"), l.skoreA},
                             {QStringLiteral("skore_b"), l.skoreB},
                             {QStringLiteral("mvp"), l.mvp},
                             {QStringLiteral("navrh_kdo"), l.navrhKdo},
                             {QStringLiteral("vlajka"), l.vlajka}});
    if (l.skoncila() || l.stav == QLatin1String("vysledek_navrh"))
        o.insert(QStringLiteral("k_ohodnoceni"), kOhodnoceni(l, cislo, mojeHodnoceni));

    // QJsonObject keeps its keys sorted, so equal content gives equal bytes and an equal hash. The
    // first 16 hex digits, 64 bits, are enough to notice a change. Since the content depends on
    // the viewer, fingerprints compare only between replies to the same member. Anything that
    // changes with the clock must be inserted below this point, or each passing second would look
    // like a new state.
    const QByteArray otisk =
        QCryptographicHash::hash(QJsonDocument(o).toJson(QJsonDocument::Compact), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    o.insert(QStringLiteral("otisk"), QString::fromLatin1(otisk));
    o.insert(QStringLiteral("ok"), true);
    // Rounded up, so 2100 ms left shows 3 s and 0 appears only at the deadline. A deadline already
    // passed is held at 0. `tedMs` must come from the same clock as `konecMs`.
    const qint64 zbyva = l.konecMs > 0 ? qMax<qint64>(0, qint64(std::ceil((l.konecMs - tedMs) / 1000.0))) : 0;
    o.insert(QStringLiteral("zbyva_s"), zbyva);
    if (l.stav == QLatin1String("pripraven")) {
        // toObject() gives a copy, so the extended section has to be inserted again to replace the
        // one that was hashed.
        QJsonObject p = o.value(QStringLiteral("pripraven")).toObject();
        p.insert(QStringLiteral("zbyva_s"), zbyva);
        p.insert(QStringLiteral("celkem_zbyva_s"), qMax<qint64>(0, qint64(std::ceil((l.maxDoMs - tedMs) / 1000.0))));
        o.insert(QStringLiteral("pripraven"), p);
    }
    return o;
}

} // namespace hub
