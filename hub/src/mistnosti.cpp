/*
 * Stores chat rooms and their memberships in two tables and answers who may be where. Public rooms
 * are open by type and need no membership row, while other rooms depend on one. Leaving a room
 * also runs the registered listeners, which lets other parts end access tied to it. A lobby gets
 * its rooms through the same calls, and their ids are kept in the lobby itself.
 */
#include "mistnosti.h"

namespace hub {

Mistnosti::Mistnosti(Sklad &sklad, Hodiny &hodiny) : sklad_(sklad), hodiny_(hodiny) { }

// The id in m is ignored; the caller gets the new one as the return value.
qint64 Mistnosti::zaloz(const Mistnost &m)
{
    return sklad_.vloz(
        QStringLiteral("INSERT INTO mistnosti(nazev, typ, jazyk, ikona, majitel, kategorie, lobby, vytvoreno)"
                       " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
        {m.nazev, m.typ, m.jazyk, m.ikona, m.majitel, m.kategorie, m.lobby, hodiny_.s()});
}

std::optional<Mistnost> Mistnosti::mistnost(qint64 id)
{
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT id, nazev, typ, jazyk, ikona, majitel, kategorie, lobby FROM mistnosti WHERE id = ?"),
        {id});
    if (!q.next())
        return std::nullopt;
    // Values are read by position, so the SELECT columns and the fields of Mistnost must keep the
    // same order.
    return Mistnost{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(),   q.value(5).toString(), q.value(6).toString(), q.value(7).toLongLong()};
}

// An insert that conflicts with an existing row is skipped, which keeps the role already stored.
void Mistnosti::pridejClena(qint64 mistnost, const QString &cislo, const QString &role)
{
    sklad_.dotaz(QStringLiteral("INSERT OR IGNORE INTO clenstvi(mistnost, cislo, role) VALUES(?, ?, ?)"),
                 {mistnost, cislo, role});
}

// Listeners run after the delete, and also when the member had no row in the room.
void Mistnosti::odeberClena(qint64 mistnost, const QString &cislo)
{
    sklad_.dotaz(QStringLiteral("DELETE FROM clenstvi WHERE mistnost = ? AND cislo = ?"), {mistnost, cislo});
    for (const auto &f : priOdchodu_)
        f(mistnost, cislo);
}

QStringList Mistnosti::clenove(qint64 mistnost)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT cislo FROM clenstvi WHERE mistnost = ?"), {mistnost});
    QStringList v;
    while (q.next())
        v.append(q.value(0).toString());
    return v;
}

// An unknown room yields no row, which reads as false.
bool Mistnosti::jeClen(qint64 mistnost, const QString &cislo)
{
    return sklad_
        .hodnota(QStringLiteral(
                     "SELECT typ = 'verejna' OR EXISTS(SELECT 1 FROM clenstvi WHERE mistnost = m.id AND cislo = ?)"
                     " FROM mistnosti m WHERE m.id = ?"),
                 {cislo, mistnost})
        .toBool();
}

QList<qint64> Mistnosti::mistnostiClena(const QString &cislo)
{
    // comment rooms of the feed and the news are public but nobody's list shows them
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT id FROM mistnosti WHERE typ = 'verejna' AND kategorie <> 'komentare' ORDER BY id"));
    QList<qint64> v;
    while (q.next())
        v.append(q.value(0).toLongLong());
    // Public rooms are excluded here because the first query has listed them; a membership row in
    // one would otherwise show it twice.
    q = sklad_.dotaz(QStringLiteral("SELECT m.id FROM mistnosti m JOIN clenstvi c ON c.mistnost = m.id"
                                    " WHERE c.cislo = ? AND m.typ <> 'verejna' ORDER BY m.id"),
                     {cislo});
    while (q.next())
        v.append(q.value(0).toLongLong());
    return v;
}

// May be called again for the same lobby: a nonzero mistnostZapas keeps the existing rooms, and
// only memberships are added, for example for a late replacement.
void Mistnosti::zalozProLobby(Lobby &l)
{
    sklad_.transakce([&] {
        if (l.mistnostZapas == 0) {
            const QString c = QStringLiteral(" · #%1").arg(l.id);
            l.mistnostZapas =
                zaloz({0, QStringLiteral("Zápas") + c, QStringLiteral("zapas"), {}, QStringLiteral("💬"), {}, {}, l.id});
            l.mistnostA =
                zaloz({0, QStringLiteral("Tým A") + c, QStringLiteral("tym"), {}, QStringLiteral("💬"), {}, {}, l.id});
            l.mistnostB =
                zaloz({0, QStringLiteral("Tým B") + c, QStringLiteral("tym"), {}, QStringLiteral("💬"), {}, {}, l.id});
        }
        for (const LobbyHrac *h : l.aktivni()) {
            pridejClena(l.mistnostZapas, h->cislo);
            // A player whose team is neither "a" nor "b" joins the match room only.
            if (h->tym == QLatin1String("a"))
                pridejClena(l.mistnostA, h->cislo);
            else if (h->tym == QLatin1String("b"))
                pridejClena(l.mistnostB, h->cislo);
        }
    });
}

} // namespace hub
