// End to end against the real local hub: e-mail sign-in on the real screens, the code read from the hub's
// mail folder, ending on the welcome screen and then the home shell.
#include "core/aplikace.h"
#include "shell/kvapp_stav.h"
#include "play/pripraven.h"
#include "chat/chat_api.h"
#include "core/relace.h"
#include <QJsonArray>
#include "do_lobby.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

TEST(SHubem, PrihlaseniEmailemAzDomu)
{
    MistniHub hub;
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    CisteProstredi p;
    hub.nastavAdresy();
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    OknoAplikace o(420, 860);

    ASSERT_TRUE(o.klikni("email"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("poleEmail") != nullptr; }));
    QTest::qWait(500); // the screen slides in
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
    ASSERT_TRUE(pockejNa([&] {
        kod = hub.kodZPosty();
        return !kod.isEmpty();
    }));
    o.najdi("poleKod")->forceActiveFocus();
    pis(o.okno(), kod.left(3) + " " + kod.mid(3)); // typed with a blank, as pasted from the mail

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

TEST(SHubem, FrontaReadyCheckAPredaniLobby)
{
    MistniHub hub({"--seed", "demo", "--bot-pace", "8"});
    CisteProstredi p;
    OknoAplikace o(1280, 860);
    ASSERT_EQ(doLobby(hub, o), "");
    // The hub moves on to the vote: the app lands on the play tab showing that lobby.
    ASSERT_TRUE(pockejNa(
        [&] { return o.najdi("lobbyPanel") != nullptr && ReadyCheck::ja()->faze() == ReadyCheck::Nic; }, 60000));
    EXPECT_EQ(Aplikace::ja()->aktivniTab(), 2);
    EXPECT_EQ(Aplikace::ja()->chciLobby(), 0) << "the play tab took the request";
    ASSERT_TRUE(pockejNa([&] { return o.najdi("lobbyTitul") != nullptr; }));
    Ja::odhlas();
}

TEST(SHubem, DvaClenovePiseVMistnosti)
{
    MistniHub hub({"--seed", "demo", "--no-bots"});
    ASSERT_FALSE(hub.odkaz.isEmpty());
    CisteProstredi p;
    hub.nastavAdresy();
    S::nastavJazykZvolen(true);

    // Member B signs up by e-mail; the code comes from the hub's mail folder.
    ASSERT_TRUE(pockej(Hub::emailStart("bob@example.com", "Bob")).ok());
    QString kod;
    ASSERT_TRUE(pockejNa([&] {
        kod = hub.kodZPosty();
        return !kod.isEmpty();
    }));
    const Odpoved overeni = pockej(Hub::emailVerify("bob@example.com", kod));
    ASSERT_TRUE(overeni.ok());
    const QString tokenB = overeni.mapa.value("token").toString();
    ASSERT_FALSE(tokenB.isEmpty());

    // Member A signs in by the hub's link and opens a public room on the real screen.
    const QString tokenA = QUrlQuery(QUrl(hub.odkaz)).queryItemValue("t");
    ASSERT_EQ(pockej(prihlasTokenem(tokenA)), "");
    const Odpoved mistnosti = jako(tokenA, [] { return Chat::mistnosti(); });
    ASSERT_TRUE(mistnosti.ok());
    qint64 mistnost = 0;
    for (const QJsonValue &v : mistnosti.mapa.value("mistnosti").toArray())
        if (v.toObject().value("typ").toString() == "verejna" && mistnost == 0)
            mistnost = v.toObject().value("id").toInteger();
    ASSERT_GT(mistnost, 0);

    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 420, 700,
                               QStringLiteral("MistnostPanel { anchors.fill: parent; mistnost: %1 }").arg(mistnost));
    ASSERT_TRUE(okno);
    QQuickItem *seznam = OknoAplikace::najdiV(okno->contentItem(), "zpravy");
    ASSERT_TRUE(seznam);
    ASSERT_TRUE(pockejNa([&] { return seznam->property("count").toInt() > 0; })); // the room has history
    const int predtim = seznam->property("count").toInt();

    // A writes on the screen; B sees it by its own request.
    QQuickItem *pole = OknoAplikace::najdiV(okno->contentItem(), "napis");
    ASSERT_TRUE(pole);
    pole->forceActiveFocus();
    pis(okno.get(), "Hello from A");
    QTest::keyClick(okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([&] { return seznam->property("count").toInt() == predtim + 1; }));
    // The field clears when the hub confirms, which may come after the message arrived by the long-poll.
    EXPECT_TRUE(pockejNa([&] { return pole->property("text").toString().isEmpty(); }));
    bool bVidi = false;
    ASSERT_TRUE(pockejNa([&] {
        const Odpoved z = jako(tokenB, [&] { return Chat::zpravy(mistnost); });
        for (const QJsonValue &v : z.mapa.value("zpravy").toArray())
            bVidi = bVidi || v.toObject().value("text").toString() == "Hello from A";
        return bVidi;
    }));

    // B answers; A's screen shows it through the long-poll, once.
    ZpravaVen odpoved;
    odpoved.text = "Hi A, Bob here";
    ASSERT_TRUE(jako(tokenB, [&] { return Chat::posli(mistnost, odpoved); }).ok());
    ASSERT_TRUE(pockejNa([&] { return seznam->property("count").toInt() == predtim + 2; }, 10000));
    QTest::qWait(1500); // a quiet-period refresh must not duplicate anything
    EXPECT_EQ(seznam->property("count").toInt(), predtim + 2);
    Ja::odhlas();
}
