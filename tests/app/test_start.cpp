// The real program, started offscreen with its own profile against a scripted site and hub: what it asks at
// start, and a rejected token signing the member out.
#include "pomocnici.h"

#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
// The built program as a child process, running for as long as this object lives. Create it after
// the CisteProstredi it is given: it is then destroyed first, while the profile folder and the
// server it uses still exist.
struct Program
{
    QProcess proces;
    explicit Program(const CisteProstredi &p)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // The child needs no display, and it is not handed the address of the desktop's session
        // bus.
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.remove("DBUS_SESSION_BUS_ADDRESS");
        proces.setProcessEnvironment(e);
        // Errors of the child appear in the test's own output, which helps when a start fails.
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString a = p.server.adresa();
        // One server plays the hub, the site and the API root; the handlers tell them apart by
        // path, such as /hub/ranky and /api/me_app.php.
        proces.start(KORVALE_BIN, {"--profile", p.profil.path(), "--hub", a + "/hub", "--site", a, "--api-root", a});
    }
    ~Program()
    {
        proces.kill();
        // kill() only sends the signal, so wait for the end before QProcess is destroyed.
        proces.waitForFinished(3000);
    }
};

// Call before Program starts, since the child reads the file at start. QSettings writes it out
// when it goes out of scope, so the file is complete on return.
void ulozProfil(const CisteProstredi &p, const QString &token)
{
    QSettings s(p.profil.filePath("korvale.ini"), QSettings::IniFormat);
    s.setValue("jazyk", "de");
    s.setValue("token", token);
    s.setValue("profil_jmeno", "Anna");
    s.setValue("profil_cislo", "KV-1");
    s.setValue("profil_sakura", 5);
    s.setValue("profil_sakura_zna", true);
    s.setValue("profil_rank", "Zlato");
    s.setValue("profil_od", "2024");
}
} // namespace

TEST(Start, UlozenyTokenProfilARanky)
{
    CisteProstredi p;
    ulozProfil(p, "tok/1");
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/api/me_app.php")
            return Odezva::json({{"ok", true}, {"jmeno", "Anna"}, {"cislo", "KV-1"}});
        return Odezva::json({{"ok", true}, {"ranky", QJsonObject{}}});
    });
    Program program(p);
    ASSERT_TRUE(program.proces.waitForStarted(5000));
    // Waits up to 200 × 100 ms = 20 s for both requests. qWait keeps the event loop running,
    // without which the server in this process could not answer.
    for (int i = 0;
         i < 200 && (p.server.pozadavkyNa("/api/me_app.php").isEmpty() || p.server.pozadavkyNa("/hub/ranky").isEmpty());
         ++i)
        QTest::qWait(100);
    const auto me = p.server.pozadavkyNa("/api/me_app.php");
    ASSERT_EQ(me.size(), 1);
    EXPECT_EQ(me.at(0).metoda, "GET");
    // The raw query is compared because decoding would hide whether the slash in "tok/1" was sent
    // as %2F.
    EXPECT_EQ(me.at(0).surovyDotaz, "t=tok%2F1&lang=de&jazyk=de");
    const auto ranky = p.server.pozadavkyNa("/hub/ranky");
    ASSERT_EQ(ranky.size(), 1);
    EXPECT_EQ(ranky.at(0).surovyDotaz, "jazyk=de");
    EXPECT_EQ(program.proces.state(), QProcess::Running);
}

TEST(Start, OdmitnutyTokenOdhlasi)
{
    CisteProstredi p;
    ulozProfil(p, "spatny");
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/api/me_app.php")
            return Odezva::json({{"ok", false}, {"kod", "neplatny_token"}});
        return Odezva::json({{"ok", false}});
    });
    Program program(p);
    ASSERT_TRUE(program.proces.waitForStarted(5000));
    // The keys ulozProfil wrote, except the language, which has to survive the sign-out.
    const char *const klice[] = {"token",       "profil_jmeno", "profil_cislo", "profil_sakura", "profil_sakura_zna",
                                 "profil_rank", "profil_od"};
    bool pryc = false;
    for (int i = 0; i < 100 && !pryc; ++i) {
        QTest::qWait(100);
        // Opened anew in each round to pick up what the other process has written since.
        QSettings s(p.profil.filePath("korvale.ini"), QSettings::IniFormat);
        pryc = std::none_of(std::begin(klice), std::end(klice), [&](const char *k) { return s.contains(k); });
    }
    EXPECT_TRUE(pryc);
    QSettings s(p.profil.filePath("korvale.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("jazyk").toString(), "de");
}

TEST(Start, NapovedaAChybnaVolba)
{
    // No Program here: both runs have to end by themselves, with exit code 0 for the help and 2
    // for an unknown option.
    QProcess napoveda;
    napoveda.start(KORVALE_BIN, {"--help"});
    ASSERT_TRUE(napoveda.waitForFinished(10000));
    EXPECT_EQ(napoveda.exitCode(), 0);
    EXPECT_TRUE(napoveda.readAllStandardOutput().contains("--profile DIR"));

    QProcess chyba;
    chyba.start(KORVALE_BIN, {"--nesmysl"});
    ASSERT_TRUE(chyba.waitForFinished(10000));
    EXPECT_EQ(chyba.exitCode(), 2);
}
