// The match board and tournaments: board rows and their edge cases, the office's compact rows, running matches,
// the posting dialog's values, the rates, the tournament block in each state, hub files, the season's funds and
// names; the office panel's one entry in flight; and end to end against the local hub: post a match while a
// second member joins and leaves, a tournament from sign-up to the champion's shared poster at a fast pace, and
// the play tab of a visitor.
#include "core/adresy.h"
#include "core/aplikace.h"
#include "core/tab.h"
#include "core/ja.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "okno_qml.h"
#include "play/fronta.h"
#include "play/sazby.h"
#include "play/sezona_stav.h"
#include "play/tabule.h"
#include "play/tabule_panel.h"
#include "play/turnaj_stav.h"
#include "office/kancelar_data.h"
#include "pomocnici.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Hands hub-shaped JSON to the static row builders and compares the texts they return, then drives
// the state objects and the QML play tab on top of them. Tests against the scripted server of
// CisteProstredi count requests and read their queries; HubSClenem supplies a running local hub
// with a member signed in. The signed-in member, the rates and the season funds are shared by the
// whole process, so tests reset or reload them before relying on them. The import links the static
// QML module in, which lets the windows create TabHrat by name.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// The rows show local time, so the expected text goes through the same conversion and holds in
// whatever time zone the test runs.
QString cas(qint64 kdy) { return QDateTime::fromSecsSinceEpoch(kdy).toLocalTime().toString("HH:mm"); }

// A posted match with 3 of 10 places taken and KV-7 and KV-9 signed up. Keys in `o` replace the
// defaults, so zapas({{"kdy", 0}}) differs in the start time alone.
QJsonObject zapas(QJsonObject o)
{
    QJsonObject z{
        {"id", 4},          {"kdy", 1797382800},
        {"kapacita", 10},   {"obsazeno", 3},
        {"rezim", "scrim"}, {"mod", 5},
        {"kdo", "KV-7"},    {"kdo_jmeno", "Ondra"},
        {"poznamka", ""},   {"prihlaseni", QJsonArray{QJsonObject{{"cislo", "KV-7"}}, QJsonObject{{"cislo", "KV-9"}}}}};
    // insert() overwrites an existing key, which is what makes the override work.
    for (auto it = o.begin(); it != o.end(); ++it)
        z.insert(it.key(), it.value());
    return z;
}
} // namespace

TEST(Tabule, RadkyTabule)
{
    CisteProstredi p;
    const struct
    {
        const char *nazev;
        QJsonObject zapas;
        QString cas, volno, titulek, radek;
        bool prihlasen;
    } pripady[] = {
        {"a mode without a note", zapas({}), cas(1797382800), "room for 7", "SCRIM · Ondra", "3 / 10 · Ondra", true},
        {"a note is the title", zapas({{"poznamka", "clan NORTH"}}), cas(1797382800), "room for 7", "clan NORTH",
         "3 / 10 · Ondra", true},
        {"no time, full", zapas({{"kdy", 0}, {"obsazeno", 10}}), "—", "room for 0", "SCRIM · Ondra", "10 / 10 · Ondra",
         true},
        {"no mode, no name", zapas({{"rezim", ""}, {"kdo_jmeno", ""}}), cas(1797382800), "room for 7", "Match · KV-7",
         "3 / 10 · KV-7", true},
        {"unknown mode", zapas({{"rezim", "royale"}}), cas(1797382800), "room for 7", "Match · Ondra", "3 / 10 · Ondra",
         true},
        {"not signed up", zapas({{"prihlaseni", QJsonArray{QJsonObject{{"cislo", "KV-1"}}}}}), cas(1797382800),
         "room for 7", "SCRIM · Ondra", "3 / 10 · Ondra", false},
    };
    for (const auto &c : pripady) {
        // The viewer is KV-9, found by number in the sign-up list. Free places are capacity minus
        // taken, 10 - 3 = 7, counted from the hub's number and not from the length of that list,
        // which has two entries. The title is the note, or else the mode and the poster, with
        // "Match" for an empty or unknown mode and the poster's number when the name is empty.
        const QVariantMap r = Tabule::radekTabule(c.zapas, "KV-9");
        EXPECT_EQ(r.value("cas").toString(), c.cas) << c.nazev;
        EXPECT_EQ(r.value("volno").toString(), c.volno) << c.nazev;
        EXPECT_EQ(r.value("titulek").toString(), c.titulek) << c.nazev;
        EXPECT_EQ(r.value("radek").toString(), c.radek) << c.nazev;
        EXPECT_EQ(r.value("prihlasen").toBool(), c.prihlasen) << c.nazev;
        EXPECT_EQ(r.value("id").toLongLong(), 4) << c.nazev;
    }
    EXPECT_FALSE(Tabule::radekTabule(zapas({}), {}).value("prihlasen").toBool()) << "a visitor is never signed up";
}

TEST(Tabule, RadkyPaneluKancelare)
{
    CisteProstredi p;
    // The compact row adds the players per side, so mod 5 reads "5v5", and keeps the note in a
    // field of its own instead of using it as the title.
    QVariantMap r = Tabule::radekPanelu(zapas({{"poznamka", "note"}}), "KV-7");
    EXPECT_EQ(r.value("cas").toString(), cas(1797382800));
    EXPECT_EQ(r.value("radek").toString(), "SCRIM 5v5 · Ondra");
    EXPECT_EQ(r.value("obsazeno").toString(), "3/10");
    EXPECT_EQ(r.value("poznamka").toString(), "note");
    EXPECT_TRUE(r.value("prihlasen").toBool());
    // With neither mode nor side size both parts drop out and the separator with the poster
    // remains. KV-1 is not in the sign-up list.
    r = Tabule::radekPanelu(zapas({{"kdy", 0}, {"mod", 0}, {"rezim", ""}}), "KV-1");
    EXPECT_EQ(r.value("cas").toString(), "") << "no time at all without a start";
    EXPECT_EQ(r.value("radek").toString(), "· Ondra");
    EXPECT_FALSE(r.value("prihlasen").toBool());
}

TEST(Tabule, BeziciZapasy)
{
    CisteProstredi p;
    const struct
    {
        QJsonObject zapas;
        const char *skore, *rezim, *radek;
    } pripady[] = {
        {{{"skore_a", 7}, {"skore_b", 4}, {"rezim", "arena"}, {"mapa", "storm_pool"}, {"divaku", 3}},
         "7 : 4",
         "ARENA",
         "storm pool · ◉ 3"},
        {{{"skore_a", 7}, {"rezim", "scrim"}, {"mapa", "skyfall"}}, "—", "SCRIM", "skyfall · ◉ 0"},
        {{{"rezim", ""}}, "—", "Match", "◉ 0"},
    };
    for (const auto &c : pripady) {
        const QVariantMap r = Tabule::radekBezi(c.zapas);
        EXPECT_EQ(r.value("skore").toString(), QString::fromUtf8(c.skore));
        EXPECT_EQ(r.value("rezim").toString(), QString::fromUtf8(c.rezim));
        EXPECT_EQ(r.value("radek").toString(), QString::fromUtf8(c.radek));
    }
    // The label counts the matches and adds up their viewers, 3 + 5 + 0 = 8; the entry without a
    // viewer count still counts as a match.
    EXPECT_EQ(Tabule::stitekBezicich({QJsonObject{{"divaku", 3}}, QJsonObject{{"divaku", 5}}, QJsonObject{}}),
              "3 MATCHES · 8 WATCHING");
}

TEST(Tabule, VypsaniPosilaHracuNaStranuJakoCislo)
{
    // The start is handed over in minutes from now and sent as an absolute time in seconds: 1000 +
    // 15 × 60 = 1900. The current time is an argument, so the result can be checked exactly.
    const QJsonObject arena = Tabule::vypsani("arena", 15, 4, "  hi  ", 1000);
    EXPECT_EQ(arena.value("kdy").toInteger(), 1000 + 15 * 60);
    // isDouble() is true for a JSON number and false for a string such as "5".
    EXPECT_TRUE(arena.value("mod").isDouble());
    EXPECT_EQ(arena.value("mod").toInt(), Rezim::podleKlice("arena").mod);
    EXPECT_EQ(arena.value("kapacita").toInt(), 4);
    EXPECT_EQ(arena.value("poznamka").toString(), "hi");
    // Notes are trimmed at the ends and cut to 200 characters; 250 go in here.
    EXPECT_EQ(Tabule::vypsani("scrim", 120, 10, QString(250, 'x'), 0).value("poznamka").toString().size(), 200);
    EXPECT_EQ(Tabule::vypsani("scrim", 30, 10, {}, 0).value("mod").toInt(), 5);
}

TEST(Sazby, VychoziPakServerPakNula)
{
    // The rates are static, so whatever an earlier test loaded has to be dropped before the
    // defaults can be read.
    Sazby::zapomen();
    EXPECT_EQ(Sazby::t("tip"), 40);
    EXPECT_EQ(Sazby::t("bug"), 25);
    EXPECT_EQ(Sazby::t("nic"), 0);
    Sazby::zPrehledu({{"sazby", QJsonObject{}}});
    EXPECT_EQ(Sazby::t("tip"), 40) << "an empty map replaces nothing";
    // A lookup tries the server's map, then the built-in defaults, then gives 0: "tip" changes
    // from 40 to 12, "vyhra" stays at 50 and "nic" is known to neither.
    Sazby::zPrehledu({{"sazby", QJsonObject{{"tip", 12}, {"novy", 7}, {"divny", "x"}}}});
    EXPECT_EQ(Sazby::t("tip"), 12);
    EXPECT_EQ(Sazby::t("novy"), 7);
    EXPECT_EQ(Sazby::t("divny"), 0) << "not a number";
    EXPECT_EQ(Sazby::t("vyhra"), 50) << "a key the server left out keeps its default";
    EXPECT_EQ(Sazby::t("nic"), 0);
    // Leaves the defaults behind for tests that run later in this process.
    Sazby::zapomen();
}

TEST(Sazby, ZajistiNactePrehledJednou)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", true}, {"sazby", QJsonObject{{"bug", 99}}}});
    });
    Sazby::zapomen();
    // Both loads are started before either is awaited. The second has to notice the running one
    // and the third, further down, the finished one, so three calls make one request.
    auto a = Sazby::zajisti();
    auto b = Sazby::zajisti(); // while the first one runs
    pockej(std::move(a));
    pockej(std::move(b));
    EXPECT_EQ(Sazby::t("bug"), 99);
    pockej(Sazby::zajisti());
    EXPECT_EQ(p.server.pozadavkyNa("/hub/prehled").size(), 1);
    Sazby::zapomen();
}

namespace {
// A tournament answer with one team, captained by KV-5, so that KV-1 has none unless `navic`
// brings its own list. `navic` replaces whole keys at the top level; a change inside "turnaj" has
// to be made on that object itself.
QJsonObject turnaj(const QString &stav, QJsonObject navic = {})
{
    QJsonObject o{{"turnaj", QJsonObject{{"id", 3}, {"nazev", "Sakura Cup"}, {"stav", stav}, {"vitez", ""}}},
                  {"tymu", 6},
                  {"tymy", QJsonArray{QJsonObject{{"id", 1}, {"kapitan", "KV-5"}, {"checkin", true}}}},
                  {"checkinOtevren", false}};
    for (auto it = navic.begin(); it != navic.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}
// The viewer's team comes second, behind a confirmed one of somebody else. Code that took the
// first team would report the wrong id and the wrong check-in.
QJsonArray mujTym(bool checkin)
{
    return {QJsonObject{{"id", 1}, {"kapitan", "KV-5"}, {"checkin", true}},
            QJsonObject{{"id", 9}, {"kapitan", "KV-1"}, {"checkin", checkin}}};
}
} // namespace

TEST(Turnaj, BlokPodleStavu)
{
    CisteProstredi p;
    // The hub answers with a null tournament when there is none, and the block then reports ma =
    // false.
    EXPECT_FALSE(Turnaj::popis({{"ok", true}, {"turnaj", QJsonValue::Null}}, "KV-1").value("ma").toBool());
    const struct
    {
        const char *nazev;
        QJsonObject odpoved;
        QString tlacitko;
        bool prihlaseno;
    } pripady[] = {
        {"open, no team", turnaj("vypsan"), "prihlasit", false},
        {"open, my team, check-in closed", turnaj("vypsan", {{"tymy", mujTym(false)}}), "", true},
        {"check-in open, not confirmed", turnaj("vypsan", {{"tymy", mujTym(false)}, {"checkinOtevren", true}}),
         "checkin", false},
        {"check-in open, confirmed", turnaj("vypsan", {{"tymy", mujTym(true)}, {"checkinOtevren", true}}), "", true},
        {"drawn, my team", turnaj("losovan", {{"tymy", mujTym(true)}}), "", false},
        {"drawn, no team", turnaj("losovan"), "", false},
        {"cancelled", turnaj("zrusen"), "", false},
    };
    for (const auto &c : pripady) {
        const QVariantMap b = Turnaj::popis(c.odpoved, "KV-1");
        EXPECT_TRUE(b.value("ma").toBool()) << c.nazev;
        EXPECT_EQ(b.value("tlacitko").toString(), c.tlacitko) << c.nazev;
        EXPECT_EQ(b.value("prihlaseno").toBool(), c.prihlaseno) << c.nazev;
    }
    const QVariantMap b = Turnaj::popis(turnaj("vypsan", {{"tymy", mujTym(false)}}), "KV-1");
    // 9 is the team whose captain is KV-1, not the first one in the list.
    EXPECT_EQ(b.value("tym").toLongLong(), 9);
    EXPECT_EQ(b.value("stavText").toString(), "sign-ups open");
    EXPECT_EQ(b.value("tymu").toString(), "6 teams signed up");
    // The count is read from the field "tymu" and not from the list, which still holds one team
    // here; null reads as 0.
    EXPECT_EQ(Turnaj::popis(turnaj("vypsan", {{"tymu", QJsonValue::Null}}), "x").value("tymu").toString(),
              "0 teams signed up");
}

TEST(Turnaj, KolaVitezAMojeKolo)
{
    CisteProstredi p;
    QJsonObject o = turnaj("dokoncen");
    // toObject() returns a copy, so the changed tournament has to be inserted back below to take
    // effect.
    QJsonObject t = o.value("turnaj").toObject();
    t.insert("vitez", "NORTH");
    o.insert("turnaj", t);
    // One round with the three kinds of match: without an opponent, running and finished. The
    // right-hand text is "BYE" for the first and the score for the last, and only the running one
    // sets `bezi`.
    o.insert(
        "kola",
        QJsonArray{QJsonObject{
            {"kolo", 1},
            {"zapasy",
             QJsonArray{QJsonObject{{"tymA", "NORTH"}, {"tymB", QJsonValue::Null}, {"stav", "wo"}},
                        QJsonObject{{"tymA", "Owls"}, {"tymB", "Eclipse"}, {"stav", "bezi"}},
                        QJsonObject{{"tymA", "Sky"}, {"tymB", "Storm"}, {"skore", "13:4"}, {"stav", "hotovo"}}}}}});
    // The next round is known but has no PIN yet, so the line shows a question mark until the PIN
    // arrives further down.
    o.insert("mojeDalsiKolo", QJsonObject{{"kolo", 1}});
    const QVariantMap b = Turnaj::popis(o, "KV-1");
    EXPECT_EQ(b.value("vitezText").toString(), "CHAMPION: NORTH");
    EXPECT_EQ(b.value("moje").toString(), "MY NEXT ROUND — PIN ?");
    const QVariantList kola = b.value("kola").toList();
    ASSERT_EQ(kola.size(), 1);
    EXPECT_EQ(kola[0].toMap().value("nadpis").toString(), "ROUND 1");
    const QVariantList z = kola[0].toMap().value("zapasy").toList();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].toMap().value("text").toString(), "NORTH");
    EXPECT_EQ(z[0].toMap().value("vpravo").toString(), "BYE");
    EXPECT_EQ(z[1].toMap().value("text").toString(), "Owls  ×  Eclipse");
    EXPECT_TRUE(z[1].toMap().value("bezi").toBool());
    EXPECT_EQ(z[2].toMap().value("vpravo").toString(), "13:4");
    EXPECT_FALSE(z[2].toMap().value("bezi").toBool());
    o.insert("mojeDalsiKolo", QJsonObject{{"pin", 48213}});
    EXPECT_EQ(Turnaj::popis(o, "KV-1").value("moje").toString(), "MY NEXT ROUND — PIN 48213");
    // A winner before the end is not a champion yet.
    t.insert("stav", "losovan");
    o.insert("turnaj", t);
    EXPECT_EQ(Turnaj::popis(o, "KV-1").value("vitezText").toString(), "");
}

TEST(Turnaj, SouboryHubu)
{
    CisteProstredi p;
    // A path that starts with a slash gets the API root in front; full http and https addresses
    // stay as they are.
    EXPECT_EQ(Turnaj::hubSoubor("/soubory/turnaj/1/plakat.png"), Adresy::apiRoot() + "/soubory/turnaj/1/plakat.png");
    EXPECT_EQ(Turnaj::hubSoubor("https://cdn.example.org/p.png"), "https://cdn.example.org/p.png");
    EXPECT_EQ(Turnaj::hubSoubor("http://x.example.org/a.wav"), "http://x.example.org/a.wav");
}

TEST(Turnaj, CeremonieSeNactouJednou)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/turnaj") {
            return Odezva::json(
                {{"ok", true},
                 {"turnaj", QJsonObject{{"id", 3}, {"nazev", "Cup"}, {"stav", "dokoncen"}, {"vitez", "NORTH"}}}});
        }
        if (z.cesta == "/hub/ceremonie")
            return Odezva::json({{"ok", true}, {"plakat", "/p.png"}, {"audio", ""}, {"laudatio", "Bravo"}});
        return Odezva::json({{"ok", false}});
    });
    TurnajStav t;
    // Nobody asks for the ceremony here: loading a finished tournament starts that request by
    // itself, and it may end after the task, hence the separate wait.
    pockej(t.nactiTask());
    ASSERT_TRUE(pockejNa([&] { return t.maCeremonii(); }));
    pockej(t.nactiTask());
    // Asking directly for the tournament already loaded must send nothing either.
    t.nactiCeremonii(3);
    // Gives a surplus request time to reach the server, otherwise the count below could be taken
    // too early.
    QTest::qWait(50);
    EXPECT_EQ(p.server.pozadavkyNa("/hub/ceremonie").size(), 1) << "the same tournament's ceremony is loaded once";
    EXPECT_EQ(p.server.pozadavkyNa("/hub/ceremonie").first().dotaz.queryItemValue("jazyk"), "en");
    EXPECT_EQ(p.server.pozadavkyNa("/hub/ceremonie").first().dotaz.queryItemValue("id"), "3");
    // The relative path is completed with the API root, while the empty sound stays empty and does
    // not turn into the bare root.
    EXPECT_EQ(t.plakat(), Adresy::apiRoot() + "/p.png");
    EXPECT_EQ(t.audio(), "") << "no sound, no play button";
    EXPECT_EQ(t.laudatio(), "Bravo");
}

TEST(Sezona, FondyCenyPoziceATop)
{
    CisteProstredi p;
    // A table counts only with both a key and a fund: "ranked" has no fund, the third entry no
    // key, and "crew" an empty fund, which leaves "scrim". The extra prize may be an object of
    // texts by language or a plain string.
    const QJsonObject o{
        {"tabulky",
         QJsonArray{QJsonObject{{"klic", "scrim"}, {"fond", "3 500 Kč"}}, QJsonObject{{"klic", "ranked"}},
                    QJsonObject{{"klic", ""}, {"fond", "1"}}, QJsonObject{{"klic", "crew"}, {"fond", ""}}}},
        {"ceny",
         QJsonArray{QJsonObject{{"misto", "1."},
                                {"penize", "3 000 Kč"},
                                {"navic", QJsonObject{{"cs", "a zlatý skin"}, {"en", "and a gold skin"}}}},
                    QJsonObject{{"misto", "2."}, {"penize", "1 500 Kč"}, {"navic", ""}}}},
        {"moje", QJsonObject{{"pozice", 4}, {"vydelano", "0 Kč"}}},
        {"top", QJsonArray{QJsonObject{{"obcan", "KV-1"}}, QJsonObject{{"obcan", "Ghost"}}}}};
    const QHash<QString, QString> fondy = Sezona::fondyZeSezony(o);
    EXPECT_EQ(fondy, (QHash<QString, QString>{{"scrim", "3 500 Kč"}}));
    const QVariantList ceny = Sezona::ceny(o);
    ASSERT_EQ(ceny.size(), 2);
    EXPECT_EQ(ceny[0].toMap().value("navic").toString(), "and a gold skin");
    EXPECT_EQ(ceny[1].toMap().value("penize").toString(), "1 500 Kč");
    EXPECT_EQ(Sezona::mojePozice(o), "YOUR PLACE: 4");
    EXPECT_EQ(Sezona::mojePozice({}), "");
    // KV-1 is replaced by the name from the map; "Ghost" has no entry there and is shown as sent.
    EXPECT_EQ(Sezona::top(o, {{"KV-1", "Ondra"}}), (QStringList{"1. Ondra", "2. Ghost"}));
    // The hub's test accounts are left out as on the boards; the places close up.
    const QJsonObject sTestem{{"top", QJsonArray{QJsonObject{{"obcan", "KV-9"}}, QJsonObject{{"obcan", "KV-1"}},
                                                 QJsonObject{{"obcan", "KV-8"}, {"jmeno", "ktrl 2"}}}}};
    // The first entry is recognised by the name in the map, in capitals and after a space, the
    // third by the name in the reply itself. With both gone Ondra moves from second place to 1.
    EXPECT_EQ(Sezona::top(sTestem, {{"KV-9", " TEST Bot"}, {"KV-1", "Ondra"}}), (QStringList{"1. Ondra"}));
}

TEST(Sezona, DialogNacteJmenaJenProObcany)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        // The season lists KV-1 twice and the names answer knows only him, so the places show both
        // that one name serves two rows and that a row without a name survives.
        if (z.cesta == "/hub/jmena")
            return Odezva::json({{"ok", true}, {"jmena", QJsonObject{{"KV-1", "Ondra"}}}});
        return Odezva::json({{"ok", true},
                             {"top",
                              QJsonArray{QJsonObject{{"obcan", "KV-1"}}, QJsonObject{{"obcan", "Ghost"}},
                                         QJsonObject{{"obcan", "KV-1"}}}}});
    });
    SezonaStav s;
    // The task ends after the names have come too, so top() can be read right away.
    pockej(s.nactiTask());
    EXPECT_EQ(s.stav(), SezonaStav::Mam);
    EXPECT_EQ(s.top(), (QStringList{"1. Ondra", "2. Ghost", "3. Ondra"}));
    ASSERT_EQ(p.server.pozadavkyNa("/hub/jmena").size(), 1);
    // The repeated KV-1 is asked for once, and "Ghost", which is not a citizen number, is left out
    // of the question.
    EXPECT_EQ(p.server.pozadavkyNa("/hub/jmena").first().dotaz.queryItemValue("cisla"), "KV-1");
    // A failed load says so.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}); });
    pockej(s.nactiTask());
    EXPECT_EQ(s.stav(), SezonaStav::Chyba);
}

TEST(PanelTabule, JedenVLetuANavstevnikDostaneZamek)
{
    CisteProstredi p;
    ZachytZprav zpravy;
    // Counts requests to any path under /hub/zapasy/, so a sign-up for match 2 would show as well
    // as a second one for match 1.
    int prihlaseni = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/hrat/prehled")
            return Odezva::json({{"ok", true},
                                 {"zapasy_vypsane",
                                  QJsonArray{zapas({{"id", 1}}), zapas({{"id", 2}}), zapas({{"id", 3}}),
                                             zapas({{"id", 5}, {"kdy", 1}})}}});
        if (z.cesta.startsWith("/hub/zapasy/")) {
            ++prihlaseni;
            return Odezva::json({{"ok", true}});
        }
        return Odezva::json({{"ok", true}});
    });
    // The panel shows the matches held by the shared KancelarData, which therefore has to be
    // loaded before the panel is read.
    pockej(KancelarData::ja()->nactiAPockej(true));
    TabulePanelStav panel;
    const QVariantList zapasy = panel.zapasy();
    ASSERT_EQ(zapasy.size(), TabulePanelStav::kNejvic);
    EXPECT_EQ(zapasy[0].toMap().value("id").toLongLong(), 5) << "the soonest first";

    QSignalSpy zamek(&panel, &TabulePanelStav::chciZamek);
    // Without a member the tap asks for the lock and sends nothing; `posila` at 0 means that no
    // entry is in flight.
    Ja::odhlas();
    panel.akce(1);
    EXPECT_EQ(zamek.count(), 1);
    EXPECT_EQ(panel.posila(), 0);

    // Signs KV-9 in by setting the shared fields directly, which costs no request. KV-9 is on the
    // sign-up list of each match here.
    Ja::cislo = "KV-9";
    Ja::jmeno = "Ema";
    Relace::ja()->nastavToken("tok");
    panel.akce(1);
    // While a request runs `posila` holds the id of its match and blocks further taps; it returns
    // to 0 with the answer.
    EXPECT_EQ(panel.posila(), 1);
    panel.akce(2); // ignored while the first is in flight
    ASSERT_TRUE(pockejNa([&] { return panel.posila() == 0; }));
    // A second request, if the tap on match 2 had started one, would arrive in this pause.
    QTest::qWait(50);
    EXPECT_EQ(prihlaseni, 1);
    ASSERT_EQ(p.server.pozadavkyNa("/hub/zapasy/1/odhlasit").size(), 1) << "KV-9 was signed up: the tap leaves";
    Ja::odhlas();
}

// ---- End to end ----

namespace {
// A hub request as another member (or nobody): the reply map.
QJsonObject naHub(const QString &adresa, const QString &cesta, const QJsonObject &telo = {}, bool post = false)
{
    // A network manager of its own keeps the request apart from the app's session; the member
    // acting is the one whose token is in the body.
    QNetworkAccessManager nam;
    QNetworkRequest r(QUrl(adresa + cesta));
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *o = post ? nam.post(r, QJsonDocument(telo).toJson()) : nam.get(r);
    // Runs the event loop for up to 10 s. An answer that is late or no JSON object gives an empty
    // map, where value("ok") reads as false, so the callers' asserts catch it.
    pockejNa([&] { return o->isFinished(); }, 10000);
    const QJsonObject mapa = QJsonDocument::fromJson(o->readAll()).object();
    o->deleteLater();
    return mapa;
}

// Scrolls the visible item of that name into view and clicks it.
bool klikniVidet(OknoQml &o, const QString &jmeno)
{
    // QML may delete the item while events are processed; a QPointer then turns null instead of
    // dangling.
    QPointer<QQuickItem> i;
    // A width above 0 shows that the layout has placed the item; before that it offers no area to
    // hit.
    if (!pockejNa([&] { return (i = o.najdiVsude(jmeno)) && i->isVisible() && i->width() > 0; }, 5000))
        return false;
    OknoAplikace::ukaz(i);
    // Checked again, because the item may have gone or been hidden during the scroll.
    if (!i || !i->isVisible())
        return false;
    return o.klikni(jmeno);
}

// The row of the board whose title is that text, or -1.
int radekSTitulkem(OknoQml &o, const QString &titulek)
{
    // Rows are named by index without gaps, so the first missing name ends the search; ten rows
    // are looked at.
    for (int i = 0; i < 10; ++i) {
        QQuickItem *r = o.najdi(QStringLiteral("radekTabule%1").arg(i));
        if (!r)
            return -1;
        if (QQuickItem *t = OknoAplikace::najdiV(r, "titulekTabule"); t && t->property("text") == titulek)
            return i;
    }
    return -1;
}

QString textRadku(OknoQml &o, int radek)
{
    // The -1 of radekSTitulkem matches no row and leads to an empty text, so a poll that runs
    // while the board is being rebuilt simply tries again.
    QQuickItem *r = o.najdi(QStringLiteral("radekTabule%1").arg(radek));
    if (!r)
        return {};
    // The row's second line: "taken / places · poster".
    QString nalezeno;
    // std::function gives the lambda a name it can call itself by. The walk goes depth first and
    // keeps the first text containing " / ", so a title used in these tests must not contain that.
    std::function<void(QQuickItem *)> hledej = [&](QQuickItem *i) {
        const QString t = i->property("text").toString();
        if (nalezeno.isEmpty() && t.contains(" / "))
            nalezeno = t;
        for (QQuickItem *d : i->childItems())
            hledej(d);
    };
    hledej(r);
    return nalezeno;
}

// A clean profile, the local hub with the demo community (and the given options) and its first demo member signed
// in; `ok` false when the hub did not start or the sign-in failed.
struct HubSClenem
{
    // Declared before the hub, so the clean profile exists when the hub starts and is destroyed
    // after it.
    CisteProstredi p;
    ZachytZprav zpravy;
    MistniHub hub;
    bool ok = false;
    // The test's own options come after the fixed ones.
    explicit HubSClenem(QStringList volby) : hub(QStringList{"--seed", "demo", "--no-bots"} + volby)
    {
        S::nastavJazykZvolen(true);
        // A constructor cannot use gtest's ASSERT macros, so failure is passed on through `ok`,
        // which each test checks first.
        if (hub.adresa.isEmpty())
            return;
        // Has to come before the sign-in, which would otherwise not reach this hub.
        hub.nastavAdresy();
        Ja::odhlas();
        // The sign-in returns an error text; empty means success.
        ok = pockej(prihlasTokenem(hub.token(0))).isEmpty();
    }
};
} // namespace

TEST(TabuleHub, VypsatZapasDruhySePridaAOdejde)
{
    HubSClenem h({});
    ASSERT_TRUE(h.ok) << "the hub did not start or the member was not signed in";
    const MistniHub &hub = h.hub;
    // The token of another demo member, used to act on the hub beside the app.
    const QString druhy = hub.token(1);
    ASSERT_FALSE(druhy.isEmpty());

    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    // The state object that the tab created itself, so the test reads the same data as the rows on
    // screen.
    TabuleStav *tabule = o.okno->findChild<TabuleStav *>();
    ASSERT_NE(tabule, nullptr);
    // Waits for the data and for the first row, since the rows are built after the state changes.
    ASSERT_TRUE(pockejNa([&] { return tabule->stav() == TabuleStav::Mam && o.najdi("radekTabule0"); }))
        << "the demo board did not show";

    // Post an arena match for four in 15 minutes with a note.
    ASSERT_TRUE(klikniVidet(o, "vypsatZapas"));
    ASSERT_TRUE(o.klikni("vypsatRezim_arena"));
    ASSERT_TRUE(o.klikni("za_15"));
    ASSERT_TRUE(o.klikni("mist_4"));
    ASSERT_TRUE(o.napisDo("poznamkaVypsat", "Who wants an arena?"));
    ASSERT_TRUE(o.klikni("vypsatPotvrdit"));
    // Set inside the polling lambda, so after the wait it holds the row where the match was found.
    int r = -1;
    ASSERT_TRUE(pockejNa([&] { return (r = radekSTitulkem(o, "Who wants an arena?")) >= 0; }))
        << "the posted match is not on the board";
    EXPECT_EQ(r, 0) << "the soonest match comes first";
    // The poster takes one of the four places himself.
    EXPECT_EQ(textRadku(o, r), "1 / 4 · " + Ja::jmeno);

    // What the hub keeps: the mode and the players per side as a number.
    qint64 id = 0;
    // Read from the hub and not from the board, to see what was stored. The loop also picks up the
    // id needed for the second member's requests.
    for (const QJsonValue &v : naHub(hub.adresa, "/hub/hrat/prehled").value("zapasy_vypsane").toArray())
        if (v.toObject().value("poznamka").toString() == "Who wants an arena?") {
            id = v.toObject().value("id").toInteger();
            EXPECT_EQ(v.toObject().value("rezim").toString(), "arena");
            EXPECT_TRUE(v.toObject().value("mod").isDouble());
            EXPECT_EQ(v.toObject().value("mod").toInt(), Rezim::podleKlice("arena").mod);
            // The time left shrinks from 900 s as the test runs; the lower bound of 840 s leaves
            // it a minute to get here.
            const qint64 za = v.toObject().value("kdy").toInteger() - QDateTime::currentSecsSinceEpoch();
            EXPECT_GT(za, 14 * 60);
            EXPECT_LE(za, 15 * 60);
        }
    // Without a matching entry the checks inside the loop would not have run at all, and the test
    // would pass them unnoticed.
    ASSERT_GT(id, 0);

    // A second member joins: the board shows two of four; he leaves: one again.
    ASSERT_TRUE(naHub(hub.adresa, QStringLiteral("/hub/zapasy/%1/prihlasit").arg(id), {{"t", druhy}}, true)
                    .value("ok")
                    .toBool());
    // The second member acted past the app, so the board is reloaded before the new count can be
    // expected.
    tabule->nacti();
    ASSERT_TRUE(pockejNa([&] { return textRadku(o, radekSTitulkem(o, "Who wants an arena?")).startsWith("2 / 4"); }));
    ASSERT_TRUE(naHub(hub.adresa, QStringLiteral("/hub/zapasy/%1/odhlasit").arg(id), {{"t", druhy}}, true)
                    .value("ok")
                    .toBool());
    tabule->nacti();
    ASSERT_TRUE(pockejNa([&] { return textRadku(o, radekSTitulkem(o, "Who wants an arena?")).startsWith("1 / 4"); }));

    // The member leaves his own match from the board and joins it again.
    r = radekSTitulkem(o, "Who wants an arena?");
    // The poster is signed up for his own match, so the button offers leaving.
    ASSERT_EQ(o.text(QStringLiteral("tabuleAkce%1").arg(r)), "LEAVE");
    ASSERT_TRUE(klikniVidet(o, QStringLiteral("tabuleAkce%1").arg(r)));
    // The match stays on the board with nobody signed up.
    ASSERT_TRUE(pockejNa([&] { return textRadku(o, radekSTitulkem(o, "Who wants an arena?")).startsWith("0 / 4"); }));
    // Looked up again, because the row may have moved when the board was reloaded.
    r = radekSTitulkem(o, "Who wants an arena?");
    EXPECT_EQ(o.text(QStringLiteral("tabuleAkce%1").arg(r)), "JOIN");
    ASSERT_TRUE(klikniVidet(o, QStringLiteral("tabuleAkce%1").arg(r)));
    ASSERT_TRUE(pockejNa([&] { return textRadku(o, radekSTitulkem(o, "Who wants an arena?")).startsWith("1 / 4"); }));
}

TEST(TabuleHub, TurnajOdPrihlaskyKSampionovi)
{
    HubSClenem h({"--tournament-pace", "3"});
    ASSERT_TRUE(h.ok) << "the hub did not start or the member was not signed in";
    const MistniHub &hub = h.hub;

    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    TurnajStav *turnaj = o.okno->findChild<TurnajStav *>();
    ASSERT_NE(turnaj, nullptr);
    // Reloads the block (as a refresh does) until the condition holds.
    auto dokud = [&](const std::function<bool()> &podminka, int ms) {
        // One check per 250 ms, so 8000 ms make 32 rounds. nacti() does not wait for the answer;
        // the result is seen in a later round, and the last reload is covered by the check after
        // the loop.
        for (int i = 0; i < ms / 250; ++i) {
            if (podminka())
                return true;
            turnaj->nacti();
            QTest::qWait(250);
        }
        return podminka();
    };
    // Sign up while registration (not yet check-in) is open, so that the check-in window is whole.
    ASSERT_TRUE(dokud(
        [&] {
            // Asks the hub directly as well, because the block on screen can be one reload behind.
            const QJsonObject t = naHub(hub.adresa, "/hub/turnaj");
            return turnaj->blok().value("tlacitko") == "prihlasit" && !t.value("checkinOtevren").toBool() &&
                t.value("turnaj").toObject().value("stav") == "vypsan";
        },
        60000))
        << "no tournament open for sign-ups";
    // Kept to prove at the end that the champion belongs to this tournament and not to one opened
    // after it.
    const qint64 id = turnaj->blok().value("id").toLongLong();
    ASSERT_TRUE(klikniVidet(o, "turnajPrihlasit"));
    // The block carries the id of the member's team once the hub has accepted the sign-up.
    ASSERT_TRUE(pockejNa([&] { return turnaj->blok().value("tym").toLongLong() > 0; })) << "the team was not signed up";
    ASSERT_TRUE(dokud([&] { return turnaj->blok().value("tlacitko") == "checkin"; }, 8000)) << "check-in never opened";
    ASSERT_TRUE(klikniVidet(o, "turnajCheckin"));
    // The hub has the team checked in (which it accepts only before the draw).
    ASSERT_TRUE(pockejNa([&] {
        for (const QJsonValue &t : naHub(hub.adresa, "/hub/turnaj").value("tymy").toArray())
            if (t.toObject().value("kapitan").toString() == Ja::cislo)
                return t.toObject().value("checkin").toBool();
        return false;
    })) << "the check-in did not hold";

    // The draw, three rounds and the champion.
    ASSERT_TRUE(dokud([&] { return turnaj->blok().value("stav") == "losovan"; }, 10000));
    bool vKolech = false;
    // One match with the member's name anywhere in the rounds is enough, so the results are
    // collected with |=.
    for (const QVariant &k : turnaj->blok().value("kola").toList())
        for (const QVariant &z : k.toMap().value("zapasy").toList())
            vKolech |= z.toMap().value("text").toString().contains(Ja::jmeno);
    EXPECT_TRUE(vKolech) << "the member's team is in the draw";
    // Waits for the item itself, which shows the winner only once the tournament has ended.
    ASSERT_TRUE(dokud([&] { return o.najdi("turnajVitez") != nullptr; }, 20000)) << "no champion";
    EXPECT_EQ(turnaj->blok().value("id").toLongLong(), id);
    EXPECT_TRUE(o.text("turnajVitez").startsWith("CHAMPION: "));
    EXPECT_EQ(turnaj->blok().value("kola").toList().size(), 3);

    // The ceremony: the poster, the laudatio naming the champion, the tribute to play; sharing writes the PNG.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("ceremonie") && o.najdi("plakat"); })) << "no ceremony";
    EXPECT_TRUE(o.text("laudatio").contains(turnaj->blok().value("vitez").toString()));
    EXPECT_TRUE(o.najdi("prehratLaudatio") != nullptr);
    // The hub sends a path; the app has completed it with the address of this hub.
    EXPECT_TRUE(turnaj->plakat().startsWith(hub.adresa + "/"));
    // The file goes into the app's own folder in the user's private runtime folder, under a fresh name: a
    // link planted under the old fixed name in the shared temporary folder is never followed.
    QTemporaryDir behova;
    ASSERT_TRUE(behova.isValid());
    const QByteArray puvodniBehova = qgetenv("XDG_RUNTIME_DIR");
    // The app code runs in this process, so the variable takes effect at once. It has to be set
    // before the tap, since the folder is chosen when the poster is written.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(behova.path()));
    QTemporaryDir cizi;
    const QString obet = cizi.filePath("obet.txt");
    {
        QFile f(obet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    const QString nastraha = QDir::tempPath() + QStringLiteral("/kv_ceremonie_%1.png").arg(id);
    // QFile::link does not replace an existing file, so what an aborted run left under that name
    // has to go first.
    QFile::remove(nastraha);
    ASSERT_TRUE(QFile::link(obet, nastraha));
    // Connected before the tap, so the signal cannot be missed.
    QSignalSpy sdileno(turnaj, &TurnajStav::sdileno);
    ASSERT_TRUE(klikniVidet(o, "sdiletPlakat"));
    ASSERT_TRUE(pockejNa([&] { return sdileno.count() == 1; })) << "the poster was not shared";
    // Put back only after the signal, when the file has been written.
    qputenv("XDG_RUNTIME_DIR", puvodniBehova);
    const QString soubor = sdileno.first().first().toString();
    EXPECT_EQ(QFileInfo(soubor).absolutePath(), behova.filePath("korvale"));
    // 0x0077 covers the group and other bits of Qt's permission flags; the owner's bits are not
    // tested.
    EXPECT_EQ(QFileInfo(behova.filePath("korvale")).permissions() & 0x0077, 0) << "the folder is open to others";
    EXPECT_EQ(QFileInfo(soubor).permissions() & 0x0077, 0) << "the file is open to others";
    const QImage plakat(soubor);
    EXPECT_FALSE(plakat.isNull()) << "the shared file is no PNG";
    // The poster has a ratio of 4 to 5, checked by multiplying so that nothing is rounded: 800 ×
    // 1000 would give 4000 on both sides.
    EXPECT_EQ(plakat.width() * 5, plakat.height() * 4);
    // Opens the target itself: its unchanged text shows that nothing was written through the link.
    QFile f(obet);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
    QFile::remove(nastraha);
    // Once the clipboard holds something else the file is no longer needed, and goes.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    EXPECT_TRUE(pockejNa([&] { return !QFile::exists(soubor); })) << "the poster file stayed";
}

TEST(TabuleHub, HratJakoNavstevnik)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    Ja::odhlas();
    // The match keeps id 4 from zapas() and has no start time, hence the dash expected in the time
    // column.
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/hrat/prehled")
            return Odezva::json({{"ok", true},
                                 {"zapasy_vypsane", QJsonArray{zapas({{"kdy", 0}, {"poznamka", "Open scrim"}})}},
                                 {"zapasy_bezici",
                                  QJsonArray{QJsonObject{{"skore_a", 5},
                                                         {"skore_b", 3},
                                                         {"rezim", "scrim"},
                                                         {"mapa", "sakura_eclipse"},
                                                         {"divaku", 4}}}}});
        return Odezva::json({{"ok", true}});
    });
    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("radekTabule0") && o.najdi("radekBezi0"); }))
        << "a visitor does not see the board and the running matches";
    EXPECT_EQ(o.text("titulekTabule"), "Open scrim");
    EXPECT_EQ(o.text("casTabule"), "—");
    EXPECT_EQ(o.text("skoreBezi"), "5 : 3");
    const auto prehledy = p.server.pozadavkyNa("/hub/hrat/prehled");
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(prehledy.isEmpty());
    for (const ZaznamPozadavku &z : prehledy)
        EXPECT_FALSE(z.dotaz.hasQueryItem("t")) << "a visitor's overview goes without a token";
    // Watching takes him to the live tab.
    Aplikace::ja()->setChciTab(Tab::Zadny);
    ASSERT_TRUE(klikniVidet(o, "sledovat0"));
    EXPECT_EQ(Aplikace::ja()->chciTab(), int(Tab::Zive));
    Aplikace::ja()->setChciTab(Tab::Zadny);
    // Joining and posting are for citizens: a tap opens the lock.
    ASSERT_TRUE(klikniVidet(o, "tabuleAkce0"));
    EXPECT_TRUE(pockejNa([&] { return o.najdiVsude("obcanskyZamekObsah") != nullptr; })) << "no lock for a visitor";
    // 4 is the id of the match on the board; the tap must not have sent a sign-up for it.
    EXPECT_TRUE(p.server.pozadavkyNa("/hub/zapasy/4/prihlasit").isEmpty());
}

TEST(Sezona, FondyRezimuPoOtevreniTabu)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/sezona")
            return Odezva::json({{"ok", true},
                                 {"tabulky",
                                  QJsonArray{QJsonObject{{"klic", "scrim"}, {"fond", "3 500 Kč"}},
                                             QJsonObject{{"klic", "ranked"}, {"fond", "5 250 Kč"}}}}});
        return Odezva::json({{"ok", true}});
    });
    // The funds live in a shared object and stay there after the load, which the failed second
    // load relies on.
    pockej(SezonaFondy::ja()->nactiTask());
    EXPECT_EQ(SezonaFondy::ja()->fondRezimu("scrim"), "3 500 Kč");
    EXPECT_EQ(SezonaFondy::ja()->fondRezimu("ranked_duo"), "5 250 Kč") << "both ranked modes share one table";
    // A mode whose table is not in the answer and a key that is no mode both give an empty text.
    EXPECT_EQ(SezonaFondy::ja()->fondRezimu("crew"), "") << "no fund named for the crew table";
    EXPECT_EQ(SezonaFondy::ja()->fondRezimu("nic"), "");
    // A failed load keeps what was known.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}); });
    // The refused answer carries no tables; taking it over would empty the funds already shown.
    pockej(SezonaFondy::ja()->nactiTask());
    EXPECT_EQ(SezonaFondy::ja()->fondRezimu("scrim"), "3 500 Kč");
}
