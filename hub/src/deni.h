#pragma once
#include "brana.h"
#include "hodiny.h"
#include "mistnosti.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// The club feed: short entries about what happened (finished lobby matches, duels, new citizens, news, ...),
// each with thumbs up and down and a comment room of its own. Comment rooms are open to every member but are
// kept out of the room lists. Also the thumbs and comment rooms of the news ("/novinky/...").
class Deni
{
public:
    static constexpr int LIMIT_MAX = 100;
    static constexpr int VYCHOZI_LIMIT = 20;
    static constexpr const char *KATEGORIE_KOMENTARU = "komentare";

    Deni(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti);

    // Writes an entry once per key (a second call with the same key changes nothing); `cas` 0 = now.
    void zapis(const QString &klic, const QString &typ, const QString &titulek, const QString &text = {},
               qint64 cas = 0);
    // Entries for what the store already holds and the feed does not yet tell: finished lobby matches,
    // new citizens, news.
    void dopln();

private:
    Vystup seznam(const Pozadavek &p);
    Vystup hlas(const Pozadavek &p);
    Vystup novinkyPrehled(const Pozadavek &p);
    Vystup novinkaHlas(const Pozadavek &p);
    Vystup novinkaKomentare(const Pozadavek &p);
    QString clenTokenu(const Pozadavek &p, std::optional<Vystup> &odmitnuti); // "" without a token
    qint64 zalozMistnost(const QString &nazev, const QString &ikona);
    int komentaru(qint64 mid);
    // Thumbs of one thing in a table of votes: the member's vote replaces his old one; the same vote again takes
    // it back. The counts and the member's vote after it.
    QJsonObject hlasuj(const QString &tabulka, const QString &sloupec, const QVariant &co, const QString &kdo,
                       int hodnota);
    QJsonObject palce(const QString &tabulka, const QString &sloupec, const QVariant &co, const QString &kdo);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Mistnosti &mistnosti_;
};

} // namespace hub
