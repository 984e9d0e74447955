// The lobby state machine: island code and PIN, the match, the result, dissolving, and the clock.
#include "katalog.h"
#include "lobby.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace hub {

// Entered from tik once the map deadline has passed with a map chosen. Opens the first of up to
// two confirmation rounds; the match starts from zkusZacitZapas or konecPinu.
void Automat::zacniPin()
{
    l_.stav = QStringLiteral("pin");
    l_.kodOstrova = katalog::kodOstrova();
    // Padded with zeros to five digits, so a drawn 42 becomes "00042".
    l_.pin = QStringLiteral("%1").arg(o_.nahoda(100000), 5, 10, QLatin1Char('0'));
    l_.pinKolo = 1;
    l_.konecMs = o_.ted() + delka(PIN_S);
    o_.zalozMistnosti(l_);
    zmena();
    ohlasVsem(QStringLiteral("pin_hotov"), {{QStringLiteral("lobby"), l_.id}});
}

// Fills one vacancy in the given team. Returns false and leaves the lobby untouched when no
// replacement is available.
bool Automat::nahradVPinu(const QString &tym)
{
    std::optional<LobbyHrac> n = o_.nahradnik(l_);
    if (!n)
        return false;
    // The replacement brings fields from elsewhere, so team, votes and flags are set afresh. He
    // counts as ready, since that step is over, but still has to confirm the PIN.
    n->tym = tym;
    n->kapitan = n->hlas = n->mapa = QString();
    n->pripraven = true;
    n->potvrdil = n->odesel = false;
    n->nahradnik = true;
    l_.hraci.append(*n);
    o_.zalozMistnosti(l_);
    zmena();
    if (!n->bot)
        o_.ohlas(l_, n->cislo, QStringLiteral("pin_hotov"), {{QStringLiteral("lobby"), l_.id}});
    return true;
}

// Lets the last confirmation start the match at once instead of waiting for the deadline.
void Automat::zkusZacitZapas()
{
    if (l_.vsichni(&LobbyHrac::potvrdil))
        zacniZapas();
}

// Returns an error code, or an empty string on success. A second confirmation by the same player
// is refused with its own code.
QString Automat::potvrdit(const QString &cislo)
{
    if (QString k = overClena(cislo, QStringLiteral("pin")); !k.isEmpty())
        return k;
    // The pointer is used unchecked, so overClena must already have refused a number that is not
    // in the lobby.
    LobbyHrac *h = l_.hrac(cislo);
    if (h->potvrdil)
        return QStringLiteral("lobby_uz_potvrzeno");
    h->potvrdil = true;
    zmena();
    zkusZacitZapas();
    return {};
}

// Handles a PIN deadline. With two players missing in round 1 and one replacement found, a second,
// shorter-lived step begins with its own deadline. If somebody is missing again in round 2, he is
// only marked as gone and the match starts without him.
void Automat::konecPinu()
{
    // Whoever did not confirm is replaced from the queue. The replacements join after the loop: adding a player
    // may move the list the loop's pointers point into.
    QStringList tymyNahrad;
    for (LobbyHrac *h : l_.aktivni()) {
        if (h->potvrdil)
            continue;
        h->odesel = true;
        zmena();
        if (l_.pinKolo == 1)
            tymyNahrad.append(h->tym);
    }
    bool nahrazeno = false;
    // The |= still calls nahradVPinu after an earlier success, so each vacancy gets its try.
    for (const QString &tym : tymyNahrad)
        nahrazeno |= nahradVPinu(tym);
    if (nahrazeno) {
        l_.pinKolo = 2;
        l_.konecMs = o_.ted() + delka(KOLO_S);
        zmena();
        return;
    }
    zacniZapas();
}

// A zero deadline means no clock: tik leaves the match alone until a player reports the result.
void Automat::zacniZapas()
{
    l_.stav = QStringLiteral("zapas");
    l_.konecMs = 0;
    l_.zapasOdMs = o_.ted();
    zmena();
}

// Records one player's proposal; it becomes final through vysledekPotvrdit or when the deadline
// passes in tik.
QString Automat::vysledek(const QString &cislo, const QString &kodVstup, const QString &vitezVstup)
{
    if (QString k = overClena(cislo, QStringLiteral("zapas")); !k.isEmpty())
        return k;
    const QString vitez = vitezVstup.trimmed().toUpper();
    if (vitez != QLatin1String("A") && vitez != QLatin1String("B"))
        return QStringLiteral("lobby_volba");
    const QString kod = kodVstup.trimmed().toUpper();
    // One to six characters, then one to four groups of two to eight, each after a hyphen:
    // "AB12-CD34" fits, "AB12" does not. An empty code skips this test and is accepted.
    static const QRegularExpression tvar(QStringLiteral("^[0-9A-Z]{1,6}(-[0-9A-Z]{2,8}){1,4}$"));
    if (!kod.isEmpty() && !tvar.match(kod).hasMatch())
        return QStringLiteral("kod_necitelny");
    l_.vitez = vitez;
    l_.kodVysledku = kod;
    l_.navrhKdo = cislo;
    if (kod.isEmpty()) {
        l_.skoreA = l_.skoreB = 0; // without the code the score is not known
        l_.vlajka.clear();
    } else {
        // The score follows from the code; this hub cannot check the code's signature and says so.
        const int porazeny = quint8(QCryptographicHash::hash(kod.toUtf8(), QCryptographicHash::Sha1)[0]) % 12;
        // The loser's score is the first hash byte modulo 12, so it stays within 0 to 11 and
        // repeats for the same code. A byte of 200 gives 8, and a win by A is stored as 13:8.
        l_.skoreA = vitez == QLatin1String("A") ? 13 : porazeny;
        l_.skoreB = vitez == QLatin1String("B") ? 13 : porazeny;
        l_.vlajka = QStringLiteral("kod_neoveren");
    }
    // Teams are stored in lower case while vitez is upper case, hence the toLower. On equal
    // ratings the earlier player stays.
    const LobbyHrac *mvp = nullptr; // the best rated player of the winners
    for (const LobbyHrac *h : l_.aktivni())
        if (h->tym == vitez.toLower() && (!mvp || h->rating > mvp->rating))
            mvp = h;
    l_.mvp = mvp ? mvp->cislo : QString();
    l_.stav = QStringLiteral("vysledek_navrh");
    l_.konecMs = o_.ted() + delka(POTVRZENI_S);
    zmena();
    ohlasVsem(QStringLiteral("vysledek_navrh"), {{QStringLiteral("lobby"), l_.id}}, cislo);
    return {};
}

// One confirmation from another member is enough to close the match; the proposer cannot confirm
// his own result.
QString Automat::vysledekPotvrdit(const QString &cislo)
{
    if (QString k = overClena(cislo, QStringLiteral("vysledek_navrh")); !k.isEmpty())
        return k;
    if (cislo == l_.navrhKdo)
        return QStringLiteral("lobby_krok");
    uzavri();
    return {};
}

// A dispute stops the clock, so the proposed result no longer closes by itself.
QString Automat::vysledekSpor(const QString &cislo, const QString &duvod)
{
    if (QString k = overClena(cislo, QStringLiteral("vysledek_navrh")); !k.isEmpty())
        return k;
    if (cislo == l_.navrhKdo)
        return QStringLiteral("lobby_krok");
    l_.stav = QStringLiteral("spor");
    l_.duvodSporu = duvod.trimmed().left(200);
    l_.konecMs = 0;
    zmena();
    return {};
}

// Reached by confirmation or by timeout. The state is changed first, so zapisVysledek receives the
// lobby already marked as finished.
void Automat::uzavri()
{
    l_.stav = QStringLiteral("vysledek");
    l_.konecMs = 0;
    o_.zapisVysledek(l_);
    zmena();
    ohlasVsem(QStringLiteral("vysledek_hotov"), {{QStringLiteral("lobby"), l_.id}});
}

void Automat::zrus(const QString &duvod)
{
    l_.stav = QStringLiteral("zrusena");
    l_.konecMs = 0;
    zmena();
    for (const LobbyHrac *h : l_.aktivni()) {
        if (h->pripraven)
            o_.zpetDoFronty(l_, *h); // confirmed members go back first in line
        if (!h->bot)
            o_.ohlas(l_, h->cislo, QStringLiteral("lobby_zanikla"),
                     {{QStringLiteral("lobby"), l_.id}, {QStringLiteral("duvod"), duvod}});
    }
}

// Runs one step of the clock. The ready phase is worked on at each call; the other phases act only
// once their deadline has passed.
void Automat::tik()
{
    const qint64 ted = o_.ted();
    const bool vyprselo = l_.konecMs > 0 && ted >= l_.konecMs;
    const QString &s = l_.stav;
    if (s == QLatin1String("pripraven")) {
        while (doplnJednoho()) { }
        zkusKonecPripravy();
        // zkusKonecPripravy may have moved the lobby on, so the state is read again before the old
        // deadline is applied.
        if (vyprselo && l_.stav == QLatin1String("pripraven"))
            konecKola();
    } else if (!vyprselo) {
        // The match, dispute, finished and cancelled states set konecMs to 0 and therefore stop
        // here.
        return;
    } else if (s == QLatin1String("hlasovani")) {
        vyhodnotHlasovani();
    } else if (s == QLatin1String("draft")) {
        const QStringList volni = l_.naVyber();
        if (!volni.isEmpty())
            l_.hrac(volni.first())->tym = l_.naTahu(); // the highest rating is taken for the captain
        dalsiTah();
    } else if (s == QLatin1String("sami")) {
        poRozdeleni();
    } else if (s == QLatin1String("mapa")) {
        // This state is left in two ways: without a map the votes are evaluated, with one the PIN
        // phase begins.
        if (l_.mapa.isEmpty())
            vyhodnotMapy();
        else
            zacniPin();
    } else if (s == QLatin1String("pin")) {
        konecPinu();
    } else if (s == QLatin1String("vysledek_navrh")) {
        // Silence until the deadline counts as agreement with the proposed result.
        uzavri();
    }
}

} // namespace hub
