// Leaderboards: the rules (test rows, numbers, server texts, parties) as tables, the screen's state against a
// scripted hub (first pages, further pages, hidden test rows, failures), and the player card for a citizen and a
// visitor.
#include "community/hrac_karta.h"
#include "community/zebricky.h"
#include "core/zebricky_pravidla.h"
#include "core/relace.h"
#include "core/slova.h"
#include "pomocnici.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Zebricky;

namespace {

// The thousands separator is a no-break space. It looks like a plain space in failure output, but
// a plain space does not compare equal to it.
const QChar NBSP(0x00A0);

TEST(ZebrickyPravidla, Cislo)
{
    struct Pripad
    {
        QJsonValue v;
        QString ocekavano;
    };
    // Grouping starts at 1000 and leaves the sign in front. A fraction is cut, not rounded (12.9
    // gives 12), digits in a string are read as a number, and text or null falls back to 0.
    const QList<Pripad> pripady{
        {1234567, QString("1") + NBSP + "234" + NBSP + "567"},
        {999, "999"},
        {1000, QString("1") + NBSP + "000"},
        {-1500, QString("-1") + NBSP + "500"},
        {12.9, "12"},
        {0, "0"},
        {"abc", "0"},
        {"4200", QString("4") + NBSP + "200"},
        {QJsonValue(), "0"},
    };
    // The value is wrapped in an array because a JSON document takes only an array or an object at
    // its top.
    for (const Pripad &p : pripady)
        EXPECT_EQ(cislo(p.v), p.ocekavano) << QJsonDocument(QJsonArray{p.v}).toJson().constData();
}

TEST(ZebrickyPravidla, TestovaciRadky)
{
    struct Pripad
    {
        QJsonObject radek;
        bool testovaci;
    };
    // The marker counts at the start of a field, after leading spaces and in either case: "  test
    // bot" is a test row, "Ann TEST" is not. It need not be a whole word, as "Testeri" shows, and
    // a kdo that is not a string is no match.
    const QList<Pripad> pripady{
        {{{"kdo", "KV-1"}, {"jmeno", "Ann"}}, false},
        {{{"jmeno", "TEST Bot"}}, true},
        {{{"jmeno", "  test bot"}}, true},
        {{{"kdo", "ktrl-7"}}, true},
        {{{"parta", "Testeri · Bob"}}, true},
        {{{"jmeno", "Ann TEST"}}, false},
        {{{"kdo", 123}}, false},
        {{}, false},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(jeTestovaci(p.radek), p.testovaci) << QJsonDocument(p.radek).toJson().constData();
    // The 5 is not a row at all: it is dropped from the result but not counted as hidden. Five
    // entries therefore give two kept and two hidden.
    const QJsonArray radky{QJsonObject{{"jmeno", "Ann"}}, QJsonObject{{"jmeno", "TEST"}}, 5,
                           QJsonObject{{"kdo", "KTRL"}}, QJsonObject{{"jmeno", "Bob"}}};
    EXPECT_EQ(prosejRadky(radky), (QJsonArray{QJsonObject{{"jmeno", "Ann"}}, QJsonObject{{"jmeno", "Bob"}}}));
    EXPECT_EQ(schovanoTestovacich(radky), 2);
}

TEST(ZebrickyPravidla, ServerText)
{
    S::nastavJazyk("cs");
    // A plain string passes through as it is. From a map the asked language comes first, then
    // English, then an empty text; a reply with only "de" is not shown to a Czech reader.
    EXPECT_EQ(textZeServeru("plain", "cs"), "plain");
    EXPECT_EQ(textZeServeru(QJsonObject{{"cs", "ahoj"}, {"en", "hi"}}, "cs"), "ahoj");
    EXPECT_EQ(textZeServeru(QJsonObject{{"de", "hallo"}, {"en", "hi"}}, "cs"), "hi");
    EXPECT_EQ(textZeServeru(QJsonObject{{"de", "hallo"}}, "cs"), "");
    EXPECT_EQ(textZeServeru(5, "cs"), "");
    EXPECT_EQ(nazevZebricku("crew"), S::t("lb_crew"));
    // A board key without a translation is shown as it came, so a board new on the hub still has a
    // heading.
    EXPECT_EQ(nazevZebricku("novy"), "novy");
    // The language is shared by the whole process, so Czech must not carry over into the tests
    // that follow.
    S::nastavJazyk("en");
}

TEST(ZebrickyPravidla, ClenoveParty)
{
    // The separator at the end leaves an empty name, which is dropped. Names and numbers are
    // paired by position, so B, with no second entry in hraci, gets an empty number.
    const auto c = clenoveParty({{"parta", "A · B · "}, {"hraci", QJsonArray{"KV-1"}}});
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], qMakePair(QString("A"), QString("KV-1")));
    EXPECT_EQ(c[1], qMakePair(QString("B"), QString()));
    // The separator also works without spaces around it. "x-1" is not accepted as a number, yet it
    // still takes up its position: KV-9 belongs to Y and does not move forward to X.
    const auto d = clenoveParty({{"parta", "X·Y"}, {"hraci", QJsonArray{"x-1", "KV-9"}}});
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0].second, QString());
    EXPECT_EQ(d[1].second, "KV-9");
}

TEST(ZebrickyPravidla, RadekJmenoACislo)
{
    const RadekZebricku stejne = RadekZebricku::z({{"kdo", "KV-7"}, {"jmeno", "KV-7"}, {"poradi", 2}}, "scrim");
    EXPECT_EQ(stejne.jmeno, "KV-7");
    EXPECT_EQ(stejne.podJmenem, ""); // the number is shown once
    EXPECT_TRUE(stejne.otevrit);
    const RadekZebricku jmeno = RadekZebricku::z({{"kdo", "KV-7"}, {"jmeno", "Ann"}}, "scrim");
    EXPECT_EQ(jmeno.podJmenem, "KV-7");
    // An empty name gives way to kdo. A guest has no card to open, and the matches still missing
    // for the ranked board appear in the text.
    const RadekZebricku host = RadekZebricku::z({{"kdo", "guest-3"}, {"jmeno", ""}, {"chybiZapasu", 2}}, "ranked");
    EXPECT_EQ(host.jmeno, "guest-3");
    EXPECT_FALSE(host.otevrit);
    EXPECT_FALSE(host.chybi.isEmpty());
    EXPECT_TRUE(host.chybi.contains("2"));
    // On the clips board the line under the name holds the clip's title instead of the member's
    // number, and the value is the rating with its unit.
    const RadekZebricku klip = RadekZebricku::z(
        {{"kdo", "KV-1"}, {"jmeno", "Ann"}, {"nazev", "Ace"}, {"elo", 1250}, {"odkaz", "https://c/1"}}, "klipy");
    EXPECT_EQ(klip.podJmenem, "Ace");
    EXPECT_EQ(klip.hodnota, QString("1") + NBSP + "250 Elo");
    EXPECT_EQ(klip.odkaz, "https://c/1");
    const RadekZebricku crew = RadekZebricku::z({{"parta", "A · B · "}, {"hraci", QJsonArray{"KV-1"}}}, "crew");
    ASSERT_EQ(crew.clenove.size(), 2);
    EXPECT_EQ(crew.clenove[0].value<ClenParty>().cislo, "KV-1");
    EXPECT_EQ(crew.clenove[1].value<ClenParty>().cislo, "");
}

// The number and the rank come from the same integer, so a row can still be recognised after
// paging and filtering.
QJsonObject radek(const QString &jmeno, int poradi)
{
    return {{"kdo", "KV-" + QString::number(poradi)}, {"jmeno", jmeno}, {"poradi", poradi}};
}

// A hub with a scrim board of `celkem` rows in pages of 25, where some rows are test rows.
struct Hub : CisteProstredi
{
    QList<QJsonObject> vse;
    // The handler reads this at each request, so a test can let one load succeed and make the next
    // fail. It is checked after the season branch, so only the leaderboard replies fail.
    bool chyba = false;
    Hub(int celkem, const QSet<int> &testovaci)
    {
        // The set holds ranks counted from 1, while the list is indexed from 0: rank 27 sits at
        // index 26.
        for (int i = 1; i <= celkem; ++i)
            vse.append(radek(testovaci.contains(i) ? QString("TEST %1").arg(i) : QString("Hrac %1").arg(i), i));
        // The handler keeps a pointer to this object, so a Hub must stay where it was built for as
        // long as the server may call it.
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/sezona")
                return Odezva::json(
                    {{"ok", true},
                     {"fond",
                      QJsonObject{{"celkem", "100"},
                                  {"rozpad", QJsonObject{{"scrim", "40"}, {"sakura", "1"}, {"klipy", "9"}}}}},
                     {"tabulky",
                      QJsonArray{
                          QJsonObject{{"klic", "scrim"},
                                      {"radky", QJsonArray{QJsonObject{{"misto", "1."}, {"penize", "2 000"}}}}}}}});
            if (chyba)
                return Odezva::json({}, 500);
            // A request without strana reads as 0 and is raised to 1, so the first load gets the
            // first page.
            const int strana = std::max(1, z.dotaz.queryItemValue("strana").toInt());
            QJsonArray radky;
            // Page 2 starts at index 25, which is rank 26. Of 30 rows it holds five, and a page
            // beyond the end comes back empty.
            for (int i = (strana - 1) * 25; i < vse.size() && radky.size() < 25; ++i)
                radky.append(vse[i]);
            // The count covers the test rows too, as the hub does not filter them; hiding them is
            // left to the screen's state.
            QJsonArray tabulky{QJsonObject{{"klic", "scrim"}, {"radky", radky}, {"pocet", vse.size()}}};
            // Without klic the reply carries several boards, as on the first load; a further page
            // asks for one board and gets only that.
            if (z.dotaz.queryItemValue("klic").isEmpty())
                tabulky.append(QJsonObject{{"klic", "crew"}, {"radky", QJsonArray()}});
            return Odezva::json({{"ok", true}, {"tabulky", tabulky}, {"metoda", QJsonObject{{"en", "Points."}}}});
        });
    }
};

TEST(ZebrickyStav, StrankyATestovaciRadky)
{
    // 30 rows: row 3 on the first page and rows 27 and 28 on the second are test rows.
    Hub h(30, {3, 27, 28});
    ZebrickyStav z;
    pockej(z.nactiUloha());
    ASSERT_TRUE(z.nacteno());
    EXPECT_FALSE(z.chyba());
    const auto prvni = h.server.pozadavkyNa("/hub/zebricky");
    ASSERT_EQ(prvni.size(), 1);
    EXPECT_EQ(prvni[0].dotaz.queryItemValue("limit"), "25");
    EXPECT_FALSE(prvni[0].dotaz.hasQueryItem("klic"));
    EXPECT_FALSE(prvni[0].dotaz.hasQueryItem("strana"));
    // The full page of 25 less the test row 3.
    EXPECT_EQ(z.radkyModel()->rowCount(), 24);
    EXPECT_TRUE(z.dalsi());
    EXPECT_TRUE(z.skryto().contains("1"));
    EXPECT_EQ(z.metoda(), "Points.");
    ASSERT_EQ(z.ceny().size(), 1);
    EXPECT_EQ(z.ceny()[0].value<CenaZebricku>().penize, "2 000");
    // The fund keeps the reply's order and leaves out "sakura"; clips show their own muted text.
    ASSERT_EQ(z.fond().size(), 2);
    // The handler writes scrim first, but QJsonObject keeps its keys sorted, so the reply itself
    // has klipy before scrim.
    EXPECT_EQ(z.fond()[0].value<PolozkaZebricku>().klic, "klipy");
    EXPECT_TRUE(z.fond()[0].value<PolozkaZebricku>().tlumene);
    EXPECT_EQ(z.fond()[0].value<PolozkaZebricku>().hodnota, S::t("fond_klipy"));
    EXPECT_EQ(z.fond()[1].value<PolozkaZebricku>().klic, "scrim");
    EXPECT_EQ(z.fond()[1].value<PolozkaZebricku>().hodnota, "40");
    EXPECT_FALSE(z.fond()[1].value<PolozkaZebricku>().tlumene);

    pockej(z.dalsiStrankaUloha("scrim"));
    const auto druha = h.server.pozadavkyNa("/hub/zebricky");
    ASSERT_EQ(druha.size(), 2);
    EXPECT_EQ(druha[1].dotaz.queryItemValue("klic"), "scrim");
    EXPECT_EQ(druha[1].dotaz.queryItemValue("strana"), "2");
    EXPECT_EQ(z.strana("scrim"), 2);
    // The second page brings ranks 26 to 30. Without 27 and 28 that is three lines, added to the
    // 24 already there.
    EXPECT_EQ(z.radkyModel()->rowCount(), 27);
    EXPECT_TRUE(z.dalsi()); // 27 of the 30 the hub counts (its total includes the test rows)
    // The note adds up over the pages: one hidden row on the first and two on the second.
    EXPECT_TRUE(z.skryto().contains("3"));
    // The last line keeps the hub's rank 30 although it is the 27th shown; hiding rows does not
    // renumber the rest.
    EXPECT_EQ(z.radkyModel()->data(z.radkyModel()->index(26), Qt::UserRole).value<RadekZebricku>().poradi, 30);

    // A reload keeps the further pages.
    pockej(z.nactiUloha());
    // A count of 24 here would mean the reload had fallen back to the first page alone.
    EXPECT_EQ(z.radkyModel()->rowCount(), 27);
}

TEST(ZebrickyStav, StrankaJenSTestovacimiRadky)
{
    // The second page holds only test rows: the page counts, the note grows, no lines are added.
    Hub h(27, {26, 27});
    ZebrickyStav z;
    pockej(z.nactiUloha());
    EXPECT_EQ(z.radkyModel()->rowCount(), 25);
    EXPECT_TRUE(z.skryto().isEmpty());
    EXPECT_TRUE(z.dalsi());
    pockej(z.dalsiStrankaUloha("scrim"));
    EXPECT_EQ(z.strana("scrim"), 2);
    EXPECT_EQ(z.radkyModel()->rowCount(), 25);
    EXPECT_TRUE(z.skryto().contains("2"));
    // An empty page changes nothing.
    pockej(z.dalsiStrankaUloha("scrim"));
    // Page 3 would start at index 50 of 27 rows, so it is empty and the page number stays at 2.
    EXPECT_EQ(z.strana("scrim"), 2);
}

TEST(ZebrickyStav, VsechnyRadkyTestovaciAChyba)
{
    Hub h(3, {1, 2, 3});
    ZebrickyStav z;
    pockej(z.nactiUloha());
    EXPECT_EQ(z.radkyModel()->rowCount(), 0);
    EXPECT_EQ(z.prazdno(), S::t("zebricek_prazdno"));
    // No line is shown against a hub count of 3, yet no further page is offered: the missing lines
    // are all hidden ones.
    EXPECT_FALSE(z.dalsi());
    EXPECT_TRUE(z.celkem().isEmpty());
    // The hub sends no clips board here, so selecting it shows that the text for an empty list
    // depends on the chosen board.
    z.setVybrany("klipy");
    EXPECT_EQ(z.prazdno(), S::t("zebricek_prazdno_klipy"));

    h.chyba = true;
    pockej(z.nactiUloha());
    // The two flags are independent: a failed reload raises the error without taking back what was
    // loaded.
    EXPECT_TRUE(z.chyba());
    EXPECT_TRUE(z.nacteno()); // the last good reply stays
}

TEST(ZebrickyStav, BezPoctuNeniDalsi)
{
    CisteProstredi p;
    // The page is full at 25 rows but has no pocet. A full page alone is not taken as a sign of
    // another one.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        QJsonArray radky;
        for (int i = 1; i <= 25; ++i)
            radky.append(radek("Hrac", i));
        return Odezva::json({{"ok", true}, {"tabulky", QJsonArray{QJsonObject{{"klic", "scrim"}, {"radky", radky}}}}});
    });
    ZebrickyStav z;
    pockej(z.nactiUloha());
    EXPECT_EQ(z.radkyModel()->rowCount(), 25);
    EXPECT_FALSE(z.dalsi());
}

TEST(HracKarta, ObcanANavstevnik)
{
    CisteProstredi p;
    const QJsonObject hrac{{"jmeno", "Ann"}, {"cislo", "KV-7"}, {"skin", "ninja"}};
    p.server.nastavObsluhu([&](const ZaznamPozadavku &z) {
        // The token in the query decides between the two replies: a visitor gets the short card
        // with a text saying it is locked, a member the full one.
        if (z.dotaz.queryItemValue("t").isEmpty())
            return Odezva::json(
                {{"ok", true}, {"plna", false}, {"hrac", hrac}, {"zamceno", QJsonObject{{"en", "Locked."}}}});
        return Odezva::json({{"ok", true},
                             {"plna", true},
                             {"hrac", hrac},
                             {"obcanka", QJsonObject{{"od", "2025-03-01T10:00:00Z"}}},
                             {"zapasy",
                              QJsonObject{{"zapasu", 1200},
                                          {"vyher", 600},
                                          {"winrate", 50},
                                          {"rezimy", QJsonObject{{"scrim", QJsonObject{{"zapasu", 3}}}, {"crew", 5}}},
                                          {"posledni", QJsonArray{QJsonObject{{"vyhral", true}, {"nazev", "Dust"}}}}}},
                             {"klipy", QJsonObject{{"pocet", 2}, {"nejlepsiElo", 1300}}}});
    });
    {
        // The visitor's card lives only in this block, so it is gone before the token below is
        // set.
        HracKartaStav k;
        k.setKdo("KV-7");
        pockej(k.nactiUloha());
        EXPECT_FALSE(k.plna());
        EXPECT_EQ(k.zamceno(), "Locked.");
        EXPECT_EQ(k.titul(), "Ann");
        EXPECT_EQ(p.server.pozadavkyNa("/hub/hrac").last().dotaz.queryItemValue("cislo"), "KV-7");
    }
    Relace::ja()->nastavToken("tok");
    HracKartaStav k;
    k.setKdo("KV-7");
    pockej(k.nactiUloha());
    EXPECT_TRUE(k.plna());
    EXPECT_EQ(p.server.pozadavkyNa("/hub/hrac").last().dotaz.queryItemValue("t"), "tok");
    // The hub sends a full timestamp, of which only the date is shown.
    EXPECT_EQ(k.obcanemOd(), S::t("obcanem_od") + " 2025-03-01");
    ASSERT_EQ(k.velkaCisla().size(), 3);
    EXPECT_EQ(k.velkaCisla()[0].value<RadekKarty>().hodnota, QString("1") + NBSP + "200");
    EXPECT_EQ(k.velkaCisla()[2].value<RadekKarty>().hodnota, "50 %");
    ASSERT_EQ(k.rezimy().size(), 2);
    // The keys arrive sorted, so crew comes before scrim. Its value is 5 instead of a map: the row
    // stays, with an empty value.
    EXPECT_EQ(k.rezimy()[0].value<RadekKarty>().hodnota, ""); // not a map
    EXPECT_EQ(k.posledni().size(), 1);
    EXPECT_TRUE(k.trofeje()[3].value<RadekKarty>().hodnota.contains("1" + QString(NBSP) + "300"));
    EXPECT_FALSE(k.nic());
}

TEST(HracKarta, ChybaANic)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.dotaz.queryItemValue("cislo") == "KV-0")
            return Odezva::json({{"ok", false}, {"kod", "pratele_neni_obcan"}});
        return Odezva::json({{"ok", true}, {"plna", true}, {"hrac", QJsonObject{{"jmeno", ""}}}});
    });
    HracKartaStav spatna;
    spatna.setKdo("KV-0");
    pockej(spatna.nactiUloha());
    EXPECT_TRUE(spatna.chyba());
    // No name arrived with the refusal, so the title falls back to the number given to setKdo.
    EXPECT_EQ(spatna.titul(), "KV-0");
    HracKartaStav prazdna;
    prazdna.setKdo("KV-1");
    pockej(prazdna.nactiUloha());
    // The reply is good and full but has no matches, clips or membership date, which makes the
    // card empty rather than failed. An empty name also gives way to the number.
    EXPECT_TRUE(prazdna.nic());
    EXPECT_EQ(prazdna.titul(), "KV-1");
}

} // namespace
