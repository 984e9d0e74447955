/*
 * Works out the boards, the season's prizes and a player's profile from the recorded lobby results
 * on each request, with no stored totals. vysledky loads the finished lobbies, hraci and party add
 * them up per player or per team line-up, and serad orders the rows and numbers them; clips come
 * from their own table but pass through serad as well. radky picks the source for a board key, and
 * both the paged boards and the season page build on it. zasejZebricky fills the same tables with
 * demo results, so its rows take the same path.
 */
#include "zebricky.h"
#include "lobby.h"

#include <QDate>
#include <QJsonDocument>
#include <QMap>
#include <algorithm>

namespace hub {

namespace {
QJsonObject jazyky(const QString &cs, const QString &en) { return {{"cs", cs}, {"en", en}}; }

// The board a lobby's mode counts for.
QString deska(const QString &rezim)
{
    // Folds modes such as "ranked_solo" and "ranked_duo" into one "ranked" board; other modes name
    // their board themselves. The result has to equal the keys that zebricky lists.
    if (rezim.startsWith(QLatin1String("ranked")))
        return QStringLiteral("ranked");
    return rezim;
}

// Results as recorded: every finished lobby, oldest first.
QList<Lobby> vysledky(Sklad &sklad)
{
    // Parses the stored document of every finished lobby on each call, so call it once and reuse
    // the list. The order by id matters: hraci and party let later lobbies overwrite names, and
    // hrac walks it backwards for the latest matches.
    QList<Lobby> l;
    QSqlQuery q = sklad.dotaz(QStringLiteral("SELECT data FROM lobby WHERE stav = 'vysledek' ORDER BY id"));
    while (q.next())
        l.append(Lobby::zJson(QJsonDocument::fromJson(q.value(0).toByteArray()).object()));
    return l;
}

// Running totals of one player, party or mode. Points and win rate are derived on demand, so only
// the two counters need updating: 3 matches with 2 wins give 2 * 25 + 3 * 5 = 65 points and a rate
// of 67. No matches gives a rate of 0 instead of a division by zero.
struct Soucty
{
    QString jmeno;
    int zapasu = 0, vyher = 0;
    int body() const { return 25 * vyher + 5 * zapasu; }
    int winrate() const { return zapasu ? qRound(100.0 * vyher / zapasu) : 0; }
};

// The number fields shared by player rows, party rows and the profile's modes; callers add who the
// row belongs to. Losses are whatever was not won. A row one match short of the threshold is not
// qualified and reports 1 missing, and the missing count stops at 0.
QJsonObject radekSouctu(const Soucty &s)
{
    return {{"body", s.body()},
            {"zapasu", s.zapasu},
            {"vyher", s.vyher},
            {"proher", s.zapasu - s.vyher},
            {"winrate", s.winrate()},
            {"kvalifikovan", s.zapasu >= Zebricky::KVALIFIKACE},
            {"chybiZapasu", std::max(0, Zebricky::KVALIFIKACE - s.zapasu)}};
}

// Best first; places counted from 1.
QJsonArray serad(QList<QJsonObject> radky, const char *podle)
{
    // A stable sort keeps equal values in the order they came in: player number for players, the
    // joined numbers for parties, id for clips. Places therefore do not jump between requests.
    std::stable_sort(radky.begin(), radky.end(), [podle](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String(podle)).toInt() > b.value(QLatin1String(podle)).toInt();
    });
    QJsonArray ven;
    for (QJsonObject &r : radky) {
        // The place is the count of rows already out plus one, so equal scores get consecutive
        // places, not a shared one.
        r.insert(QStringLiteral("poradi"), ven.size() + 1);
        ven.append(r);
    }
    return ven;
}

QString tyden(const QDate &d)
{
    int rok = 0;
    // Qt returns the ISO week and writes the year it belongs to into rok. The first days of
    // January can fall in week 52 or 53 of the year before, so the calendar year would label them
    // wrongly. Week 5 is written as W05.
    const int t = d.weekNumber(&rok);
    return QStringLiteral("%1-W%2").arg(rok).arg(t, 2, 10, QLatin1Char('0'));
}

// The club's test and control accounts: a row whose player, party or name begins with TEST or KTRL (leading
// space and case aside). The boards send them and the app hides them; lists the hub picks itself leave them out.
bool testovaciRadek(const QJsonObject &r)
{
    for (const char *pole : {"kdo", "parta", "jmeno"}) {
        const QJsonValue v = r.value(QLatin1String(pole));
        // Non-text values are turned into text first, so a numeric id is compared the same way; a
        // field the row lacks becomes empty and matches nothing. Only the beginning counts: " ktrl
        // kontrola" matches, "My test" does not.
        const QString text = (v.isString() ? v.toString() : v.toVariant().toString()).trimmed().toUpper();
        if (text.startsWith(QLatin1String("TEST")) || text.startsWith(QLatin1String("KTRL")))
            return true;
    }
    return false;
}
} // namespace

Zebricky::Zebricky(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty) : sklad_(sklad), hodiny_(hodiny), ucty_(ucty)
{
    b.get(QStringLiteral("/hub/zebricky"), [this](const Pozadavek &p) { return zebricky(p); });
    b.get(QStringLiteral("/hub/sezona"), [this](const Pozadavek &p) { return sezona(p); });
    b.get(QStringLiteral("/hub/hrac"), [this](const Pozadavek &p) { return hrac(p); });
}

// Adds up one board by player number. A match counts for active players who have a team; those
// without one neither win nor lose.
QJsonArray Zebricky::hraci(const QString &rezim)
{
    QMap<QString, Soucty> s;
    for (const Lobby &l : vysledky(sklad_)) {
        if (deska(l.rezim) != rezim)
            continue;
        for (const LobbyHrac *h : l.aktivni()) {
            if (h->tym.isEmpty())
                continue;
            // The map creates a zeroed entry on first sight. The name is overwritten every time,
            // and since lobbies come oldest first, the row ends up with the name from the latest
            // match.
            Soucty &x = s[h->cislo];
            x.jmeno = h->jmeno;
            ++x.zapasu;
            // The comparison adds 1 or 0. The team is raised to upper case because the lobby
            // stores its winner that way.
            x.vyher += h->tym.toUpper() == l.vitez;
        }
    }
    QList<QJsonObject> radky;
    for (auto it = s.begin(); it != s.end(); ++it) {
        QJsonObject r = radekSouctu(*it);
        r.insert(QStringLiteral("kdo"), it.key());
        r.insert(QStringLiteral("jmeno"), it->jmeno);
        radky.append(r);
    }
    return serad(radky, "body");
}

// A party is not stored anywhere; it is the exact set of active players on one side of a crew
// match. The same people in a later match add to the same row, and one changed member makes a new
// one.
QJsonArray Zebricky::party()
{
    struct Parta
    {
        QStringList jmena, cisla;
        Soucty s;
    };
    QMap<QString, Parta> party;
    for (const Lobby &l : vysledky(sklad_)) {
        if (l.rezim != QLatin1String("crew"))
            continue;
        // Both sides are counted separately, so one match adds a match to two parties and a win to
        // at most one.
        for (const QString &tym : {QStringLiteral("a"), QStringLiteral("b")}) {
            QList<const LobbyHrac *> clenove;
            for (const LobbyHrac *h : l.aktivni())
                if (h->tym == tym)
                    clenove.append(h);
            // An empty side would otherwise collect results under an empty key.
            if (clenove.isEmpty())
                continue;
            // Sorting makes the key independent of the order in the lobby: players 7 and 2 give
            // "2,7" either way. The comparison is by text, which is enough because only a fixed
            // order is needed.
            std::sort(clenove.begin(), clenove.end(), [](auto *a, auto *b) { return a->cislo < b->cislo; });
            QStringList cisla;
            for (const LobbyHrac *h : clenove)
                cisla.append(h->cislo);
            Parta &p = party[cisla.join(QLatin1Char(','))];
            p.cisla = cisla;
            // Names are rebuilt from each match, so the row shows the latest ones, in the same
            // order as the numbers.
            p.jmena.clear();
            for (const LobbyHrac *h : clenove)
                p.jmena.append(h->jmeno);
            ++p.s.zapasu;
            p.s.vyher += tym.toUpper() == l.vitez;
        }
    }
    QList<QJsonObject> radky;
    for (const Parta &p : party) {
        QJsonObject r = radekSouctu(p.s);
        // No single player owns the row, so `kdo` stays empty; the members' numbers are in `hraci`
        // and their names in `parta`.
        r.insert(QStringLiteral("kdo"), QString());
        r.insert(QStringLiteral("parta"), p.jmena.join(QStringLiteral(" · ")));
        r.insert(QStringLiteral("hraci"), QJsonArray::fromStringList(p.cisla));
        radky.append(r);
    }
    return serad(radky, "body");
}

QJsonArray Zebricky::klipy()
{
    // The left join keeps clips whose author has no member row and shows the author's number as
    // the name. Sorting by id after Elo settles ties, and the stable sort in serad leaves that
    // order alone.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT k.autor, COALESCE(c.jmeno, k.autor), k.nazev, k.odkaz, k.elo,"
                                              " k.vyher FROM klipy k LEFT JOIN clenove c ON c.cislo = k.autor"
                                              " ORDER BY k.elo DESC, k.id"));
    QList<QJsonObject> radky;
    while (q.next())
        radky.append({{"kdo", q.value(0).toString()},
                      {"jmeno", q.value(1).toString()},
                      {"nazev", q.value(2).toString()},
                      {"odkaz", q.value(3).toString()},
                      {"elo", q.value(4).toInt()},
                      {"vyher", q.value(5).toInt()}});
    return serad(radky, "elo");
}

// Keys other than "crew" and "klipy" are taken as a lobby board, so an unknown one gives an empty
// list, not an error.
QJsonArray Zebricky::radky(const QString &klic)
{
    if (klic == QLatin1String("crew"))
        return party();
    if (klic == QLatin1String("klipy"))
        return klipy();
    return hraci(klic);
}

// Returns all four boards, or just the one named by `klic`; a name that matches none gives an
// empty list of tables in an otherwise normal answer.
Vystup Zebricky::zebricky(const Pozadavek &p)
{
    const QString klic = p.q(QStringLiteral("klic"));
    bool ok = false;
    int limit = p.q(QStringLiteral("limit")).toInt(&ok);
    // A missing, unreadable or non-positive limit becomes the default page size, and a large one
    // is cut: 500 gives 100.
    if (!ok || limit < 1)
        limit = STRANA;
    limit = std::min(limit, 100);
    // An unreadable page converts to 0 and a negative one stays below 1; both mean the first page.
    const int strana = std::max(1, p.q(QStringLiteral("strana")).toInt());
    QJsonArray tabulky;
    for (const QString &k :
         {QStringLiteral("scrim"), QStringLiteral("ranked"), QStringLiteral("crew"), QStringLiteral("klipy")}) {
        if (!klic.isEmpty() && k != klic)
            continue;
        // The whole board is built and ranked before the page is cut, so places run on across
        // pages: with 20 rows a page, the second begins at place 21.
        const QJsonArray vse = radky(k);
        QJsonArray stranka;
        // Page 3 with a limit of 20 starts at index 40. A page past the end gives no rows, while
        // `pocet` still reports the full size. The page number is widened before multiplying so
        // that a huge one does not overflow an int.
        for (qsizetype i = qsizetype(strana - 1) * limit; i < vse.size() && stranka.size() < limit; ++i)
            stranka.append(vse.at(i));
        QJsonObject t{{"klic", k}, {"radky", stranka}, {"pocet", vse.size()}};
        if (k == QLatin1String("klipy")) {
            t.insert(QStringLiteral("tyden"), tyden(QDateTime::fromSecsSinceEpoch(hodiny_.s()).date()));
            int souboju = 0;
            // Adds the wins of all clips, not just of the page shown; as a duel has one winner,
            // wins of 6, 5, 4 and 3 mean 18 duels.
            for (const QJsonValue &r : vse)
                souboju += r.toObject().value(QLatin1String("vyher")).toInt();
            t.insert(QStringLiteral("souboju"), souboju);
            t.insert(QStringLiteral("pozn"),
                     jazyky(QStringLiteral("Klipy se utkávají ve dvojicích; vítěz bere Elo."),
                            QStringLiteral("Clips meet in pairs; the winner takes Elo.")));
        }
        tabulky.append(t);
    }
    return kladne(
        {{"tabulky", tabulky},
         {"metoda",
          jazyky(QStringLiteral("Za výhru 25 bodů, za každý odehraný zápas 5."),
                 QStringLiteral("25 points for a win, 5 for every match played."))},
         {"poznVzorec",
          jazyky(QStringLiteral("Do cen se počítá hráč se 3 zápasy a víc."),
                 QStringLiteral("A player counts for the prizes from 3 matches."))},
         {"zdrojText", jazyky(QStringLiteral("zapsané výsledky lobby"), QStringLiteral("recorded lobby results"))}});
}

// Combines fixed prize tables with the live ranked board. The amounts are ready-made texts, so
// nothing here adds them up and totals have to be edited together with their parts.
Vystup Zebricky::sezona(const Pozadavek &p)
{
    // Builds one board's prize table, with places numbered from 1. `navic` changes type: a pair of
    // translations for the first place, an empty text for the others.
    auto ceny = [](const QString &klic, const QStringList &penize, const QString &fond) {
        QJsonArray r;
        for (int i = 0; i < penize.size(); ++i)
            r.append(QJsonObject{
                {"misto", QStringLiteral("%1.").arg(i + 1)},
                {"penize", penize[i]},
                {"navic",
                 i == 0 ? QJsonValue(jazyky(QStringLiteral("a zlatý skin"), QStringLiteral("and a gold skin")))
                        : QJsonValue(QString())}});
        return QJsonObject{{"klic", klic}, {"radky", r}, {"fond", fond}};
    };
    // Each last argument is the sum of the prizes before it, for example 2 000 + 1 000 + 500 = 3
    // 500. The order matters as well, because the main prizes are taken from this array by
    // position.
    const QJsonArray tabulky{ceny(QStringLiteral("scrim"), {"2 000 Kč", "1 000 Kč", "500 Kč"}, "3 500 Kč"),
                             ceny(QStringLiteral("ranked"), {"3 000 Kč", "1 500 Kč", "750 Kč"}, "5 250 Kč"),
                             ceny(QStringLiteral("crew"), {"5 000 Kč", "2 500 Kč"}, "7 500 Kč"),
                             QJsonObject{{"klic", "klipy"}, {"radky", QJsonArray()}, {"fond", "1 000 Kč"}}};
    // Keys in the order the fund shows them (the JSON writer keeps the object sorted; the app reads the text's order).
    const QJsonObject rozpad{{"scrim", "3 500 Kč"}, {"ranked", "5 250 Kč"},  {"crew", "7 500 Kč"},
                             {"klipy", "1 000 Kč"}, {"sky_trial", "750 Kč"}, {"sakura", "0"}};
    // The season's main prizes are those of the ranked board; its top ten and the member's place come from it.
    QJsonArray hlavni;
    // Index 1 is the ranked table; putting another table before it would change the season's main
    // prizes.
    for (const QJsonValue &r : tabulky.at(1).toObject().value(QLatin1String("radky")).toArray())
        hlavni.append(r);
    // Read once for both the top list and the member's own place, so the two agree within one
    // answer.
    const QJsonArray ranked = radky(QStringLiteral("ranked"));
    QJsonArray top;
    // Goes on past skipped test rows until ten remain, so leaving one out moves the next player up
    // and does not shorten the list.
    for (qsizetype i = 0; i < ranked.size() && top.size() < 10; ++i)
        if (!testovaciRadek(ranked.at(i).toObject()))
            top.append(QJsonObject{{"obcan", ranked.at(i).toObject().value(QLatin1String("kdo"))}});
    // The total equals the parts in `rozpad`: 3 500 + 5 250 + 7 500 + 1 000 + 750 + 0 = 18 000.
    // Most texts carry both languages, but `rev_share` is a single text chosen by the `jazyk`
    // parameter, English unless it is "cs".
    QJsonObject o{
        {"fond",
         QJsonObject{{"nadpis", jazyky(QStringLiteral("18 000 Kč v sezóně"), QStringLiteral("CZK 18,000 this season"))},
                     {"celkem", "18 000 Kč"},
                     {"rozpad", rozpad}}},
        {"tabulky", tabulky},
        {"ceny", hlavni},
        {"rev_share",
         p.q(QStringLiteral("jazyk")) == QLatin1String("cs")
             ? QStringLiteral("Desetina příjmů klubu jde do fondu sezóny a dělí se podle žebříčků.")
             : QStringLiteral("A tenth of the club's income goes to the season fund and is shared out by "
                              "the boards.")},
        {"top", top}};
    // `moje` is present only for a valid token whose member has a ranked result; otherwise the key
    // is left out and the rest of the answer stays the same.
    if (const std::optional<QString> ja = ucty_.over(p.token())) {
        for (const QJsonValue &r : ranked)
            if (r.toObject().value(QLatin1String("kdo")).toString() == *ja) {
                const int poradi = r.toObject().value(QLatin1String("poradi")).toInt();
                QString vydelano = QStringLiteral("0 Kč");
                // Places count from 1 and the array from 0: place 2 reads entry 1, "1 500 Kč".
                // With three prizes, place 4 and below keep "0 Kč".
                if (poradi >= 1 && poradi <= hlavni.size())
                    vydelano = hlavni.at(poradi - 1).toObject().value(QLatin1String("penize")).toString();
                o.insert(QStringLiteral("moje"), QJsonObject{{"pozice", poradi}, {"vydelano", vydelano}});
            }
    }
    return kladne(o);
}

// A profile in two depths. A caller without a valid token gets the name, membership and votes
// received; a signed-in one also gets match results, clips and their own vote.
Vystup Zebricky::hrac(const Pozadavek &p)
{
    const QString cislo = p.q(QStringLiteral("cislo"));
    const auto c = ucty_.clen(cislo);
    if (!c)
        return odmitni(QStringLiteral("pratele_neni_obcan"), QStringLiteral("No member has this number."));
    const std::optional<QString> ptaSe = ucty_.over(p.token());
    const bool plna = ptaSe.has_value();

    // In SQL a comparison yields 1 or 0, so each sum counts the votes of one sign and a zero vote
    // counts in neither. With no votes the sums are null and read as 0.
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT SUM(hodnota > 0), SUM(hodnota < 0) FROM hodnoceni WHERE koho = ?"), {cislo});
    q.next();
    const int like = q.value(0).toInt(), dislike = q.value(1).toInt();
    QJsonObject staty{{"like", like}, {"dislike", dislike}};
    // Reputation appears from five votes up, which also rules out a division by zero: 4 likes and
    // 1 dislike give 80.
    if (like + dislike >= 5)
        staty.insert(QStringLiteral("reputace"), qRound(100.0 * like / (like + dislike)));

    QJsonObject o{{"plna", plna},
                  {"hrac", QJsonObject{{"jmeno", c->jmeno}, {"cislo", c->cislo}, {"skin", c->skin}}},
                  {"obcanka", QJsonObject{{"od", c->od}}}};
    // Returns before any lobby is loaded, so a guest's request skips the costly part, and `staty`
    // holds nothing beyond the votes.
    if (!plna) {
        o.insert(QStringLiteral("zamceno"),
                 jazyky(QStringLiteral("Statistiky hráčů vidí jen občané Korvale."),
                        QStringLiteral("Only Korvale citizens see players' statistics.")));
        o.insert(QStringLiteral("staty"), staty);
        return kladne(o);
    }

    Soucty vse;
    QMap<QString, Soucty> rezimy;
    QJsonArray posledni;
    int mvp = 0, serie = 0;
    const QList<Lobby> l = vysledky(sklad_);
    // Walks from the newest lobby to the oldest, so the first ten matches accepted are the most
    // recent ones.
    for (auto it = l.rbegin(); it != l.rend(); ++it) {
        const LobbyHrac *h = it->hrac(cislo);
        // Lobbies the player left or had no team in are passed over and affect no figure below.
        if (!h || h->odesel || h->tym.isEmpty())
            continue;
        const bool vyhral = h->tym.toUpper() == it->vitez;
        ++vse.zapasu;
        vse.vyher += vyhral;
        // Grouped with the same rule as the boards, so solo and duo ranked matches share one entry
        // here too.
        Soucty &r = rezimy[deska(it->rezim)];
        ++r.zapasu;
        r.vyher += vyhral;
        mvp += it->mvp == cislo;
        if (serie == posledni.size() && vyhral)
            ++serie;
        // Only the list stops at ten; the totals go on through all matches.
        if (posledni.size() < 10)
            posledni.append(QJsonObject{{"vyhral", vyhral},
                                        {"nazev", QStringLiteral("Lobby #%1 · %2").arg(it->id).arg(it->mapa)},
                                        {"rezim", it->rezim}});
    }
    QJsonObject podleRezimu;
    for (auto it = rezimy.begin(); it != rezimy.end(); ++it)
        podleRezimu.insert(it.key(), radekSouctu(*it));
    o.insert(QStringLiteral("zapasy"),
             QJsonObject{{"zapasu", vse.zapasu},
                         {"vyher", vse.vyher},
                         {"winrate", vse.winrate()},
                         {"rezimy", podleRezimu},
                         {"posledni", posledni}});
    o.insert(QStringLiteral("sakura"), QJsonObject{{"nazbiranoCelkem", c->sakura}});
    o.insert(QStringLiteral("trofeje"),
             QJsonObject{{"turnajovychVitezstvi", 0}, {"mvpKorun", mvp}, {"turnajuOdehrano", 0}});
    QSqlQuery k = sklad_.dotaz(QStringLiteral("SELECT COUNT(*), MAX(elo) FROM klipy WHERE autor = ?"), {cislo});
    // An aggregate without grouping always returns exactly one row, even for no clips, so the
    // result of next() needs no test.
    k.next();
    QJsonObject klipy{{"pocet", k.value(0).toInt()}};
    // Without clips the maximum is null and would read as an Elo of 0, so the key is left out
    // instead.
    if (k.value(0).toInt() > 0)
        klipy.insert(QStringLiteral("nejlepsiElo"), k.value(1).toInt());
    o.insert(QStringLiteral("klipy"), klipy);

    int muj = 0;
    // Nobody has a vote on their own profile, so that stays 0. For others the newest vote counts,
    // and no vote at all also reads as 0. The asker is known at this point because guests returned
    // earlier.
    if (*ptaSe != cislo)
        muj = sklad_
                  .hodnota(QStringLiteral("SELECT hodnota FROM hodnoceni WHERE kdo = ? AND koho = ? ORDER BY kdy DESC"
                                          " LIMIT 1"),
                           {*ptaSe, cislo})
                  .toInt();
    // Extends the object that already holds the votes, so a signed-in caller finds votes and match
    // figures under one key.
    staty.insert(QStringLiteral("zapasy"), vse.zapasu);
    staty.insert(QStringLiteral("vyhry"), vse.vyher);
    staty.insert(QStringLiteral("winrate"), vse.winrate());
    staty.insert(QStringLiteral("rating"), c->rating);
    staty.insert(QStringLiteral("serie"), serie);
    staty.insert(QStringLiteral("duely_body_mesic"), 0);
    staty.insert(QStringLiteral("muj_hlas"), muj);
    o.insert(QStringLiteral("staty"), staty);
    return kladne(o);
}

// Fills the boards with demo data: 14 finished lobbies and 4 clips. It does not look for earlier
// demo rows, so each further call adds the same amount again. With fewer than two members it does
// nothing.
void zasejZebricky(Sklad &sklad, Hodiny &hodiny, Ucty &ucty)
{
    QList<Clen> lide = ucty.vsichni(true);
    if (lide.size() < 2)
        return;
    // Rows the boards show only as a note: the club's test and control accounts.
    const Clen test = *ucty.clen(ucty.zalozClena(QStringLiteral("TEST Bot"), QStringLiteral("test@demo.korvale")));
    // The two control accounts join the rotation, so their rows turn up on the boards and exercise
    // the filter in testovaciRadek.
    lide.append(test);
    lide.append(*ucty.clen(ucty.zalozClena(QStringLiteral("KTRL kontrola"), QStringLiteral("ktrl@demo.korvale"))));
    // Cycled by index, so over 14 matches scrim comes up 6 times, solo ranked 3, crew 3 and duo
    // ranked 2; the ranked board thus receives 5.
    static const QStringList rezimy{QStringLiteral("scrim"), QStringLiteral("ranked_solo"), QStringLiteral("crew"),
                                    QStringLiteral("scrim"), QStringLiteral("ranked_duo")};
    static const QStringList mapy{QStringLiteral("Dust"), QStringLiteral("Harbor"), QStringLiteral("Sakura")};
    // One transaction for everything, so a failure leaves no half-filled boards.
    sklad.transakce([&] {
        for (int i = 0; i < 14; ++i) {
            Lobby l;
            l.rezim = rezimy[i % rezimy.size()];
            l.stav = QStringLiteral("vysledek");
            l.mapa = mapy[i % mapy.size()];
            // Side B wins matches 0, 3, 6, 9 and 12, side A the other nine. The winner is in upper
            // case and the players' teams below are in lower case, as the counting code expects.
            l.vitez = i % 3 == 0 ? QStringLiteral("B") : QStringLiteral("A");
            const int n = std::min<int>(int(lide.size()), 4);
            for (int j = 0; j < n; ++j) {
                const Clen &c = lide[(i + j * 2) % lide.size()];
                LobbyHrac h;
                h.cislo = c.cislo;
                h.jmeno = c.jmeno;
                h.rating = c.rating;
                // Even positions go to side a and odd ones to side b, which makes four players two
                // against two.
                h.tym = j % 2 == 0 ? QStringLiteral("a") : QStringLiteral("b");
                l.hraci.append(h);
            }
            sklad.dotaz(QStringLiteral("INSERT INTO lobby(stav, data, zmeneno) VALUES('vysledek', '{}', ?)"),
                        {hodiny.ms()});
            // Inside the transaction the row just inserted has the highest id. The document must
            // contain that id, because Zapasy::najdi rejects one that does not match its row;
            // hence the insert with '{}' and the update after it.
            l.id = sklad.hodnota(QStringLiteral("SELECT MAX(id) FROM lobby")).toLongLong();
            sklad.dotaz(QStringLiteral("UPDATE lobby SET data = ? WHERE id = ?"),
                        {QJsonDocument(l.naJson()).toJson(QJsonDocument::Compact), l.id});
        }
        static const QStringList nazvy{QStringLiteral("Clutch 1v4"), QStringLiteral("Ace on Harbor"),
                                       QStringLiteral("Ninja defuse"), QStringLiteral("TEST clip")};
        // The last clip belongs to the test account and the others go to members in turn. Elo
        // falls by 40 a clip, from 1200 to 1080, and wins from 6 to 3, so the board's order is the
        // order of the titles.
        for (int i = 0; i < nazvy.size(); ++i)
            sklad.dotaz(QStringLiteral("INSERT INTO klipy(autor, nazev, odkaz, elo, vyher, vytvoreno)"
                                       " VALUES(?, ?, ?, ?, ?, ?)"),
                        {i == nazvy.size() - 1 ? test.cislo : lide[i % lide.size()].cislo, nazvy[i],
                         QStringLiteral("https://clips.example.net/v/%1").arg(i + 1), 1200 - 40 * i, 6 - i,
                         hodiny.s()});
    });
}

} // namespace hub
