// Single instance inside one process: the socket name per profile, links handed from a later start to the
// running one, a socket left by a crashed instance, another local user who neither receives a link nor gives
// one, and the deep-link service that feeds the app's stream.
#include "core/odkazy.h"
#include "jedina_instance.h"
#include "core/soukroma_slozka.h"
#include "zasuvky.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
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

sockaddr_un adresa(const QString &cesta);

// What a crashed instance leaves behind: a bound socket file nobody listens on.
bool mrtvySoket(const QString &cesta)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un a = adresa(cesta);
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) == 0;
    ::close(fd);
    return ok;
}
sockaddr_un adresa(const QString &cesta)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(cesta);
    std::memcpy(a.sun_path, c.constData(), std::min<size_t>(c.size(), sizeof(a.sun_path) - 1));
    return a;
}

constexpr uid_t kNikdo = 65534;

// Another local user in a child process (root turns into "nobody"). The child does only plain system calls.
struct CiziUzivatel
{
    pid_t pid = -1;
    int roura[2] = {-1, -1};

    ~CiziUzivatel()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        for (int fd : roura)
            if (fd >= 0)
                ::close(fd);
    }

    // Listens on the path as the other user (bound first, then it gives up root and listens, so the socket is
    // that user's) and reports through the pipe how many bytes the first connection brought.
    bool naslouchej(const QString &cesta)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un a = adresa(cesta);
        if (::pipe(roura) != 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) != 0)
            return false;
        pid = ::fork();
        if (pid == 0) {
            if (::setgid(kNikdo) != 0 || ::setuid(kNikdo) != 0 || ::listen(fd, 4) != 0)
                ::_exit(1);
            char z = 'L';
            if (::write(roura[1], &z, 1) != 1)
                ::_exit(1);
            const int c = ::accept(fd, nullptr, nullptr);
            qint64 celkem = 0;
            char buf[4096];
            ssize_t n;
            while ((n = ::read(c, buf, sizeof(buf))) > 0)
                celkem += n;
            ::_exit(::write(roura[1], &celkem, sizeof(celkem)) == sizeof(celkem) ? 0 : 1);
        }
        ::close(fd);
        ::close(roura[1]);
        roura[1] = -1;
        char z = 0;
        return pid > 0 && ::read(roura[0], &z, 1) == 1 && z == 'L';
    }
    qint64 prijato()
    {
        qint64 celkem = -1;
        return ::read(roura[0], &celkem, sizeof(celkem)) == sizeof(celkem) ? celkem : -1;
    }

    // Connects to the path as the other user and sends the text; true when the socket took the connection.
    bool posli(const QString &cesta, const QByteArray &text)
    {
        pid = ::fork();
        if (pid == 0) {
            if (::setgid(kNikdo) != 0 || ::setuid(kNikdo) != 0)
                ::_exit(1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un a = adresa(cesta);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&a), sizeof(a)) != 0)
                ::_exit(2);
            // The instance may close a stranger's connection before the text is written: that is a refusal,
            // not a failure to reach it (and must not end this process with SIGPIPE).
            const ssize_t n = ::send(fd, text.constData(), size_t(text.size()), MSG_NOSIGNAL);
            ::close(fd);
            ::_exit(n == text.size() || (n < 0 && (errno == EPIPE || errno == ECONNRESET)) ? 0 : 3);
        }
        int stav = 0;
        for (int i = 0; i < 1000; ++i) {
            if (::waitpid(pid, &stav, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
            }
            QTest::qWait(10);
        }
        return false;
    }
};
} // namespace

TEST(JedinaInstance, NazevPodleProfilu)
{
    QTemporaryDir d;
    const QString zaklad = JedinaInstance::nazevProProfil(d.path());
    // In this user's private folder, never in the profile folder or the shared temporary folder.
    ASSERT_FALSE(zaklad.isEmpty());
    EXPECT_TRUE(QFileInfo(zaklad).fileName().startsWith("korvale-"));
    EXPECT_TRUE(SoukromaSlozka::jeSoukroma(QFileInfo(zaklad).path())) << zaklad.toStdString();
    EXPECT_NE(QFileInfo(zaklad).path(), QDir::tempPath());
    EXPECT_NE(QFileInfo(zaklad).path(), "/tmp");
    EXPECT_NE(QFileInfo(zaklad).path(), d.path());
    // The same folder written differently is the same instance.
    EXPECT_EQ(JedinaInstance::nazevProProfil(d.path() + "/"), zaklad);
    EXPECT_EQ(JedinaInstance::nazevProProfil(d.path() + "/x/.."), zaklad);
    EXPECT_EQ(JedinaInstance::nazevProProfil(QDir::current().relativeFilePath(d.path())), zaklad);
    // Another folder is another instance.
    EXPECT_NE(JedinaInstance::nazevProProfil(d.filePath("jiny")), zaklad);

    // The default profile and folders of any length get names of the same kind, each its own.
    const QString vychozi = JedinaInstance::nazevProProfil(QString());
    EXPECT_EQ(QFileInfo(vychozi).path(), QFileInfo(zaklad).path());
    EXPECT_EQ(JedinaInstance::nazevProProfil(QString()), vychozi);
    EXPECT_NE(vychozi, zaklad);
    const QString dlouha = d.path() + "/" + QString(120, 'a');
    const QString dlouhy = JedinaInstance::nazevProProfil(dlouha);
    EXPECT_EQ(QFileInfo(dlouhy).path(), QFileInfo(zaklad).path());
    EXPECT_NE(dlouhy, vychozi);
    EXPECT_NE(JedinaInstance::nazevProProfil(dlouha + "b"), dlouhy);
}

TEST(JedinaInstance, DruhyStartPredaOdkazyPrvnimu)
{
    QTemporaryDir d;
    // A profile folder with a short path and one too long for a socket address of its own.
    for (const QString &profil : {d.path(), d.path() + "/" + QString(120, 'p')}) {
        SCOPED_TRACE(profil.toStdString());
        const QString nazev = JedinaInstance::nazevProProfil(profil);
        JedinaInstance prvni(nazev);
        QSignalSpy odkazy(&prvni, &JedinaInstance::odkaz);
        QSignalSpy ozvani(&prvni, &JedinaInstance::ozvalSe);
        ASSERT_FALSE(prvni.predejNeboNaslouchej({}));
        ASSERT_TRUE(prvni.posloucha());

        JedinaInstance druhy(nazev);
        EXPECT_TRUE(druhy.predejNeboNaslouchej({"kv://prihlaseno?t=abc", "kv://a\nb", "kv://prihlaseno?t=%C5%BE&x=ž"}));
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
    EXPECT_EQ(zaregistrujZasuvky(r),
              QStringList({"odkazy", "zvuk", "pripojeni", "webrtc", "mistnosti_medii", "sdileni", "spoustec_adres",
                           "webovy_pohled"}));
    zaregistrujZasuvky(r); // a second registration does not deliver links twice

    Odkazy::ja()->prevezmiCekajici();
    QSignalSpy proud(Odkazy::ja(), &Odkazy::odkaz);
    JedinaInstance druhy(prvni.nazev());
    ASSERT_TRUE(druhy.predejNeboNaslouchej({"kv://prihlaseno?t=xyz"}));
    QTRY_COMPARE_WITH_TIMEOUT(proud.count(), 1, 5000);
    QTest::qWait(50);
    EXPECT_EQ(proud.count(), 1);
    EXPECT_EQ(proud.at(0).at(0).toUrl(), QUrl("kv://prihlaseno?t=xyz"));
}

TEST(JedinaInstance, OdkazNedostaneJinyUzivatel)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "playing another local user needs root";
    }
    // Another user listens where this user's running program would: the sign-in link with its token does not
    // go there; this start takes the socket over and listens itself.
    QTemporaryDir d;
    const QString nazev = d.filePath("korvale.sock");
    CiziUzivatel cizi;
    ASSERT_TRUE(cizi.naslouchej(nazev));

    JedinaInstance start(nazev);
    QSignalSpy odkazy(&start, &JedinaInstance::odkaz);
    EXPECT_FALSE(start.predejNeboNaslouchej({"kv://prihlaseno?t=tajny"}));
    EXPECT_TRUE(start.posloucha());
    EXPECT_EQ(cizi.prijato(), 0);

    // And it is the running instance for this user's next start.
    JedinaInstance dalsi(nazev);
    EXPECT_TRUE(dalsi.predejNeboNaslouchej({"kv://prihlaseno?t=dalsi"}));
    QTRY_COMPARE_WITH_TIMEOUT(odkazy.count(), 1, 5000);
    EXPECT_EQ(odkazy.at(0).at(0).toString(), "kv://prihlaseno?t=dalsi");
}

TEST(JedinaInstance, OdkazOdJinehoUzivateleSeNeprijme)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "playing another local user needs root";
    }
    // Even where another user can reach the socket, a link from him does not sign this user in (to his
    // account) and does not raise the window.
    QTemporaryDir d;
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    const QString nazev = d.filePath("korvale.sock");
    JedinaInstance bezi(nazev);
    QSignalSpy odkazy(&bezi, &JedinaInstance::odkaz);
    QSignalSpy ozvani(&bezi, &JedinaInstance::ozvalSe);
    ASSERT_FALSE(bezi.predejNeboNaslouchej({}));
    ASSERT_EQ(::chmod(QFile::encodeName(nazev).constData(), 0777), 0);

    CiziUzivatel cizi;
    ASSERT_TRUE(cizi.posli(nazev, "kv://prihlaseno?t=podvrzeny\n"));
    QTest::qWait(200);
    EXPECT_EQ(odkazy.count(), 0);
    EXPECT_EQ(ozvani.count(), 0);

    JedinaInstance muj(nazev);
    EXPECT_TRUE(muj.predejNeboNaslouchej({"kv://prihlaseno?t=muj"}));
    QTRY_COMPARE_WITH_TIMEOUT(odkazy.count(), 1, 5000);
    EXPECT_EQ(odkazy.at(0).at(0).toString(), "kv://prihlaseno?t=muj");
    EXPECT_EQ(ozvani.count(), 1);
}
