// The office's rules and its data: how gate sections and the desk split the width, the news read state and its
// pop-up, the one load cycle of twelve requests with its 30-s guard, and where a news link leads.
#include "chat/chat_data.h"
#include "core/adresy.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "core/slova.h"
#include "falesny_prohlizec.h"
#include "office/brana.h"
#include "office/kancelar_data.h"
#include "office/novinky_stav.h"
#include "office/web_okno.h"
#include "pomocnici.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The tile width follows from the column count: the section's width less a 12 px gap between
// neighbours, shared equally. Seven gates at 900 get five columns, so (900 - 4 * 12) / 5 = 170.4.
TEST(SloupceSekce, PodleSirky)
{
    struct Pripad
    {
        int bran;
        double sirka;
        int sloupcu;
        double dlazdice;
    };
    // Four gates are a case of their own: floor((576 + 12) / 180) would give 3, yet the row holds
    // all four at (576 - 36) / 4 = 135. At 376 four would shrink to 85 each, so the section drops
    // to two at (376 - 12) / 2 = 182. With no gates the count is still 1, so a caller can divide
    // by it.
    const Pripad pripady[] = {
        {4, 576, 4, 135}, // a phone 600 wide: one row of four
        {4, 376, 2, 182}, // a phone 400 wide: two columns
        {7, 900, 5, 170.4}, // floor(912 / 180) = 5
        {3, 400, 2, 194}, // three would be under 128 each; two fit
        {5, 300, 1, 300}, // floor(312 / 180) = 1
        {4, 240, 1, 240}, // two columns would be 114 each, under 118
        {0, 500, 1, 500}, // no gates: one column
        {1, 100, 1, 100},
    };
    for (const Pripad &c : pripady) {
        const SloupceSekce s = sloupceSekce(c.bran, c.sirka);
        EXPECT_EQ(s.sloupcu, c.sloupcu) << c.bran << " gates at " << c.sirka;
        // A width such as 170.4 has no exact binary form, hence a tolerance instead of equality.
        EXPECT_NEAR(s.sirka, c.dlazdice, 1e-9) << c.bran << " gates at " << c.sirka;
    }
}

// The side columns and gaps take 622 in all, and the middle needs at least 480. The limit is
// therefore 1102 inclusive; at 1101 the middle would be left with 479.
TEST(SloupceSekce, TriSloupceNaStole)
{
    EXPECT_TRUE(triSloupce(1200)); // 1200 - 622 = 578
    EXPECT_TRUE(triSloupce(1102)); // exactly 480 left for the middle
    EXPECT_FALSE(triSloupce(1101));
    EXPECT_FALSE(triSloupce(1000));
}

// Expected place names go through the same word table as the result, so the test does not depend
// on the wording. A place is matched after trimming and without regard to case, and an empty or
// unknown one falls back to the office. A date loses its leading zeros, the flag adds the year,
// and text that is no date comes back unchanged.
TEST(Kancelar, KdeJeADatum)
{
    CisteProstredi p;
    EXPECT_EQ(kdeJe(QStringLiteral("  Scrim ")), S::t(QStringLiteral("pl_scrim")));
    EXPECT_EQ(kdeJe(QString()), S::t(QStringLiteral("pl_kancelar")));
    EXPECT_EQ(kdeJe(QStringLiteral("nowhere-known")), S::t(QStringLiteral("pl_kancelar")));
    EXPECT_EQ(datumKratce(QStringLiteral("2026-03-07T10:00:00Z"), false), QStringLiteral("7. 3."));
    EXPECT_EQ(datumKratce(QStringLiteral("2024-11-30"), true), QStringLiteral("30. 11. 2024"));
    EXPECT_EQ(datumKratce(QStringLiteral("yesterday"), false), QStringLiteral("yesterday"));
}

// Ids run from n1 upwards and the list is newest first, as the news tests expect. An item's index
// is therefore the number of items newer than it: n3 stands at index 2.
QVariantList polozky(int n)
{
    QVariantList v;
    for (int i = 0; i < n; ++i)
        v << QVariantMap{{QStringLiteral("id"), QStringLiteral("n%1").arg(i + 1)}};
    return v;
}

// The unread count is the index of the last read item. When that id is empty or no longer in the
// list, the count is the list's length, capped at 9: 5 items give 5, 30 give 9. The cap does not
// touch a found item, which is why reading n12 gives 11.
TEST(NovinkyStav, Neprectenych)
{
    struct Pripad
    {
        const char *nazev;
        QString ulozene;
        int polozek;
        int cekam;
    };
    const Pripad pripady[] = {
        {"nothing read, 14 items", {}, 14, 9},
        {"the twelfth read", QStringLiteral("n12"), 14, 11},
        {"the third read", QStringLiteral("n3"), 14, 2},
        {"the newest read", QStringLiteral("n1"), 14, 0},
        {"read one is gone", QStringLiteral("x"), 5, 5},
        {"read one is gone, many", QStringLiteral("x"), 30, 9},
        {"no items", QStringLiteral("n1"), 0, 0},
    };
    for (const Pripad &c : pripady) {
        CisteProstredi p;
        // The id has to be in the store before nacti(), which is what brings it into the state
        // object.
        Predvolby::store().setValue(NovinkyStav::kKlicId, c.ulozene);
        NovinkyStav::ja()->nacti();
        EXPECT_EQ(NovinkyStav::ja()->neprectenych(polozky(c.polozek)), c.cekam) << c.nazev;
    }
}

TEST(NovinkyStav, NovaACiselneId)
{
    CisteProstredi p;
    NovinkyStav &n = *NovinkyStav::ja();
    n.nacti();
    const QVariantList bezId{QVariantMap{{QStringLiteral("titulek"), QStringLiteral("no id")}}};
    EXPECT_TRUE(n.nova(bezId).isEmpty()); // a newest item without id never pops up
    n.precteno(QString());
    EXPECT_TRUE(n.posledniPrecteneId().isEmpty()); // ...and is never counted as read
    // Ids are compared as text, whatever JSON type they come in.
    const QVariantList ciselne{QVariantMap{{QStringLiteral("id"), 42.0}}, QVariantMap{{QStringLiteral("id"), 41.0}}};
    // The item is handed back as it came, so its id is still a number here. The comparison as text
    // is what lets the stored "42" match it two lines further on.
    EXPECT_EQ(n.nova(ciselne).value(QStringLiteral("id")).toDouble(), 42.0);
    n.precteno(QStringLiteral("42"));
    EXPECT_TRUE(n.nova(ciselne).isEmpty());
    EXPECT_EQ(n.neprectenych(ciselne), 0);
}

// The first half writes the choices, the second reads them back through a state object that starts
// unloaded. Both the last read id and the pop-up choice must come from the store, not from memory.
TEST(NovinkyStav, VolbyVydrziRestart)
{
    CisteProstredi p;
    QSignalSpy zmena(NovinkyStav::ja(), &NovinkyStav::zmena);
    NovinkyStav::ja()->nacti();
    EXPECT_TRUE(NovinkyStav::ja()->vzdyInformovat()); // missing means yes
    NovinkyStav::ja()->precteno(QStringLiteral("n7"));
    NovinkyStav::ja()->precteno(QStringLiteral("n7")); // the same again: nothing to tell
    NovinkyStav::ja()->nastavVzdy(false);
    NovinkyStav::ja()->nastavVzdy(false);
    // Five calls, three signals: one for loading, one for the first precteno and one for the first
    // nastavVzdy. The repeated calls change nothing and must stay silent.
    EXPECT_EQ(zmena.count(), 3);

    // This stands in for an application restart. The state is fetched through ja() again
    // afterwards, and it reports itself as not loaded until nacti() runs.
    Relace::zacniZnovu();
    NovinkyStav &po = *NovinkyStav::ja();
    EXPECT_FALSE(po.nacteno());
    po.nacti();
    EXPECT_TRUE(po.nacteno());
    EXPECT_EQ(po.posledniPrecteneId(), QStringLiteral("n7"));
    EXPECT_FALSE(po.vzdyInformovat());
}

// The pop-up needs the stored values, loaded news and tab 1, all at once. A call that lacks one of
// them returns an empty map without using up the run's single chance, so the fourth call still
// gets n1.
TEST(NovinkyStav, PopupJednouZaBeh)
{
    CisteProstredi p;
    const QVariantList n = polozky(3);
    NovinkyStav &s = *NovinkyStav::ja();
    EXPECT_TRUE(s.vezmiPopup(n, true, 1).isEmpty()) << "before the stored values are read";
    s.nacti();
    EXPECT_TRUE(s.vezmiPopup(n, false, 1).isEmpty()) << "before the news are loaded";
    EXPECT_TRUE(s.vezmiPopup(n, true, 2).isEmpty()) << "on another tab";
    EXPECT_EQ(s.vezmiPopup(n, true, 1).value(QStringLiteral("id")), QStringLiteral("n1"));
    EXPECT_TRUE(s.vezmiPopup(n, true, 1).isEmpty()) << "a second time in the same run";

    // Closed unread: the next run pops it up again; read, or with the choice off, it does not.
    Relace::zacniZnovu();
    NovinkyStav::ja()->nacti();
    EXPECT_FALSE(NovinkyStav::ja()->vezmiPopup(n, true, 1).isEmpty());
    NovinkyStav::ja()->precteno(QStringLiteral("n1"));
    Relace::zacniZnovu();
    NovinkyStav::ja()->nacti();
    EXPECT_TRUE(NovinkyStav::ja()->vezmiPopup(n, true, 1).isEmpty());
    // A newer item n0 goes in front because n1 is already read and would keep the pop-up away by
    // itself. With n0 unread, the switched-off choice is the one thing left that can hold it back.
    QVariantList novejsi = n;
    novejsi.prepend(QVariantMap{{QStringLiteral("id"), QStringLiteral("n0")}});
    NovinkyStav::ja()->nastavVzdy(false);
    Relace::zacniZnovu();
    NovinkyStav::ja()->nacti();
    EXPECT_TRUE(NovinkyStav::ja()->vezmiPopup(novejsi, true, 1).isEmpty());
}

// A plain string is used in any language. A map is searched for the wanted language, then for
// English; with neither, the result is empty and no other language is substituted, so a
// Polish-only text stays hidden from a German reader. Numbers and missing values give empty text
// as well.
TEST(NovinkyStav, TextZeServeru)
{
    const QVariantMap preklady{{QStringLiteral("cs"), QStringLiteral("Ahoj")}, {QStringLiteral("en"), QStringLiteral("Hi")}};
    struct Pripad
    {
        QVariant hodnota;
        const char *jazyk;
        QString cekam;
    };
    const Pripad pripady[] = {
        {QStringLiteral("plain"), "de", QStringLiteral("plain")},
        {preklady, "cs", QStringLiteral("Ahoj")},
        {preklady, "de", QStringLiteral("Hi")},
        {QVariantMap{{QStringLiteral("pl"), QStringLiteral("Cześć")}}, "de", QString()},
        {42, "en", QString()},
        {QVariant(), "en", QString()},
    };
    for (const Pripad &c : pripady)
        EXPECT_EQ(novinkaText(c.hodnota, QString::fromLatin1(c.jazyk)), c.cekam) << c.hodnota.toString().toStdString();
    // The same map handed over by a screen, as a script value.
    QJSEngine skript;
    // A screen hands a map over as a script value wrapped in a variant, which does not look like a
    // plain map. It has to be unpacked first, or the text would come out empty.
    EXPECT_EQ(novinkaText(QVariant::fromValue(skript.toScriptValue(preklady)), QStringLiteral("cs")), QStringLiteral("Ahoj"));
}

// A site and hub that answer every request of the office cycle.
Odezva odpovedKancelare(const ZaznamPozadavku &r)
{
    const QString c = r.cesta;
    if (c == "/hub/prehled")
        return Odezva::json({{"ok", true}, {"vefronte", 3}, {"doStartu", 7}, {"streamu", 1}, {"vHovoru", 2}, {"klipu", 4}});
    // The later match (900) is listed before the nearer one (100), so a correct result proves
    // sorting. The bare 7 proves that entries which are not objects are dropped.
    if (c == "/hub/hrat/prehled")
        return Odezva::json(
            {{"ok", true},
             {"rezimy", QJsonArray{QJsonObject{{"ve_fronte", 2}}, QJsonObject{{"ve_fronte", 5}}}},
             {"zapasy_vypsane", QJsonArray{QJsonObject{{"kdy", 900}, {"rezim", "ranked"}, {"mod", 5}},
                                           QJsonObject{{"kdy", 100}, {"rezim", "scrim"}, {"mod", 2}, {"kdo_jmeno", "Eva"}},
                                           7}}});
    if (c == "/hub/turnaj")
        return Odezva::json({{"ok", true}, {"turnaj", QJsonObject{{"nazev", "Cup"}}}});
    if (c == "/hub/live")
        return Odezva::json({{"ok", true},
                             {"streamy", QJsonArray{QJsonObject{{"jmeno", "A"}, {"zdroj", "clen"}},
                                                    QJsonObject{{"jmeno", "B"}, {"zdroj", "svet"}}, "x"}}});
    if (c == "/api/news.json")
        return Odezva::json({{"items", QJsonArray{QJsonObject{{"id", "n2"}}, QJsonObject{{"id", "n1"}}}}});
    // The two people carry their names under different keys, "jmeno" and "name", and both must be
    // accepted. Neither entry has a member number.
    if (c == "/api/online.php")
        return Odezva::json({{"ok", true},
                             {"pocet", "2"},
                             {"lidi", QJsonArray{QJsonObject{{"jmeno", "Eva"}, {"kde", "scrim"}},
                                                 QJsonObject{{"name", "Olga"}}}}});
    // Friends arrive as bare member numbers. Their names come from the separate /hub/jmena reply
    // below.
    if (c == "/hub/pratele")
        return Odezva::json({{"ok", true}, {"pratele", QJsonArray{"KV-2"}}});
    if (c == "/hub/jmena")
        return Odezva::json({{"ok", true}, {"jmena", QJsonObject{{"KV-2", "Eva"}}}});
    if (c == "/api/skin.php")
        return Odezva::json({{"ok", true}, {"skiny", QJsonArray{QJsonObject{{"id", 7}, {"img", "/s.png"}}}}, {"muj", 7}});
    if (c == "/hub/hrac")
        return Odezva::json({{"ok", true}, {"zapasy", QJsonObject{{"zapasu", 12}}}});
    if (c == "/api/leaderboard.php")
        return Odezva::json({{"ok", true}, {"sakura", QJsonArray{QJsonObject{{"name", "Top"}}, 5}}});
    if (c == "/hub/mistnosti")
        return Odezva::json({{"ok", true},
                             {"mistnosti", QJsonArray{QJsonObject{{"id", 4}, {"nazev", "Square"}, {"kategorie", "namesti"}},
                                                      QJsonObject{{"id", 9}, {"nazev", "Clan"}}}}});
    if (c == "/hub/vyzva")
        return Odezva::json({{"ok", true}, {"ukoly", QJsonArray{QJsonObject{{"text", "Play"}, {"hotovo", true}}}}, {"celkem", 1}});
    // Any other path gets a bare success, so an additional request neither fails nor brings data.
    return Odezva::json({{"ok", true}});
}

// Paths that a member's cycle must ask exactly once. The room list and the name lookup are
// answered by odpovedKancelare too, but they are not counted here.
const QStringList kCestyCyklu = {"/hub/prehled",   "/hub/hrat/prehled", "/hub/turnaj", "/hub/live",
                                 "/api/news.json", "/api/online.php",   "/hub/pratele", "/api/skin.php",
                                 "/hub/hrac",      "/api/leaderboard.php", "/hub/vyzva"};

// Signs a member in by setting the session and identity directly, with no request to the server,
// so request counts stay clean. This state is shared by the whole process, which is why tests
// using it end with Ja::odhlas().
void prihlas()
{
    Relace::ja()->nastavToken(QStringLiteral("tok"));
    Ja::jmeno = QStringLiteral("Ada");
    Ja::cislo = QStringLiteral("KV-1");
}

TEST(KancelarData, JedenCyklusPlniVseAHlidaOdstup)
{
    CisteProstredi p;
    prihlas();
    p.server.nastavObsluhu(odpovedKancelare);
    KancelarData &k = *KancelarData::ja();
    // Both calls are made before the event loop gets to run, so the second one surely meets a load
    // in progress.
    k.nacti();
    k.nacti(); // while the first runs: nothing more
    EXPECT_TRUE(k.nacita());
    // The cycle counter goes up when the load finishes, so waiting for it also means that the
    // values checked below are in place.
    ASSERT_TRUE(pockejNa([&] { return k.cyklu() == 1; }));
    EXPECT_FALSE(k.nacita());
    for (const QString &c : kCestyCyklu)
        EXPECT_EQ(p.server.pozadavkyNa(c).size(), 1) << c.toStdString();

    EXPECT_EQ(k.prehled().toMap().value("klipu").toInt(), 4);
    EXPECT_EQ(k.veFronte().toInt(), 7); // the modes' sum wins over the overview's 3
    ASSERT_EQ(k.zapasyVypsane().size(), 2); // the non-map entry is dropped, the nearest comes first
    EXPECT_EQ(k.zapasyVypsane().first().toMap().value("rezim"), "scrim");
    // The subtitle is built from the nearest match: its mode in capitals, "mod" 2 written as "2 v
    // 2", then the name of the one who posted it.
    EXPECT_EQ(k.podtitulTabule(), QStringLiteral("SCRIM 2 v 2 · Eva"));
    EXPECT_EQ(k.streamy().size(), 2);
    EXPECT_EQ(k.pocetClenu(), 1); // counted by source when the reply has no count
    EXPECT_TRUE(k.liveNacteno());
    EXPECT_EQ(k.novinky().size(), 2);
    EXPECT_EQ(k.pocet().toInt(), 2); // a number sent as text counts
    EXPECT_EQ(k.lidi().size(), 2);
    EXPECT_EQ(k.pratele(), QStringList{"KV-2"});
    // The online list has names but no numbers, so the friend KV-2 is first translated to Eva and
    // then found there by name. Olga is online but is no friend, so the count is 1.
    EXPECT_EQ(k.pratelTady(), 1); // Eva is a friend and here
    EXPECT_EQ(k.muj().toString(), QStringLiteral("7"));
    EXPECT_EQ(k.staty().toMap().value("zapasu").toInt(), 12); // "zapasy" when there is no "staty"
    EXPECT_EQ(k.zebricek().size(), 1);
    // Room 4 is chosen for its category "namesti"; room 9 has none and is passed over.
    EXPECT_EQ(k.krb(), 4); // the square room
    EXPECT_TRUE(k.maVyzvu());

    // Within 30 s a tab switch loads nothing; pulling to refresh always does (the daily challenge is asked
    // once per run).
    k.nacti();
    // A request that should not exist can only be ruled out after the event loop has had time to
    // send it.
    QTest::qWait(50);
    EXPECT_EQ(k.cyklu(), 1);
    EXPECT_EQ(p.server.pozadavkyNa("/hub/prehled").size(), 1);
    k.nacti(true);
    ASSERT_TRUE(pockejNa([&] { return k.cyklu() == 2; }));
    EXPECT_EQ(p.server.pozadavkyNa("/hub/prehled").size(), 2);
    EXPECT_EQ(p.server.pozadavkyNa("/api/news.json").size(), 2);
    EXPECT_EQ(p.server.pozadavkyNa("/hub/vyzva").size(), 1);
    Ja::odhlas();
}

// A failed reply must leave the previous values standing, so an outage does not empty the office.
// The first cycle fills the data, the second fails throughout, and the same values are expected
// again.
TEST(KancelarData, SelhaniNechavaPredchoziData)
{
    CisteProstredi p;
    prihlas();
    p.server.nastavObsluhu(odpovedKancelare);
    KancelarData &k = *KancelarData::ja();
    pockej(k.nactiAPockej());
    ASSERT_EQ(k.cyklu(), 1);

    // Now everything fails: refusals, a page that is no JSON, a dead site.
    int n = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        // Odd requests get a refusal with status 500, even ones a page with a success status that
        // cannot be parsed. Which path meets which failure depends on the order of arrival, so the
        // checks below hold for either kind.
        if (++n % 2)
            return Odezva::json({{"ok", false}, {"kod", "x"}}, 500);
        Odezva o;
        o.telo = "<html>down</html>";
        return o;
    });
    // The forced load is needed because the first cycle ended moments ago and the 30 s guard would
    // skip a plain one. The cycle still counts as completed although nothing in it succeeded.
    pockej(k.nactiAPockej(true));
    EXPECT_EQ(k.cyklu(), 2);
    EXPECT_EQ(k.prehled().toMap().value("klipu").toInt(), 4);
    EXPECT_EQ(k.novinky().size(), 2);
    EXPECT_EQ(k.lidi().size(), 2);
    EXPECT_EQ(k.streamy().size(), 2);
    EXPECT_EQ(k.zebricek().size(), 1);
    EXPECT_EQ(k.krb(), 4);
    Ja::odhlas();
}

TEST(KancelarData, NavstevnikSeNePtaNaSveVeci)
{
    CisteProstredi p;
    p.server.nastavObsluhu(odpovedKancelare);
    pockej(KancelarData::ja()->nactiAPockej());
    EXPECT_EQ(KancelarData::ja()->cyklu(), 1);
    // Friends, statistics and the square room belong to a member.
    for (const char *c : {"/hub/pratele", "/hub/hrac", "/hub/mistnosti"})
        EXPECT_TRUE(p.server.pozadavkyNa(c).isEmpty()) << c;
    // Zero means that no square room is known.
    EXPECT_EQ(KancelarData::ja()->krb(), 0);
    EXPECT_EQ(p.server.pozadavkyNa("/api/news.json").size(), 1);

    // Signing in within the 30 s does not leave the visitor's office: the next ask loads for the member.
    prihlas();
    // This call is not forced: the change from visitor to member is what gets it past the guard.
    // The following call is held back again, because the guard now counts from the member's own
    // load.
    KancelarData::ja()->nacti();
    ASSERT_TRUE(pockejNa([] { return KancelarData::ja()->cyklu() == 2; }));
    EXPECT_EQ(p.server.pozadavkyNa("/hub/pratele").size(), 1);
    EXPECT_EQ(KancelarData::ja()->krb(), 4);
    KancelarData::ja()->nacti();
    QTest::qWait(50);
    EXPECT_EQ(KancelarData::ja()->cyklu(), 2);
    Ja::odhlas();
}

// The flag chooses between the signing-on and signing-off path for the same match id. The server's
// answer is returned to the caller in either case, but a refusal must cause no reload and no
// change signal.
TEST(KancelarData, PrihlaseniNaZapasObnoviPrehledHry)
{
    struct Pripad
    {
        bool odhlasit;
        bool ok;
        const char *cesta;
    };
    const Pripad pripady[] = {{false, true, "/hub/zapasy/7/prihlasit"},
                              {true, true, "/hub/zapasy/7/odhlasit"},
                              {false, false, "/hub/zapasy/7/prihlasit"}};
    for (const Pripad &c : pripady) {
        // A fresh environment in each round starts the request counts and the posted matches from
        // zero. Without it the refused round would still show the match loaded by the rounds
        // before.
        CisteProstredi p;
        prihlas();
        p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
            if (r.cesta.startsWith("/hub/zapasy/"))
                return Odezva::json({{"ok", c.ok}, {"kod", c.ok ? "" : "zapas_plny"}});
            if (r.cesta == "/hub/hrat/prehled")
                return Odezva::json({{"ok", true}, {"zapasy_vypsane", QJsonArray{QJsonObject{{"id", 7}, {"kdy", 5}}}}});
            return Odezva::json({{"ok", true}});
        });
        QSignalSpy zmena(KancelarData::ja(), &KancelarData::zmena);
        const QJsonObject o = pockej(KancelarData::ja()->prihlasNaZapas(7, c.odhlasit));
        EXPECT_EQ(o.value("ok").toBool(), c.ok) << c.cesta;
        EXPECT_EQ(p.server.pozadavkyNa(c.cesta).size(), 1) << c.cesta;
        // Only a success reloads the play overview (and with it the posted matches).
        EXPECT_EQ(p.server.pozadavkyNa("/hub/hrat/prehled").size(), c.ok ? 1 : 0) << c.cesta;
        EXPECT_EQ(KancelarData::ja()->zapasyVypsane().size(), c.ok ? 1 : 0) << c.cesta;
        EXPECT_EQ(zmena.count(), c.ok ? 1 : 0) << c.cesta;
        Ja::odhlas();
    }
}

// Surroundings for opening web windows: connected, with a known engine version and nothing
// remembered from earlier windows. These settings live outside the fixture, so the destructor puts
// them back for the tests that follow.
struct ProstrediOken : CisteProstredi
{
    ProstrediOken()
    {
        Navigace::ja()->setPripojena(true);
        WebOkno::ja()->zapomen();
        WebOkno::nastavJadro([] { return QStringLiteral("108.0"); });
        // Refusing everything makes the window fall back to the plain page address, which the test
        // can then compare literally.
        server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}, 404); }); // no sign-on
    }
    ~ProstrediOken()
    {
        WebOkno::nastavJadro({});
        WebOkno::ja()->zapomen();
        Navigace::ja()->setPripojena(false);
    }
};

// A link on the site opens in the web window, one elsewhere in the browser. The path /appka and
// whatever lies below it lead to the news page; other site paths keep their own query, so "?id=2"
// is continued with "&lang=en". The match stops at a path boundary, which keeps /appkanot a page
// of its own.
TEST(KancelarData, OdkazNovinky)
{
    ProstrediOken p;
    FalesnyProhlizec prohlizec;
    const QString site = p.server.adresa();
    struct Pripad
    {
        QString odkaz;
        QString okno; // the address the web window gets, or empty
        QString ven; // the address the browser gets, or empty
    };
    const Pripad pripady[] = {
        {site + "/appka/novinka/3", site + "/news3d.html?lang=en&v_appce=1", {}},
        {site + "/appka", site + "/news3d.html?lang=en&v_appce=1", {}},
        {site + "/appkanot", site + "/appkanot?lang=en&v_appce=1", {}},
        {site + "/turnaj/?id=2", site + "/turnaj/?id=2&lang=en&v_appce=1", {}},
        {"/party/", site + "/party/?lang=en&v_appce=1", {}}, // a bare path is on the site
        {"/appka/3", site + "/news3d.html?lang=en&v_appce=1", {}},
        {"https://example.org/story", {}, "https://example.org/story"},
    };
    for (const Pripad &c : pripady) {
        // The spy is new for each link and starts at zero, while the browser's list is shared and
        // has to be cleared by hand.
        QSignalSpy okno(Brany::ja(), &Brany::oknoOtevreno);
        prohlizec.otevrene.clear();
        KancelarData::ja()->otevriNovinku({{"odkaz", c.odkaz}});
        if (!c.okno.isEmpty()) {
            // The window's signal comes later and has to be awaited, whereas the browser's list is
            // checked straight after the call.
            ASSERT_TRUE(pockejNa([&] { return okno.count() == 1; })) << c.odkaz.toStdString();
            EXPECT_EQ(okno.first().at(0).toString(), c.okno);
            EXPECT_EQ(okno.first().at(1).toString(), S::t("office_novinky"));
        } else {
            ASSERT_EQ(prohlizec.otevrene.size(), 1) << c.odkaz.toStdString();
            EXPECT_EQ(prohlizec.otevrene.first().toString(), c.ven);
            QTest::qWait(20);
            EXPECT_EQ(okno.count(), 0);
        }
    }
    // A host that merely begins like the site is another site.
    Konfigurace k;
    // The site gets a named host so that a longer one can begin with the very same text. Comparing
    // the addresses as plain prefixes would take korvale.test.example for the site and open it in
    // the window.
    k.site = QStringLiteral("https://korvale.test");
    Adresy::nastav(k);
    prohlizec.otevrene.clear();
    KancelarData::ja()->otevriNovinku({{"odkaz", "https://korvale.test.example/appka/"}});
    ASSERT_EQ(prohlizec.otevrene.size(), 1);
    EXPECT_EQ(prohlizec.otevrene.first().toString(), "https://korvale.test.example/appka/");

    // No link: nothing at all.
    QSignalSpy okno(Brany::ja(), &Brany::oknoOtevreno);
    prohlizec.otevrene.clear();
    KancelarData::ja()->otevriNovinku({{"titulek", "x"}});
    QTest::qWait(20);
    EXPECT_EQ(okno.count(), 0);
    EXPECT_TRUE(prohlizec.otevrene.isEmpty());
}

} // namespace
