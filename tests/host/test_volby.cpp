// The command line is answered before the window system is touched: `korvale --help` and mistaken options print
// and end normally on a machine without a display (over SSH), where creating the application would abort. The
// window system's own options, taken out by Qt, are no mistakes.
#include "core/adresy.h"
#include "volby.h"

#include <QProcess>
#include <gtest/gtest.h>

TEST(Volby, BezVolebQt)
{
    struct Pripad
    {
        QStringList vstup;
        QStringList zbytek;
    };
    const Pripad pripady[] = {
        {{"korvale", "--hub", "http://h", "kv://prihlaseno?t=1"},
         {"korvale", "--hub", "http://h", "kv://prihlaseno?t=1"}},
        // With one dash or two, with their values.
        {{"korvale", "-platform", "offscreen", "--help"}, {"korvale", "--help"}},
        {{"korvale", "--platform", "xcb", "--display", ":1", "--profile", "/p"}, {"korvale", "--profile", "/p"}},
        {{"korvale", "-reverse", "--qwindowtitle", "--help", "kv://a"}, {"korvale", "kv://a"}},
        {{"korvale", "-qmljsdebugger=port:1234", "--nesmysl"}, {"korvale", "--nesmysl"}},
        // Ours and unknown ones stay for the app to judge.
        {{"korvale", "--site=http://s", "--platformx", "y"}, {"korvale", "--site=http://s", "--platformx", "y"}},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(Volby::bezVolebQt(p.vstup), p.zbytek) << p.vstup.join(' ').toStdString();
}

TEST(Volby, NapovedaAChybaBezDispleje)
{
    struct Pripad
    {
        QStringList argumenty;
        int kod;
        const char *vystup; // expected on standard output
        const char *chyby; // expected on standard error
    };
    const Pripad pripady[] = {
        {{"--help"}, 0, "--profile DIR", ""},
        {{"-h"}, 0, "Usage: korvale", ""},
        {{"-platform", "xcb", "--help"}, 0, "Usage: korvale", ""},
        {{"--nesmysl"}, 2, "", "korvale: unknown option --nesmysl"},
        {{"--hub"}, 2, "", "korvale: --hub needs a value"},
        {{"--profile", "/tmp/x", "--platform", "xcb", "--spatne=1"}, 2, "", "unknown option --spatne=1"},
    };
    QProcessEnvironment bezDispleje = QProcessEnvironment::systemEnvironment();
    for (const char *promenna : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        bezDispleje.remove(QString::fromLatin1(promenna));

    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(bezDispleje);
        program.start(KORVALE_BIN, p.argumenty);
        ASSERT_TRUE(program.waitForFinished(20000));
        const QByteArray vystup = program.readAllStandardOutput();
        const QByteArray chyby = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << chyby.toStdString();
        EXPECT_EQ(program.exitCode(), p.kod) << chyby.toStdString();
        EXPECT_TRUE(vystup.contains(p.vystup)) << vystup.toStdString();
        EXPECT_TRUE(chyby.contains(p.chyby)) << chyby.toStdString();
        // A mistake shows the usage too, and nobody tried to reach a display.
        if (p.kod != 0) {
            EXPECT_TRUE(chyby.contains("Usage: korvale"));
        }
        EXPECT_FALSE(chyby.contains("display")) << chyby.toStdString();
    }
}
