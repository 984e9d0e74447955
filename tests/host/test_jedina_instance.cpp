// Single instance inside one process: the socket name per profile, links handed from a later start to the
// running one, a socket left by a crashed instance, and the deep-link service that feeds the app's stream.
#include "core/odkazy.h"
#include "jedina_instance.h"
#include "zasuvky.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

namespace {
QStringList texty(const QSignalSpy &spy)
{
    QStringList v;
    for (const QList<QVariant> &a : spy)
        v << a.at(0).toString();
    return v;
}

// What a crashed instance leaves behind: a bound socket file nobody listens on.
bool mrtvySoket(const QString &cesta)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(cesta);
    std::memcpy(a.sun_path, c.constData(), std::min<size_t>(c.size(), sizeof(a.sun_path) - 1));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0;
    ::close(fd);
    return ok;
}
} // namespace

TEST(JedinaInstance, NazevPodleProfilu)
{
    QTemporaryDir d;
    const QString zaklad = JedinaInstance::nazevProProfil(d.path());
    EXPECT_EQ(zaklad, d.filePath("korvale.sock"));
    // The same folder written differently is the same instance.
    EXPECT_EQ(JedinaInstance::nazevProProfil(d.path() + "/"), zaklad);
    EXPECT_EQ(JedinaInstance::nazevProProfil(d.path() + "/x/.."), zaklad);
    EXPECT_EQ(JedinaInstance::nazevProProfil(QDir::current().relativeFilePath(d.path())), zaklad);
    // Another folder is another instance.
    EXPECT_NE(JedinaInstance::nazevProProfil(d.filePath("jiny")), zaklad);

    // The default profile and folders too long for a socket address get a name made from user and folder.
    const QString vychozi = JedinaInstance::nazevProProfil(QString());
    EXPECT_TRUE(vychozi.startsWith("korvale-"));
    EXPECT_FALSE(vychozi.contains('/'));
    EXPECT_EQ(JedinaInstance::nazevProProfil(QString()), vychozi);
    const QString dlouha = d.path() + "/" + QString(120, 'a');
    const QString dlouhy = JedinaInstance::nazevProProfil(dlouha);
    EXPECT_TRUE(dlouhy.startsWith("korvale-"));
    EXPECT_NE(dlouhy, vychozi);
    EXPECT_NE(JedinaInstance::nazevProProfil(dlouha + "b"), dlouhy);
}

TEST(JedinaInstance, DruhyStartPredaOdkazyPrvnimu)
{
    QTemporaryDir d;
    // Both kinds of name: a socket in the profile folder, and a name made from user and folder.
    for (const QString &profil : {d.path(), d.path() + "/" + QString(120, 'p')}) {
        SCOPED_TRACE(profil.toStdString());
        const QString nazev = JedinaInstance::nazevProProfil(profil);
        JedinaInstance prvni(nazev);
        QSignalSpy odkazy(&prvni, &JedinaInstance::odkaz);
        QSignalSpy ozvani(&prvni, &JedinaInstance::ozvalSe);
        ASSERT_FALSE(prvni.predejNeboNaslouchej({}));
        ASSERT_TRUE(prvni.posloucha());

        JedinaInstance druhy(nazev);
        EXPECT_TRUE(druhy.predejNeboNaslouchej(
            {"kv://prihlaseno?t=abc", "kv://a\nb", "kv://prihlaseno?t=%C5%BE&x=ž"}));
        EXPECT_FALSE(druhy.posloucha());
        QTRY_COMPARE_WITH_TIMEOUT(odkazy.count(), 2, 5000);
        // In order, UTF-8 intact; a link split over lines is not passed on.
        EXPECT_EQ(texty(odkazy), QStringList({"kv://prihlaseno?t=abc", "kv://prihlaseno?t=%C5%BE&x=ž"}));
        EXPECT_EQ(ozvani.count(), 1);

        // A start without links only wakes the running one.
        JedinaInstance treti(nazev);
        EXPECT_TRUE(treti.predejNeboNaslouchej({}));
        QTRY_COMPARE_WITH_TIMEOUT(ozvani.count(), 2, 5000);
        QTest::qWait(50);
        EXPECT_EQ(odkazy.count(), 2);
    }
}

TEST(JedinaInstance, PosledniRadekBezKonceADlouhaZprava)
{
    QTemporaryDir d;
    JedinaInstance prvni(JedinaInstance::nazevProProfil(d.path()));
    QSignalSpy odkazy(&prvni, &JedinaInstance::odkaz);
    ASSERT_FALSE(prvni.predejNeboNaslouchej({}));

    QLocalSocket s;
    s.connectToServer(prvni.nazev());
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write("kv://a\nkv://b");
    s.waitForBytesWritten(2000);
    s.disconnectFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(odkazy.count(), 2, 5000);
    EXPECT_EQ(texty(odkazy), QStringList({"kv://a", "kv://b"}));

    // A line that never ends is cut off instead of filling the memory.
    QLocalSocket velky;
    velky.connectToServer(prvni.nazev());
    ASSERT_TRUE(velky.waitForConnected(2000));
    velky.write(QByteArray(200 * 1024, 'x'));
    QTRY_COMPARE_WITH_TIMEOUT(velky.state(), QLocalSocket::UnconnectedState, 5000);
    EXPECT_EQ(odkazy.count(), 2);
}

TEST(JedinaInstance, SoketPoPaduNebrani)
{
    QTemporaryDir d;
    const QString nazev = JedinaInstance::nazevProProfil(d.path());
    ASSERT_TRUE(mrtvySoket(nazev));
    ASSERT_TRUE(QFileInfo::exists(nazev));

    JedinaInstance nova(nazev);
    QSignalSpy odkazy(&nova, &JedinaInstance::odkaz);
    EXPECT_FALSE(nova.predejNeboNaslouchej({"kv://prihlaseno?t=1"}));
    ASSERT_TRUE(nova.posloucha());

    JedinaInstance dalsi(nazev);
    EXPECT_TRUE(dalsi.predejNeboNaslouchej({"kv://prihlaseno?t=2"}));
    QTRY_COMPARE_WITH_TIMEOUT(odkazy.count(), 1, 5000);
    EXPECT_EQ(odkazy.at(0).at(0).toString(), "kv://prihlaseno?t=2");
}

TEST(Zasuvky, PoradiAOdkazyDoProudu)
{
    QTemporaryDir d;
    JedinaInstance prvni(JedinaInstance::nazevProProfil(d.path()));
    ASSERT_FALSE(prvni.predejNeboNaslouchej({}));
    QQmlEngine engine;
    Registrator r{engine, &prvni};
    EXPECT_EQ(zaregistrujZasuvky(r), QStringList({"odkazy", "zvuk", "pripojeni", "webrtc", "mistnosti_medii",
                                                  "sdileni", "spoustec_adres", "webovy_pohled"}));
    zaregistrujZasuvky(r);   // a second registration does not deliver links twice

    Odkazy::ja()->prevezmiCekajici();
    QSignalSpy proud(Odkazy::ja(), &Odkazy::odkaz);
    JedinaInstance druhy(prvni.nazev());
    ASSERT_TRUE(druhy.predejNeboNaslouchej({"kv://prihlaseno?t=xyz"}));
    QTRY_COMPARE_WITH_TIMEOUT(proud.count(), 1, 5000);
    QTest::qWait(50);
    EXPECT_EQ(proud.count(), 1);
    EXPECT_EQ(proud.at(0).at(0).toUrl(), QUrl("kv://prihlaseno?t=xyz"));
}
