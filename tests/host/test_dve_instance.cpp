// Single instance between real processes: a second `korvale 'kv://...'` with the same profile hands the link to
// the running program and ends with 0, and the running one signs in with it; another profile is another
// instance; a crashed instance's socket does not stop the next start.
#include "jedina_instance.h"
#include "pomocnici.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr int kLimitMs = 30000;

Odezva site(const ZaznamPozadavku &z)
{
    if (z.cesta == QLatin1String("/api/me_app.php"))
        return Odezva::json({{"ok", true}, {"jmeno", "Anna"}, {"cislo", "KV-7"}, {"uvitani_videl", true}});
    return Odezva::json({{"ok", true}});
}

// A profile folder with a chosen language and no session, and a site that accepts every token.
struct Prostredi
{
    QTemporaryDir profil;
    ZkusebniServer server;
    Prostredi()
    {
        QSettings(profil.filePath("korvale.ini"), QSettings::IniFormat).setValue("jazyk", "en");
        server.nastavObsluhu(site);
        server.spust();
    }
    QStringList argumenty(const QStringList &odkazy = {}) const
    {
        const QString a = server.adresa();
        return QStringList{"--profile", profil.path(), "--hub", a + "/hub", "--site", a, "--api-root", a} + odkazy;
    }
    // Waits for a sign-in request with the token t; true when it came.
    bool pockejNaPrihlaseni(const QString &t)
    {
        QDeadlineTimer konec(kLimitMs);
        while (!konec.hasExpired()) {
            for (const ZaznamPozadavku &z : server.pozadavkyNa("/api/me_app.php"))
                if (z.dotaz.queryItemValue("t") == t)
                    return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool pockejNaStart()
    {
        QDeadlineTimer konec(kLimitMs);
        while (server.pozadavkyNa("/hub/ranky").isEmpty() && !konec.hasExpired())
            QTest::qWait(20);
        return !server.pozadavkyNa("/hub/ranky").isEmpty();
    }
};

std::unique_ptr<QProcess> spust(const QStringList &argumenty)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.remove("DBUS_SESSION_BUS_ADDRESS");
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(KORVALE_BIN, argumenty);
    return p;
}

struct Konec
{
    QProcess &p;
    ~Konec()
    {
        p.kill();
        p.waitForFinished(5000);
    }
};
} // namespace

TEST(DveInstance, DruhyStartPredaOdkazAKonci)
{
    Prostredi s;
    auto prvni = spust(s.argumenty());
    Konec k1{*prvni};
    ASSERT_TRUE(prvni->waitForStarted(5000));
    ASSERT_TRUE(s.pockejNaStart());
    EXPECT_TRUE(s.server.pozadavkyNa("/api/me_app.php").isEmpty());

    auto druhy = spust(s.argumenty({"kv://prihlaseno?t=abc"}));
    Konec k2{*druhy};
    ASSERT_TRUE(druhy->waitForFinished(kLimitMs));
    EXPECT_EQ(druhy->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(druhy->exitCode(), 0);

    // The running program signed in with the handed-over token.
    ASSERT_TRUE(s.pockejNaPrihlaseni("abc"));
    EXPECT_EQ(s.server.pozadavkyNa("/api/me_app.php").at(0).surovyDotaz, "t=abc&lang=en&jazyk=en");
    EXPECT_EQ(prvni->state(), QProcess::Running);
    // The second start never started the app: the rank names were asked for once, by the first.
    EXPECT_EQ(s.server.pozadavkyNa("/hub/ranky").size(), 1);

    // A start without a link ends too.
    auto treti = spust(s.argumenty());
    Konec k3{*treti};
    ASSERT_TRUE(treti->waitForFinished(kLimitMs));
    EXPECT_EQ(treti->exitCode(), 0);
    EXPECT_EQ(prvni->state(), QProcess::Running);
}

TEST(DveInstance, JinyProfilJeJinyProgram)
{
    Prostredi a;
    Prostredi b;
    auto prvni = spust(a.argumenty());
    Konec k1{*prvni};
    ASSERT_TRUE(a.pockejNaStart());

    auto druhy = spust(b.argumenty({"kv://prihlaseno?t=vlastni"}));
    Konec k2{*druhy};
    // The second profile's program signs in itself, against its own site, and keeps running.
    ASSERT_TRUE(b.pockejNaPrihlaseni("vlastni"));
    EXPECT_EQ(druhy->state(), QProcess::Running);
    EXPECT_TRUE(a.server.pozadavkyNa("/api/me_app.php").isEmpty());
}

TEST(DveInstance, PoPaduSeSpustiZnovu)
{
    Prostredi s;
    auto padly = spust(s.argumenty());
    ASSERT_TRUE(s.pockejNaStart());
    padly->kill(); // no chance to clean up
    ASSERT_TRUE(padly->waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(JedinaInstance::nazevProProfil(s.profil.path())));

    auto novy = spust(s.argumenty({"kv://prihlaseno?t=znovu"}));
    Konec k1{*novy};
    ASSERT_TRUE(s.pockejNaPrihlaseni("znovu"));
    EXPECT_EQ(novy->state(), QProcess::Running);

    // And it is the running instance now: the next start hands over to it.
    auto dalsi = spust(s.argumenty({"kv://prihlaseno?t=dalsi"}));
    Konec k2{*dalsi};
    ASSERT_TRUE(dalsi->waitForFinished(kLimitMs));
    EXPECT_EQ(dalsi->exitCode(), 0);
    EXPECT_TRUE(s.pockejNaPrihlaseni("dalsi"));
}
