#pragma once
#include "hodiny.h"
#include "lobby.h"
#include "sklad.h"

#include <functional>

namespace hub {

struct Mistnost
{
    qint64 id = 0;
    QString nazev, typ, jazyk, ikona, majitel, kategorie;
    qint64 lobby = 0;
};

// Chat rooms and who is in them. Public rooms ("verejna") are open to every member.
class Mistnosti
{
public:
    Mistnosti(Sklad &sklad, Hodiny &hodiny);

    qint64 zaloz(const Mistnost &m);
    std::optional<Mistnost> mistnost(qint64 id);
    void pridejClena(qint64 mistnost, const QString &cislo, const QString &role = QStringLiteral("clen"));
    // The member is out of the room (removed, left, or the room closed); whoever listens is told (voice ends his
    // access to the room's call).
    void odeberClena(qint64 mistnost, const QString &cislo);
    void priOdchodu(std::function<void(qint64 mistnost, const QString &cislo)> f) { priOdchodu_.append(std::move(f)); }
    QStringList clenove(qint64 mistnost);
    bool jeClen(qint64 mistnost, const QString &cislo); // for public rooms: anybody
    QList<qint64> mistnostiClena(const QString &cislo); // public rooms first, then the member's own
    // The match room and the two team rooms of a lobby; every active player is made a member.
    void zalozProLobby(Lobby &l);

private:
    Sklad &sklad_;
    Hodiny &hodiny_;
    QList<std::function<void(qint64, const QString &)>> priOdchodu_;
};

} // namespace hub
