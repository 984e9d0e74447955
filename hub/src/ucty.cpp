/*
 * Keeps members and their sessions in the store and turns a request's token into a member number.
 * vydejToken() hands out an app token, over() looks it up by its hash, and kdo() wraps that for
 * request handlers as either a member or a ready refusal. Site sessions are derived from an app
 * token by zalozWebRelaci() and carry its hash, so odhlas() can end them together with it. The
 * time of last activity lives only in memory and is refreshed by each successful over().
 */
#include "ucty.h"

#include <QCryptographicHash>
#include <QDate>
#include <QRandomGenerator>
#include <QTimeZone>

namespace hub {

// clenZDotazu() reads these columns by position, so a change of order or a new column must be made
// in both places. A missing email is NULL in the table and comes out as an empty text.
const char *const SLOUPCE_CLENA =
    "cislo, jmeno, COALESCE(email, ''), rank, od, skin, sakura, rating, zapasu, vyher, bot, demo, uvitani_videl";

Clen clenZDotazu(const QSqlQuery &q)
{
    Clen c;
    c.cislo = q.value(0).toString();
    c.jmeno = q.value(1).toString();
    c.email = q.value(2).toString();
    c.rank = q.value(3).toString();
    c.od = q.value(4).toString();
    c.skin = q.value(5).toString();
    c.sakura = q.value(6).toInt();
    c.rating = q.value(7).toInt();
    c.zapasu = q.value(8).toInt();
    c.vyher = q.value(9).toInt();
    c.bot = q.value(10).toBool();
    c.demo = q.value(11).toBool();
    c.uvitaniVidel = q.value(12).toBool();
    return c;
}

Ucty::Ucty(Sklad &sklad, Hodiny &hodiny)
    : sklad_(sklad), hodiny_(hodiny), tokenDotaz_(sklad, QStringLiteral("SELECT cislo FROM relace WHERE hash = ?"))
{ }

// The number is one above the highest in use, starting at 1001 in an empty table, which gives
// "KV-1001". Reading the maximum and inserting share one transaction, so nothing can take the same
// number between the two.
QString Ucty::zalozClena(const QString &jmeno, const QString &email, bool bot, bool demo, const QString &rank,
                         int sakura, int rating)
{
    QString cislo;
    sklad_.transakce([&] {
        const int poradi =
            sklad_.hodnota(QStringLiteral("SELECT COALESCE(MAX(poradi), 1000) + 1 FROM clenove")).toInt();
        cislo = QStringLiteral("KV-%1").arg(poradi);
        const QString od = QDateTime::fromMSecsSinceEpoch(hodiny_.ms(), Qt::UTC).toString(Qt::ISODate);
        // An empty email is stored as NULL, which equals nothing in SQL, so cisloPodleEmailu()
        // cannot match members who have none.
        sklad_.dotaz(
            QStringLiteral("INSERT INTO clenove(cislo, poradi, jmeno, email, rank, sakura, od, rating, bot, demo)"
                           " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {cislo, poradi, jmeno, email.isEmpty() ? QVariant() : QVariant(email), rank, sakura, od, rating,
             bot ? 1 : 0, demo ? 1 : 0});
    });
    return cislo;
}

std::optional<Clen> Ucty::clen(const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM clenove WHERE cislo = ?").arg(SLOUPCE_CLENA), {cislo});
    if (!q.next())
        return std::nullopt;
    return clenZDotazu(q);
}

std::optional<QString> Ucty::cisloPodleEmailu(const QString &email)
{
    const QVariant v = sklad_.hodnota(QStringLiteral("SELECT cislo FROM clenove WHERE email = ?"), {email});
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QString Ucty::jmeno(const QString &cislo)
{
    return sklad_.hodnota(QStringLiteral("SELECT jmeno FROM clenove WHERE cislo = ?"), {cislo}).toString();
}

QList<Clen> Ucty::vsichni(bool jenLide)
{
    // Sorted by the numeric `poradi`, because as text "KV-10000" would come before "KV-1001".
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM clenove %2 ORDER BY poradi")
                                   .arg(SLOUPCE_CLENA, jenLide ? QStringLiteral("WHERE bot = 0") : QString()));
    QList<Clen> vysledek;
    while (q.next())
        vysledek.append(clenZDotazu(q));
    return vysledek;
}

QString Ucty::hash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Draws from the system's random source, as the result serves as a secret. The text is twice as
// long as the byte count: 32 bytes give 64 characters.
QString Ucty::nahodnyHex(int bajtu)
{
    QByteArray b(bajtu, Qt::Uninitialized);
    QRandomGenerator::system()->generate(b.begin(), b.end());
    return QString::fromLatin1(b.toHex());
}

// The plain token exists only in this return value. The table holds its hash, so a lost token
// cannot be read back, only replaced by a new one.
QString Ucty::vydejToken(const QString &cislo)
{
    const QString token = nahodnyHex(32);
    sklad_.dotaz(QStringLiteral("INSERT INTO relace(hash, cislo, vytvoreno) VALUES(?, ?, ?)"),
                 {hash(token), cislo, hodiny_.s()});
    return token;
}

std::optional<QString> Ucty::over(const QString &token)
{
    // Tokens from vydejToken() have exactly 64 characters, so anything else is turned away without
    // hashing or a query.
    if (token.size() != 64)
        return std::nullopt;
    QSqlQuery &q = tokenDotaz_.spust({hash(token)});
    // The value is copied out before finish(), which releases the row; the prepared query is
    // shared by all calls and must be free for the next one.
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    if (!v.isValid())
        return std::nullopt;
    aktivita(v.toString());
    return v.toString();
}

void Ucty::odhlas(const QString &token)
{
    const QString h = hash(token);
    sklad_.transakce([&] {
        // The `token` column of a site session holds the hash of the app token it came from, so
        // the same hash finds the rows in both tables.
        sklad_.dotaz(QStringLiteral("DELETE FROM web_relace WHERE token = ?"), {h});
        sklad_.dotaz(QStringLiteral("DELETE FROM relace WHERE hash = ?"), {h});
    });
}

QString Ucty::zalozWebRelaci(const QString &token)
{
    const auto cislo = over(token);
    if (!cislo)
        return {};
    const QString web = nahodnyHex(32);
    sklad_.dotaz(QStringLiteral("INSERT INTO web_relace(hash, cislo, vytvoreno, token, pouzito) VALUES(?, ?, ?, ?, ?)"),
                 {hash(web), *cislo, hodiny_.s(), hash(token), hodiny_.s()});
    return web;
}

// Each successful use moves `pouzito` to now, so the 30 days are counted from the last use, not
// from sign-in.
std::optional<QString> Ucty::overWeb(const QString &web)
{
    const QString h = hash(web);
    const QVariant cislo = sklad_.hodnota(
        QStringLiteral("SELECT cislo FROM web_relace WHERE hash = ? AND pouzito >= ?"), {h, hodiny_.s() - WEB_NECINNOST_S});
    if (!cislo.isValid())
        return std::nullopt;
    sklad_.dotaz(QStringLiteral("UPDATE web_relace SET pouzito = ? WHERE hash = ?"), {hodiny_.s(), h});
    return cislo.toString();
}

void Ucty::uklid()
{
    // The same limit as in overWeb(), so this removes only sessions which that method already
    // refuses.
    sklad_.dotaz(QStringLiteral("DELETE FROM web_relace WHERE pouzito < ?"), {hodiny_.s() - WEB_NECINNOST_S});
}

// Callers must look at `odmitnuti` first: when it is set, the member number is empty.
Prihlaseny Ucty::kdo(const Pozadavek &p)
{
    const QString t = p.token();
    if (t.isEmpty())
        return {
            {},
            odmitni(QStringLiteral("pro_obcany_titulek"), QStringLiteral("Sign in first: the token `t` is missing."))};
    const auto cislo = over(t);
    if (!cislo)
        return {{}, odmitni(QStringLiteral("prihlaseni_nepovedlo"), QStringLiteral("The token is not valid."))};
    return {*cislo, std::nullopt};
}

void Ucty::aktivita(const QString &cislo) { aktivita_[cislo] = hodiny_.ms(); }

qint64 Ucty::posledniAktivitaMs(const QString &cislo) const { return aktivita_.value(cislo, 0); }

} // namespace hub
