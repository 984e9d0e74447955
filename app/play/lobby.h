#pragma once
// One state of a lobby as the hub sends it, and the rules the lobby screen reads from it.
#include "lobby_hrac.h"
#include "pripraven.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <optional>

struct MapaVolby
{
    QString klic, nazev;
    int hlasu = 0;
    bool moje = false;
};

struct KOhodnoceni
{
    QString cislo, jmeno;
    bool spoluhrac = false;
    int mujHlas = 0;
};

struct Lobby
{
    static const QStringList &kroky(); // the seven steps of the step bar, in order

    qint64 lobby = 0;
    QString stav, krok;
    int mod = 5;
    QString zpusob, poznamka;
    qint64 konecKroku = 0, zbyvaS = 0;
    QString otisk;
    QList<LobbyHrac> hraci;
    QString mujTym;
    std::optional<Pripraven> pripraven;
    QList<QPair<QString, int>> pocty; // in the order the reply writes them
    int hlasovalo = 0, zHlasujicich = 0; // voted, and members who may vote
    QString moje;
    QString kapitanA, kapitanB, naTahu, poradi;
    QList<LobbyHrac> naVyber;
    QList<MapaVolby> mapy;
    QString stranaA, kodOstrova, pin;
    qint64 zapas = 0, tymA = 0, tymB = 0;
    QString vitez;
    int skoreA = 0, skoreB = 0;
    QString mvp, navrhKdo, vlajka;
    int potvrzeno = 0;
    QList<KOhodnoceni> kOhodnoceni;

    // `surove` is the reply's text when at hand: the vote counts keep the order it writes them in.
    static Lobby z(const QJsonObject &o, const QByteArray &surove = {});

    QList<LobbyHrac> tymem(const QString &t) const;
    std::optional<int> prumer(const QString &t) const;
    bool jeKonec() const;
    int krokIndex() const;
    QString mujTymVelky() const { return mujTym.toUpper(); }
    bool jsemNaTahu(const QString &cislo) const;
    QString kodOstrovaNeboVychozi() const;

    // Players who have not left.
    int zustalo() const;
    // The split method with the most votes (above 0); on a tie the first one in the reply's order.
    QString vedouci() const;
    // Picks of the draft already made.
    int tahuHotovo() const;
    // The member's own entry, if he is in the list.
    std::optional<LobbyHrac> hrac(const QString &cislo) const;
    // "utok" or "obrana" for a member of team a/b once the sides are drawn, else empty.
    QString mojeStrana() const;
    // The team room for the member (team b's room for team b, else team a's).
    qint64 tymovaMistnost() const { return mujTym == QLatin1String("b") ? tymB : tymA; }
    // The room the lobby chat starts with.
    qint64 vychoziMistnost() const;
    // The entry of the best player, or a stand-in whose number and name are both `mvp`.
    LobbyHrac mvpHrac() const;
    // May the member move to team t in the self-selection?
    bool lzeNaStranu(const QString &t, bool pracuje) const;
};

namespace LobbyPravidla {
// Seconds left in a phase: from the end second when there is one, else from the seconds the reply gave.
qint64 zbyvaSekund(qint64 konecKroku, qint64 zbyvaS, qint64 tedUnix);
// A rule text split at "·" into trimmed, non-empty parts.
QStringList casti(const QString &text);
} // namespace LobbyPravidla
