// Opening addresses outside the app: only http(s) ones reach the system opener, everything else (local files,
// network shares, scripts, the app's own scheme) gives a message and opens nothing; a launch that fails says so;
// a member's link waits for the sheet that names its host, in the root view and from a chat clip; and no other
// code opens anything past Prohlizec.
#include "core/navigace.h"
#include "core/prohlizec.h"
#include "core/relace.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// Stands in for the system opener: every scheme an address could carry lands here instead of a real program.
class Opener : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList schemata{"http", "https", "file", "smb",   "javascript",
                                             "data", "ftp",   "kv",   "mailto"};
    QList<QUrl> otevrene;
    Opener()
    {
        for (const QString &s : schemata)
            QDesktopServices::setUrlHandler(s, this, "otevri");
    }
    ~Opener() override
    {
        for (const QString &s : schemata)
            QDesktopServices::unsetUrlHandler(s);
    }

public slots:
    void otevri(const QUrl &url) { otevrene << url; }
};

// A root view attached to the navigator, so messages are recorded.
struct Prostredi : CisteProstredi
{
    Prostredi()
    {
        Navigace::ja()->setPripojena(true);
        Prohlizec::ja()->zrus();
    }
    ~Prostredi()
    {
        Prohlizec::ja()->zrus();
        Navigace::ja()->setPripojena(false);
    }
    static QString zprava() { return Navigace::ja()->posledniZprava(); }
    static void zapomenZpravu() { Navigace::ja()->zprava(QString()); }
};
} // namespace

TEST(Prohlizec, OteviraJenWeboveAdresy)
{
    Prostredi p;
    Opener opener;
    struct Pripad
    {
        const char *adresa;
        const char *otevreno; // nullptr: refused
    };
    const Pripad pripady[] = {
        {"https://example.com/klip/1?t=2#x", "https://example.com/klip/1?t=2#x"},
        {"http://example.com", "http://example.com"},
        {"  HTTPS://Example.COM/a  ", "https://example.com/a"},
        {"file:///etc/passwd", nullptr},
        {"file:/home/anna/.ssh/id_ed25519", nullptr},
        {"FILE://localhost/etc/shadow", nullptr},
        {"smb://10.0.0.66/share", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<script>alert(1)</script>", nullptr},
        {"ftp://example.com/x", nullptr},
        {"kv://prihlaseno?t=abc", nullptr},
        {"mailto:a@example.com", nullptr},
        {"/etc/passwd", nullptr},
        {"example.com/a", nullptr},
        {"http://", nullptr},
        {"http:///etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.adresa);
        opener.otevrene.clear();
        p.zapomenZpravu();
        const bool ok = Prohlizec::otevri(QString::fromUtf8(c.adresa));
        if (c.otevreno) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(opener.otevrene.size(), 1);
            EXPECT_EQ(opener.otevrene.at(0), QUrl(QString::fromUtf8(c.otevreno)));
            EXPECT_EQ(p.zprava(), QString());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(opener.otevrene.isEmpty());
            EXPECT_EQ(p.zprava(), S::t("odkaz_nepovoleny"));
        }
    }
}

TEST(Prohlizec, TokenNejdeVen)
{
    // Whatever address an opening path hands over, the browser never gets the session token: a sign-on step
    // becomes the page it leads to, the token goes from the query (other query items stay), and an address that
    // still carries it somewhere else is not opened at all.
    Prostredi p;
    Opener opener;
    const QString token = QStringLiteral("4f6c2a9e01bb");
    Relace::ja()->nastavToken(token);
    struct Pripad
    {
        const char *adresa;
        const char *otevreno; // nullptr: refused
    };
    const Pripad pripady[] = {
        {"http://127.0.0.1:47800/api/sso.php?t=4f6c2a9e01bb&dal=%2Fleague%2F%3Flang%3Dcs%26v_appce%3D1",
         "http://127.0.0.1:47800/league/?lang=cs"},
        {"http://127.0.0.1:47800/api/sso.php?dal=%2Fklub%2F%23clenove&t=4f6c2a9e01bb",
         "http://127.0.0.1:47800/klub/#clenove"},
        {"https://site.example/klub/?lang=de&v_appce=1", "https://site.example/klub/?lang=de"},
        {"https://site.example/x?t=4f6c2a9e01bb&lang=cs", "https://site.example/x?lang=cs"},
        {"https://site.example/x?token=4f6c2a9e01bb", "https://site.example/x"},
        {"https://video.example/v?t=30s", "https://video.example/v?t=30s"},
        {"https://site.example/u/4f6c2a9e01bb/", nullptr},
        {"https://site.example/x#4f6c2a9e01bb", nullptr},
        {"https://site.example/api/sso.php?t=4f6c2a9e01bb", nullptr},
        {"https://site.example/api/sso.php?t=4f6c2a9e01bb&dal=javascript%3Aalert(1)", nullptr},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.adresa);
        opener.otevrene.clear();
        const bool ok = Prohlizec::otevri(QString::fromUtf8(c.adresa));
        if (c.otevreno) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(opener.otevrene.size(), 1);
            EXPECT_EQ(opener.otevrene.at(0), QUrl(QString::fromUtf8(c.otevreno)));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(opener.otevrene.isEmpty());
        }
        for (const QUrl &u : opener.otevrene)
            EXPECT_FALSE(u.toString(QUrl::FullyDecoded).contains(token)) << u.toString().toStdString();
    }
    // A visitor's addresses pass as they are, but for the in-app marker.
    Relace::ja()->nastavToken(QString());
    opener.otevrene.clear();
    EXPECT_TRUE(Prohlizec::otevri(QStringLiteral("https://site.example/x?t=4f6c2a9e01bb&v_appce=1")));
    ASSERT_EQ(opener.otevrene.size(), 1);
    EXPECT_EQ(opener.otevrene.at(0), QUrl(QStringLiteral("https://site.example/x?t=4f6c2a9e01bb")));
}

TEST(Prohlizec, BezProhlizeceZprava)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        GTEST_SKIP() << "needs a platform without a system opener";
    }
    Prostredi p;
    // No opener registered and none on the offscreen platform: the launch fails, and the member is told.
    EXPECT_FALSE(Prohlizec::otevri("https://example.com/"));
    EXPECT_EQ(p.zprava(), S::t("otevrit_nejde"));
    EXPECT_NE(S::t("otevrit_nejde"), "otevrit_nejde");
}

TEST(Prohlizec, OdkazClenaCekaNaPotvrzeni)
{
    Prostredi p;
    Opener opener;
    Prohlizec &pr = *Prohlizec::ja();
    QSignalSpy zmeny(&pr, &Prohlizec::cekajiciChanged);

    // Confirmed: exactly the address that was shown opens, once.
    ASSERT_TRUE(pr.otevriOdClena("https://clips.example.net/v/9?x=1"));
    EXPECT_TRUE(opener.otevrene.isEmpty());
    EXPECT_EQ(pr.cekajiciHost(), "clips.example.net");
    EXPECT_EQ(pr.cekajiciAdresa(), "https://clips.example.net/v/9?x=1");
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_TRUE(pr.potvrd());
    EXPECT_EQ(opener.otevrene, QList<QUrl>{QUrl("https://clips.example.net/v/9?x=1")});
    EXPECT_EQ(pr.cekajiciHost(), QString());
    EXPECT_FALSE(pr.potvrd());
    EXPECT_EQ(opener.otevrene.size(), 1);

    // Cancelled: nothing opens, not even on a late confirmation.
    ASSERT_TRUE(pr.otevriOdClena("https://jinde.example.org/"));
    pr.zrus();
    EXPECT_EQ(pr.cekajiciHost(), QString());
    EXPECT_FALSE(pr.potvrd());
    EXPECT_EQ(opener.otevrene.size(), 1);

    // The same link asked for again shows its sheet again.
    ASSERT_TRUE(pr.otevriOdClena("https://jinde.example.org/"));
    const int predtim = zmeny.count();
    ASSERT_TRUE(pr.otevriOdClena("https://jinde.example.org/"));
    EXPECT_EQ(zmeny.count(), predtim + 1);
    pr.zrus();

    // The host shown is the one the address really leads to, whatever stands before an "@".
    ASSERT_TRUE(pr.otevriOdClena("https://clips.example.net@zly.example.com/v"));
    EXPECT_EQ(pr.cekajiciHost(), "zly.example.com");

    // A link that is not a web address does not wait at all (and drops one that did).
    p.zapomenZpravu();
    for (const char *zly :
         {"file:///home/anna/.config/Korvale/korvale.ini", "smb://10.0.0.66/share", "javascript:alert(1)"}) {
        SCOPED_TRACE(zly);
        EXPECT_FALSE(pr.otevriOdClena(QString::fromUtf8(zly)));
        EXPECT_EQ(pr.cekajiciHost(), QString());
        EXPECT_EQ(p.zprava(), S::t("odkaz_nepovoleny"));
        EXPECT_FALSE(pr.potvrd());
    }
    EXPECT_EQ(opener.otevrene.size(), 1);
}

TEST(Prohlizec, ArchVKorenoveObrazovceSHostem)
{
    Prostredi p;
    S::nastavJazykZvolen(true);
    Opener opener;
    OknoAplikace o(430, 800);
    ASSERT_TRUE(o.okno());
    EXPECT_FALSE(o.najdi("potvrzeniOdkazuTitulek"));

    // Open.
    Prohlizec::ja()->otevriOdClena("https://clips.example.net/v/9");
    ASSERT_TRUE(pockejNa([&] { return o.najdi("otevritOdkaz") != nullptr; }));
    EXPECT_EQ(o.najdi("potvrzeniOdkazuTitulek")->property("text").toString(), "Open clips.example.net?");
    EXPECT_EQ(o.najdi("potvrzeniOdkazuAdresa")->property("text").toString(), "https://clips.example.net/v/9");
    EXPECT_TRUE(opener.otevrene.isEmpty());
    QTest::qWait(300); // the sheet's entry
    ASSERT_TRUE(o.klikni("otevritOdkaz"));
    EXPECT_EQ(opener.otevrene, QList<QUrl>{QUrl("https://clips.example.net/v/9")});
    EXPECT_TRUE(pockejNa([&] { return o.najdi("otevritOdkaz") == nullptr; }));

    // Cancel.
    Prohlizec::ja()->otevriOdClena("https://jinde.example.org/");
    ASSERT_TRUE(pockejNa([&] { return o.najdi("zrusitOdkaz") != nullptr; }));
    QTest::qWait(300);
    ASSERT_TRUE(o.klikni("zrusitOdkaz"));
    EXPECT_TRUE(pockejNa([&] { return o.najdi("zrusitOdkaz") == nullptr; }));
    EXPECT_EQ(Prohlizec::ja()->cekajiciHost(), QString());
    EXPECT_EQ(opener.otevrene.size(), 1);
}

TEST(Prohlizec, KlipVChatuSeNejdrivPta)
{
    // A member's clip link, in a chat message or on the Live tab's clip card, opens only after the sheet that
    // names its host.
    struct Pripad
    {
        const char *kde;
        const char *qml;
        const char *tlacitko;
        const char *host;
    };
    const Pripad pripady[] = {
        {"chat", R"(ObsahZpravy { objectName: "webovy"; width: 400; typ: "klip"; mediaUrl: "https://clips.example.net/v/9" }
                    ObsahZpravy { objectName: "mistni"; width: 400; typ: "klip"; mediaUrl: "file:///etc/passwd" })",
         "otevritKlip", "clips.example.net"},
        {"live", R"(KartaKlipu { objectName: "webovy"; width: 400; stitek: "A"
                                 klip: ({ id: 4, nazev: "ace", autor: "Anna", odkaz: "https://video.example.org/c/4" }) })",
         "pustitKlipA", "video.example.org"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.kde);
        Prostredi p;
        Opener opener;
        QQmlEngine engine;
        SlovaPrekladac prekladac;
        QCoreApplication::installTranslator(&prekladac);
        auto okno = oknoZQml(engine, 430, 600,
                             QStringLiteral("Column { width: 400\n%1\n}\nPotvrzeniOdkazu {}").arg(QString::fromUtf8(c.qml)));
        ASSERT_TRUE(okno);
        QQuickItem *webovy = OknoAplikace::najdiV(okno->contentItem(), "webovy");
        ASSERT_TRUE(webovy);
        // A clip whose address is not a web one offers no way to open it.
        if (QQuickItem *mistni = OknoAplikace::najdiV(okno->contentItem(), "mistni"))
            EXPECT_FALSE(OknoAplikace::najdiV(mistni, c.tlacitko));
        QQuickItem *tlacitko = OknoAplikace::najdiV(webovy, c.tlacitko);
        ASSERT_TRUE(tlacitko);
        ASSERT_TRUE(pockejNa([&] { return tlacitko->isVisible() && tlacitko->width() > 0; }));
        const QPointF stred = tlacitko->mapToScene(QPointF(tlacitko->width() / 2, tlacitko->height() / 2));
        QTest::mouseClick(okno.get(), Qt::LeftButton, {}, stred.toPoint());
        ASSERT_TRUE(pockejNa([&] { return OknoAplikace::najdiV(okno->contentItem(), "otevritOdkaz") != nullptr; }));
        EXPECT_EQ(Prohlizec::ja()->cekajiciHost(), c.host);
        EXPECT_TRUE(opener.otevrene.isEmpty());
        okno.reset();
        QCoreApplication::removeTranslator(&prekladac);
    }
}

TEST(Prohlizec, NicJinehoNeoteviraVen)
{
    // Whatever opens an address outside the app does it through Prohlizec: no other C++ calls the system
    // opener and no QML calls Qt.openUrlExternally.
    static const QRegularExpression primo(QStringLiteral(R"(QDesktopServices\s*::\s*openUrl|openUrlExternally)"));
    int souboru = 0;
    for (const char *koren : {KORVALE_SRC "/app", KORVALE_SRC "/host"}) {
        QDirIterator it(QString::fromUtf8(koren), {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cesta = it.next();
            QFile f(cesta);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ++souboru;
            if (cesta.endsWith("/app/core/prohlizec.cpp"))
                continue;
            EXPECT_FALSE(primo.match(QString::fromUtf8(f.readAll())).hasMatch()) << cesta.toStdString();
        }
    }
    EXPECT_GT(souboru, 50);
}

#include "test_prohlizec.moc"
