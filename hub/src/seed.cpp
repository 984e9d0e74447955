/*
 * Fills a store that has no members yet with a demo community, and creates the public rooms on
 * their own when asked. zasejDemo does its work in one transaction, so the store gets the whole
 * demo or none of it. The member numbers collected first are handed on to the later parts, which
 * use them as room members and as authors of messages. The public rooms have to come before the
 * history, because the history looks one of them up by its category. Times are counted back from
 * the Hodiny passed in, so the demo looks recent whenever it is made.
 */
#include "seed.h"
#include "arena.h"
#include "zive.h"
#include "chat.h"
#include "mistnosti.h"
#include "katalog.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

namespace hub {

namespace {

// Makes no check for existing rows: the ids are fixed and `id` is the primary key, so a second run
// on the same store throws ChybaSkladu. The guard in zasejDemo is what keeps it to one run.
void zasejNovinky(Sklad &sklad, Hodiny &hodiny)
{
    struct N
    {
        const char *id, *cs, *en, *textCs, *textEn, *obrazek;
    };
    const N novinky[] = {
        {"n1", "Scrim Party každý večer", "Scrim Party every night", "Od osmi hrajeme scrimy, přidej se z fronty.",
         "From eight we play scrims, join from the queue.", "/assets/img/news/scrim_party.webp"},
        {"n2", "Nová mapa Storm Pool", "New map: Storm Pool", "Storm Pool je v hlasování o mapě.",
         "Storm Pool is now in the map vote.", "/assets/img/news/storm_pool.webp"},
        {"n3", "Turnaj o Sakuru", "The Sakura tournament", "Přihlášky otevřeme v pátek.", "Sign-ups open on Friday.",
         "/assets/img/news/turnaj.webp"},
    };
    int poradi = 0;
    for (const N &n : novinky) {
        // The dates end today, by the UTC calendar: with `poradi` 0, 1 and 2 the offsets are -2,
        // -1 and 0, so n1 is two days old, n2 is from yesterday and n3 from today. A fourth item
        // would be dated tomorrow.
        const QString datum =
            QDateTime::fromMSecsSinceEpoch(hodiny.ms(), Qt::UTC).date().addDays(poradi - 2).toString(Qt::ISODate);
        const QJsonObject o{{QStringLiteral("id"), QString::fromLatin1(n.id)},
                            {QStringLiteral("titulek"),
                             QJsonObject{{QStringLiteral("cs"), QString::fromUtf8(n.cs)},
                                         {QStringLiteral("en"), QString::fromUtf8(n.en)}}},
                            {QStringLiteral("text"),
                             QJsonObject{{QStringLiteral("cs"), QString::fromUtf8(n.textCs)},
                                         {QStringLiteral("en"), QString::fromUtf8(n.textEn)}}},
                            {QStringLiteral("obrazek"), QString::fromLatin1(n.obrazek)},
                            {QStringLiteral("datum"), datum},
                            {QStringLiteral("odkaz"), QStringLiteral("/party/")}};
        // `poradi` is raised only here, after the date above has used it, so the same value gives
        // both the date and the stored order.
        sklad.dotaz(QStringLiteral("INSERT INTO novinky(id, poradi, data) VALUES(?, ?, ?)"),
                    {QString::fromLatin1(n.id), poradi++, QJsonDocument(o).toJson(QJsonDocument::Compact)});
    }
}

// Needs at least six numbers in `cisla`, since the messages below use indexes up to 5, and the
// room of category 'namesti' must exist already. Without that room the lookup gives an invalid
// value, which turns into room id 0, and no error is raised here.
void zasejHistorii(Sklad &sklad, Hodiny &hodiny, Mistnosti &mistnosti, Chat &chat, const QStringList &cisla)
{
    const qint64 namesti =
        sklad.hodnota(QStringLiteral("SELECT id FROM mistnosti WHERE kategorie = 'namesti'")).toLongLong();
    // The id returned here is needed both for the memberships and for the clan's messages below.
    const qint64 klan = mistnosti.zaloz({0,
                                         QStringLiteral("Klan Sakura"),
                                         QStringLiteral("klan"),
                                         QStringLiteral("cs"),
                                         QStringLiteral("🌸"),
                                         cisla[0],
                                         {},
                                         0});
    // The owner gets his membership with the role named; the next three numbers take the default
    // role of pridejClena. The clan's messages come from indexes 0, 1 and 3, so all their authors
    // are members.
    mistnosti.pridejClena(klan, cisla[0], QStringLiteral("majitel"));
    for (int i = 1; i < 4; ++i)
        mistnosti.pridejClena(klan, cisla[i]);
    struct Radek
    {
        qint64 mistnost;
        // `kdo` is an index into `cisla`, not a member number; `predMinutami` is the age of the
        // message in minutes.
        int kdo, predMinutami;
        const char *text;
    };
    // Within a room the rows go from the oldest to the newest, as 130, 122, 118, 95, 40 for the
    // square. They are written in this order, so keep it when adding rows, or the order of writing
    // and the times will disagree.
    const Radek radky[] = {
        {namesti, 1, 130, "Ahoj všichni, kdo jde dneska na scrim?"},
        {namesti, 3, 122, "Count me in, after eight."},
        {namesti, 2, 118, "Ja też, o ósmej!"},
        {namesti, 0, 95, "Fronta na ranked solo už běží :kv_gold:"},
        {namesti, 5, 40, "Salut ! Quelqu'un pour un duel ?"},
        {klan, 0, 300, "Trénink ve čtvrtek v osm, kdo může?"},
        {klan, 1, 290, "Já jo, beru i kámoše."},
        {klan, 3, 280, "I'm in."},
    };
    // Ages are turned into seconds to match hodiny.s(): 130 minutes puts the message 7800 seconds
    // back.
    for (const Radek &r : radky)
        chat.napis(r.mistnost, cisla[r.kdo], QString::fromUtf8(r.text), hodiny.s() - r.predMinutami * 60);
}

} // namespace

void zajistiVerejneMistnosti(Mistnosti &mistnosti, Sklad &sklad)
{
    // A single public room of any category is enough to stop here. A store that has lost one of
    // the three doesn't get it back, and a repeated call adds nothing.
    if (sklad.hodnota(QStringLiteral("SELECT COUNT(*) FROM mistnosti WHERE typ = 'verejna'")).toInt() > 0)
        return;
    // The category is the key other code can find the room by, as zasejHistorii does with
    // 'namesti'; the displayed name isn't used for that. Renaming the category here means changing
    // that query too.
    mistnosti.zaloz({0,
                     QStringLiteral("Náměstí"),
                     QStringLiteral("verejna"),
                     {},
                     QStringLiteral("🏛️"),
                     {},
                     QStringLiteral("namesti"),
                     0});
    mistnosti.zaloz({0,
                     QStringLiteral("Obecné"),
                     QStringLiteral("verejna"),
                     {},
                     QStringLiteral("💬"),
                     {},
                     QStringLiteral("obecne"),
                     0});
    mistnosti.zaloz({0,
                     QStringLiteral("Hledám tým"),
                     QStringLiteral("verejna"),
                     {},
                     QStringLiteral("🤝"),
                     {},
                     QStringLiteral("hledam_tym"),
                     0});
}

bool zasejDemo(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti, Chat &chat)
{
    // Rows with `bot` = 1 don't count, so a store holding only bots is still seeded.
    if (sklad.hodnota(QStringLiteral("SELECT COUNT(*) FROM clenove WHERE bot = 0")).toInt() > 0)
        return false;
    // An exception from any part undoes all of it and passes on to the caller, so `true` is
    // returned only after the commit. The member count is then back where it was, and a later call
    // can seed from the start.
    sklad.transakce([&] {
        const QStringList jmena = katalog::jmenaDema();
        QStringList cisla;
        for (int i = 0; i < jmena.size(); ++i) {
            // Ratings climb by 90 from 950: 950, 1040, 1130 and so on, which also spreads the
            // members over the ranks that rankPodleRatingu picks.
            const int rating = 950 + 90 * i;
            // Decomposing first splits an accented letter into its base and a mark, and the
            // pattern then drops just the mark: "Černá 7" becomes "cerna". Without that step the
            // accented letters would vanish whole. Digits and spaces go too, so names that differ
            // only in those would give the same address and hit the UNIQUE rule on `email`.
            const QString email = jmena[i]
                                      .toLower()
                                      .normalized(QString::NormalizationForm_D)
                                      .remove(QRegularExpression(QStringLiteral("[^a-z]"))) +
                QStringLiteral("@demo.korvale");
            // The figure beside the rating runs the other way: it falls by 35 with each member and
            // ends at 75 for the last one.
            cisla.append(ucty.zalozClena(jmena[i], email, false, true, katalog::rankPodleRatingu(rating),
                                         40 + 35 * (jmena.size() - i), rating));
        }
        zasejNovinky(sklad, hodiny);
        // Must stay ahead of zasejHistorii, which reads the id of the 'namesti' room.
        zajistiVerejneMistnosti(mistnosti, sklad);
        zasejHistorii(sklad, hodiny, mistnosti, chat, cisla);
        Arena::zasejDemo(sklad, hodiny);
        Zive::zasejDemo(sklad, hodiny, cisla);
    });
    return true;
}

} // namespace hub
