// The embedded web window on the real web engine against the local hub's pages (under a virtual display): the
// page and its title, the sign-on cookie reaching the page, a page going to the web office closing the window,
// pop-ups kept in the same view, the microphone refused, and gates going to the system browser when the engine
// is switched off by its setting.
#include "core/navigace.h"
#include "core/predvolby.h"
#include "core/prohlizec.h"
#include "core/relace.h"
#include "core/slova.h"
#include "mistni_hub.h"
#include "office/brana.h"
#include "office/web_okno.h"
#include "okno_aplikace.h"
#include "falesny_prohlizec.h"
#include "pomocnici.h"
#include "web_jadro.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

bool s_jadro = false; // the engine was started by main


// The office under a navigator that pushes gate windows, as the root view does.
const char *const KORENOVY = R"(
    StackView {
        id: s
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Item { objectName: "kancelar" }
        Component { id: brana; BranaOkno {} }
        Connections {
            target: Navigace
            function onPridat(nazev, vlastnosti) { if (nazev === "BranaOkno") s.push(brana, vlastnosti) }
        }
    })";

class WebOknoTest : public ::testing::Test
{
protected:
    QTemporaryDir profil;
    MistniHub hub{{"--no-bots", "--seed", "demo"}};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> okno;

    void SetUp() override
    {
        ASSERT_TRUE(s_jadro) << "the web engine did not start";
        ASSERT_FALSE(hub.adresa.isEmpty());
        Predvolby::nastavProfil(profil.path());
        hub.nastavAdresy();
        S::nastavJazyk(QStringLiteral("cs"));
        Relace::zacniZnovu();
        WebOkno::ja()->zapomen();
        ohlasWebJadro(true);
        Navigace::ja()->setPripojena(true);
        okno = oknoZQml(engine, 900, 700, QString::fromLatin1(KORENOVY));
        ASSERT_TRUE(okno);
    }
    void TearDown() override
    {
        okno.reset();
        Navigace::ja()->setPripojena(false);
        Relace::zacniZnovu();
        Predvolby::nastavProfil(QString());
    }

    QQuickItem *najdi(const QString &jmeno) { return OknoAplikace::najdiV(okno->contentItem(), jmeno); }
    QObject *jadro() { return najdi("webJadro"); }
    QString titul()
    {
        QObject *j = jadro();
        return j ? j->property("title").toString() : QString();
    }
    int hloubka() { return najdi("navigator")->property("depth").toInt(); }
    void spustJs(const QString &skript)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(jadro(), "runJavaScript", Q_ARG(QString, skript)));
    }
};

TEST_F(WebOknoTest, StrankaSPrihlasenimAJmenemVListe)
{
    const QString token = hub.token(0);
    ASSERT_FALSE(token.isEmpty());
    Relace::ja()->nastavToken(token);
    Brany::ja()->otevriBranu(QStringLiteral("/klub/"), QStringLiteral("Klub"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /klub/"); }, 60000)) << titul().toStdString();
    // The sign-on cookie reached the page: it names the member.
    EXPECT_TRUE(pockejNa([&] { return titul().contains("(KV-"); })) << titul().toStdString();
    const QString url = jadro()->property("url").toUrl().toString();
    EXPECT_TRUE(url.contains("lang=cs")) << url.toStdString();
    EXPECT_TRUE(url.contains("v_appce=1")) << url.toStdString();
    EXPECT_FALSE(url.contains("sso.php")) << url.toStdString();
    EXPECT_EQ(najdi("stranaTitul")->property("text").toString(), "Klub");
    EXPECT_EQ(hloubka(), 2);
    EXPECT_EQ(WebOkno::ja()->pocetZivych(), 1);
    // Back leaves the window and its view goes from the registry.
    QMetaObject::invokeMethod(najdi("stranaZpet"), "clicked");
    ASSERT_TRUE(pockejNa([&] { return hloubka() == 1; }));
    EXPECT_TRUE(pockejNa([&] { return WebOkno::ja()->pocetZivych() == 0; }));
}

TEST_F(WebOknoTest, VenBezTokenuAOdhlaseniKonciStranku)
{
    FalesnyProhlizec prohlizec;
    const QString token = hub.token(0);
    ASSERT_FALSE(token.isEmpty());
    Relace::ja()->nastavToken(token);
    Brany::ja()->otevriBranu(QStringLiteral("/league/"), QStringLiteral("League"));
    ASSERT_TRUE(pockejNa([&] { return titul().contains("(KV-"); }, 60000)) << titul().toStdString();
    EXPECT_EQ(najdi("branaHost")->property("text").toString(), QUrl(hub.adresa).host());

    // Opening the page outside hands over the page itself, never the sign-on step or the token.
    QMetaObject::invokeMethod(najdi("branaVen"), "clicked");
    ASSERT_TRUE(pockejNa([&] { return !prohlizec.otevrene.isEmpty(); }));
    const QString ven = prohlizec.otevrene.last().toString(QUrl::FullyDecoded);
    EXPECT_FALSE(ven.contains(token)) << ven.toStdString();
    EXPECT_FALSE(ven.contains("sso.php")) << ven.toStdString();
    EXPECT_TRUE(ven.startsWith(hub.adresa + "/league/")) << ven.toStdString();

    // The member signs out and goes on as a visitor: the next page knows nobody.
    QMetaObject::invokeMethod(najdi("stranaZpet"), "clicked");
    ASSERT_TRUE(pockejNa([&] { return hloubka() == 1 && WebOkno::ja()->pocetZivych() == 0; }));
    Relace::ja()->nastavToken(QString());
    EXPECT_TRUE(pockejNa([&] { return WebOkno::ja()->starychProfilu() == 0; }));
    Brany::ja()->otevriBranu(QStringLiteral("/klub/"), QStringLiteral("Klub"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /klub/"); }, 60000)) << titul().toStdString();
    // The site writes whom it knows into the title as it serves the page: nobody.
    EXPECT_TRUE(titul().endsWith(QString::fromUtf8("\u00b7 -"))) << titul().toStdString();
}

TEST_F(WebOknoTest, JinyPuvodZustavaVenku)
{
    FalesnyProhlizec prohlizec;
    Prohlizec::ja()->zrus();
    Brany::ja()->otevriBranu(QStringLiteral("/zkouska/okno.html"), QStringLiteral("Okno"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /zkouska/okno.html"); }, 60000));
    // The same hub under another host name is another origin: neither a link, nor window.open, nor a redirect
    // by script takes the window there; each waits for the member's confirmation instead.
    const QString jinam = QStringLiteral("http://localhost:%1/klub/?z=jinam").arg(QUrl(hub.adresa).port());
    struct Pripad
    {
        const char *jak;
        QString skript;
    };
    const Pripad pripady[] = {
        {"location", QStringLiteral("location.href = '%1'").arg(jinam)},
        {"window.open", QStringLiteral("window.open('%1')").arg(jinam)},
        {"odkaz", QStringLiteral("var a = document.createElement('a'); a.href = '%1'; a.target = '_blank';"
                                 " document.body.appendChild(a); a.click()")
                      .arg(jinam)},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.jak);
        Prohlizec::ja()->zrus();
        spustJs(c.skript);
        ASSERT_TRUE(pockejNa([&] { return Prohlizec::ja()->cekajiciHost() == "localhost"; }, 30000));
        EXPECT_TRUE(jadro()->property("url").toUrl().toString().contains("/zkouska/okno.html"));
        EXPECT_EQ(hloubka(), 2);
    }
    // Within the origin the window follows as before.
    spustJs(QStringLiteral("location.href = '/klany/?z=doma'"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /klany/"); }, 30000)) << titul().toStdString();
    EXPECT_TRUE(prohlizec.otevrene.isEmpty());
    Prohlizec::ja()->zrus();
}

TEST_F(WebOknoTest, StrankaDomuZavreOkno)
{
    Brany::ja()->otevriBranu(QStringLiteral("/zkouska/domu.html"), QStringLiteral("Domu"));
    ASSERT_TRUE(pockejNa([&] { return hloubka() == 2; }));
    // The page leaves for the site root: the window closes at once and the office is in front.
    ASSERT_TRUE(pockejNa([&] { return hloubka() == 1; }, 60000));
    EXPECT_NE(najdi("kancelar"), nullptr);
}

TEST_F(WebOknoTest, VyskakovaciOknaZustavajiVJednomPohledu)
{
    Brany::ja()->otevriBranu(QStringLiteral("/zkouska/okno.html"), QStringLiteral("Okno"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /zkouska/okno.html"); }, 60000));
    QObject *prvni = jadro();
    spustJs(QStringLiteral("document.getElementById('novy').click()"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /klub/"); }, 30000)) << titul().toStdString();
    EXPECT_TRUE(jadro()->property("url").toUrl().toString().contains("z=odkaz"));
    EXPECT_EQ(jadro(), prvni);
    EXPECT_EQ(hloubka(), 2);
    // window.open goes the same way.
    spustJs(QStringLiteral("history.back()"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /zkouska/okno.html"); }, 30000));
    spustJs(QStringLiteral("window.open('/klany/?z=okno')"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("Korvale /klany/"); }, 30000)) << titul().toStdString();
    EXPECT_EQ(jadro(), prvni);
    EXPECT_EQ(hloubka(), 2);
}

TEST_F(WebOknoTest, MikrofonOdmitnut)
{
    Brany::ja()->otevriBranu(QStringLiteral("/zkouska/mikrofon.html"), QStringLiteral("Mikrofon"));
    ASSERT_TRUE(pockejNa([&] { return titul().startsWith("mikrofon: "); }, 60000)) << titul().toStdString();
    EXPECT_EQ(titul(), "mikrofon: NotAllowedError");
    QObject *pohled = najdi("webTelo")->findChild<QObject *>("webPohled");
    ASSERT_TRUE(pohled);
    EXPECT_GE(pohled->property("odmitnuto").toInt(), 1);
}

TEST_F(WebOknoTest, VypnuteJadroOteviraProhlizec)
{
    FalesnyProhlizec prohlizec;
    // The setting switches the engine off before it starts.
    qputenv("KORVALE_BEZ_WEBU", "1");
    EXPECT_FALSE(pripravWebJadro());
    qunsetenv("KORVALE_BEZ_WEBU");
    WebOkno::nastavJadro({});
    WebOkno::ja()->zapomen();
    ohlasWebJadro(false);
    EXPECT_FALSE(WebOkno::ja()->umi());

    Brany::ja()->otevriBranu(QStringLiteral("/league/"), QStringLiteral("Liga"));
    ASSERT_TRUE(pockejNa([&] { return !prohlizec.otevrene.isEmpty(); }));
    EXPECT_EQ(prohlizec.otevrene.first().toString(), hub.adresa + "/league/?lang=cs");
    EXPECT_EQ(hloubka(), 1);

    // A window opened anyway shows the outside panel, whose button goes to the browser.
    Navigace::ja()->pridej("BranaOkno", {{"adresa", hub.adresa + "/klub/?lang=cs"}, {"nazev", "Klub"}});
    ASSERT_TRUE(pockejNa([&] { return najdi("panelVenku") != nullptr; }));
    EXPECT_EQ(jadro(), nullptr);
    QMetaObject::invokeMethod(najdi("venkuProhlizec"), "clicked");
    ASSERT_TRUE(pockejNa([&] { return prohlizec.otevrene.size() == 2; }));
    EXPECT_EQ(prohlizec.otevrene.last().toString(), hub.adresa + "/klub/?lang=cs");
}

} // namespace

int main(int argc, char **argv)
{
    // A real display (the virtual one the test runs under): the engine does not draw offscreen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Fake capture devices, so that a page's microphone request reaches the permission step.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
    s_jadro = pripravWebJadro();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

