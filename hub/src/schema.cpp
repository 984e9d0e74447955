/*
 * Holds the SQL that builds the hub's store, as an ordered list of migration steps. Sklad::migruj
 * reads the version saved in the database and runs the steps from that index on, each in a
 * transaction of its own that also saves the new version. The position in the list is therefore
 * the version number: a new store starts at 0 and runs all sixteen steps, while one at version 13
 * runs only those numbered 14, 15 and 16. Inserting, removing or reordering a step would shift
 * that count, and existing stores would skip a step or run one twice.
 */
#include "sklad.h"

namespace hub {

// Never change a released step; add a new one at the end.
const QList<QStringList> &krokySchematu()
{
    // Each string holds one statement, because the SQLite driver refuses several in one query.
    // Order inside a step matters: step 16 adds `pouzito` with 0, then copies `vytvoreno` into it,
    // so old sessions don't look unused since 1970. SQLite accepts a NOT NULL column in ALTER
    // TABLE only with a non-null default; `skore_a` and `skore_b` have neither and stay NULL until
    // set. `email` is UNIQUE but may be NULL: many rows can hold NULL, a second '' would be
    // refused. Only `relace`, `web_relace` and `fronta` reference `clenove`, so their member must
    // exist first; other tables don't check it.
    static const QList<QStringList> kroky = {
        {// 1: members, sessions, e-mail codes, news, events
         QStringLiteral("CREATE TABLE clenove(cislo TEXT PRIMARY KEY, poradi INTEGER NOT NULL UNIQUE,"
                        " jmeno TEXT NOT NULL, email TEXT UNIQUE, rank TEXT NOT NULL DEFAULT 'NEZAŘAZEN',"
                        " sakura INTEGER NOT NULL DEFAULT 0, od TEXT NOT NULL, rating INTEGER NOT NULL DEFAULT 1000,"
                        " zapasu INTEGER NOT NULL DEFAULT 0, vyher INTEGER NOT NULL DEFAULT 0,"
                        " bot INTEGER NOT NULL DEFAULT 0, demo INTEGER NOT NULL DEFAULT 0,"
                        " uvitani_videl INTEGER NOT NULL DEFAULT 0, skin TEXT NOT NULL DEFAULT '')"),
         QStringLiteral("CREATE TABLE relace(hash TEXT PRIMARY KEY, cislo TEXT NOT NULL REFERENCES clenove(cislo),"
                        " vytvoreno INTEGER NOT NULL)"),
         QStringLiteral("CREATE TABLE web_relace(hash TEXT PRIMARY KEY, cislo TEXT NOT NULL REFERENCES clenove(cislo),"
                        " vytvoreno INTEGER NOT NULL)"),
         QStringLiteral("CREATE TABLE email_kody(id INTEGER PRIMARY KEY, email TEXT NOT NULL, nick TEXT NOT NULL,"
                        " hash TEXT NOT NULL, plati_do INTEGER NOT NULL, pokusu INTEGER NOT NULL DEFAULT 0,"
                        " pouzit INTEGER NOT NULL DEFAULT 0, vytvoreno INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX email_kody_email ON email_kody(email, id)"),
         QStringLiteral("CREATE TABLE novinky(id TEXT PRIMARY KEY, poradi INTEGER NOT NULL, data TEXT NOT NULL)"),
         QStringLiteral("CREATE TABLE udalosti(id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT NOT NULL,"
                        " druh TEXT NOT NULL, cas INTEGER NOT NULL, data TEXT NOT NULL)"),
         QStringLiteral("CREATE INDEX udalosti_cislo ON udalosti(cislo, id)"),
         QStringLiteral("CREATE TABLE pritomnost(cislo TEXT PRIMARY KEY, stav TEXT NOT NULL, kdy INTEGER NOT NULL)")},
        {// 2: queue, penalties, lobbies, ratings of players
         QStringLiteral("CREATE TABLE fronta(cislo TEXT PRIMARY KEY REFERENCES clenove(cislo), rezim TEXT NOT NULL,"
                        " mod INTEGER NOT NULL, nas INTEGER NOT NULL, strana TEXT NOT NULL, typ TEXT NOT NULL,"
                        " deleni TEXT NOT NULL, kdy INTEGER NOT NULL, plati_do INTEGER NOT NULL,"
                        " prednost INTEGER NOT NULL DEFAULT 0)"),
         QStringLiteral("CREATE TABLE tresty(id INTEGER PRIMARY KEY, cislo TEXT NOT NULL, kdy INTEGER NOT NULL,"
                        " trest_s INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX tresty_cislo ON tresty(cislo, kdy)"),
         QStringLiteral(
             "CREATE TABLE lobby(id INTEGER PRIMARY KEY AUTOINCREMENT, stav TEXT NOT NULL, data TEXT NOT NULL,"
             " zmeneno INTEGER NOT NULL)"),
         QStringLiteral(
             "CREATE TABLE lobby_hraci(lobby INTEGER NOT NULL, cislo TEXT NOT NULL, PRIMARY KEY(lobby, cislo))"),
         QStringLiteral("CREATE INDEX lobby_hraci_cislo ON lobby_hraci(cislo, lobby)"),
         QStringLiteral("CREATE TABLE hodnoceni(kdo TEXT NOT NULL, koho TEXT NOT NULL, hodnota INTEGER NOT NULL,"
                        " kontext TEXT NOT NULL, zapas INTEGER NOT NULL DEFAULT 0, kdy INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX hodnoceni_koho ON hodnoceni(koho, kdo)")},
        {// 3: chat rooms and messages
         QStringLiteral(
             "CREATE TABLE mistnosti(id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT NOT NULL, typ TEXT NOT NULL,"
             " jazyk TEXT NOT NULL DEFAULT '', ikona TEXT NOT NULL DEFAULT '', majitel TEXT NOT NULL DEFAULT '',"
             " kategorie TEXT NOT NULL DEFAULT '', lobby INTEGER NOT NULL DEFAULT 0, vytvoreno INTEGER NOT NULL)"),
         QStringLiteral(
             "CREATE TABLE clenstvi(mistnost INTEGER NOT NULL, cislo TEXT NOT NULL, role TEXT NOT NULL DEFAULT 'clen',"
             " ztlumena INTEGER NOT NULL DEFAULT 0, precteno_do INTEGER NOT NULL DEFAULT 0,"
             " PRIMARY KEY(mistnost, cislo))"),
         QStringLiteral("CREATE INDEX clenstvi_cislo ON clenstvi(cislo)"),
         QStringLiteral(
             "CREATE TABLE zpravy(id INTEGER PRIMARY KEY AUTOINCREMENT, mistnost INTEGER NOT NULL,"
             " autor TEXT NOT NULL, text TEXT NOT NULL, jazyk TEXT NOT NULL DEFAULT '', cas INTEGER NOT NULL,"
             " odpoved_na INTEGER NOT NULL DEFAULT 0, typ TEXT NOT NULL DEFAULT 'text',"
             " extra TEXT NOT NULL DEFAULT '{}', pripnuta INTEGER NOT NULL DEFAULT 0,"
             " smazana INTEGER NOT NULL DEFAULT 0, rev INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX zpravy_mistnost ON zpravy(mistnost, rev)"),
         QStringLiteral("CREATE TABLE reakce(zprava INTEGER NOT NULL, cislo TEXT NOT NULL, emoji TEXT NOT NULL,"
                        " PRIMARY KEY(zprava, cislo, emoji))"),
         QStringLiteral("CREATE TABLE ankety(zprava INTEGER NOT NULL, cislo TEXT NOT NULL, moznost INTEGER NOT NULL,"
                        " PRIMARY KEY(zprava, cislo))"),
         QStringLiteral("CREATE TABLE nahlaseni(zprava INTEGER NOT NULL, cislo TEXT NOT NULL, duvod TEXT NOT NULL,"
                        " kdy INTEGER NOT NULL)")},
        {// 4: friends, friend requests, blocks, whether a member shows his activity to friends
         QStringLiteral("CREATE TABLE pratelstvi(cislo TEXT NOT NULL, pritel TEXT NOT NULL, od INTEGER NOT NULL,"
                        " PRIMARY KEY(cislo, pritel))"),
         QStringLiteral("CREATE TABLE zadosti_pratel(od TEXT NOT NULL, komu TEXT NOT NULL, kdy INTEGER NOT NULL,"
                        " PRIMARY KEY(od, komu))"),
         QStringLiteral("CREATE INDEX zadosti_pratel_komu ON zadosti_pratel(komu)"),
         QStringLiteral("CREATE TABLE blokace(kdo TEXT NOT NULL, koho TEXT NOT NULL, kdy INTEGER NOT NULL,"
                        " PRIMARY KEY(kdo, koho))"),
         QStringLiteral("CREATE INDEX blokace_koho ON blokace(koho)"),
         QStringLiteral("ALTER TABLE clenove ADD COLUMN ukaz_aktivitu INTEGER NOT NULL DEFAULT 1")},
        {// 5: match challenges and match cards, duels, the club feed with its votes, votes on news
         QStringLiteral("CREATE TABLE vyzvy(id INTEGER PRIMARY KEY AUTOINCREMENT, od TEXT NOT NULL, komu TEXT NOT NULL,"
                        " mod INTEGER NOT NULL, vzkaz TEXT NOT NULL DEFAULT '', stav TEXT NOT NULL,"
                        " vytvoreno INTEGER NOT NULL, plati_do INTEGER NOT NULL, karta INTEGER NOT NULL DEFAULT 0)"),
         QStringLiteral("CREATE INDEX vyzvy_od ON vyzvy(od)"), QStringLiteral("CREATE INDEX vyzvy_komu ON vyzvy(komu)"),
         QStringLiteral("CREATE TABLE karty(id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT NOT NULL,"
                        " stav TEXT NOT NULL, pin TEXT NOT NULL, mod INTEGER NOT NULL, tym_a TEXT NOT NULL,"
                        " tym_b TEXT NOT NULL, kapitan_a TEXT NOT NULL, kapitan_b TEXT NOT NULL,"
                        " deleni TEXT NOT NULL DEFAULT '', vytvoreno INTEGER NOT NULL)"),
         QStringLiteral("CREATE TABLE duely(id INTEGER PRIMARY KEY AUTOINCREMENT, od TEXT NOT NULL, komu TEXT NOT NULL,"
                        " body INTEGER NOT NULL, vzkaz TEXT NOT NULL DEFAULT '', stav TEXT NOT NULL,"
                        " mesic TEXT NOT NULL, vytvoreno INTEGER NOT NULL, plati_do INTEGER NOT NULL,"
                        " hlas_od TEXT NOT NULL DEFAULT '', hlas_komu TEXT NOT NULL DEFAULT '',"
                        " vitez TEXT NOT NULL DEFAULT '')"),
         QStringLiteral("CREATE INDEX duely_od ON duely(od, mesic)"),
         QStringLiteral("CREATE INDEX duely_komu ON duely(komu, mesic)"),
         QStringLiteral("CREATE TABLE deni(id INTEGER PRIMARY KEY AUTOINCREMENT, klic TEXT NOT NULL UNIQUE,"
                        " typ TEXT NOT NULL, titulek TEXT NOT NULL, text TEXT NOT NULL DEFAULT '',"
                        " cas INTEGER NOT NULL, mid INTEGER NOT NULL DEFAULT 0)"),
         QStringLiteral("CREATE TABLE deni_hlasy(deni INTEGER NOT NULL, cislo TEXT NOT NULL, hodnota INTEGER NOT NULL,"
                        " PRIMARY KEY(deni, cislo))"),
         QStringLiteral("CREATE TABLE novinky_hlasy(novinka TEXT NOT NULL, cislo TEXT NOT NULL,"
                        " hodnota INTEGER NOT NULL, PRIMARY KEY(novinka, cislo))"),
         QStringLiteral("CREATE TABLE novinky_mistnosti(novinka TEXT PRIMARY KEY, mid INTEGER NOT NULL)")},
        {// 6: clips on the season's clip board
         QStringLiteral("CREATE TABLE klipy(id INTEGER PRIMARY KEY AUTOINCREMENT, autor TEXT NOT NULL,"
                        " nazev TEXT NOT NULL, odkaz TEXT NOT NULL, elo INTEGER NOT NULL DEFAULT 1000,"
                        " vyher INTEGER NOT NULL DEFAULT 0, vytvoreno INTEGER NOT NULL)")},
        {// 7: one-use invitation codes of rooms (only their hash is kept)
         QStringLiteral("CREATE TABLE pozvanky(hash TEXT PRIMARY KEY, mistnost INTEGER NOT NULL, kdo TEXT NOT NULL,"
                        " plati_do INTEGER NOT NULL, pouzita INTEGER NOT NULL DEFAULT 0)")},
        {// 8: each member's pinned rooms (a JSON array of room ids, in his order)
         QStringLiteral("CREATE TABLE pripnute_mistnosti(cislo TEXT PRIMARY KEY, mistnosti TEXT NOT NULL)")},
        {// 9: whose full-screen effects a member takes, the effects members delivered (times in ms)
         QStringLiteral("CREATE TABLE efekty_prijem(cislo TEXT PRIMARY KEY, prijimat TEXT NOT NULL)"),
         QStringLiteral("CREATE TABLE efekty_odeslane(id INTEGER PRIMARY KEY AUTOINCREMENT, od TEXT NOT NULL,"
                        " komu TEXT NOT NULL, kdy INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX efekty_odeslane_od ON efekty_odeslane(od, kdy)")},
        {// 10: match cards signed, cancelled and crowned; MVP votes and spectators' tips
         QStringLiteral("ALTER TABLE karty ADD COLUMN skore_a INTEGER"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN skore_b INTEGER"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN vitez TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN mvp TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN podpis_kdo TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN podpis_kod TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN zrusil TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE karty ADD COLUMN zruseno INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("CREATE TABLE karty_mvp(karta INTEGER NOT NULL, kdo TEXT NOT NULL, pro TEXT NOT NULL,"
                        " kdy INTEGER NOT NULL, PRIMARY KEY(karta, kdo))"),
         QStringLiteral("CREATE TABLE karty_tipy(karta INTEGER NOT NULL, kdo TEXT NOT NULL, tip TEXT NOT NULL,"
                        " PRIMARY KEY(karta, kdo))")},
        {// 11: bug reports, pairing codes of other devices (only their hash is kept)
         QStringLiteral("CREATE TABLE bugy(id INTEGER PRIMARY KEY AUTOINCREMENT, cislo TEXT NOT NULL,"
                        " text TEXT NOT NULL, kdy INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX bugy_cislo ON bugy(cislo, kdy)"),
         QStringLiteral("CREATE TABLE parovani(hash TEXT PRIMARY KEY, cislo TEXT NOT NULL, plati_do INTEGER NOT NULL)")},
        {// 12: announced cups, streams on air
         QStringLiteral("CREATE TABLE pohary(id INTEGER PRIMARY KEY AUTOINCREMENT, nazev TEXT NOT NULL,"
                        " zacatek INTEGER NOT NULL)"),
         QStringLiteral("CREATE TABLE streamy(login TEXT PRIMARY KEY, jmeno TEXT NOT NULL, titulek TEXT NOT NULL,"
                        " divaku INTEGER NOT NULL DEFAULT 0, zdroj TEXT NOT NULL)")},
        {// 13: votes in the clip arena (each member judges a pair once; `a` < `b`)
         QStringLiteral("CREATE TABLE klipy_hlasy(a INTEGER NOT NULL, b INTEGER NOT NULL, cislo TEXT NOT NULL,"
                        " vitez INTEGER NOT NULL, kdy INTEGER NOT NULL, PRIMARY KEY(a, b, cislo))"),
         QStringLiteral("CREATE INDEX klipy_hlasy_kdy ON klipy_hlasy(kdy)")},
        {// 14: the match board's posted matches and their sign-ups, tournaments (each kept whole as JSON)
         QStringLiteral("CREATE TABLE vypsane_zapasy(id INTEGER PRIMARY KEY AUTOINCREMENT, kdo TEXT NOT NULL,"
                        " rezim TEXT NOT NULL, mod INTEGER NOT NULL, kdy INTEGER NOT NULL, kapacita INTEGER NOT NULL,"
                        " poznamka TEXT NOT NULL, vytvoreno INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX vypsane_zapasy_kdy ON vypsane_zapasy(kdy)"),
         QStringLiteral("CREATE TABLE vypsane_prihlasky(zapas INTEGER NOT NULL, cislo TEXT NOT NULL,"
                        " kdy INTEGER NOT NULL, PRIMARY KEY(zapas, cislo))"),
         QStringLiteral("CREATE TABLE turnaje(id INTEGER PRIMARY KEY, stav TEXT NOT NULL, data TEXT NOT NULL)")},
        {// 15: the captains' draft of match cards and the groups waiting to be picked (`strana` "" until picked)
         QStringLiteral("CREATE TABLE karty_draft(karta INTEGER PRIMARY KEY, stav TEXT NOT NULL,"
                        " na_tahu TEXT NOT NULL, tah_do INTEGER NOT NULL, tah INTEGER NOT NULL DEFAULT 0)"),
         QStringLiteral("CREATE TABLE karty_draft_skupiny(karta INTEGER NOT NULL, hrac_id TEXT NOT NULL,"
                        " cleni TEXT NOT NULL, poradi INTEGER NOT NULL, strana TEXT NOT NULL DEFAULT '',"
                        " PRIMARY KEY(karta, hrac_id))")},
        {// 16: a site session remembers the app token it came from (sign-out ends it) and when it was last used
         QStringLiteral("ALTER TABLE web_relace ADD COLUMN token TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE web_relace ADD COLUMN pouzito INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("UPDATE web_relace SET pouzito = vytvoreno"),
         QStringLiteral("CREATE INDEX web_relace_token ON web_relace(token)")},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference. Its size is also the newest schema version: with sixteen steps an up-to-date
    // store reads 16 and migruj has nothing to run. A seventeenth entry would have index 16 and be
    // run once by such a store, which then saves 17.
    return kroky;
}

} // namespace hub
