/*
 * Answers the arena's three GET requests with the evening party's state, the coming cups and the
 * streams on air. The constructor hooks each path to a method, and each request reads the clock or
 * the store afresh, so no result is kept between requests. Times are held in UTC; only the party's
 * opening hour is judged in Central European time. The demo rows go into the same tables that the
 * cup and stream answers read.
 */
#include "arena.h"

#include <QJsonArray>

namespace hub {

namespace {
// The last Sunday of the month at 01:00 UTC: summer time starts and ends then.
QDateTime posledniNedele(int rok, int mesic)
{
    // Starts at the month's last day and walks back at most six days to reach a Sunday.
    QDate d(rok, mesic, QDate(rok, mesic, 1).daysInMonth());
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(-1);
    return QDateTime(d, QTime(1, 0), Qt::UTC);
}
} // namespace

Arena::Arena(Brana &brana, Sklad &sklad, Hodiny &hodiny) : sklad_(sklad), hodiny_(hodiny)
{
    // The handlers capture this object, so it must live as long as the gateway can call them.
    brana.get(QStringLiteral("/hub/party/stav"), [this](const Pozadavek &p) { return party(p); });
    brana.get(QStringLiteral("/hub/tourneys/seznam"), [this](const Pozadavek &p) { return turnaje(p); });
    brana.get(QStringLiteral("/hub/live"), [this](const Pozadavek &p) { return live(p); });
}

int Arena::posunPraha(const QDateTime &utc)
{
    const int rok = utc.toUTC().date().year();
    // The start counts as summer and the end does not: in 2024 the offset is 2 from 31 March 01:00
    // UTC until just before 27 October 01:00 UTC.
    return utc >= posledniNedele(rok, 3) && utc < posledniNedele(rok, 10) ? 2 : 1;
}

bool Arena::partyBezi(const QDateTime &utc)
{
    // The party opens at 17:00 UTC in summer and 18:00 UTC in winter, and ends at local midnight,
    // when the hour falls back to 0.
    return utc.toUTC().addSecs(3600LL * posunPraha(utc)).time().hour() >= PARTY_OD_HODINY;
}

Vystup Arena::party(const Pozadavek &)
{
    return kladne({{QStringLiteral("kod_ostrova"), KOD_OSTROVA},
                   {QStringLiteral("velikost"), VELIKOST_HRY},
                   {QStringLiteral("bezi"), partyBezi(QDateTime::fromMSecsSinceEpoch(hodiny_.ms(), Qt::UTC))},
                   // Sign-ups for the evening go through the ordinary queue; the party keeps no list of its own.
                   {QStringLiteral("fronta"), QJsonArray()}});
}

Vystup Arena::turnaje(const Pozadavek &)
{
    QJsonArray v;
    // A cup stays listed for six hours after its start; the id settles the order of cups that
    // start together.
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT id, nazev, zacatek FROM pohary WHERE zacatek >= ? ORDER BY zacatek, id LIMIT 10"),
        {hodiny_.s() - 6 * 3600});
    while (q.next())
        v.append(QJsonObject{
            {QStringLiteral("id"), q.value(0).toLongLong()},
            {QStringLiteral("nazev"), q.value(1).toString()},
            {QStringLiteral("zacatek"),
             QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong(), Qt::UTC).toString(Qt::ISODate)}});
    return kladne({{QStringLiteral("turnaje"), v}});
}

Vystup Arena::live(const Pozadavek &)
{
    QJsonArray streamy;
    int clenu = 0;
    // The comparison yields 1 or 0 in SQLite, so descending order puts members' streams before the
    // others, whatever their viewer counts.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT login, jmeno, titulek, divaku, zdroj FROM streamy"
                                              " ORDER BY zdroj = 'clen' DESC, divaku DESC, login"));
    while (q.next()) {
        const bool clen = q.value(4).toString() == QLatin1String("clen");
        clenu += clen ? 1 : 0;
        streamy.append(QJsonObject{{QStringLiteral("login"), q.value(0).toString()},
                                   {QStringLiteral("jmeno"), q.value(1).toString()},
                                   {QStringLiteral("titulek"), q.value(2).toString()},
                                   {QStringLiteral("divaku"), q.value(3).toInt()},
                                   {QStringLiteral("zdroj"), q.value(4).toString()}});
    }
    return kladne({{QStringLiteral("streamy"), streamy},
                   {QStringLiteral("pocet"), streamy.size()},
                   {QStringLiteral("pocet_clenu"), clenu},
                   {QStringLiteral("pocet_svet"), int(streamy.size()) - clenu}});
}

void Arena::zasejDemo(Sklad &sklad, Hodiny &hodiny)
{
    const QDateTime ted = QDateTime::fromMSecsSinceEpoch(hodiny.ms(), Qt::UTC);
    // The search begins tomorrow, so a run on a Saturday picks the one seven days later.
    QDate sobota = ted.date().addDays(1);
    while (sobota.dayOfWeek() != Qt::Saturday)
        sobota = sobota.addDays(1);
    sklad.dotaz(QStringLiteral("INSERT INTO pohary(nazev, zacatek) VALUES(?, ?)"),
                {QStringLiteral("Korvale Cup #4"), QDateTime(sobota, QTime(17, 0), Qt::UTC).toSecsSinceEpoch()});
    sklad.dotaz(QStringLiteral("INSERT INTO streamy(login, jmeno, titulek, divaku, zdroj) VALUES"
                               " ('sakura_kv', 'Sakura', '5v5 scrims with the club', 37, 'clen'),"
                               " ('snd_world', 'SnD World', 'Search & Destroy ranked', 412, 'svet')"));
}

} // namespace hub
