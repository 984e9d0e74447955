// The play tab's arrangement: the detail block's order, the mode cards' pills from the play overview; and on the
// real play tab: one column below 900 px and two from 900, the queue's detail opened and closed from the ranked
// card, the duel card opening the duel screen, the invitation copied.
#include "core/adresy.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "shell/kvapp_stav.h"
#include "okno_aplikace.h"
#include "core/navigace.h"
#include "okno_qml.h"
#include "play/hrat_rozlozeni.h"
#include "play/tabule.h"
#include "pomocnici.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

using namespace HratRozlozeniPravidla;

TEST(HratRozlozeni, PoradiDetailuASloupce)
{
    const QStringList vsechny{"ranked_solo", "ranked_duo", "crew", "scrim", "arena"};
    EXPECT_EQ(poradiDetailu(vsechny, "ranked_duo", "crew"), (QStringList{"ranked_duo", "crew", "ranked_solo", "scrim", "arena"}));
    EXPECT_EQ(poradiDetailu(vsechny, "arena", {}), (QStringList{"arena", "ranked_solo", "ranked_duo", "crew", "scrim"}));
    EXPECT_EQ(poradiDetailu(vsechny, "scrim", "scrim"), (QStringList{"scrim", "ranked_solo", "ranked_duo", "crew", "arena"}));
    EXPECT_EQ(poradiDetailu(vsechny, {}, "crew"), QStringList{}) << "no first mode: the block is closed";
    EXPECT_FALSE(dvaSloupce(899));
    EXPECT_TRUE(dvaSloupce(900));

    HratRozlozeni r;
    r.detailRezimu("ranked_duo", "crew");
    EXPECT_EQ(r.detail(), "ranked_duo");
    EXPECT_EQ(r.detailPoradi().mid(0, 2), (QStringList{"ranked_duo", "crew"}));
    r.detailRezimu("arena");
    EXPECT_EQ(r.detailPoradi().mid(0, 2), (QStringList{"arena", "ranked_solo"})) << "another mode replaces the first";
    r.detailRezimu("arena");
    EXPECT_EQ(r.detail(), "") << "the same mode again closes it";
}

TEST(HratRozlozeni, PilulkyZPrehledu)
{
    CisteProstredi p;
    const QJsonArray rezimy{QJsonObject{{"klic", "ranked_solo"}, {"ve_fronte", 7}, {"prumerne_cekani_s", 90}},
                            QJsonObject{{"klic", "ranked_solo"}, {"ve_fronte", 99}},
                            QJsonObject{{"klic", "arena"}, {"ve_fronte", 0}},
                            QJsonObject{{"klic", "scrim"}, {"ve_fronte", "x"}}};
    const struct
    {
        const char *klic, *veFronte, *cekani;
    } pripady[] = {{"ranked_solo", "IN QUEUE 7", "WAIT ~1:30"}, // the first entry of the mode counts
                   {"arena", "IN QUEUE 0", ""},
                   {"scrim", "", ""},
                   {"crew", "", ""}};
    for (const auto &c : pripady) {
        const QVariantMap m = Tabule::pilulkyRezimu(rezimy, c.klic);
        EXPECT_EQ(m.value("veFronte").toString(), c.veFronte) << c.klic;
        EXPECT_EQ(m.value("cekani").toString(), QString::fromUtf8(c.cekani)) << c.klic;
    }
}

namespace {
// The play tab on a fake hub that answers every request with an empty success.
struct TabNaFalesnemHubu : CisteProstredi
{
    TabNaFalesnemHubu()
    {
        server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}}); });
    }
};

QRectF obdelnik(QQuickItem *i) { return i ? i->mapRectToScene(QRectF(0, 0, i->width(), i->height())) : QRectF(); }
} // namespace

TEST(HratRozlozeni, JedenSloupecDo899DvaOd900)
{
    TabNaFalesnemHubu h;
    for (const int sirka : {899, 900}) {
        OknoQml o(sirka, "TabHrat { anchors.fill: parent }", 1400);
        ASSERT_TRUE(o.okno);
        QQuickItem *hlavni = nullptr, *bok = nullptr;
        ASSERT_TRUE(pockejNa([&] {
            hlavni = o.najdi("hlavniSloupec");
            bok = o.najdi("bok");
            return hlavni && bok && hlavni->width() > 0 && bok->width() > 0 && bok->height() > 0;
        })) << "the columns never got their widths";
        const QRectF a = obdelnik(hlavni), b = obdelnik(bok);
        if (sirka == 899) {
            EXPECT_GE(b.top(), a.bottom()) << "one column: the side block below the mode cards";
            EXPECT_NEAR(a.width(), b.width(), 1);
            EXPECT_NEAR(a.left(), 16, 1) << "the narrow padding";
        } else {
            EXPECT_NEAR(a.top(), b.top(), 1) << "two columns side by side";
            EXPECT_GE(b.left(), a.right());
            EXPECT_NEAR(a.width() / (a.width() + b.width()), 0.62, 0.01);
            EXPECT_NEAR(a.left(), 18, 1) << "the wide padding";
        }
    }
}

TEST(HratRozlozeni, DetailFrontyDuelAPozvanka)
{
    TabNaFalesnemHubu h;
    ZachytZprav zachyt;
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);
    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 1400);
    ASSERT_TRUE(o.okno);

    // The link opens the queue's detail with ranked solo first; a second tap closes it.
    EXPECT_EQ(o.najdi("detailBlok"), nullptr);
    ASSERT_TRUE(o.klikni("nastavitFrontu"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("detailBlok") && o.najdi("rezim_ranked_solo"); }));
    ASSERT_TRUE(o.klikni("nastavitFrontu"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("detailBlok") == nullptr; }));
    // The same link from the keyboard, and pressed by a screen reader.
    QQuickItem *odkaz = o.najdi("nastavitFrontu");
    odkaz->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(o.okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("detailBlok") != nullptr; }));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(odkaz);
    ASSERT_TRUE(a && a->actionInterface());
    EXPECT_EQ(a->text(QAccessible::Name), "set up the queue in detail");
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(pockejNa([&] { return o.najdi("detailBlok") == nullptr; }));

    // The duo card: duo first, crew second, then the rest.
    ASSERT_TRUE(o.klikni("kartaDuoTlacitko"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("rezim_ranked_duo") && o.najdi("rezim_crew") && o.najdi("rezim_ranked_solo"); }));
    const double duo = obdelnik(o.najdi("rezim_ranked_duo")).top(), crew = obdelnik(o.najdi("rezim_crew")).top(),
                 solo = obdelnik(o.najdi("rezim_ranked_solo")).top();
    EXPECT_LT(duo, crew);
    EXPECT_LT(crew, solo);

    // The invitation: the text with the member area's address, and the message.
    ASSERT_TRUE(o.klikni("pozvatKamarada"));
    ASSERT_TRUE(pockejNa([&] { return zpravy.count() > 0; }));
    EXPECT_EQ(zpravy.last().first().toString(), "COPIED ✓");
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Come play Korvale")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(Adresy::site() + "/member/")) << text.toStdString();

    // The duel card opens the duel screen.
    ASSERT_TRUE(o.klikni("kartaDuelTlacitko"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("duelyObrazovka") != nullptr; }));
}

TEST(HratRozlozeni, KartyVDomoveNaDesktopu)
{
    // Where members meet the tab: inside the home shell, in desktop windows with two columns. Each card's button
    // opens the queue's detail with its mode first (the detail's cards are re-ordered while the columns are
    // laid out), then another card's button re-orders the open detail; the tab stays up and in one piece.
    for (const int sirka : {1280, 1920}) {
        SCOPED_TRACE(sirka);
        TabNaFalesnemHubu h;
        clenPrihlasen();
        KvAppStav::ja()->nastavStart(true, true);
        auto okno_ = std::make_unique<OknoAplikace>(sirka, 820);
        OknoAplikace &okno = *okno_;
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("domov") && okno.navigatorKlidny(); }));
        ASSERT_TRUE(pockejNa([&] { return okno.klikni("kolejnice2"); }));
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("kartaDuoTlacitko") != nullptr; }));
        struct Krok
        {
            const char *tlacitko;
            const char *prvni; // the mode card that comes first in the detail
        };
        for (const Krok &k : {Krok{"kartaDuoTlacitko", "rezim_ranked_duo"}, Krok{"kartaScrimTlacitko", "rezim_scrim"},
                              Krok{"kartaArenaTlacitko", "rezim_arena"}, Krok{"kartaDuoTlacitko", "rezim_ranked_duo"}}) {
            SCOPED_TRACE(k.tlacitko);
            ASSERT_TRUE(pockejNa([&] { return okno.klikniVidet(QString::fromLatin1(k.tlacitko)); }));
            ASSERT_TRUE(pockejNa([&] {
                QQuickItem *prvni = okno.najdi(QString::fromLatin1(k.prvni));
                QQuickItem *detail = okno.najdi("detailBlok");
                if (!prvni || !detail || !detail->isVisible())
                    return false;
                // The chosen mode is the detail's topmost card.
                const QRectF a = obdelnik(prvni);
                for (const char *jiny : {"rezim_ranked_solo", "rezim_ranked_duo", "rezim_crew", "rezim_scrim", "rezim_arena"})
                    if (QQuickItem *j = okno.najdi(QString::fromLatin1(jiny)); j && j != prvni && obdelnik(j).top() < a.top())
                        return false;
                return true;
            })) << "the detail did not open with its mode first";
            QTest::qWait(200); // the layout's polish runs on the next frames
            EXPECT_NE(okno.najdi("domov"), nullptr);
        }
    }
    Ja::odhlas();
}
