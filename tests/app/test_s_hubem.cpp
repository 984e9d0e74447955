// End to end against the real local hub: e-mail sign-in on the real screens, the code read from the hub's
// mail folder, ending on the welcome screen and then the home shell.
#include "core/kvapp_stav.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
struct MistniHub
{
    QTemporaryDir posta;
    QProcess proces;
    QString adresa;
    MistniHub()
    {
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(KORVALE_HUB_BIN, {"--port", "0", "--db", ":memory:", "--mail-dir", posta.path(), "--no-bots"});
        static const QRegularExpression naslouchani(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        QString vystup;
        for (int i = 0; i < 100 && adresa.isEmpty(); ++i) {
            proces.waitForReadyRead(100);
            vystup += QString::fromUtf8(proces.readAll());
            const auto m = naslouchani.match(vystup);
            if (m.hasMatch())
                adresa = m.captured(1);
        }
    }
    ~MistniHub()
    {
        proces.kill();
        proces.waitForFinished(3000);
    }
    QString kodZPosty() const
    {
        static const QRegularExpression kod(QStringLiteral("code: (\\d{6})"));
        for (const QString &soubor : QDir(posta.path()).entryList({"*.eml"}, QDir::Files, QDir::Time)) {
            QFile f(QDir(posta.path()).filePath(soubor));
            if (f.open(QIODevice::ReadOnly)) {
                const auto m = kod.match(QString::fromUtf8(f.readAll()));
                if (m.hasMatch())
                    return m.captured(1);
            }
        }
        return {};
    }
};

void pis(QWindow *okno, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(okno, c.toLatin1());
}

template<typename F>
bool pockejNa(F podminka, int ms = 10000)
{
    for (int i = 0; i < ms / 20 && !podminka(); ++i)
        QTest::qWait(20);
    return podminka();
}
} // namespace

TEST(SHubem, PrihlaseniEmailemAzDomu)
{
    MistniHub hub;
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    CisteProstredi p;
    Konfigurace k;
    k.hub = hub.adresa + "/hub";
    k.apiRoot = hub.adresa;
    k.site = hub.adresa;
    Adresy::nastav(k);
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    OknoAplikace o(420, 860);

    ASSERT_TRUE(o.klikni("email"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("poleEmail") != nullptr; }));
    QTest::qWait(500);   // the screen slides in
    o.najdi("poleEmail")->forceActiveFocus();
    pis(o.okno(), "nova@example.com");
    o.najdi("poleNick")->forceActiveFocus();
    pis(o.okno(), "Nova");
    EXPECT_EQ(o.najdi("poleEmail")->property("text").toString(), "nova@example.com");
    EXPECT_TRUE(o.najdi("posliKod")->isEnabled());
    ASSERT_TRUE(o.klikni("posliKod"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("poleKod") != nullptr; }))
        << (o.najdi("zprava") ? o.najdi("zprava")->property("text").toString().toStdString() : "no message");
    QString kod;
    ASSERT_TRUE(pockejNa([&] { kod = hub.kodZPosty(); return !kod.isEmpty(); }));
    o.najdi("poleKod")->forceActiveFocus();
    pis(o.okno(), kod.left(3) + " " + kod.mid(3));   // typed with a blank, as pasted from the mail

    // A first sign-in: the welcome screen, then into the home shell on the play tab.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("uvitani") != nullptr; }));
    QTest::qWait(500);
    EXPECT_TRUE(Ja::obcan());
    EXPECT_EQ(Ja::jmeno, "Nova");
    EXPECT_TRUE(Ja::cislo.startsWith("KV-"));
    ASSERT_TRUE(o.klikni("hrat"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("tabHrat") != nullptr; }));
    Ja::odhlas();
}
