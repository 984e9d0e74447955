// Localisation: lookup and fallbacks, plural-one variants, the language guess, server rank names.
#include "core/hub_klient.h"
#include "pomocnici.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// Checks the shared text class S, whose current language and hub ranks are static state that one
// call sets and later lookups read. Tests with a CisteProstredi count on English as the starting
// language and switch with nastavJazyk before the lookups that need another. The rank tests let
// Hub::zajistiRanky fetch names from the scripted server and count the requests it received, so
// they show when a load is repeated as well as what it delivers.
TEST(Slova, NeznamyKlicVraciKlic)
{
    CisteProstredi p;
    // A key without a text comes back as itself, first in English and then in Czech, so a
    // forgotten entry shows up as its key and not as a blank.
    EXPECT_EQ(S::t("tohle_v_tabulce_neni"), "tohle_v_tabulce_neni");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::t("tohle_v_tabulce_neni"), "tohle_v_tabulce_neni");
}

TEST(Slova, CitovaneRadky)
{
    CisteProstredi p;
    struct Pripad
    {
        const char *klic, *cs, *en;
    };
    const Pripad pripady[] = {
        {"p_titul", "ZÁPAS NALEZEN", "MATCH FOUND"},
        {"p_pocet", "{n}/{z} PŘIPRAVENI", "{n}/{z} READY"},
        {"zpet", "ZPĚT", "BACK"},
        {"server_neodpovida", "Server neodpovídá — zkus to za chvíli.",
         "The server isn’t responding — try again in a moment."},
        {"nedovolano_co", "Nedovolal jsem se serveru.", "I could not reach the server."},
    };
    for (const auto &c : pripady) {
        // The language is switched twice per row because t() takes no language argument and reads
        // the current one.
        S::nastavJazyk("cs");
        EXPECT_EQ(S::t(c.klic), QString::fromUtf8(c.cs));
        S::nastavJazyk("en");
        EXPECT_EQ(S::t(c.klic), QString::fromUtf8(c.en));
    }
}

TEST(Slova, JazykBezTabulkySpadneDoAnglictiny)
{
    CisteProstredi p;
    S::nastavJazyk("xx");
    EXPECT_EQ(S::t("pokracovat"), "Continue");
    // ma() looks in the named language alone, without the fallback: it says false for "xx"
    // although t() has just returned "Continue" there.
    EXPECT_FALSE(S::ma("pokracovat", "xx"));
    EXPECT_TRUE(S::ma("pokracovat", "en"));
    EXPECT_EQ(S::jazykNazev(), "English");
}

TEST(Slova, CasSJednotnymCislem)
{
    CisteProstredi p;
    // A count of 1 is looked up under the key with "_1" added, here cas_den_1; a count of 3 goes
    // into the general text.
    EXPECT_EQ(S::cas("cas_den", 1), S::t("cas_den_1"));
    EXPECT_EQ(S::cas("cas_den", 1), "1 d ago");
    EXPECT_EQ(S::cas("cas_den", 3), "3 d ago");
    EXPECT_EQ(S::cas("cas_min", 1), "1 min ago");
    EXPECT_EQ(S::cas("cas_hod", 1), "1 h ago");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::cas("cas_min", 12), "před 12 min");
}

// Counted texts take the form each language gives the count: Slavic "few" for 2-4 (not 12-14), French
// singular for 0 and 1, Ukrainian singular for 21.
TEST(Slova, PocetVeSpravnemTvaru)
{
    CisteProstredi p;
    struct Pripad
    {
        const char *jazyk;
        qint64 n;
        QString text;
    };
    const Pripad pripady[] = {
        {"en", 1, "1 week in a row"},        {"en", 2, "2 weeks in a row"},     {"en", 0, "0 weeks in a row"},
        {"cs", 1, "1 týden v řadě"},         {"cs", 3, "3 týdny v řadě"},       {"cs", 5, "5 týdnů v řadě"},
        {"cs", 22, "22 týdnů v řadě"},       {"fr", 0, "0 semaine d’affilée"}, {"fr", 2, "2 semaines d’affilée"},
        {"de", 1, "1 Woche am Stück"},       {"de", 7, "7 Wochen am Stück"},
    };
    // Czech 22 takes the same form as 5, "22 týdnů", while 3 gives "3 týdny". French 0 keeps the
    // singular where English 0 takes the plural.
    for (const Pripad &c : pripady) {
        S::nastavJazyk(c.jazyk);
        EXPECT_EQ(S::pocet("streak_radek", c.n), c.text) << c.jazyk << " " << c.n;
    }
    // The result of tvar() is 1 for the singular, 2 for "few" and 0 for the rest. Polish 22 gives
    // 2 because it ends in 2 and is not in 12-14; Czech 22 gives 0, and Ukrainian 11 gives 0
    // although it ends in 1.
    const struct
    {
        const char *jazyk;
        qint64 n;
        int tvar;
    } tvary[] = {{"pl", 1, 1}, {"pl", 2, 2}, {"pl", 12, 0}, {"pl", 22, 2}, {"pl", 25, 0}, {"uk", 21, 1},
                 {"uk", 11, 0}, {"uk", 23, 2}, {"uk", 13, 0}, {"cs", 22, 0}, {"es", 1, 1}, {"es", 0, 0}};
    for (const auto &c : tvary)
        EXPECT_EQ(S::tvar(c.jazyk, c.n), c.tvar) << c.jazyk << " " << c.n;
    // A key without forms keeps its one text.
    S::nastavJazyk("cs");
    EXPECT_EQ(S::pocet("hlas_v_hovoru_n", 2), "2 v hovoru");
    S::nastavJazyk("en");
}

TEST(Slova, OdhadJazyka)
{
    struct Pripad
    {
        const char *locale, *ocekavano;
    };
    // The language is the part before "_" or "-", compared without regard to case: "PL_pl" gives
    // "pl" and "fr-CA" gives "fr". Codes that lead to none of the offered languages, the "C"
    // locale and an empty string end in English.
    const Pripad pripady[] = {
        {"de_DE", "de"},       {"de_AT", "de"}, {"cs_CZ", "cs"}, {"cs", "cs"},    {"sk_SK", "en"},
        {"uk_UA", "uk"},       {"iw_IL", "en"}, {"he_IL", "en"}, {"PL_pl", "pl"}, {"fr-CA", "fr"},
        {"es_ES.UTF-8", "es"}, {"C", "en"},     {"", "en"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(S::odhadZ(c.locale), c.ocekavano) << c.locale;
}

TEST(Slova, JmenoJazyka)
{
    CisteProstredi p;
    // The name is given in the current language, and an unknown code comes back in capitals. The
    // Czech form "angličtině" is inflected to stand inside a sentence, so it does not suit a label
    // on its own.
    EXPECT_EQ(S::jmenoJazyka("cs"), "Czech");
    EXPECT_EQ(S::jmenoJazyka("xx"), "XX");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::jmenoJazyka("en"), QString::fromUtf8("angličtině"));
}

TEST(Slova, NovinkyVerzeJeSedmRadku)
{
    CisteProstredi p;
    const QStringList radky = S::novinkyVerze();
    // Has to be an ASSERT, because at(0) below must not run on an empty list.
    ASSERT_EQ(radky.size(), 7);
    EXPECT_EQ(radky.at(0), S::t("verze_novinka_1"));
    // A missing text would come back as its own key, so a row that still starts with the key's
    // prefix has no translation.
    for (const QString &r : radky)
        EXPECT_FALSE(r.startsWith("verze_novinka_")) << r.toStdString();
}

TEST(Slova, ZServeruBezRankuZHubu)
{
    CisteProstredi p;
    // The spaces are part of the case: they are ignored when the name is looked up, but a name
    // that is not translated is returned with them.
    const QString obecne = QString::fromUtf8("  Obecné ");
    EXPECT_EQ(S::zServeru(obecne), S::t("hub_obecne"));
    EXPECT_EQ(S::zServeru(obecne), "General");
    EXPECT_EQ(S::zServeru(QString::fromUtf8("NEZAŘAZEN")), "UNRANKED");
    EXPECT_EQ(S::zServeru(QString::fromUtf8("Náměstí")), "Square"); // the club's public room
    EXPECT_EQ(S::zServeru("Neznamy"), "Neznamy");
    EXPECT_EQ(S::zServeru("   "), "   ");
    S::nastavJazyk("cs");
    // Czech is the language the server writes in, so the text passes through unchanged, outer
    // spaces included.
    EXPECT_EQ(S::zServeru(obecne), obecne);
}

TEST(Slova, ZServeruMistnostiLobby)
{
    // The rooms the hub makes for a lobby carry its number; the name is translated, the number stays.
    CisteProstredi p;
    // The part before " · #" is translated and the rest is put back: "Zápas · #12" becomes "Match
    // · #12". When that part is unknown ("Tým C") or empty, the whole string stays as sent.
    const struct
    {
        const char *jazyk, *nazev, *vyjde;
    } pripady[] = {
        {"en", "Zápas · #12", "Match · #12"},   {"de", "Tým B · #1", "Team B · #1"},
        {"uk", "Tým A · #7", "Команда A · #7"}, {"cs", "Tým A · #7", "Tým A · #7"},
        {"en", "Tým C · #7", "Tým C · #7"},     {"en", "Parta · #3", "Parta · #3"},
        {"en", " · #3", " · #3"},
    };
    for (const auto &c : pripady) {
        S::nastavJazyk(QString::fromLatin1(c.jazyk));
        EXPECT_EQ(S::zServeru(QString::fromUtf8(c.nazev)), QString::fromUtf8(c.vyjde)) << c.jazyk << " " << c.nazev;
    }
    S::nastavJazyk("en");
}

TEST(Slova, ZServeruSRankyZHubu)
{
    CisteProstredi p;
    // The first map goes from a rank key to its names by language, the second from another
    // spelling to the key: "GOLD" leads to "zlato" and from there to "Gold".
    S::prevezmiRanky({{"zlato", {{"cs", "Zlato"}, {"en", "Gold"}, {"de", "  "}}}}, {{"GOLD", "zlato"}});
    EXPECT_EQ(S::zServeru("GOLD"), "Gold");
    EXPECT_EQ(S::zServeru(" zlato "), "Gold");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::zServeru("GOLD"), "Zlato");
    S::nastavJazyk("de"); // blank German name: the name as sent
    EXPECT_EQ(S::zServeru("GOLD"), "GOLD");
    S::nastavJazyk("pl"); // no Polish name: English
    EXPECT_EQ(S::zServeru("GOLD"), "Gold");
    // An empty answer keeps what was there; what shows a rank hears of every answer.
    QSignalSpy ranky(S::ja(), &S::rankyChanged);
    S::prevezmiRanky({}, {});
    EXPECT_EQ(ranky.size(), 1);
    EXPECT_EQ(S::zServeru("GOLD"), "Gold");
}

TEST(Slova, ZajistiRankyJednouNaJazyk)
{
    CisteProstredi p;
    // The entry "spatne" holds a number where an object of names belongs; it has to be dropped
    // without spoiling the valid rank beside it.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json(
            {{"ok", true},
             {"ranky", QJsonObject{{"diamant", QJsonObject{{"en", "Diamond"}, {"cs", "Diamant"}}}, {"spatne", 5}}},
             {"alias", QJsonObject{{"DIA", "diamant"}}}});
    });
    // No language chosen yet: nothing is asked.
    pockej(Hub::zajistiRanky());
    EXPECT_TRUE(p.server.pozadavky().isEmpty());

    // The second call finds this language already asked for and sends nothing, so one request is
    // counted after two calls.
    S::nastavJazykZvolen(true);
    pockej(Hub::zajistiRanky());
    pockej(Hub::zajistiRanky());
    ASSERT_EQ(p.server.pozadavkyNa("/hub/ranky").size(), 1);
    EXPECT_EQ(S::zServeru("DIA"), "Diamond");
    EXPECT_FALSE(S::zeServeruRanky().contains("spatne"));

    // Another language makes the ranks due again: the count goes from 1 to 2.
    S::nastavJazyk("cs");
    pockej(Hub::zajistiRanky());
    EXPECT_EQ(p.server.pozadavkyNa("/hub/ranky").size(), 2);
    EXPECT_EQ(S::zServeru("DIA"), "Diamant");
}

TEST(Slova, NeuspesneRankySeProStejnyJazykNeopakuji)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}, 500); });
    // The failed answer also counts as asked for this language, otherwise each call during an
    // outage would send another request.
    pockej(Hub::zajistiRanky());
    pockej(Hub::zajistiRanky());
    EXPECT_EQ(p.server.pozadavky().size(), 1);
    EXPECT_TRUE(S::zeServeruRanky().isEmpty());
}

// A failure during an outage is asked again once the hub answers again, not before.
TEST(Slova, RankyZnovuAzKdyzHubZaseOdpovida)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    // Captured by reference, so the same handler turns from failing to answering in the middle of
    // the test.
    bool dole = true;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        return dole ? Odezva::json({{"ok", false}}, 500)
                    : Odezva::json({{"ok", true}, {"ranky", QJsonObject{{"Zlato", QJsonObject{{"en", "Gold"}}}}}});
    });
    pockej(Hub::zajistiRanky());
    ASSERT_EQ(p.server.pozadavky().size(), 1);
    dole = false;
    HubKlient *k = Relace::ja()->klient();
    // The outcomes are reported to the client by hand. A report of no connection leaves the count
    // at 1; the 200 starts the second request, whose answer arrives later and has to be waited
    // for.
    k->zaznamenej(0, true); // nobody there
    EXPECT_EQ(p.server.pozadavky().size(), 1);
    k->zaznamenej(200, false); // it answers again
    ASSERT_TRUE(pockejNa([] { return !S::zeServeruRanky().isEmpty(); }));
    EXPECT_EQ(p.server.pozadavky().size(), 2);
    EXPECT_EQ(S::zServeru("Zlato"), "Gold");
}

TEST(Slova, ZmenaJazykaOznamujeJenSkutecnouZmenu)
{
    CisteProstredi p;
    QSignalSpy spy(S::ja(), &S::jazykChanged);
    // English is already the current language, so setting it again must stay silent; listeners
    // would otherwise refresh for nothing.
    S::nastavJazyk("en");
    EXPECT_EQ(spy.count(), 0);
    S::nastavJazyk("cs");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(S::t("pokracovat"), S::t("pokracovat"));
    EXPECT_NE(S::t("pokracovat"), "Continue");
}
