// The lobby state machine: captains' draft, self-selection, random and rating splits, map vote.
#include "katalog.h"
#include "lobby.h"

#include <algorithm>

namespace hub {

namespace {
// Pick order and snake order: a, b, b, a, a, b, b, a, ...
QString tymNaPoradi(int i) { return ((i + 1) / 2) % 2 == 0 ? QStringLiteral("a") : QStringLiteral("b"); }
} // namespace

// Needs at least two active solo players, which vyhodnotHlasovani() makes sure of. The best rated
// leads team a, the second best team b; on equal ratings the earlier in the lobby goes first.
void Automat::zacniDraft()
{
    QList<LobbyHrac *> solo;
    for (LobbyHrac *h : l_.aktivni())
        if (h->nas <= 1)
            solo.append(h);
    std::stable_sort(solo.begin(), solo.end(), [](auto *a, auto *b) { return a->rating > b->rating; });
    solo[0]->tym = solo[0]->kapitan = QStringLiteral("a");
    solo[1]->tym = solo[1]->kapitan = QStringLiteral("b");
    l_.kapitanA = solo[0]->cislo;
    l_.kapitanB = solo[1]->cislo;
    // Counted after the captains have their teams, so they are not among the picks. Ten players
    // leave eight picks, "abbaabba", four for each side.
    const int tahu = int(l_.naVyber().size());
    l_.poradi.clear();
    for (int i = 0; i < tahu; ++i)
        l_.poradi += tymNaPoradi(i);
    // dalsiTah() raises the index before using it, so the first turn becomes 0.
    l_.tah = -1;
    l_.stav = QStringLiteral("draft");
    dalsiTah();
}

// Moves to the next pick with a fresh time limit, or closes the draft when the order is used up or
// nobody is left. Either way the version is raised, so vyber() need not do it.
void Automat::dalsiTah()
{
    ++l_.tah;
    if (l_.tah >= l_.poradi.size() || l_.naVyber().isEmpty()) {
        poRozdeleni();
        return;
    }
    l_.konecMs = o_.ted() + delka(TAH_S);
    zmena();
    const LobbyHrac *kapitan = l_.hrac(l_.naTahu() == QLatin1String("a") ? l_.kapitanA : l_.kapitanB);
    if (kapitan && !kapitan->bot && !kapitan->odesel)
        o_.ohlas(l_, kapitan->cislo, QStringLiteral("na_tahu"), {{QStringLiteral("lobby"), l_.id}});
}

QString Automat::vyber(const QString &cislo, const QString &koho)
{
    if (QString k = overClena(cislo, QStringLiteral("draft")); !k.isEmpty())
        return k;
    const LobbyHrac *h = l_.hrac(cislo);
    if (h->kapitan.isEmpty())
        return QStringLiteral("lobby_nejsi_kapitan");
    if (h->kapitan != l_.naTahu())
        return QStringLiteral("lobby_neni_tvuj_tah");
    // Refuses an unknown number, a player who left and one already placed in a single test. After
    // it the lookup below cannot return null.
    if (!l_.naVyber().contains(koho))
        return QStringLiteral("lobby_hrac_neni");
    l_.hrac(koho)->tym = h->kapitan;
    dalsiTah();
    return {};
}

QString Automat::strana(const QString &cislo, const QString &tym)
{
    if (QString k = overClena(cislo, QStringLiteral("sami")); !k.isEmpty())
        return k;
    if (tym != QLatin1String("a") && tym != QLatin1String("b"))
        return QStringLiteral("lobby_volba");
    LobbyHrac *h = l_.hrac(cislo);
    // Must come before the capacity test: a member of a full team who repeats the same choice
    // would otherwise be told that it is full.
    if (h->tym == tym)
        return {};
    if (l_.vTymu(tym) >= l_.mod)
        return QStringLiteral("lobby_tym_plny");
    h->tym = tym;
    zmena();
    // The last player to choose closes the phase at once; until then anyone may still switch
    // sides.
    if (l_.vsichniVybrali(&LobbyHrac::tym))
        poRozdeleni();
    return {};
}

void Automat::rozdelNahodne()
{
    QList<LobbyHrac *> a = l_.aktivni();
    // The draw runs from 0 to i inclusive, so a player may also keep their place; leaving out i
    // would make the shuffle uneven.
    for (int i = int(a.size()) - 1; i > 0; --i) // Fisher-Yates
        std::swap(a[i], a[int(o_.nahoda(quint32(i + 1)))]);
    for (int i = 0; i < a.size(); ++i)
        a[i]->tym = i % 2 == 0 ? QStringLiteral("a") : QStringLiteral("b");
}

// Sorted by rating and dealt in snake order, so the top player is balanced by the next two: 1500,
// 1400, 1300 and 1200 give 1500 + 1200 against 1400 + 1300, 2700 each.
void Automat::rozdelPodleRatingu()
{
    QList<LobbyHrac *> a = l_.aktivni();
    std::stable_sort(a.begin(), a.end(), [](auto *x, auto *y) { return x->rating > y->rating; });
    for (int i = 0; i < a.size(); ++i)
        a[i]->tym = tymNaPoradi(i);
}

// Every way of splitting ends here.
void Automat::poRozdeleni()
{
    // self-selection: whoever is still without a team goes where there is room, by lot
    QList<LobbyHrac *> bezTymu;
    for (LobbyHrac *h : l_.aktivni())
        if (h->tym.isEmpty())
            bezTymu.append(h);
    for (int i = int(bezTymu.size()) - 1; i > 0; --i)
        std::swap(bezTymu[i], bezTymu[int(o_.nahoda(quint32(i + 1)))]);
    // The teams are counted again for each player, so earlier placements matter. With 5 in a, 3 in
    // b and two left over, both go to b. On equal sizes a comes first.
    for (LobbyHrac *h : bezTymu)
        h->tym =
            l_.vTymu(QStringLiteral("a")) <= l_.vTymu(QStringLiteral("b")) ? QStringLiteral("a") : QStringLiteral("b");
    l_.stav = QStringLiteral("mapa");
    // An empty map is what tells mapa() that the vote is open, so it has to be cleared here.
    l_.mapa.clear();
    l_.stranaA.clear();
    l_.konecMs = o_.ted() + delka(MAPA_S);
    zmena();
}

QString Automat::mapa(const QString &cislo, const QString &klic)
{
    if (QString k = overClena(cislo, QStringLiteral("mapa")); !k.isEmpty())
        return k;
    if (!l_.mapa.isEmpty())
        return QStringLiteral("lobby_krok"); // the vote is over, the side is being drawn
    const auto &mapy = katalog::mapy();
    if (std::none_of(mapy.begin(), mapy.end(), [&](const katalog::Mapa &m) { return m.klic == klic; }))
        return QStringLiteral("lobby_mapa_neni");
    // A later vote replaces the earlier one, as long as someone else has not voted yet.
    l_.hrac(cislo)->mapa = klic;
    zmena();
    if (l_.vsichniVybrali(&LobbyHrac::mapa))
        vyhodnotMapy();
    return {};
}

void Automat::vyhodnotMapy()
{
    QStringList klice;
    for (const katalog::Mapa &m : katalog::mapy())
        klice.append(m.klic);
    // When nobody voted, every map of the catalogue is a candidate. The catalogue must not be
    // empty, since the draw below needs at least one.
    const QStringList kandidati = l_.vedouci(klice, &LobbyHrac::mapa);
    l_.mapa = kandidati[int(o_.nahoda(quint32(kandidati.size())))]; // a tie is drawn by lot
    l_.stranaA = o_.nahoda(2) == 0 ? QStringLiteral("utok") : QStringLiteral("obrana");
    // The state stays "mapa"; only the filled `l_.mapa` separates the draw from the vote and makes
    // mapa() refuse late votes.
    l_.konecMs = o_.ted() + delka(LOS_S); // the draw stays on screen for a moment
    zmena();
}

} // namespace hub
