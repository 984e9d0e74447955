#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

namespace hub {

struct Clen
{
    QString cislo, jmeno, email, rank, od, skin;
    int sakura = 0, rating = 1000, zapasu = 0, vyher = 0;
    bool bot = false, demo = false, uvitaniVidel = false;
};

// The member behind a request, or the refusal to send back.
struct Prihlaseny
{
    QString cislo;
    std::optional<Vystup> odmitnuti;
};

// Members, session tokens and who was active when.
// Tokens are 32 random bytes in hex; only their SHA-256 is stored.
class Ucty
{
public:
    Ucty(Sklad &sklad, Hodiny &hodiny);

    QString zalozClena(const QString &jmeno, const QString &email, bool bot = false, bool demo = false,
                       const QString &rank = QStringLiteral("NEZAŘAZEN"), int sakura = 0, int rating = 1000);
    std::optional<Clen> clen(const QString &cislo);
    std::optional<QString> cisloPodleEmailu(const QString &email);
    QString jmeno(const QString &cislo); // empty when unknown
    QList<Clen> vsichni(bool jenLide = false); // ordered by number

    static constexpr qint64 WEB_NECINNOST_S = 30 * 86400; // a site session unused this long is over

    QString vydejToken(const QString &cislo);
    std::optional<QString> over(const QString &token); // the member of a valid token
    // Sign-out: the token stops working and so does every site session made from it.
    void odhlas(const QString &token);
    // A site session (the `kv_web` cookie) made from a valid app token; empty when the token is not valid.
    QString zalozWebRelaci(const QString &token);
    // The member of a site session that has been used within WEB_NECINNOST_S; using it keeps it alive.
    std::optional<QString> overWeb(const QString &web);
    void uklid(); // forgets site sessions that have run out
    Prihlaseny kdo(const Pozadavek &p); // the member of the request's `t`

    void aktivita(const QString &cislo);
    qint64 posledniAktivitaMs(const QString &cislo) const; // 0 when never seen in this run

    static QString hash(const QString &text);
    static QString nahodnyHex(int bajtu);

private:
    Sklad &sklad_;
    Hodiny &hodiny_;
    Pripraveny tokenDotaz_; // every signed-in request asks it
    QHash<QString, qint64> aktivita_;
};

Clen clenZDotazu(const QSqlQuery &q); // row of `clenove` selected as SLOUPCE_CLENA
extern const char *const SLOUPCE_CLENA;

} // namespace hub
