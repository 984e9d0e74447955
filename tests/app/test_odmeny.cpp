// The Profile tab: its rules against a scripted server, and the real screen against the real local hub (the
// activity switch kept on the hub across a restart, the pairing countdown, account deletion by a long press).
#include "community/tab_odmeny.h"
#include "core/relace.h"
#include "clenske_pomocnik.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
QJsonObject skiny(const QJsonValue &muj, const QJsonArray &seznam)
{
    return {{"ok", true}, {"muj", muj}, {"skiny", seznam}};
}
} // namespace

TEST(Odmeny, ChosenSkinNameOnlyWhenTheEntryIsThereWithAName)
{
    const QJsonArray seznam{QJsonObject{{"id", "a1"}, {"nazev", "Raven"}}, QJsonObject{{"id", 7}, {"nazev", "Koi"}},
                            QJsonObject{{"id", "b2"}, {"nazev", ""}}};
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(skiny("a1", seznam)), "Raven");
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(skiny(7, seznam)), "Koi"); // a number matches its text form
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(skiny("b2", seznam)), "");
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(skiny("zz", seznam)), "");
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(skiny(QJsonValue::Null, seznam)), "");
    EXPECT_EQ(TabOdmenyStav::nazevSkinu(QJsonObject{{"skiny", seznam}}), "");
}

TEST(Odmeny, BugRewardFromTheOverviewElseTheDefault)
{
    EXPECT_EQ(TabOdmenyStav::odmenaZPrehledu({}), 25);
    EXPECT_EQ(TabOdmenyStav::odmenaZPrehledu({{"sazby", QJsonObject{{"bug", 40}}}}), 40);
    EXPECT_EQ(TabOdmenyStav::odmenaZPrehledu({{"sazby", QJsonObject{{"vyhra", 50}}}}), 25);
    EXPECT_EQ(TabOdmenyStav::odmenaZPrehledu({{"sazby", QJsonObject{{"bug", "many"}}}}), 0);
}

TEST(Odmeny, WithoutADisplayNameNothingIsAskedAndNoStreak)
{
    CisteProstredi p;
    TabOdmenyStav stav;
    stav.nacti();
    QTest::qWait(300);
    for (const ZaznamPozadavku &z : p.server.pozadavky())
        EXPECT_EQ(z.cesta, "/hub/prehled") << "only the rates may be asked for";
    EXPECT_FALSE(stav.maStreak());
}

TEST(Odmeny, StreakWithoutWeeksShowsZeroAndAFailedSwitchStaysWhereItWas)
{
    CisteProstredi p;
    ZachytZprav zpravy;
    Ja::jmeno = "Alena";
    Ja::cislo = "KV-1001";
    Relace::ja()->nastavToken("abc");
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/streak")
            return Odezva::json({{"ok", true}, {"tento_tyden", true}});
        if (z.cesta == "/hub/pratele")
            return Odezva::json({{"ok", true}, {"ukaz_aktivitu", true}});
        if (z.cesta == "/hub/nastaveni")
            return Odezva::json({{"ok", false}, {"kod", "akce_neznama"}, {"chyba", "no"}});
        return Odezva::json({{"ok", true}});
    });
    TabOdmenyStav stav;
    stav.nacti();
    ASSERT_TRUE(pockejNa([&] { return stav.ukazAktivitu(); }));
    EXPECT_EQ(p.server.pozadavkyNa("/hub/streak").value(0).dotaz.queryItemValue("kdo"), "KV-1001");
    EXPECT_TRUE(stav.maStreak());
    EXPECT_EQ(stav.tydnuPoSobe(), 0);
    EXPECT_TRUE(stav.tentoTyden());

    stav.prepniAktivitu(false);
    EXPECT_TRUE(stav.uklada());
    stav.prepniAktivitu(false); // ignored while saving
    ASSERT_TRUE(pockejNa([&] { return !stav.uklada(); }));
    EXPECT_EQ(p.server.pozadavkyNa("/hub/nastaveni").size(), 1);
    EXPECT_TRUE(stav.ukazAktivitu());
    EXPECT_EQ(Navigace::ja()->posledniZprava(), S::t("akce_neznama"));
    Relace::ja()->nastavToken({});
}

TEST(Odmeny, PairingWithoutValidityCountsDownFromFiveMinutesToTheNewCodeButton)
{
    CisteProstredi p;
    Relace::ja()->nastavToken("abc");
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}, {"kod_parovani", "ABCD2345"}}); });
    ParovaniStav stav;
    stav.novyKod();
    ASSERT_TRUE(pockejNa([&] { return !stav.kod().isEmpty(); }));
    EXPECT_EQ(stav.platiS(), 300);
    EXPECT_EQ(stav.odpocet(), "5:00");
    stav.tik();
    EXPECT_EQ(stav.odpocet(), "4:59");
    for (int i = 0; i < 400; ++i)
        stav.tik();
    EXPECT_EQ(stav.platiS(), 0);
    EXPECT_EQ(stav.odpocet(), "0:00");
    // a refused request leaves its error and no running load
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"kod", "pro_obcany_titulek"}, {"chyba", "x"}});
    });
    stav.novyKod();
    ASSERT_TRUE(pockejNa([&] { return !stav.nacita(); }));
    EXPECT_EQ(stav.chyba(), S::t("pro_obcany_titulek"));
    Relace::ja()->nastavToken({});
}

TEST(OdmenyHub, ActivitySwitchPairingCountdownAndAccountDeletionOnTheRealScreen)
{
    DemoKomunita d;
    ASSERT_TRUE(d.pripravena()) << "the hub did not start";
    const QString token = d.token;
    const auto ukazuje = [&] {
        return jako(token, [] { return Hub::pratele(); }).mapa.value("ukaz_aktivitu").toBool();
    };
    const bool puvodne = ukazuje();

    // Picking the same tab again changes nothing: clicking until it shows rides out the shell's first moments.
    const auto otevriProfil = [&](OknoAplikace &okno, const QString &cil) {
        return pockejNa([&] { return okno.najdi("tabOdmeny") != nullptr || (okno.klikni(cil) && false); });
    };
    {
        OknoAplikace okno(1366, 768);
        ASSERT_TRUE(okno.okno());
        ASSERT_EQ(pockej(prihlasTokenem(token)), "");
        ASSERT_TRUE(otevriProfil(okno, "kolejnice5"));
        QObject *stav = okno.najdi("tabOdmeny")->property("stav").value<QObject *>();
        ASSERT_TRUE(stav);
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("streakRadek") && stav->property("maStreak").toBool(); }));
        // the switch shows what the hub keeps, and a tap changes it there
        ASSERT_TRUE(pockejNa([&] { return stav->property("ukazAktivitu").toBool() == puvodne; }));
        ASSERT_TRUE(okno.klikniVidet("nastaveniAktivita"));
        ASSERT_TRUE(pockejNa([&] { return stav->property("ukazAktivitu").toBool() == !puvodne; }));
        EXPECT_EQ(ukazuje(), !puvodne);
    }
    {
        // a restart: the switch comes back from the hub as it was left
        Relace::zacniZnovu();
        Ja::odhlas();
        OknoAplikace okno(420, 800);
        ASSERT_TRUE(okno.okno());
        ASSERT_EQ(pockej(prihlasTokenem(token)), "");
        ASSERT_TRUE(otevriProfil(okno, "cil5"));
        QObject *stav = okno.najdi("tabOdmeny")->property("stav").value<QObject *>();
        ASSERT_TRUE(pockejNa([&] { return stav->property("ukazAktivitu").toBool() == !puvodne; }));

        // pairing: a code from the hub, and the countdown runs down from five minutes
        ASSERT_TRUE(okno.klikniVidet("nastaveniParovani"));
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("kodParovani") != nullptr; }));
        EXPECT_EQ(okno.najdi("kodParovani")->property("text").toString().size(), 8);
        QQuickItem *odpocet = okno.najdi("odpocetParovani");
        ASSERT_TRUE(odpocet);
        const QString prvni = odpocet->property("text").toString();
        EXPECT_TRUE(prvni == "5:00" || prvni == "4:59") << prvni.toStdString();
        ASSERT_TRUE(pockejNa([&] { return odpocet->property("text").toString() == "4:58"; }, 5000));
        QTest::keyClick(okno.okno(), Qt::Key_Escape);
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("kodParovani") == nullptr; }));

        // deletion: a plain tap on the red button sends nothing; holding it deletes and lands on sign-in
        ASSERT_TRUE(okno.klikniVidet("nastaveniSmazat"));
        ASSERT_TRUE(pockejNa([&] { return okno.klikni("smazatPotvrdit"); }));
        QTest::qWait(300);
        ASSERT_TRUE(okno.najdi("smazatPotvrdit"));
        EXPECT_TRUE(jako(token, [] { return Hub::pratele(); }).ok());
        QQuickItem *tl = okno.najdi("smazatPotvrdit");
        const QPoint stred = tl->mapToScene(QPointF(tl->width() / 2, tl->height() / 2)).toPoint();
        QTest::mousePress(okno.okno(), Qt::LeftButton, {}, stred);
        QTest::qWait(1200);
        QTest::mouseRelease(okno.okno(), Qt::LeftButton, {}, stred);
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("prihlaseni") != nullptr; }));
        EXPECT_FALSE(Ja::obcan());
        EXPECT_EQ(Navigace::ja()->posledniZprava(), S::t("smazat_hotovo"));
        EXPECT_EQ(jako(token, [] { return Hub::pratele(); }).mapa.value("kod").toString(), "prihlaseni_nepovedlo");
    }
}

TEST(OdmenyHub, SignOutEndsTheTokenOnTheHub)
{
    // Signing out on the profile tab asks the hub to end the token: the member lands on the sign-in screen and
    // the old token no longer opens anything (nor the site session made from it).
    DemoKomunita d;
    ASSERT_TRUE(d.pripravena()) << "the hub did not start";
    const QString token = d.token;
    OknoAplikace okno(1366, 768);
    ASSERT_TRUE(okno.okno());
    ASSERT_EQ(pockej(prihlasTokenem(token)), "");
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("tabOdmeny") != nullptr || (okno.klikni("kolejnice5") && false); }));
    EXPECT_TRUE(jako(token, [] { return Hub::pratele(); }).ok());
    ASSERT_TRUE(pockejNa([&] { return okno.klikniVidet("nastaveniOdhlasit"); }));
    ASSERT_TRUE(pockejNa([&] { return okno.najdi("prihlaseni") != nullptr; }));
    EXPECT_FALSE(Ja::obcan());
    EXPECT_TRUE(pockejNa([&] {
        return jako(token, [] { return Hub::pratele(); }).mapa.value("kod").toString() == "prihlaseni_nepovedlo";
    })) << "the hub still takes the token after sign-out";
}
