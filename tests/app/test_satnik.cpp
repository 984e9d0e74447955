// The wardrobe: what the wall shows, its columns, picking rules against a scripted server, and choosing a skin on
// the real screen against the real local hub ("Mine" moves to it).
#include "clenske_pomocnik.h"
#include "community/satnik.h"
#include "okno_aplikace.h"

#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
const QJsonArray kSkiny{QJsonObject{{"id", "a"}, {"nazev", "Raven"}}, QJsonObject{{"id", "b"}, {"nazev", "Brave"}},
                        QJsonObject{{"id", 3}, {"nazev", "Aura"}}};

QStringList jmena(const QJsonArray &a)
{
    QStringList v;
    for (const QJsonValue &x : a)
        v << x.toObject().value("nazev").toString();
    return v;
}
} // namespace

TEST(Satnik, SearchAnywhereInTheNameAndOnlyMine)
{
    EXPECT_EQ(jmena(GalerieSkinuStav::satnikVidet(kSkiny, "  RA ", false, "")), (QStringList{"Raven", "Brave", "Aura"}));
    EXPECT_EQ(jmena(GalerieSkinuStav::satnikVidet(kSkiny, "av", false, "")), (QStringList{"Raven", "Brave"}));
    EXPECT_EQ(jmena(GalerieSkinuStav::satnikVidet(kSkiny, "", true, "3")), (QStringList{"Aura"}));
    EXPECT_EQ(jmena(GalerieSkinuStav::satnikVidet(kSkiny, "rav", true, "3")), QStringList{});
    EXPECT_TRUE(GalerieSkinuStav::satnikVidet(kSkiny, "", true, "").isEmpty());
}

TEST(Satnik, WallColumnsAndWidth)
{
    const QList<QPair<qreal, int>> sloupce = {{840, 4}, {1400, 6}, {500, 3}, {630, 3}, {1050, 5}, {0, 3}};
    for (const auto &[sirka, n] : sloupce)
        EXPECT_EQ(GalerieSkinuStav::sloupcu(sirka), n) << sirka;
    EXPECT_EQ(GalerieSkinuStav::sirkaZdi(999), 963);
    EXPECT_EQ(GalerieSkinuStav::sirkaZdi(1000), 644);
}

TEST(Satnik, PreviewDefaultsAndWhoMayPick)
{
    CisteProstredi p;
    ZachytZprav zpravy;
    GalerieSkinuStav stav;
    QStringList signaly;
    QObject::connect(&stav, &GalerieSkinuStav::chciObcanstvi, [&] { signaly << "obcanstvi"; });
    QObject::connect(&stav, &GalerieSkinuStav::potvrdit, [&](const QString &id, const QString &) { signaly << id; });
    // without `muj` the first skin goes into the preview; with it, the member's own
    stav.prevezmi({{"ok", true}, {"skiny", kSkiny}});
    EXPECT_EQ(stav.nahled().value("id").toString(), "a");
    EXPECT_EQ(stav.muj(), "");
    stav.ukaz("b");
    stav.prevezmi({{"ok", true}, {"skiny", kSkiny}, {"muj", 3}});
    EXPECT_EQ(stav.nahled().value("id").toString(), "b"); // kept: still in the list

    // a visitor is shown the citizens-only sheet, a citizen without the right a message; nothing is sent
    stav.vyber("a");
    Relace::ja()->nastavToken("abc");
    stav.vyber("a");
    EXPECT_EQ(Navigace::ja()->posledniZprava(), S::t("skin_neni_founder"));
    EXPECT_EQ(stav.proc(), S::t("skin_neni_founder"));
    stav.prevezmi({{"ok", true}, {"skiny", kSkiny}, {"muj", 3}, {"founder", false}, {"zbyva", 7}});
    EXPECT_EQ(stav.proc(), S::t("skin_neni_founder") + " " + S::t("founder_zbyva").replace("{n}", "7"));
    stav.prevezmi({{"ok", true}, {"skiny", kSkiny}, {"muj", 3}, {"founder", true}});
    stav.vyber("a");
    EXPECT_EQ(signaly, (QStringList{"obcanstvi", "a"}));
    EXPECT_TRUE(stav.proc().isEmpty());
    QTest::qWait(100);
    EXPECT_TRUE(p.server.pozadavkyNa("/api/skin.php").isEmpty());
    Relace::ja()->nastavToken({});
}

TEST(SatnikHub, ChoosingASkinMovesMine)
{
    DemoKomunita d;
    ASSERT_TRUE(d.pripravena()) << "the hub did not start";
    OknoAplikace okno(420, 800);
    ASSERT_TRUE(okno.okno());
    ASSERT_EQ(pockej(prihlasTokenem(d.token)), "");
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("tabOdmeny") != nullptr || (okno.klikni("cil5") && false); }));
    ASSERT_TRUE(pockejNa([&] { return okno.klikniVidet("nastaveniSatnik"); }));
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("skin_peely") != nullptr; }));
    const auto odznak = [&](const QString &skin) {
        QQuickItem *k = okno.najdi("skin_" + skin);
        QQuickItem *o = k ? OknoAplikace::najdiV(k, "odznakSkinu") : nullptr;
        return o != nullptr && k->property("skin").toMap().value("muj").toBool();
    };
    EXPECT_FALSE(odznak("peely"));
    ASSERT_TRUE(okno.klikniVidet("skin_peely"));
    ASSERT_TRUE(pockejNa([&] { return okno.klikni("vzitSkin"); }));
    ASSERT_TRUE(pockejNa([&] { return odznak("peely"); }));
    // another skin: "Mine" leaves the first one
    ASSERT_TRUE(okno.klikniVidet("skin_midas"));
    ASSERT_TRUE(pockejNa([&] { return okno.klikni("vzitSkin"); }));
    ASSERT_TRUE(pockejNa([&] { return odznak("midas"); }));
    EXPECT_FALSE(odznak("peely"));
    // back on the Profile tab the chosen skin's name shows
    ASSERT_TRUE(stiskniEnter(okno, "satnikZpet"));
    ASSERT_TRUE(pockejNa([&] {
        QQuickItem *r = okno.najdi("skinRadek");
        return r && r->property("text").toString().contains("Midas");
    }));
}
