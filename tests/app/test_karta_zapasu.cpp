// The play tab's match card: its roster and score rules, who sees which block, cancelling at once; and end to
// end on the real play tab against the local hub: arrange a match, sign 3 : 1, the simulated captain confirms,
// crown the MVP.
#include "core/ja.h"
#include "core/relace.h"
#include "clen_na_hubu.h"
#include "okno_qml.h"
#include "play/tab_hrat_cisla.h"
#include "play/tab_hrat_karta.h"
#include "pomocnici.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Three layers are checked here: the pure helpers on hand-built JSON, the KartaZapasu and
// MojeCisla objects against a test server, and the whole tab against a local hub. The object tests
// share HubKaret, whose handler answers from the fixture's own fields, so changing a field between
// steps changes the next reply. Who is signed in is process-wide state in Ja and Relace, so jako()
// has to run before the object under test loads anything. Replies arrive asynchronously: a result
// is awaited with pockejNa, while a request that must not happen gets a short fixed wait before
// the check.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

TEST(KartaZapasu, RosterSkoreAStrana)
{
    // Team B is untidy on purpose: " , KV-7,  " splits into blank, KV-7 and blank, and only the
    // trimmed KV-7 may survive. Captain KV-2 is already in team A and must not appear twice;
    // captain Ema is in neither team and is added at the end.
    const QJsonObject karta{{"tym_a", "KV-1, KV-2"}, {"tym_b", " , KV-7,  "}, {"kapitan_a", "KV-2"}, {"kapitan_b", "Ema"}};
    EXPECT_EQ(rosterZKarty(karta), (QStringList{"KV-1", "KV-2", "KV-7", "Ema"}));
    EXPECT_EQ(rosterZKarty({}), QStringList{});

    const struct
    {
        QJsonObject karta;
        const char *skore;
    } skore[] = {{{{"skore_a", 3}, {"skore_b", 1}}, "3 : 1"}, {{{"skore_a", 3}}, "3 : –"}, {{}, "– : –"}};
    for (const auto &c : skore)
        EXPECT_EQ(skoreKarty(c.karta), QString::fromUtf8(c.skore));

    // A side belongs to captains only, matched by number or by name: KV-9 gets "b" because his
    // name Ema equals kapitan_b. KV-1 plays in team A but leads nobody, so he gets none. An empty
    // name gives no side even when the number matches, as the last KV-2 row shows.
    const struct
    {
        QString id, jmeno, strana;
    } strany[] = {{"KV-2", "Hana", "a"}, {"KV-9", "Ema", "b"}, {"KV-1", "Hana", ""}, {"KV-2", "", ""}};
    for (const auto &c : strany)
        EXPECT_EQ(mojeStranaNaKarte(karta, c.id, c.jmeno), c.strana) << c.id.toStdString();
}

TEST(MojeCisla, SestCiselAChybejiciPomlckou)
{
    auto hodnoty = [](const QJsonObject &staty) {
        QStringList v;
        for (const QVariant &p : cislaZeStatu(staty))
            v << p.toMap().value("hodnota").toString();
        return v;
    };
    // QJsonObject keeps its keys sorted, so the expected order must come from cislaZeStatu itself.
    // Only the win rate gets a unit: 58 becomes "58 %".
    EXPECT_EQ(hodnoty({{"zapasy", 12}, {"vyhry", 7}, {"winrate", 58}, {"rating", 1125}, {"serie", 3}, {"duely_body_mesic", 40}}),
              (QStringList{"12", "7", "58 %", "1125", "3", "40"}));
    EXPECT_EQ(hodnoty({{"zapasy", 2}, {"winrate", "x"}}), (QStringList{"2", "—", "—", "—", "—", "—"}))
        << "a missing or unreadable figure is a dash, the win rate too";
    EXPECT_EQ(cislaZeStatu({}).first().toMap().value("klic").toString(), "h_stat_zapasy");
}

namespace {
struct HubKaret : CisteProstredi
{
    // The starting card has no score and no winner: KV-1 alone leads team A, KV-5 leads KV-6 in
    // team B. Tests edit this copy to move the match to a later state.
    QJsonObject karta{{"id", 7},        {"stav", "sraz"},        {"tym_a", "KV-1"}, {"tym_b", "KV-5,KV-6"},
                      {"kapitan_a", "KV-1"}, {"kapitan_b", "KV-5"}, {"pin", "12345"}};
    // While empty, a cancellation succeeds; once set, this reply answers each cancellation until
    // it is reset.
    std::optional<Odezva> naZruseni;
    HubKaret()
    {
        // The handler captures this and reads karta and naZruseni at the time of each request.
        // Paths are compared whole, so "/hub/karta" does not swallow "/hub/karta-zrusit".
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/karta")
                return Odezva::json({{"ok", true}, {"karta", karta}});
            if (z.cesta == "/hub/jmena")
                return Odezva::json({{"ok", true}, {"jmena", QJsonObject{{"KV-5", "Bot Pepa"}}}});
            if (z.cesta == "/hub/tip")
                return Odezva::json({{"ok", true}, {"muj_tip", "B"}, {"pocet_tipu", 4}});
            if (z.cesta == "/hub/mvp")
                return Odezva::json({{"ok", true}, {"koruna", ""}, {"uzavreno", false}, {"hlasu", QJsonObject{{"KV-5", 2}}}});
            if (z.cesta == "/hub/karta-zrusit")
                return naZruseni.value_or(Odezva::json({{"ok", true}}));
            return Odezva::json({{"ok", true}});
        });
    }
    // Ja outlives the fixture, so the member is signed out here, while the base class and its
    // server still exist.
    ~HubKaret() { Ja::odhlas(); }
    // The member on this device: a citizen with a number and a name, or a visitor (empty number).
    void jako(const QString &cislo, const QString &jmeno)
    {
        // Signing out first lets one test change members midway; a visitor gets no token below, so
        // nothing later would replace an earlier one.
        Ja::odhlas();
        Ja::cislo = cislo;
        Ja::jmeno = jmeno;
        if (!cislo.isEmpty())
            Relace::ja()->nastavToken("tok");
    }
};
} // namespace

TEST(KartaZapasu, KdoVidiTipyAKdoHlasujeOMvp)
{
    HubKaret h;
    // A member on the card: no tips, names asked for, the PIN from the queue wins.
    h.jako("KV-1", "Hana");
    {
        KartaZapasu k;
        k.nactiKartu(7, "99999");
        // The name comes from a separate request to /hub/jmena, so having the card alone is not
        // enough to wait for.
        ASSERT_TRUE(pockejNa([&] { return k.maKartu() && k.zobraz("KV-5") == "Bot Pepa"; }));
        EXPECT_EQ(k.pin(), "99999");
        EXPECT_TRUE(k.jsemVRosteru());
        EXPECT_FALSE(k.tipBlok().value("ukazat").toBool());
        QTest::qWait(50);
        EXPECT_TRUE(h.server.pozadavkyNa("/hub/tip").isEmpty());
    }
    // A citizen who is not on it tips, and his tip is loaded.
    h.jako("KV-9", "Ema");
    {
        KartaZapasu k;
        // With no PIN passed in, the card's own "12345" is the one shown.
        k.nactiKartu(7, {});
        ASSERT_TRUE(pockejNa([&] { return k.tipBlok().value("pocet").toInt() == 4; }));
        EXPECT_TRUE(k.tipBlok().value("ukazat").toBool());
        EXPECT_EQ(k.tipBlok().value("muj").toString(), "B");
        EXPECT_EQ(k.pin(), "12345");
    }
    // After the signature a player of the match votes; someone else does not see the vote.
    h.karta.insert("stav", "jednopodpis");
    // skore_b stays out, so the score reads "3 : –", while the winner's text comes from vitez and
    // not from comparing scores.
    h.karta.insert("skore_a", 3);
    h.karta.insert("vitez", "A");
    {
        KartaZapasu k;
        k.nactiKartu(7, {});
        // The vote is requested even for a non-player, so its arrival marks the moment after which
        // the block could wrongly appear; the pause below lets the reply be handled.
        ASSERT_TRUE(pockejNa([&] { return k.maKartu() && !h.server.pozadavkyNa("/hub/mvp").isEmpty(); }));
        QTest::qWait(50);
        EXPECT_FALSE(k.mvpBlok().value("ukazat").toBool()) << "a non-player with a name does not see the vote";
        EXPECT_EQ(k.skore(), "3 : –");
        EXPECT_EQ(k.vysledek(), "Team A won");
    }
    h.jako("KV-1", "Hana");
    {
        KartaZapasu k;
        k.nactiKartu(7, {});
        ASSERT_TRUE(pockejNa([&] {
            const QVariantList v = k.mvpBlok().value("kandidati").toList();
            return !v.isEmpty() && v[0].toMap().value("hlasu").toInt() > 0; // the votes so far are in
        }));
        const QVariantList kandidati = k.mvpBlok().value("kandidati").toList();
        // The roster is KV-1, KV-5 and KV-6; without KV-1 himself two remain.
        ASSERT_EQ(kandidati.size(), 2) << "everyone but the member himself";
        EXPECT_EQ(kandidati[0].toMap().value("id").toString(), "KV-5");
        EXPECT_EQ(kandidati[0].toMap().value("hlasu").toInt(), 2);
    }
}

TEST(MojeCisla, NactouSeJenPrihlasenemu)
{
    HubKaret h;
    // This replaces the fixture's handler completely, so karta and naZruseni play no part in this
    // test.
    h.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/hrac")
            return Odezva::json({{"ok", true}, {"staty", QJsonObject{{"zapasy", 4}, {"winrate", 50}}}});
        return Odezva::json({{"ok", true}});
    });
    h.jako({}, {});
    MojeCisla c;
    c.nacti();
    QTest::qWait(50);
    EXPECT_TRUE(h.server.pozadavky().isEmpty()) << "a visitor has no numbers to ask for";
    h.jako("KV-3", "Ema");
    c.nacti();
    ASSERT_TRUE(pockejNa([&] { return c.polozky().first().toMap().value("hodnota") == "4"; }));
    EXPECT_EQ(h.server.pozadavky().last().dotaz.queryItemValue("cislo"), "KV-3");
    EXPECT_EQ(c.polozky().at(2).toMap().value("hodnota").toString(), "50 %");
}

TEST(KartaZapasu, NavstevnikVidiTipyBezNacteni)
{
    HubKaret h;
    h.jako({}, {});
    KartaZapasu k;
    k.nactiKartu(7, {});
    ASSERT_TRUE(pockejNa([&] { return k.maKartu(); }));
    QTest::qWait(50);
    EXPECT_FALSE(k.jsemVRosteru());
    EXPECT_TRUE(k.tipBlok().value("ukazat").toBool()) << "a visitor sees the tip block (locked)";
    // The server would answer 4 here, so 0 also shows that no tip data reached the card.
    EXPECT_EQ(k.tipBlok().value("pocet").toInt(), 0);
    EXPECT_TRUE(h.server.pozadavkyNa("/hub/tip").isEmpty()) << "a visitor's tip data is not loaded";
}

TEST(KartaZapasu, ZalozeniOdmitnuteBezDuvoduRekneZeSeNepovedlo)
{
    // A refusal names its reason when it has one; without one the member reads that the card was not made.
    const struct
    {
        // The reason is picked in steps: a text in chyba is shown as it stands, a known kod is
        // translated, and an unknown kod such as "neco_noveho" falls back to the general message.
        QJsonObject odpoved;
        QString cekam;
    } pripady[] = {
        {{{"ok", false}}, S::t("nezalozeno")},
        {{{"ok", false}, {"kod", "neco_noveho"}}, S::t("nezalozeno")},
        {{{"ok", false}, {"chyba", "Card limit reached."}}, "Card limit reached."},
        {{{"ok", false}, {"kod", "zapas_limit"}}, S::t("zapas_limit")},
    };
    for (const auto &c : pripady) {
        HubKaret h;
        h.server.nastavObsluhu([&](const ZaznamPozadavku &) { return Odezva::json(c.odpoved); });
        h.jako("KV-1", "Hana");
        KartaZapasu k;
        QSignalSpy zpravy(&k, &KartaZapasu::zprava);
        k.zaloz();
        ASSERT_TRUE(pockejNa([&] { return !zpravy.isEmpty(); }));
        EXPECT_EQ(zpravy.first().first().toString(), c.cekam);
    }
}

TEST(KartaZapasu, ZruseniOdstraniBlokHned)
{
    HubKaret h;
    ZachytZprav zpravy;
    h.jako("KV-1", "Hana");
    KartaZapasu k;
    QSignalSpy zruseno(&k, &KartaZapasu::zruseno);
    k.nactiKartu(7, {});
    ASSERT_TRUE(pockejNa([&] { return k.maKartu(); }));
    // A refusal keeps the card and says why.
    h.naZruseni = Odezva::json({{"ok", false}, {"kod", "neucastnik"}});
    k.zrus();
    // A refusal leaves the card in place, so the end of the work is the only change to wait for.
    ASSERT_TRUE(pockejNa([&] { return !k.pracuje(); }));
    EXPECT_TRUE(k.maKartu());
    EXPECT_EQ(zruseno.count(), 0);
    h.naZruseni.reset();
    k.zrus();
    ASSERT_TRUE(pockejNa([&] { return !k.maKartu(); }));
    EXPECT_EQ(zruseno.count(), 1) << "the queue's status is asked again";
    EXPECT_EQ(k.pin(), "");
    // The next status says who cancelled: the notice names him.
    k.nastavZruseno(true, "KV-5");
    ASSERT_TRUE(pockejNa([&] { return k.zrusenoText().contains("Bot Pepa"); }));
}

TEST(KartaZapasuHub, DomluvitPodepsatPotvrditKorunovat)
{
    ClenNaHubu c;
    ASSERT_TRUE(c.prihlasen()) << "the hub did not start or the sign-in failed";

    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    ASSERT_TRUE(o.klikni("domluvitZapas"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("kartaZapasu") != nullptr; })) << "no card after arranging";
    EXPECT_EQ(o.text("pinKarty").size(), 5);

    // Sign 3 : 1 with the game's code.
    ASSERT_TRUE(o.klikni("podepsatZapis"));
    ASSERT_TRUE(o.napisDo("kodVysledku", "75-AB12-CD34"));
    ASSERT_TRUE(o.napisDo("skoreMy", "3"));
    ASSERT_TRUE(o.napisDo("skoreOni", "1"));
    ASSERT_TRUE(o.klikni("podepsat"));
    ASSERT_TRUE(pockejNa([&] { return o.text("skoreKarty") == "3 : 1"; })) << o.text("skoreKarty").toStdString();

    // The other side's simulated captain confirms: the card is signed, the crown is open.
    QQuickItem *stitek = nullptr;
    // The label is looked up afresh on each poll, since the card may be rebuilt when its state
    // changes. Checking for one child first keeps first() from being called on an empty list.
    ASSERT_TRUE(pockejNa([&] {
        stitek = o.najdi("stavKarty");
        return stitek && stitek->childItems().size() == 1 &&
               stitek->childItems().first()->property("text").toString() == "Signed";
    }, 20000)) << "the simulated captain never confirmed";

    // Crown one of the others: the crown's line names him.
    QQuickItem *mvp = o.najdi("mvpBlok");
    ASSERT_NE(mvp, nullptr);
    QString kandidat;
    // A lambda held in std::function can call itself by name, which this walk through the item
    // tree needs. The first visible "mvp_" item wins; after that the walk changes nothing.
    std::function<void(QQuickItem *)> hledej = [&](QQuickItem *i) {
        if (kandidat.isEmpty() && i->objectName().startsWith("mvp_") && i->isVisible())
            kandidat = i->objectName();
        for (QQuickItem *d : i->childItems())
            hledej(d);
    };
    hledej(mvp);
    ASSERT_FALSE(kandidat.isEmpty()) << "no candidate to crown";
    // The name is read before the tap, while the candidate's item is known to exist.
    const QString jmeno = o.najdi(kandidat)->property("text").toString();
    ASSERT_TRUE(o.klikni(kandidat));
    EXPECT_TRUE(pockejNa([&] { return o.text("mvpKoruna") == "👑 MVP: " + jmeno; }))
        << o.text("mvpKoruna").toStdString();
}
