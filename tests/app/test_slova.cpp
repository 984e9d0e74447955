// Localisation: lookup and fallbacks, plural-one variants, the language guess, server rank names.
#include "pomocnici.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(Slova, NeznamyKlicVraciKlic)
{
    CisteProstredi p;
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
    EXPECT_FALSE(S::ma("pokracovat", "xx"));
    EXPECT_TRUE(S::ma("pokracovat", "en"));
    EXPECT_EQ(S::jazykNazev(), "English");
}

TEST(Slova, CasSJednotnymCislem)
{
    CisteProstredi p;
    EXPECT_EQ(S::cas("cas_den", 1), S::t("cas_den_1"));
    EXPECT_EQ(S::cas("cas_den", 1), "1 d ago");
    EXPECT_EQ(S::cas("cas_den", 3), "3 d ago");
    EXPECT_EQ(S::cas("cas_min", 1), "1 min ago");
    EXPECT_EQ(S::cas("cas_hod", 1), "1 h ago");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::cas("cas_min", 12), "před 12 min");
}

TEST(Slova, OdhadJazyka)
{
    struct Pripad
    {
        const char *locale, *ocekavano;
    };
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
    EXPECT_EQ(S::jmenoJazyka("cs"), "Czech");
    EXPECT_EQ(S::jmenoJazyka("xx"), "XX");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::jmenoJazyka("en"), QString::fromUtf8("angličtině"));
}

TEST(Slova, NovinkyVerzeJeSedmRadku)
{
    CisteProstredi p;
    const QStringList radky = S::novinkyVerze();
    ASSERT_EQ(radky.size(), 7);
    EXPECT_EQ(radky.at(0), S::t("verze_novinka_1"));
    for (const QString &r : radky)
        EXPECT_FALSE(r.startsWith("verze_novinka_")) << r.toStdString();
}

TEST(Slova, ZServeruBezRankuZHubu)
{
    CisteProstredi p;
    const QString obecne = QString::fromUtf8("  Obecné ");
    EXPECT_EQ(S::zServeru(obecne), S::t("hub_obecne"));
    EXPECT_EQ(S::zServeru(obecne), "General");
    EXPECT_EQ(S::zServeru(QString::fromUtf8("NEZAŘAZEN")), "UNRANKED");
    EXPECT_EQ(S::zServeru("Neznamy"), "Neznamy");
    EXPECT_EQ(S::zServeru("   "), "   ");
    S::nastavJazyk("cs");
    EXPECT_EQ(S::zServeru(obecne), obecne);
}

TEST(Slova, ZServeruMistnostiLobby)
{
    // The rooms the hub makes for a lobby carry its number; the name is translated, the number stays.
    CisteProstredi p;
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
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json(
            {{"ok", true},
             {"ranky", QJsonObject{{"diamant", QJsonObject{{"en", "Diamond"}, {"cs", "Diamant"}}}, {"spatne", 5}}},
             {"alias", QJsonObject{{"DIA", "diamant"}}}});
    });
    // No language chosen yet: nothing is asked.
    pockej(Hub::zajistiRanky());
    EXPECT_TRUE(p.server.pozadavky().isEmpty());

    S::nastavJazykZvolen(true);
    pockej(Hub::zajistiRanky());
    pockej(Hub::zajistiRanky());
    ASSERT_EQ(p.server.pozadavkyNa("/hub/ranky").size(), 1);
    EXPECT_EQ(S::zServeru("DIA"), "Diamond");
    EXPECT_FALSE(S::zeServeruRanky().contains("spatne"));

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
    pockej(Hub::zajistiRanky());
    pockej(Hub::zajistiRanky());
    EXPECT_EQ(p.server.pozadavky().size(), 1);
    EXPECT_TRUE(S::zeServeruRanky().isEmpty());
}

TEST(Slova, ZmenaJazykaOznamujeJenSkutecnouZmenu)
{
    CisteProstredi p;
    QSignalSpy spy(S::ja(), &S::jazykChanged);
    S::nastavJazyk("en");
    EXPECT_EQ(spy.count(), 0);
    S::nastavJazyk("cs");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(S::t("pokracovat"), S::t("pokracovat"));
    EXPECT_NE(S::t("pokracovat"), "Continue");
}
