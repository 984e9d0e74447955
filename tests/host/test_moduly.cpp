// The modules that carry the large libraries: the program itself starts without them, and the program's side
// finds and loads them.
#include "core/moduly.h"
#include "core/zvuk.h"
#include "core/zvuk_jadro.h"
#include "pomocnici.h"
#include "voice/webrtc_jadro.h"
#include "voice/webrtc_spojeni.h"

#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(Moduly, ProgramSeNeslinkujeSVelkymiKnihovnami)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(KORVALE_BIN)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString vypis = QString::fromUtf8(ldd.readAllStandardOutput());
    ASSERT_TRUE(vypis.contains(QLatin1String("libQt6Quick"))) << vypis.toStdString(); // the listing is real
    for (const char *knihovna : {"libQt6Multimedia", "libgst", "libpulse", "libsndfile"})
        EXPECT_FALSE(vypis.contains(QLatin1String(knihovna))) << knihovna;
}

TEST(Moduly, ZvukAHlasSeNajdou)
{
    QString chyba;
    EXPECT_NE(Moduly::funkce(QStringLiteral("korvale_zvuk"), kNovyZvuk, &chyba), nullptr) << chyba.toStdString();
    EXPECT_NE(Moduly::funkce(QStringLiteral("korvale_hlas"), kNoveWebRtcJadro, &chyba), nullptr)
        << chyba.toStdString();
}

TEST(Moduly, ChybejiciModulNeboFunkceReknouProc)
{
    QString chyba;
    EXPECT_EQ(Moduly::funkce(QStringLiteral("korvale_neni"), "cokoli", &chyba), nullptr);
    EXPECT_TRUE(chyba.contains(QLatin1String("korvale_neni"))) << chyba.toStdString();
    chyba.clear();
    EXPECT_EQ(Moduly::funkce(QStringLiteral("korvale_zvuk"), "neni_takova_funkce", &chyba), nullptr);
    EXPECT_FALSE(chyba.isEmpty());
}

TEST(Moduly, ZvukZModuluDohrajeNeboReknePresnouChybu)
{
    // Without a sound device the player may refuse; what matters is that the module played or said why, and
    // that it was not missing.
    Zvuk zvuk;
    QSignalSpy konec(&zvuk, &Zvuk::zastaveno);
    QSignalSpy chyba(&zvuk, &Zvuk::chyba);
    zvuk.prehraj(QUrl(QStringLiteral("qrc:/Korvale/events/zvuk/match_found.mp3")));
    EXPECT_TRUE(pockejNa([&] { return konec.count() + chyba.count() > 0; }, 20000));
    for (const auto &c : chyba)
        EXPECT_FALSE(c.value(0).toString().startsWith(QLatin1String("sound module missing")))
            << c.value(0).toString().toStdString();
}

TEST(Moduly, SpojeniHlasiChybuRouryZModulu)
{
    // An unknown pipeline element: the module is there and reports the GStreamer error as the reason.
    WebRtcSpojeni spojeni(WebRtcSpojeni::Volby{WebRtcSpojeni::Druh::Zvuk, QStringLiteral("neexistujici_prvek"),
                                               QStringLiteral("fakesink"), {}});
    const QString proc = spojeni.spust();
    EXPECT_FALSE(proc.isEmpty());
    EXPECT_FALSE(proc.startsWith(QLatin1String("voice module missing"))) << proc.toStdString();
}
