// The lobby state machine: common steps, the ready check and the vote on the split.
#include "lobby.h"

#include <cmath>

namespace hub {

// Serves as the list of allowed votes in hlas() and as the order in which the options are counted
// and shown.
const QStringList Automat::ZPUSOBY = {QStringLiteral("kapitani"), QStringLiteral("sami"), QStringLiteral("nahodne"),
                                      QStringLiteral("rating")};

// A higher tempo shortens the phase: 60 s at tempo 2 gives 30000 ms. The tempo must be above zero.
qint64 Automat::delka(int sekund) const { return qint64(sekund * 1000.0 / o_.tempo()); }

void Automat::zmena() { ++l_.verze; }

// Bots get no messages, nor do players who left; someone just thrown out has to be told directly.
// `krome` leaves out the member who caused the change or has had a message of their own.
void Automat::ohlasVsem(const QString &druh, const QJsonObject &data, const QString &krome)
{
    for (const LobbyHrac *h : l_.aktivni())
        if (!h->bot && h->cislo != krome)
            o_.ohlas(l_, h->cislo, druh, data);
}

// Membership is checked before the phase, so an outsider learns nothing about the state. An empty
// answer also proves that l_.hrac(cislo) is not null, which the actions rely on when they use the
// pointer unchecked.
QString Automat::overClena(const QString &cislo, const QString &faze) const
{
    if (!l_.clenem(cislo))
        return QStringLiteral("lobby_nejsi");
    if (l_.stav != faze)
        return faze == QLatin1String("pripraven") ? QStringLiteral("lobby_neni_pripraven")
                                                  : QStringLiteral("lobby_krok");
    return {};
}

Lobby Automat::zaloz(qint64 id, const QString &rezim, int mod, const QList<LobbyHrac> &hraci, LobbyOkoli &o)
{
    Lobby l;
    l.id = id;
    l.rezim = rezim;
    l.mod = mod;
    l.stav = QStringLiteral("pripraven");
    // Each player is taken as a copy and stripped of choices and flags from an earlier lobby;
    // name, rating, party size and the bot flag are kept.
    for (LobbyHrac h : hraci) {
        h.tym = h.kapitan = h.hlas = h.mapa = QString();
        h.pripraven = h.odesel = h.potvrdil = h.nahradnik = false;
        l.hraci.append(h);
    }
    // This automaton refers to the local `l` and serves only until the return. The caller needs a
    // new one bound to the returned lobby.
    Automat a(l, o);
    const qint64 ted = o.ted();
    l.konecMs = ted + a.delka(KOLO_S);
    l.maxDoMs = ted + a.delka(MAX_PRIPRAVEN_S);
    a.zmena();
    a.ohlasVsem(QStringLiteral("lobby_plna"),
                {{QStringLiteral("lobby"), id},
                 {QStringLiteral("pripraven"), true},
                 {QStringLiteral("sekund"), int(std::ceil((l.konecMs - ted) / 1000.0))},
                 {QStringLiteral("nahradnik"), false}});
    return l;
}

QString Automat::pripraven(const QString &cislo)
{
    if (QString k = overClena(cislo, QStringLiteral("pripraven")); !k.isEmpty())
        return k;
    LobbyHrac *h = l_.hrac(cislo);
    if (h->pripraven)
        return QStringLiteral("lobby_uz_potvrzeno");
    // The flag is set before the check, so the last player to confirm starts the vote at once,
    // without waiting for the deadline.
    h->pripraven = true;
    zmena();
    ohlasVsem(QStringLiteral("pripraven_zmena"), {{QStringLiteral("lobby"), l_.id}}, cislo);
    zkusKonecPripravy();
    return {};
}

QString Automat::odejit(const QString &cislo)
{
    if (!l_.clenem(cislo))
        return QStringLiteral("lobby_nejsi");
    LobbyHrac *h = l_.hrac(cislo);
    if (l_.stav == QLatin1String("pripraven")) {
        h->odesel = true; // leaving the ready check costs nothing; the spot goes to the queue
        h->pripraven = false;
        zmena();
        ohlasVsem(QStringLiteral("pripraven_zmena"), {{QStringLiteral("lobby"), l_.id}});
        doplnJednoho();
        zkusKonecPripravy();
        return {};
    }
    // Here the gap belongs to a team, so the leaver keeps `tym` and the replacement is sought for
    // that side. In the phases between the ready check and the PIN step leaving is refused.
    if (l_.stav == QLatin1String("pin")) {
        h->odesel = true;
        zmena();
        nahradVPinu(h->tym);
        zkusZacitZapas();
        return {};
    }
    return QStringLiteral("lobby_krok");
}

// Returns true only when a player was added, so konecKola() can call it in a loop until the lobby
// is full or the queue is empty.
bool Automat::doplnJednoho()
{
    if (l_.aktivni().size() >= 2 * l_.mod)
        return false;
    std::optional<LobbyHrac> n = o_.nahradnik(l_);
    if (!n)
        return false;
    n->tym = n->kapitan = n->hlas = n->mapa = QString();
    n->pripraven = n->odesel = n->potvrdil = false;
    n->nahradnik = true;
    // From here on earlier pointers into `hraci` may be invalid; the code below works with the
    // separate copy `n`.
    l_.hraci.append(*n);
    zmena();
    // The newcomer gets only what is left of the running round, rounded up: 12300 ms is shown as
    // 13 s, and a deadline already passed as 0.
    const int sekund = int(std::ceil(qMax<qint64>(0, l_.konecMs - o_.ted()) / 1000.0));
    if (!n->bot)
        o_.ohlas(l_, n->cislo, QStringLiteral("lobby_plna"),
                 {{QStringLiteral("lobby"), l_.id},
                  {QStringLiteral("pripraven"), true},
                  {QStringLiteral("sekund"), sekund},
                  {QStringLiteral("nahradnik"), true}});
    ohlasVsem(QStringLiteral("pripraven_zmena"), {{QStringLiteral("lobby"), l_.id}}, n->cislo);
    return true;
}

// Throws out everyone who has not confirmed, then either dissolves the lobby or opens another
// round. Those who confirmed keep their flag and need not do so again.
void Automat::konecKola()
{
    for (LobbyHrac *h : l_.aktivni()) {
        if (h->pripraven)
            continue;
        h->odesel = true;
        if (!h->bot)
            o_.ohlas(l_, h->cislo, QStringLiteral("lobby_vyhozen"),
                     {{QStringLiteral("lobby"), l_.id}, {QStringLiteral("trest_s"), o_.potrestej(h->cislo)}});
    }
    zmena();
    const qint64 ted = o_.ted();
    // Tested before the refill, so nobody is pulled from the queue into a lobby about to be
    // dissolved.
    if (ted >= l_.maxDoMs) {
        zrus(QStringLiteral("nepripraveni"));
        return;
    }
    ++l_.kolo;
    // The last round is cut to fit the overall limit. At tempo 1, if the first round is closed at
    // 61 s, the next ends at 121 s; closed at 122 s, the third ends at 180 s and not at 182 s.
    l_.konecMs = qMin(ted + delka(KOLO_S), l_.maxDoMs);
    while (doplnJednoho()) { }
    ohlasVsem(QStringLiteral("pripraven_zmena"), {{QStringLiteral("lobby"), l_.id}});
    zkusKonecPripravy();
}

// The size test is needed because vsichni() ignores those who left and would pass a lobby with
// empty spots.
void Automat::zkusKonecPripravy()
{
    if (l_.stav != QLatin1String("pripraven"))
        return;
    if (l_.aktivni().size() >= 2 * l_.mod && l_.vsichni(&LobbyHrac::pripraven))
        zacniHlasovani();
}

void Automat::zacniHlasovani()
{
    l_.stav = QStringLiteral("hlasovani");
    l_.konecMs = o_.ted() + delka(HLASOVANI_S);
    zmena();
    ohlasVsem(QStringLiteral("hlasovani_start"), {{QStringLiteral("lobby"), l_.id}});
}

QString Automat::hlas(const QString &cislo, const QString &volba)
{
    if (QString k = overClena(cislo, QStringLiteral("hlasovani")); !k.isEmpty())
        return k;
    if (!ZPUSOBY.contains(volba))
        return QStringLiteral("lobby_volba");
    LobbyHrac *h = l_.hrac(cislo);
    // A vote on the split is final, unlike the team and map choices, which may change while their
    // phase runs.
    if (!h->hlas.isEmpty())
        return QStringLiteral("lobby_uz_hlasoval");
    h->hlas = volba;
    zmena();
    if (l_.vsichniVybrali(&LobbyHrac::hlas))
        vyhodnotHlasovani();
    return {};
}

void Automat::vyhodnotHlasovani()
{
    const QStringList vitezove = l_.vedouci(ZPUSOBY, &LobbyHrac::hlas);
    l_.zpusob = vitezove.size() == 1 ? vitezove.first() : QStringLiteral("kapitani"); // a tie means captains
    if (l_.zpusob == QLatin1String("kapitani")) {
        int solo = 0;
        for (const LobbyHrac *h : l_.aktivni())
            solo += h->nas <= 1 ? 1 : 0;
        // zacniDraft() takes the first two solo players without checking, so fewer than two must
        // never reach it. Two parties of five, for example, give `solo` 0: the split becomes
        // random and `poznamka` tells the members why.
        if (solo < 2) {
            l_.poznamka = QStringLiteral("kapitani_nejde");
            l_.zpusob = QStringLiteral("nahodne");
        }
    }
    zmena();
    if (l_.zpusob == QLatin1String("kapitani")) {
        zacniDraft();
    } else if (l_.zpusob == QLatin1String("sami")) {
        // Self-selection only opens the phase; the teams come from strana(). The other two methods
        // split everyone at once and go straight to the map vote.
        l_.stav = QStringLiteral("sami");
        l_.konecMs = o_.ted() + delka(SAMI_S);
        zmena();
    } else {
        if (l_.zpusob == QLatin1String("nahodne"))
            rozdelNahodne();
        else
            rozdelPodleRatingu();
        poRozdeleni();
    }
}

} // namespace hub
