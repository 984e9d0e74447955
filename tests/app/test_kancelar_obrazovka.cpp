// The office on the real screens: the first load is one cycle however many screens ask for it, tab switches
// within 30 s load nothing, the newest news item pops up once and not again once read (also after a restart),
// a hub without a daily challenge is not asked again for six hours across a restart; and the office against
// the real local hub process, narrow and wide.
#include "chat/chat_data.h"
#include "core/api.h"
#include "core/aplikace.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "office/kancelar_data.h"
#include "office/novinky_stav.h"
#include "okno_aplikace.h"
#include "pomocnici.h"
#include "shell/kvapp_stav.h"

#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

Odezva odpoved(const ZaznamPozadavku &r)
{
    const QString c = r.cesta;
    if (c == "/api/me_app.php")
        return Odezva::json({{"ok", true}, {"jmeno", "Ada"}, {"cislo", "KV-1"}, {"uvitani_videl", true}});
    if (c.startsWith("/hub/udalosti") || c.contains("/zpravy"))
        return Odezva::drz();
    if (c == "/hub/prehled")
        return Odezva::json({{"ok", true}, {"vefronte", 3}, {"doStartu", 7}, {"streamu", 2}, {"vHovoru", 0}, {"klipu", 4}});
    if (c == "/hub/live")
        return Odezva::json({{"ok", true}, {"streamy", QJsonArray{QJsonObject{{"jmeno", "A"}}, QJsonObject{{"jmeno", "B"}}}}});
    if (c == "/api/news.json")
        return Odezva::json({{"items", QJsonArray{QJsonObject{{"id", "n2"}, {"titulek", "Second"}, {"datum", "2026-12-01"}},
                                                  QJsonObject{{"id", "n1"}, {"titulek", "First"}}}}});
    if (c == "/api/online.php")
        return Odezva::json({{"ok", true}, {"pocet", 5}, {"lidi", QJsonArray{QJsonObject{{"jmeno", "Eva"}}}}});
    if (c == "/hub/pratele")
        return Odezva::json({{"ok", true}, {"pratele", QJsonArray{"KV-2"}}});
    if (c == "/hub/jmena")
        return Odezva::json({{"ok", true}, {"jmena", QJsonObject{{"KV-2", "Eva"}}}});
    if (c == "/hub/vyzva" && r.metoda == "GET")
        return Odezva::json({{"ok", false}}, 404);
    return Odezva::json({{"ok", true}});
}

// What only the office asks in its cycle (the play overview, friends and rooms are asked by their own tabs too).
const QStringList kCesty = {"/hub/prehled",  "/hub/turnaj", "/hub/live", "/api/news.json",       "/api/online.php",
                            "/api/skin.php", "/hub/hrac",   "/hub/vyzva", "/api/leaderboard.php"};
// What only the office asks for (the other tabs, built after the first frame, read the overview, the live
// figures, the skins, the leaderboard and the member's numbers too; the play tab loads the tournament itself).
const QStringList kJenKancelar = {"/api/news.json", "/api/online.php", "/hub/vyzva"};

// A member inside the app from the start, as after an earlier sign-in.
void clenUvnitr()
{
    S::nastavJazykZvolen(true);
    Predvolby::store().setValue("uvitani_ukazano", true);
    Relace::ja()->nastavToken(QStringLiteral("tok"));
    Ja::jmeno = QStringLiteral("Ada");
    Ja::cislo = QStringLiteral("KV-1");
    KvAppStav::ja()->nastavStart(true, true);
}

// The app started again with the same profile: the session's services begin afresh.
void restart()
{
    Relace::zacniZnovu();
    clenUvnitr();
}

bool vidim(const OknoAplikace &o, const char *jmeno)
{
    QQuickItem *i = o.najdi(QString::fromLatin1(jmeno));
    return i && i->isVisible();
}

int pocetNa(const ZkusebniServer &s, const QString &cesta, const QByteArray &metoda = "GET")
{
    int n = 0;
    for (const ZaznamPozadavku &r : s.pozadavkyNa(cesta))
        n += r.metoda == metoda ? 1 : 0;
    return n;
}

TEST(KancelarObrazovka, JedenCyklusAPrepinaniNenacita)
{
    CisteProstredi p;
    clenUvnitr();
    p.server.nastavObsluhu(odpoved);
    OknoAplikace o(1366, 768);
    ASSERT_TRUE(o.okno());
    // The rail, the top bar and the office screen all ask for the office data: one cycle.
    ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1; }));
    for (const QString &c : kJenKancelar)
        EXPECT_EQ(pocetNa(p.server, c), 1) << c.toStdString();
    for (const QString &c : kCesty)
        EXPECT_GE(pocetNa(p.server, c), 1) << c.toStdString() << ": the cycle did not ask";
    QTest::qWait(300); // the other tabs' first loads settle
    QHash<QString, int> predtim;
    for (const QString &c : kCesty)
        predtim.insert(c, pocetNa(p.server, c));

    // Twice to the office and away within 30 s: nothing more.
    for (const char *cil : {"kolejnice1", "kolejnice2", "kolejnice1", "kolejnice0", "kolejnice1"})
        ASSERT_TRUE(o.klikni(QString::fromLatin1(cil))) << cil;
    QTest::qWait(300);
    EXPECT_EQ(KancelarData::ja()->cyklu(), 1);
    for (const QString &c : kJenKancelar)
        EXPECT_EQ(pocetNa(p.server, c), predtim.value(c)) << c.toStdString();

    // The top bar's chips and the rail's badges have their counts.
    EXPECT_TRUE(vidim(o, "cipTady"));
    EXPECT_TRUE(vidim(o, "cipZive"));
    EXPECT_TRUE(vidim(o, "odznakKolejnice2")); // two streams
    EXPECT_TRUE(vidim(o, "odznakKolejnice3")); // Eva, a friend, is here
    EXPECT_FALSE(vidim(o, "odznakKolejnice4"));
    Ja::odhlas();
}

TEST(KancelarObrazovka, TabuleZapasuJenSVypsanymiZapasy)
{
    // The compact match board stands in the office only while matches are posted.
    for (const bool vypsano : {false, true}) {
        SCOPED_TRACE(vypsano ? "a match posted" : "nothing posted");
        CisteProstredi p;
        clenUvnitr();
        p.server.nastavObsluhu([vypsano](const ZaznamPozadavku &r) {
            if (r.cesta == "/hub/hrat/prehled") {
                QJsonArray zapasy;
                if (vypsano)
                    zapasy.append(QJsonObject{{"id", 4}, {"kdy", 0}, {"mod", 5}, {"kapacita", 10}, {"obsazeno", 1},
                                              {"poznamka", "Scrim"}, {"autor", "Eva"}, {"prihlaseni", QJsonArray{"KV-2"}}});
                return Odezva::json({{"ok", true}, {"zapasy_vypsane", zapasy}});
            }
            return odpoved(r);
        });
        OknoAplikace o(1366, 768);
        ASSERT_TRUE(o.okno());
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1; }));
        // The office tab, built on its first visit.
        ASSERT_TRUE(pockejNa([&] { return o.najdi("panelMojeMistnosti") != nullptr || (o.klikni("kolejnice1") && false); }));
        if (vypsano) {
            EXPECT_TRUE(pockejNa([&] { return vidim(o, "panelTabuleZapasu"); }));
        } else {
            ASSERT_TRUE(pockejNa([&] { return pocetNa(p.server, "/hub/hrat/prehled") > 0; }));
            QTest::qWait(300); // the overview's answer is in
            EXPECT_FALSE(vidim(o, "panelTabuleZapasu"));
        }
        Ja::odhlas();
    }
}

TEST(KancelarObrazovka, NovinkaVyskociJednouANePoPrecteni)
{
    CisteProstredi p;
    clenUvnitr();
    p.server.nastavObsluhu(odpoved);
    {
        OknoAplikace o(1366, 768);
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1; }));
        QTest::qWait(100);
        EXPECT_FALSE(vidim(o, "dialogNovinka")) << "the pop-up belongs to the office tab";
        ASSERT_TRUE(o.klikni("kolejnice1"));
        ASSERT_TRUE(pockejNa([&] { return vidim(o, "dialogNovinka"); }));
        EXPECT_EQ(o.najdi("novinkaTitulek")->property("text").toString(), "Second");
        // The unread count on the board's news button: two items, nothing read.
        EXPECT_EQ(o.najdi("odznakNovinekText")->property("text").toString(), "2");
        ASSERT_TRUE(o.klikni("novinkaZavrit"));
        ASSERT_TRUE(pockejNa([&] { return !vidim(o, "dialogNovinka"); }));
        // Not again in this run.
        ASSERT_TRUE(o.klikni("kolejnice2"));
        ASSERT_TRUE(o.klikni("kolejnice1"));
        QTest::qWait(200);
        EXPECT_FALSE(vidim(o, "dialogNovinka"));
    }
    EXPECT_TRUE(Predvolby::store().value(NovinkyStav::kKlicId).toString().isEmpty()); // closed is not read

    restart();
    {
        OknoAplikace o(1366, 768);
        ASSERT_TRUE(o.okno());
        ASSERT_TRUE(pockejNa([&] { return o.najdi("kolejnice1") != nullptr; }));
        ASSERT_TRUE(o.klikni("kolejnice1"));
        ASSERT_TRUE(pockejNa([&] { return vidim(o, "dialogNovinka"); })) << "unread, so it comes again";
        ASSERT_TRUE(o.klikni("novinkaPrecist"));
        ASSERT_TRUE(pockejNa([&] { return !vidim(o, "dialogNovinka"); }));
        EXPECT_EQ(Predvolby::store().value(NovinkyStav::kKlicId).toString(), "n2");
        EXPECT_TRUE(pockejNa([&] { return vidim(o, "vsechnyNovinky"); })) << "an item without a link opens all news";
        EXPECT_TRUE(pockejNa([&] { return !vidim(o, "odznakNovinekText"); }))
            << o.najdi("odznakNovinekText")->property("text").toString().toStdString();
    }

    restart();
    {
        OknoAplikace o(1366, 768);
        ASSERT_TRUE(pockejNa([&] { return o.najdi("kolejnice1") != nullptr; }));
        ASSERT_TRUE(o.klikni("kolejnice1"));
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1 && NovinkyStav::ja()->nacteno(); }));
        QTest::qWait(300);
        EXPECT_FALSE(vidim(o, "dialogNovinka")) << "read in the last run";
    }
    Ja::odhlas();
}

TEST(KancelarObrazovka, VyzvaBez404NeptaSestHodinIPoRestartu)
{
    CisteProstredi p;
    clenUvnitr();
    p.server.nastavObsluhu(odpoved);
    {
        OknoAplikace o(420, 800);
        // The narrow layout has no desktop frame: the office's cycle starts with the office tab.
        ASSERT_TRUE(pockejNa([&] { return o.najdi("cil1") != nullptr; }));
        ASSERT_TRUE(o.klikni("cil1"));
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1; }));
        EXPECT_EQ(pocetNa(p.server, "/hub/vyzva"), 1);
        EXPECT_GT(Predvolby::store().value("vyzva_hub_neni_do").toLongLong(), QDateTime::currentSecsSinceEpoch() + 21000);
        EXPECT_FALSE(vidim(o, "panelVyzva"));
        EXPECT_TRUE(vidim(o, "panelFronta"));
    }
    restart();
    {
        OknoAplikace o(420, 800);
        ASSERT_TRUE(pockejNa([&] { return o.najdi("cil1") != nullptr; }));
        ASSERT_TRUE(o.klikni("cil1"));
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() == 1; }));
        EXPECT_EQ(pocetNa(p.server, "/hub/vyzva"), 1) << "asked again within six hours";
        EXPECT_EQ(pocetNa(p.server, "/api/online.php"), 2); // the rest of the cycle did run
        // Challenging a friend still goes to the hub.
        const Odpoved o2 = pockej(Hub::vyzvaVytvor(QStringLiteral("KV-2"), 1));
        EXPECT_TRUE(o2.ok());
        EXPECT_EQ(pocetNa(p.server, "/hub/vyzva", "POST"), 1);
    }
    Ja::odhlas();
}

// The office against the real local hub: the daily challenge with its tasks, the seeded news popping up, who
// is here, and every gate tile; narrow and wide.
TEST(KancelarHub, KancelarSMistnimHubem)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    MistniHub hub({"--seed", "demo", "--no-bots"});
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    hub.nastavAdresy();
    const QString token = hub.token(0);
    ASSERT_FALSE(token.isEmpty());
    Predvolby::store().setValue("uvitani_ukazano", true);
    KvAppStav::ja()->nastavStart(true, false);
    for (const QSize velikost : {QSize(1366, 768), QSize(420, 800)}) {
        Relace::zacniZnovu();
        OknoAplikace o(velikost.width(), velikost.height());
        ASSERT_TRUE(o.okno());
        ASSERT_EQ(pockej(prihlasTokenem(token)), "");
        const bool siroke = velikost.width() >= 900;
        ASSERT_TRUE(pockejNa([&] { return o.najdi(siroke ? "kolejnice1" : "cil1") != nullptr; }));
        // To the office the way the app's own screens ask for a tab.
        Aplikace::ja()->setChciTab(1);
        ASSERT_TRUE(pockejNa([&] { return Aplikace::ja()->aktivniTab() == 1; }));
        ASSERT_TRUE(pockejNa([&] { return KancelarData::ja()->cyklu() >= 1 && !KancelarData::ja()->nacita(); }, 10000));
        const KancelarData &k = *KancelarData::ja();
        EXPECT_TRUE(k.maVyzvu()) << "the hub has today's challenge for a member";
        EXPECT_EQ(k.vyzva().toMap().value("celkem").toInt(), 3);
        EXPECT_FALSE(k.novinky().isEmpty());
        EXPECT_TRUE(k.tadyNacteno());
        EXPECT_TRUE(k.skinyNacteny());
        EXPECT_TRUE(k.liveNacteno());
        EXPECT_TRUE(k.prehled().toMap().value("klipu").canConvert<int>());
        EXPECT_FALSE(k.zebricek().isEmpty());
        EXPECT_GT(k.krb(), 0);
        ASSERT_TRUE(pockejNa([&] { return vidim(o, "dialogNovinka"); })) << velikost.width();
        ASSERT_TRUE(o.klikni("novinkaZavrit"));
        ASSERT_TRUE(pockejNa([&] { return !vidim(o, "dialogNovinka"); }));
        QTest::qWait(300); // the pop-up's modal shade fades out
        EXPECT_TRUE(vidim(o, "panelVyzva"));
        EXPECT_TRUE(vidim(o, "panelNovinky"));
        for (const char *brana : {"brana_league", "brana_news3d", "brana_stream", "brana_klub", "brana_arena3d"})
            EXPECT_NE(o.najdi(QString::fromLatin1(brana)), nullptr) << brana;
        // A tile being built does nothing; the in-app one switches to the live tab.
        EXPECT_FALSE(o.najdi("brana_arena3d")->isEnabled());
        ASSERT_TRUE(o.klikniVidet("brana_stream"));
        EXPECT_TRUE(pockejNa([&] { return Aplikace::ja()->aktivniTab() == 3; }));
        // The character's card (wide office only) opens the wardrobe as a page of the office: the office stays
        // the tab on show, the wall is as wide as the office, and back returns to the office.
        if (siroke) {
            Aplikace::ja()->setChciTab(1);
            ASSERT_TRUE(pockejNa([&] { return Aplikace::ja()->aktivniTab() == 1; }));
            ASSERT_TRUE(pockejNa([&] { return o.klikniVidet("postavaKarta"); }));
            ASSERT_TRUE(pockejNa([&] { return vidim(o, "galerieSkinu"); }));
            EXPECT_EQ(Aplikace::ja()->aktivniTab(), 1);
            EXPECT_FALSE(Aplikace::ja()->chciSatnik());
            QQuickItem *galerie = o.najdi("galerieSkinu");
            QQuickItem *kancelar = o.najdi("tabKancelar");
            ASSERT_TRUE(galerie && kancelar);
            EXPECT_GT(galerie->width(), 760) << "not the profile tab's narrow column";
            EXPECT_EQ(galerie->width(), kancelar->width());
            ASSERT_TRUE(o.klikniVidet("satnikZpet"));
            EXPECT_TRUE(pockejNa([&] { return !vidim(o, "galerieSkinu") && vidim(o, "postavaKarta"); }));
            EXPECT_EQ(Aplikace::ja()->aktivniTab(), 1);
        }
        Ja::odhlas();
    }
}

} // namespace
