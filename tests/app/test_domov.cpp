// The home shell: layouts by width (the tabs carried across), tab requests from elsewhere, the chat tab in narrow windows, the top bar
// for visitors and citizens, and the island code's copy label.
#include "core/aplikace.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "core/sluzby_domova.h"
#include "core/tab.h"
#include "shell/domov_stav.h"
#include "shell/kod_ostrova.h"
#include "shell/kvapp_stav.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QJsonArray>
#include <QColor>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
struct DomovVOkne : CisteProstredi
{
    std::unique_ptr<OknoAplikace> okno;
    explicit DomovVOkne(int sirka, bool obcan = false)
    {
        S::nastavJazykZvolen(true);
        if (obcan)
            clenPrihlasen();
        KvAppStav::ja()->nastavStart(true, obcan);
        okno = std::make_unique<OknoAplikace>(sirka, 800);
        if (!obcan) // a visitor comes in through "just looking around"
            okno->klikni("rozhlednout");
        // The home shell is in place once the navigator has finished its transition (it takes no input before).
        pockejNa([&] { return okno->najdi("domov") && okno->navigatorKlidny(); });
        QTest::qWait(100);
    }
    ~DomovVOkne()
    {
        okno.reset();
        Ja::odhlas();
        Aplikace::ja()->setChciTab(-1);
        Aplikace::ja()->setPrateleZalozka(0);
    }
    QQuickItem *najdi(const QString &n) const { return okno->najdi(n); }
    int zobrazeny() const
    {
        QQuickItem *taby = najdi("taby");
        return taby ? taby->property("currentIndex").toInt() : -1;
    }
};
} // namespace

TEST(Domov, RozvrzeniPodleSirky)
{
    struct Pripad
    {
        int sirka;
        bool ram;
    };
    const Pripad pripady[] = {{699, false}, {700, false}, {701, false}, {899, false}, {900, true}, {1400, true}};
    for (const auto &c : pripady) {
        DomovVOkne d(c.sirka);
        ASSERT_TRUE(d.najdi("domov")) << c.sirka;
        EXPECT_EQ(d.najdi("kolejnice") != nullptr, c.ram) << c.sirka;
        EXPECT_EQ(d.najdi("dolniLista") != nullptr, !c.ram) << c.sirka;
        if (!c.ram) {
            EXPECT_EQ(d.najdi("dolniLista")->height(), 62) << c.sirka;
            EXPECT_TRUE(d.najdi("cil6")) << c.sirka;
            EXPECT_FALSE(d.najdi("cil7")) << c.sirka; // no chat destination in narrow windows
        }
    }
}

TEST(Domov, PozadavekNaTabPrepneAVynuluje)
{
    DomovVOkne d(420);
    QQuickItem *cil5 = d.najdi("cil5");
    ASSERT_TRUE(cil5);
    ASSERT_TRUE(d.okno->klikni("cil5"));
    EXPECT_EQ(d.zobrazeny(), 5);
    EXPECT_EQ(Aplikace::ja()->aktivniTab(), 5);
    Aplikace::ja()->setChciTab(2);
    EXPECT_EQ(d.zobrazeny(), 2);
    EXPECT_EQ(Aplikace::ja()->chciTab(), -1);
}

TEST(Domov, ZuzeniNaChatuKonciUPratel)
{
    DomovVOkne d(1200);
    ASSERT_TRUE(d.okno->klikni("kolejnice7"));
    EXPECT_EQ(d.zobrazeny(), 7);
    d.okno->okno()->setWidth(600);
    // The narrow layout follows the window's resize, which takes its own turns of the event loop.
    EXPECT_TRUE(pockejNa([&] { return Aplikace::ja()->aktivniTab() == 4; })) << Aplikace::ja()->aktivniTab();
    EXPECT_EQ(Aplikace::ja()->prateleZalozka(), 1);
    EXPECT_EQ(d.zobrazeny(), 4);
}

TEST(Domov, TabyPrejdouMeziRozvrzenimiBezPrestavby)
{
    // A tab built once stays the same object when the window changes layout, and it lies in the content area of
    // the layout in use: right of the rail when wide, above the bottom bar when narrow.
    DomovVOkne d(1200);
    ASSERT_TRUE(pockejNa([&] { return d.najdi("tab0") && d.najdi("tab0")->property("item").value<QObject *>(); }));
    QObject *arena = d.najdi("tab0")->property("item").value<QObject *>();
    const auto mistoTabu = [&] {
        QQuickItem *taby = d.najdi("taby");
        return taby ? taby->mapRectToScene(QRectF(0, 0, taby->width(), taby->height())) : QRectF();
    };
    ASSERT_TRUE(pockejNa([&] { return d.najdi("kolejnice") != nullptr; }));
    EXPECT_GE(mistoTabu().left(), d.najdi("kolejnice")->width());
    EXPECT_GT(mistoTabu().width(), 0);

    d.okno->okno()->setWidth(600);
    ASSERT_TRUE(pockejNa([&] { return d.najdi("dolniLista") != nullptr && d.najdi("kolejnice") == nullptr; }));
    QQuickItem *lista = d.najdi("dolniLista");
    ASSERT_TRUE(pockejNa([&] {
        return mistoTabu().height() > 0 &&
            mistoTabu().bottom() <= lista->mapToScene(QPointF(0, 0)).y() + 0.5;
    })) << mistoTabu().bottom();
    EXPECT_EQ(d.najdi("tab0")->property("item").value<QObject *>(), arena);

    d.okno->okno()->setWidth(1200);
    ASSERT_TRUE(pockejNa([&] { return d.najdi("kolejnice") != nullptr && d.najdi("dolniLista") == nullptr; }));
    EXPECT_TRUE(pockejNa([&] { return mistoTabu().left() >= d.najdi("kolejnice")->width(); }));
    EXPECT_EQ(d.najdi("tab0")->property("item").value<QObject *>(), arena);
}

TEST(Domov, StavNaChatuVUzkemOknuUkazujePratele)
{
    DomovStav stav;
    stav.setSiroke(true);
    stav.setTab(7);
    EXPECT_EQ(stav.zobrazenyTab(), 7);
    stav.setSiroke(false);
    EXPECT_EQ(stav.zobrazenyTab(), 4); // at once, before the tab itself follows
    QTest::qWait(10);
    EXPECT_EQ(stav.tab(), 4);
}

TEST(Domov, HorniPasNavstevnikAObcan)
{
    {
        DomovVOkne d(1200, false);
        ASSERT_TRUE(d.najdi("horniPas"));
        EXPECT_FALSE(d.najdi("miniKarta"));
    }
    {
        DomovVOkne d(1200, true);
        ASSERT_TRUE(d.najdi("miniKarta"));
        ASSERT_TRUE(d.okno->klikni("miniKarta"));
        QTest::qWait(300);
        QQuickItem *cislo = d.najdi("cisloPredni");
        ASSERT_TRUE(cislo);
        EXPECT_EQ(cislo->property("text").toString(), "KV-77");
    }
}

TEST(Domov, SluzbyBeziJenSDomovem)
{
    int spusteno = 0, zastaveno = 0;
    SluzbyDomova::registruj({QStringLiteral("pocitadlo"), [&] { ++spusteno; }, [&] { ++zastaveno; }});
    {
        DomovVOkne d(420);
        EXPECT_EQ(spusteno, 1);
        EXPECT_TRUE(SluzbyDomova::bezi());
        QTest::qWait(100);
        EXPECT_TRUE(Aplikace::ja()->dokViditelny());
    }
    EXPECT_EQ(zastaveno, 1);
    EXPECT_FALSE(SluzbyDomova::bezi());
    EXPECT_FALSE(Aplikace::ja()->dokViditelny());
    SluzbyDomova::odregistruj(QStringLiteral("pocitadlo"));
    // Every feature brought its own services, in the order they start.
    EXPECT_EQ(SluzbyDomova::nazvy(),
              (QStringList{"chat", "ready_check_propojeni", "upozorneni", "efekty", "udalosti", "ready_check", "hlas"}));
}

TEST(Domov, SluzbyBeziDalPoZmeneJazyka)
{
    // A language change builds a new home shell before the old one goes: the services run on through it (a
    // stop by the old shell used to leave the member without events, heartbeat and room list until a restart).
    int spusteno = 0, zastaveno = 0;
    SluzbyDomova::registruj({QStringLiteral("pocitadlo"), [&] { ++spusteno; }, [&] { ++zastaveno; }});
    {
        DomovVOkne d(1280, true);
        QPointer<QQuickItem> stary = d.najdi("domov");
        ASSERT_TRUE(stary);
        KvAppStav::ja()->potvrdJazyk(QStringLiteral("de"), QStringLiteral("domov"));
        ASSERT_TRUE(pockejNa([&] { return !stary && d.najdi("domov") && d.okno->navigatorKlidny(); }))
            << "the home shell was not rebuilt";
        EXPECT_TRUE(SluzbyDomova::bezi());
        EXPECT_EQ(SluzbyDomova::drzitelu(), 1);
        EXPECT_EQ(zastaveno, 0) << "the old shell stopped the services of the new one";
        EXPECT_EQ(spusteno, 1);
    }
    EXPECT_EQ(zastaveno, 1);
    EXPECT_FALSE(SluzbyDomova::bezi());
    SluzbyDomova::odregistruj(QStringLiteral("pocitadlo"));
    S::nastavJazyk(QStringLiteral("en"));
}

TEST(Domov, OdznakChatuNaKolejniciIDolniListe)
{
    // The chat's unread count: on the rail's chat destination in the desktop frame, on the friends destination
    // (where the chat lives) in the narrow bar; gold, red once a mention waits; a muted room does not count.
    for (const bool zminka : {false, true}) {
        for (const int sirka : {1280, 420}) {
            SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(sirka).arg(zminka ? "a mention" : "no mention").toStdString());
            auto obsluha = [zminka](const ZaznamPozadavku &r) {
                if (r.cesta == "/hub/mistnosti")
                    return Odezva::json(
                        {{"ok", true},
                         {"mistnosti",
                          QJsonArray{QJsonObject{{"id", 1}, {"nazev", "A"}, {"typ", "klan"}, {"neprectenych", 4}},
                                     QJsonObject{{"id", 2}, {"nazev", "B"}, {"typ", "klan"}, {"neprectenych", 2},
                                                 {"zminky", zminka ? 1 : 0}},
                                     QJsonObject{{"id", 3}, {"nazev", "C"}, {"typ", "klan"}, {"neprectenych", 50},
                                                 {"ztlumena", true}}}}});
                if (r.dotaz.queryItemValue("cekat") == "1" || r.cesta.startsWith("/hub/udalosti"))
                    return Odezva::drz();
                return Odezva::json({{"ok", true}});
            };
            CisteProstredi p;
            p.server.nastavObsluhu(obsluha);
            clenPrihlasen();
            KvAppStav::ja()->nastavStart(true, true);
            OknoAplikace okno(sirka, 800);
            const QString jmeno = sirka >= 900 ? "odznakKolejnice7" : "odznakCile";
            QQuickItem *odznak = nullptr;
            ASSERT_TRUE(pockejNa([&] {
                if (sirka >= 900) {
                    odznak = okno.najdi(jmeno);
                } else {
                    QQuickItem *pratele = okno.najdi("cil4");
                    odznak = pratele ? OknoAplikace::najdiV(pratele, jmeno) : nullptr;
                }
                return odznak && odznak->isVisible();
            })) << "no unread badge";
            if (sirka >= 900)
                EXPECT_EQ(odznak->property("text").toString(), "6");
            QQuickItem *pozadi = sirka >= 900 ? OknoAplikace::najdiV(odznak, "pozadiOdznaku") : odznak;
            ASSERT_TRUE(pozadi);
            EXPECT_EQ(pozadi->property("color").value<QColor>(), zminka ? QColor("#FF4D4D") : QColor("#C5A059"));
            // Other destinations carry no unread badge of the chat.
            if (sirka < 900) {
                QQuickItem *hrat = okno.najdi("cil2");
                ASSERT_TRUE(hrat);
                QQuickItem *jiny = OknoAplikace::najdiV(hrat, "odznakCile");
                EXPECT_TRUE(!jiny || !jiny->isVisible());
            }
            Ja::odhlas();
        }
    }
}

TEST(KodOstrova, DvojiKopieVraciPopisekTriSekundyPoPrvni)
{
    KodOstrova kod;
    QSignalSpy jde(&kod, &KodOstrova::jdeHrat);
    kod.kopiruj();
    EXPECT_TRUE(kod.zkopirovano());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4071-2259-8163");
    QTest::qWait(1500);
    kod.kopiruj();
    EXPECT_EQ(jde.count(), 2);
    QTest::qWait(1700); // 3.2 s after the first copy
    EXPECT_FALSE(kod.zkopirovano());
}

TEST(Domov, CileSeEnteremPrepnou)
{
    // Enter and Return activate a focused target, and the focus is visible.
    struct Pripad
    {
        int sirka;
        const char *predpona;
        Qt::Key klavesa;
    };
    for (const Pripad &c : {Pripad{420, "cil", Qt::Key_Return}, Pripad{1280, "kolejnice", Qt::Key_Enter}}) {
        DomovVOkne d(c.sirka);
        for (int tab : {Tab::Hrat, Tab::Pratele}) {
            QQuickItem *cil = d.najdi(QString::fromLatin1(c.predpona) + QString::number(tab));
            ASSERT_NE(cil, nullptr) << c.sirka << " " << tab;
            cil->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_TRUE(pockejNa([&] { return cil->hasActiveFocus(); }));
            // The keyboard's place is drawn: a ring around the focused target.
            auto *pozadi = cil->findChild<QQuickItem *>("pozadiCile");
            ASSERT_NE(pozadi, nullptr);
            auto *okraj = qvariant_cast<QObject *>(pozadi->property("border"));
            ASSERT_NE(okraj, nullptr);
            EXPECT_EQ(okraj->property("width").toInt(), 2) << c.sirka << " " << tab << ": no focus ring";
            QTest::keyClick(d.okno->okno(), c.klavesa);
            EXPECT_TRUE(pockejNa([&] { return d.zobrazeny() == tab; })) << c.sirka << " " << tab;
        }
    }
}

TEST(Domov, CtrlCisloOtevreTab)
{
    // Ctrl+1 … Ctrl+8 open the tabs in the rail's order; in a narrow window Ctrl+8 (the chat) shows friends.
    struct Pripad
    {
        int sirka;
        Qt::Key klavesa;
        int tab;
    };
    for (const Pripad &c : {Pripad{1280, Qt::Key_3, Tab::Hrat}, Pripad{1280, Qt::Key_8, Tab::Chat},
                            Pripad{1280, Qt::Key_1, Tab::Arena}, Pripad{420, Qt::Key_5, Tab::Pratele},
                            Pripad{420, Qt::Key_8, Tab::Pratele}, Pripad{420, Qt::Key_2, Tab::Kancelar}}) {
        DomovVOkne d(c.sirka);
        if (d.zobrazeny() == c.tab) // start elsewhere, so the key has something to change
            QTest::keyClick(d.okno->okno(), c.tab == Tab::Arena ? Qt::Key_4 : Qt::Key_1, Qt::ControlModifier);
        ASSERT_TRUE(pockejNa([&] { return d.zobrazeny() != c.tab; })) << c.sirka;
        QTest::keyClick(d.okno->okno(), c.klavesa, Qt::ControlModifier);
        EXPECT_TRUE(pockejNa([&] { return d.zobrazeny() == c.tab; })) << c.sirka << " Ctrl+" << c.klavesa - Qt::Key_0;
    }
}

TEST(Domov, SkryteZamkyNejsouProCtecku)
{
    QAccessible::setActive(true);
    DomovVOkne d(1280); // a visitor: the member-only controls carry locks, most of them on tabs not shown
    const QString zamek = S::t(QStringLiteral("pro_obcany_titulek"));
    int skrytych = 0;
    const std::function<void(QAccessibleInterface *)> projdi = [&](QAccessibleInterface *a) {
        if (!a)
            return;
        if (a->text(QAccessible::Name) == zamek && a->state().invisible)
            ++skrytych;
        for (int i = 0; i < a->childCount(); ++i)
            projdi(a->child(i));
    };
    projdi(QAccessible::queryAccessibleInterface(d.okno->okno()));
    EXPECT_EQ(skrytych, 0) << "locks of screens not shown are offered to screen readers";
}

TEST(Domov, PopiskyCiluNejsouZvlastniPolozky)
{
    // A navigation target is one item for a screen reader: its label is not offered again as a separate text.
    QAccessible::setActive(true);
    for (const int sirka : {420, 1280}) {
        DomovVOkne d(sirka);
        QStringList dvakrat;
        const std::function<void(QAccessibleInterface *, QString)> projdi = [&](QAccessibleInterface *a,
                                                                                QString tlacitko) {
            if (!a)
                return;
            const QString jmeno = a->text(QAccessible::Name);
            if (a->role() == QAccessible::StaticText && !tlacitko.isEmpty() && jmeno == tlacitko &&
                !a->state().invisible)
                dvakrat << jmeno;
            if (a->role() == QAccessible::PageTab || a->role() == QAccessible::Button)
                tlacitko = jmeno;
            for (int i = 0; i < a->childCount(); ++i)
                projdi(a->child(i), tlacitko);
        };
        projdi(QAccessible::queryAccessibleInterface(d.okno->okno()), QString());
        EXPECT_TRUE(dvakrat.isEmpty()) << sirka << ": " << dvakrat.join(", ").toStdString();
    }
}

TEST(Domov, CileSeStiskemPresPristupnostPrepnou)
{
    QAccessible::setActive(true);
    struct Pripad
    {
        int sirka;
        const char *predpona; // the bottom bar in narrow windows, the rail in wide ones
    };
    for (const Pripad &c : {Pripad{420, "cil"}, Pripad{1280, "kolejnice"}}) {
        DomovVOkne d(c.sirka);
        for (int tab : {Tab::Hrat, Tab::Pratele, Tab::Arena}) {
            QQuickItem *cil = d.najdi(QString::fromLatin1(c.predpona) + QString::number(tab));
            ASSERT_NE(cil, nullptr) << c.sirka << " " << tab;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(cil);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(a->actionInterface(), nullptr) << c.sirka << " " << tab;
            EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
                << c.sirka << " " << tab;
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(pockejNa([&] { return d.zobrazeny() == tab; })) << c.sirka << " " << tab;
        }
    }
}
