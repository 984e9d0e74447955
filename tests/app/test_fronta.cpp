// The matchmaking queue: plain rules (names, lines, sizes, dots) and the play tab's queue state against a
// scripted hub (joining, switching, leaving, penalties, a match made at once, stored choices).
#include "play/fronta.h"
#include "play/fronta_sdilene.h"
#include "play/tab_hrat.h"
#include "core/navigace.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Fronta;

// Both checks run in CisteProstredi because the mode names come out in the current language, and
// the expected strings are the English ones.
TEST(FrontaPravidla, RezimyAJmena)
{
    CisteProstredi p;
    EXPECT_EQ(Rezim::vsechny().size(), 5);
    // An unknown key resolves to ranked_solo instead of failing, so a stale stored choice or an
    // odd hub reply still gives a usable mode.
    EXPECT_EQ(Rezim::podleKlice("nic").klic, "ranked_solo");
    EXPECT_EQ(nazevFronty("ranked_solo", 5), "RANKED SOLO · 5v5");
    EXPECT_EQ(nazevFronty("arena", 2), "ARENA · 2v2");
}

TEST(FrontaPravidla, StavovyRadekACasy)
{
    CisteProstredi p;
    // A match needs both sides, so 5v5 takes 2 × 5 = 10 people: 12 waiting would leave -2 to go,
    // which is held at 0, and 3 waiting leave 7.
    EXPECT_EQ(frontaStavRadek(5, {{"lidi", 12}}), "5v5 · 12 in queue · 0 to go");
    EXPECT_EQ(frontaStavRadek(5, {{"lidi", 3}}), "5v5 · 3 in queue · 7 to go");
    // When the hub sends doZapasu, that number wins over the computed one: 2v2 with one person
    // waiting would give 4 - 1 = 3, yet 9 is shown.
    EXPECT_EQ(frontaStavRadek(2, {{"lidi", 1}, {"doZapasu", 9}}), "2v2 · 1 in queue · 9 to go");
    EXPECT_EQ(frontaStavRadek(5, {}), "5v5 · 0 in queue · 10 to go");
    // The arguments are the time of entry, the time the entry runs out and the current time, in
    // seconds. Waited 130 s gives 2 min and the remaining 470 s gives 7 min, both rounded down.
    EXPECT_EQ(frontaCasyText(1000, 1000 + 600, 1000 + 130), "Waiting 2 min · your entry holds for 7 more min");
    // An entry time of 0 means it is unknown; counting from it would show 5000 / 60 = 83 minutes.
    // The next case has an entry time ahead of the clock and an expiry already past, and both
    // parts stop at 0.
    EXPECT_EQ(frontaCasyText(0, 0, 5000), "Waiting 0 min · your entry holds for 0 more min");
    EXPECT_EQ(frontaCasyText(5000, 4000, 4500), "Waiting 0 min · your entry holds for 0 more min");
}

TEST(FrontaPravidla, Tecky)
{
    // The first number is how many dots are filled and the second how many there are. The filled
    // part is held between 0 and the total, and the total itself at ten, so asking for 30 still
    // draws a row of 10.
    EXPECT_EQ(teckyFronty(14, 10), QString(10, QChar(0x25CF)));
    EXPECT_EQ(teckyFronty(3, 10), QString(3, QChar(0x25CF)) + QString(7, QChar(0x25CB)));
    EXPECT_EQ(teckyFronty(-2, 4), QString(4, QChar(0x25CB)));
    EXPECT_EQ(teckyFronty(2, 30).size(), 10);
}

TEST(FrontaPravidla, VelikostPartyPodleRezimu)
{
    // The party size agrees with the card's "who plays" line and never exceeds the players per side.
    struct Pripad
    {
        const char *rezim;
        int velikost, chtene, vyjde;
        QList<int> moznosti;
    };
    // Each row reads mode, players per side, wanted party, resulting party, allowed parties. A
    // wanted size outside the allowed ones moves to the nearest: crew in 5v5 allows 4 or 5, so 1
    // becomes 4, and arena 4v4 allows 1 or 2, so 3 becomes 2. A small side also lowers the
    // minimum, which is why crew in 3v3 gives 3.
    const QList<Pripad> pripady = {
        {"ranked_solo", 5, 3, 1, {1}},   {"ranked_solo", 5, 0, 1, {1}}, {"ranked_duo", 5, 1, 2, {2}},
        {"ranked_duo", 5, 5, 2, {2}},    {"crew", 5, 1, 4, {4, 5}},     {"crew", 5, 5, 5, {4, 5}},
        {"scrim", 5, 1, 5, {5}},         {"arena", 2, 2, 2, {1, 2}},    {"arena", 4, 3, 2, {1, 2}},
        {"arena", 1, 2, 1, {1}},         {"crew", 3, 4, 3, {3}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(std::string(c.rezim) + " " + std::to_string(c.velikost) + " " + std::to_string(c.chtene));
        const Rezim &r = Rezim::podleKlice(QString::fromLatin1(c.rezim));
        EXPECT_EQ(r.nas(c.chtene, c.velikost), c.vyjde);
        EXPECT_EQ(r.moznostiNas(c.velikost), c.moznosti);
    }
}

TEST(FrontaPravidla, VelikostiAreny)
{
    const Rezim &arena = Rezim::podleKlice("arena");
    Kategorie jenDva{{2, QJsonObject{{"mod", 2}, {"lidi", 3}}}};
    // With no sizes listed for the mode, the arena offers the sizes found in the hub's categories.
    // No categories, or only a 5 that is no arena size, bring back the full 1 to 4.
    EXPECT_EQ(velikostiRezimu(arena, {}, jenDva), (QList<int>{2}));
    EXPECT_EQ(velikostiRezimu(arena, {}, {}), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(velikostiRezimu(arena, {}, Kategorie{{5, QJsonObject{}}}), (QList<int>{1, 2, 3, 4}));
    // The mode's own list beats the categories and keeps its order: "3" is read as a number, 1 is
    // taken, 0 and "x" are dropped and the second 3 is a duplicate, leaving 3, 1.
    RezimyServeru server{{"arena", QJsonObject{{"velikosti", QJsonArray{"3", 1, 0, 3, "x"}}}}};
    EXPECT_EQ(velikostiRezimu(arena, server, jenDva), (QList<int>{3, 1}));
    // A mode without a choice of size gives an empty list even when categories are at hand.
    EXPECT_TRUE(velikostiRezimu(Rezim::podleKlice("crew"), server, jenDva).isEmpty());
    // A size that is not on offer is replaced by one that is, while an empty list means no
    // restriction and leaves the size as it was.
    EXPECT_EQ(platnaVelikost(4, {2}), 2);
    EXPECT_EQ(platnaVelikost(4, {}), 4);
    EXPECT_EQ(platnaVelikost(3, {1, 3}), 3);
}

TEST(FrontaPravidla, OdpovedFronty)
{
    // The mode's key may come as rezim or as klic. The entry with an empty key and the bare 7 are
    // skipped, so four items give two modes.
    const QJsonObject seznam{
        {"rezimy",
         QJsonArray{QJsonObject{{"rezim", "crew"}, {"lidi", 4}}, QJsonObject{{"klic", "arena"}},
                    QJsonObject{{"rezim", ""}}, 7}},
        {"kategorie", QJsonArray{QJsonObject{{"mod", 5}, {"lidi", 1}}, QJsonObject{{"mod", 5}, {"lidi", 2}}}}};
    const auto r = rezimyZFronty(seznam);
    EXPECT_EQ(r.size(), 2);
    EXPECT_EQ(r.value("crew").value("lidi").toInt(), 4);
    EXPECT_TRUE(r.contains("arena"));
    EXPECT_EQ(kategorieZFronty(seznam).value(5).value("lidi").toInt(), 2); // later items replace earlier ones
    // A hub counts as knowing modes if it sends rezimy or if a category names its rezim;
    // categories with sizes alone are not enough.
    EXPECT_TRUE(serverZnaRezimy(seznam));
    EXPECT_FALSE(serverZnaRezimy({{"kategorie", QJsonArray{QJsonObject{{"mod", 5}}}}}));
    EXPECT_TRUE(serverZnaRezimy({{"kategorie", QJsonArray{QJsonObject{{"mod", 5}, {"rezim", "crew"}}}}}));
    // The modes may also come as an object keyed by mode. The value of x is a number and not an
    // object, so one entry remains.
    EXPECT_EQ(rezimyZFronty({{"rezimy", QJsonObject{{"scrim", QJsonObject{{"lidi", 9}}}, {"x", 1}}}}).size(), 1);
}

namespace {
struct HubFronty : CisteProstredi
{
    // The handler reads these two replies at the moment of each request, so a test can change them
    // halfway through to move the hub into another state.
    QJsonObject odpovedJoin{{"ok", true}};
    QJsonObject muj{{"ok", true}, {"veFronte", true}, {"modCislo", 5}, {"rezim", "ranked_solo"}, {"nas", 1}};
    HubFronty()
    {
        Ja::zPameti(Predvolby::store(), "tok");
        Ja::cislo = "KV-9";
        // FrontaSdilene is shared by the whole process. A penalty left from an earlier test would
        // stop the next one from sending its join.
        FrontaSdilene::ja()->setTrestDo(0);
        FrontaSdilene::ja()->setFrontaVyhozen(QString());
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            // Joining and listing use the same path, so the POST has to be tested first; otherwise
            // a join would be answered with the category list.
            if (z.cesta == "/hub/fronta" && z.metoda == "POST")
                return Odezva::json(odpovedJoin);
            if (z.cesta == "/hub/muj")
                return Odezva::json(muj);
            if (z.cesta == "/hub/fronta")
                return Odezva::json(
                    {{"ok", true}, {"kategorie", QJsonArray{QJsonObject{{"mod", 5}, {"lidi", 3}, {"hori", true}}}}});
            return Odezva::json({{"ok", true}});
        });
    }
    ~HubFronty()
    {
        Ja::odhlas();
        FrontaSdilene::ja()->setTrestDo(0);
    }
    QList<ZaznamPozadavku> joiny() const
    {
        // Requests for the list are recorded under the same path, so the joins are picked out by
        // method.
        QList<ZaznamPozadavku> j;
        for (const auto &z : server.pozadavkyNa("/hub/fronta"))
            if (z.metoda == "POST")
                j << z;
        return j;
    }
};

void pockejNaKlid(TabHratStav &t)
{
    // Waits at most 300 × 10 ms = 3 s and does not fail on running out; the checks after the call
    // then show what is missing. The extra 50 ms lets follow-up replies arrive.
    for (int i = 0; i < 300 && t.pracuje(); ++i)
        QTest::qWait(10);
    QTest::qWait(50);
}
} // namespace

TEST(FrontaStav, VstupAOdchod)
{
    HubFronty h;
    h.muj = {{"ok", true}, {"veFronte", false}};
    TabHratStav t;
    t.otevri();
    QTest::qWait(100);
    EXPECT_EQ(t.stavFronty(), TabHratStav::Mam);
    t.vstupDoRezimu("ranked_solo", {{"strana", "a"}});
    // The hub's view changes before the wait, so a state check made after the join finds the
    // member in the queue.
    h.muj = {{"ok", true}, {"veFronte", true}, {"modCislo", 5}, {"rezim", "ranked_solo"},
             {"nas", 1},   {"kdy", 100},       {"platiDo", 200}};
    pockejNaKlid(t);
    ASSERT_EQ(h.joiny().size(), 1);
    // The whole body is compared, so an added or missing field fails here too.
    EXPECT_EQ(h.joiny().at(0).json(),
              (QJsonObject{{"t", "tok"}, {"mod", 5}, {"nas", 1}, {"rezim", "ranked_solo"}, {"strana", "a"}}));
    EXPECT_TRUE(t.vFronte());
    EXPECT_TRUE(t.hlidacBezi());
    EXPECT_EQ(Predvolby::store().value("fronta_strana_ranked_solo").toString(), "a");

    // The same choice again: sent again, no question.
    QSignalSpy dotaz(&t, &TabHratStav::chciPrepnout);
    t.vstupDoRezimu("ranked_solo");
    pockejNaKlid(t);
    EXPECT_EQ(dotaz.count(), 0);
    EXPECT_EQ(h.joiny().size(), 2);

    // The scripted hub still answers veFronte as true at this point, so the false below has to
    // come from leaving itself.
    t.zFronty();
    pockejNaKlid(t);
    EXPECT_FALSE(t.vFronte());
    EXPECT_FALSE(t.hlidacBezi());
    EXPECT_EQ(Navigace::ja()->posledniZprava().isEmpty(), true); // no navigator in this test
}

TEST(FrontaStav, ZmenaStranyVeFronteSePta)
{
    HubFronty h;
    TabHratStav t;
    t.otevri();
    QTest::qWait(150);
    ASSERT_TRUE(t.vFronte());
    QSignalSpy dotaz(&t, &TabHratStav::chciPrepnout);
    // Changing the side while queued would restart the wait, so the choice is held back and a
    // question is emitted, its text in the second argument. Both halves name the same queue
    // because only the side differs.
    t.vyber("ranked_solo", "strana", "b");
    ASSERT_EQ(dotaz.count(), 1);
    EXPECT_EQ(dotaz.at(0).at(1).toString(),
              "You leave the RANKED SOLO · 5v5 queue and join RANKED SOLO · 5v5. The wait starts over.");
    t.zrusPrepnuti();
    QTest::qWait(50);
    // Cancelling drops the held choice completely: nothing was sent and the side is still unset.
    EXPECT_TRUE(h.joiny().isEmpty());
    EXPECT_EQ(t.stranaPro("ranked_solo"), "");

    t.vyber("ranked_solo", "strana", "b");
    t.potvrdPrepnuti();
    pockejNaKlid(t);
    ASSERT_EQ(h.joiny().size(), 1);
    EXPECT_EQ(h.joiny().at(0).json().value("strana").toString(), "b");
}

TEST(FrontaStav, TrestBlokujeKazdouCestu)
{
    HubFronty h;
    h.odpovedJoin = {{"ok", false}, {"kod", "fronta_trest"}, {"zbyva_s", 300}, {"pocet_dnes", 2}};
    h.muj = {{"ok", true}, {"veFronte", false}};
    TabHratStav t;
    t.vstupDoRezimu("crew");
    pockejNaKlid(t);
    ASSERT_EQ(h.joiny().size(), 1);
    EXPECT_EQ(h.joiny().at(0).json().value("nas").toInt(), 4); // a crew comes four strong unless told otherwise
    // The remaining time is counted down from the 300 s in the refusal; the margin of 10 s covers
    // the time the test itself takes.
    EXPECT_GT(FrontaSdilene::ja()->trestZbyva(), 290);
    EXPECT_EQ(FrontaSdilene::ja()->trestPocetDnes(), 2);
    EXPECT_FALSE(t.vFronte());
    // Both ways into the queue are tried while the penalty runs, and each must stop before a
    // request goes out.
    t.vstupDoRezimu("crew");
    t.doFronty();
    pockejNaKlid(t);
    EXPECT_EQ(h.joiny().size(), 1); // nothing more was sent
}

TEST(FrontaStav, ZapasSlozenHned)
{
    HubFronty h;
    // A join can be answered with a finished match. The card and pin are then taken from that
    // reply, and the member never counts as queued, so the watcher has nothing to follow.
    h.odpovedJoin = {{"ok", true}, {"slozeno", QJsonObject{{"karta", 44}, {"pin", "1234"}}}};
    h.muj = {{"ok", true}, {"veFronte", false}};
    TabHratStav t;
    t.vstupDoRezimu("scrim");
    pockejNaKlid(t);
    EXPECT_EQ(t.slozenaKarta(), 44);
    EXPECT_EQ(t.slozenyPin(), "1234");
    EXPECT_FALSE(t.hlidacBezi());
    EXPECT_FALSE(t.vFronte());
}

TEST(FrontaStav, UlozenaVolba)
{
    CisteProstredi p;
    QSettings &st = Predvolby::store();
    // Each stored value is checked on its own when loaded: the unknown mode falls back to
    // ranked_solo, arena size 5 lies outside 1 to 4 and becomes 2, and the unknown split and side
    // become empty, while the valid party of 4 is kept.
    st.setValue("fronta_rezim", "neznamy");
    st.setValue("arena_mod", 5);
    st.setValue("fronta_deleni_crew", "x");
    st.setValue("fronta_nas_crew", 4);
    st.setValue("fronta_strana_crew", "c");
    TabHratStav t;
    t.nactiVolbu();
    EXPECT_EQ(t.rezim(), "ranked_solo");
    EXPECT_EQ(t.arenaMod(), 2);
    EXPECT_EQ(t.deleniPro("crew"), "");
    EXPECT_EQ(t.nasPro("crew"), 4);
    EXPECT_EQ(t.stranaPro("crew"), "");

    st.setValue("fronta_rezim", "arena");
    st.setValue("arena_mod", 3);
    TabHratStav u;
    u.nactiVolbu();
    EXPECT_EQ(u.rezim(), "arena");
    // In arena mode the size played is the stored arena size.
    EXPECT_EQ(u.modCislo(), 3);
}

TEST(FrontaStav, MujSPetiVAreneNemeniArenu)
{
    HubFronty h;
    h.muj = {{"ok", true}, {"veFronte", true}, {"modCislo", 5}, {"rezim", "arena"}};
    TabHratStav t;
    t.zkontrolujFrontu();
    QTest::qWait(150);
    // The size reported by the hub is shown as it is, but 5 is no arena size, so the member's own
    // arena choice stays at 2.
    EXPECT_EQ(t.modCislo(), 5);
    EXPECT_EQ(t.arenaMod(), 2);
    EXPECT_EQ(t.rezim(), "arena");
    EXPECT_EQ(h.server.pozadavkyNa("/hub/muj").at(0).dotaz.queryItemValue("kdo"), "KV-9");
}

TEST(FrontaStav, KartyHlasiJenZmenenyRadek)
{
    HubFronty h;
    h.muj = {{"ok", true}, {"veFronte", false}};
    TabHratStav t;
    KartyRezimu *karty = t.karty();
    // Rows are looked up by key so that the test does not depend on the order of the cards; -1
    // means no such card.
    const auto radek = [&](const QString &klic) {
        for (int i = 0; i < karty->rowCount(); ++i)
            if (karty->data(karty->index(i), KartyRezimu::Klic).toString() == klic)
                return i;
        return -1;
    };
    const int crew = radek("crew");
    ASSERT_GE(crew, 0);
    ASSERT_GE(radek("scrim"), 0);
    QSignalSpy zmeny(karty, &QAbstractItemModel::dataChanged);

    EXPECT_EQ(karty->data(karty->index(crew), KartyRezimu::Nas).toInt(), 4); // a crew is four or more
    t.vyber("crew", "nas", 5);
    ASSERT_EQ(zmeny.size(), 1);
    // The first two arguments are the corners of the changed range. Both point at the crew row, so
    // views need not redraw the other cards.
    EXPECT_EQ(zmeny.at(0).at(0).toModelIndex().row(), crew);
    EXPECT_EQ(zmeny.at(0).at(1).toModelIndex().row(), crew);
    EXPECT_EQ(karty->data(karty->index(crew), KartyRezimu::Nas).toInt(), 5);

    // The same choice again changes nothing, and says nothing.
    t.vyber("crew", "nas", 5);
    EXPECT_EQ(zmeny.size(), 1);

    // A new language rewrites every card's texts.
    zmeny.clear();
    S::nastavJazyk(QStringLiteral("de"));
    // The change is announced row by row, so the count of signals equals the count of cards.
    EXPECT_EQ(zmeny.size(), karty->rowCount());
    EXPECT_EQ(karty->data(karty->index(crew), KartyRezimu::Nazev).toString(), S::t(Rezim::podleKlice("crew").nazev));
    // The language is shared by the whole process, and other tests compare English texts.
    S::nastavJazyk(QStringLiteral("en"));
}
