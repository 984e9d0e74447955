#include "jedina_instance.h"
#include "core/soukroma_slozka.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <memory>
#include <utility>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {
constexpr int kCekaniMs = 2000;
constexpr qint64 kNejdelsiZprava = 64 * 1024;
const QString kPredpona = QStringLiteral("korvale-");
constexpr int kDelkaOtisku = 24;

QString uzivatel()
{
    const QString jmeno = qEnvironmentVariable("USER");
    return jmeno.isEmpty() ? qEnvironmentVariable("USERNAME") : jmeno;
}

QString zamekPro(const QString &nazev)
{
    return (QDir::isAbsolutePath(nazev) ? nazev : QDir::temp().filePath(nazev)) + QStringLiteral(".lock");
}

// Whether the other end of a connected local socket runs as this user. Only Linux and the BSDs (macOS) can tell;
// elsewhere the pipe is open to this user alone anyway (QLocalServer::UserAccessOption).
bool stejnyUzivatel(qintptr soket)
{
#if defined(Q_OS_LINUX)
    ucred kdo{};
    socklen_t delka = sizeof(kdo);
    return ::getsockopt(int(soket), SOL_SOCKET, SO_PEERCRED, &kdo, &delka) == 0 && kdo.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(soket), &uid, &gid) == 0 && uid == ::geteuid();
#else
    Q_UNUSED(soket);
    return true;
#endif
}
} // namespace

JedinaInstance::JedinaInstance(QString nazevSoketu, QObject *parent) : QObject(parent), m_nazev(std::move(nazevSoketu))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &JedinaInstance::prijmi);
}

JedinaInstance::~JedinaInstance() { m_server.close(); }

QString JedinaInstance::nazevProProfil(const QString &profil)
{
    const QString slozka = profil.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(profil).absoluteFilePath());
    const QByteArray otisk = QCryptographicHash::hash(
        (uzivatel() + QLatin1Char('\n') + QDir::homePath() + QLatin1Char('\n') + slozka).toUtf8(),
        QCryptographicHash::Sha256);
    const QString nazev = kPredpona + QString::fromLatin1(otisk.toHex().left(kDelkaOtisku));
#ifdef Q_OS_WIN
    return nazev;
#else
    // The socket's own lock file is the longest name kept in the folder.
    const QString soukroma = SoukromaSlozka::proSokety(int(nazev.size() + 5));
    return soukroma.isEmpty() ? QString() : QDir(soukroma).filePath(nazev);
#endif
}

bool JedinaInstance::predejNeboNaslouchej(const QStringList &odkazy)
{
    // No private place for the socket: this start runs on its own, neither handing over nor listening.
    if (m_nazev.isEmpty())
        return false;
    // Two starts at the same moment: only one of them may decide that nobody runs.
    // Without the lock (held too long by another start) it goes on all the same.
    QLockFile zamek(zamekPro(m_nazev));
    zamek.tryLock(kCekaniMs);
    if (predej(odkazy))
        return true;
    naslouchej();
    return false;
}

bool JedinaInstance::predej(const QStringList &odkazy)
{
    QLocalSocket s;
    s.connectToServer(m_nazev);
    if (!s.waitForConnected(kCekaniMs))
        return false;
    // Whoever listens there as another user gets nothing, least of all a sign-in link; this start takes the
    // socket over instead.
    if (!stejnyUzivatel(s.socketDescriptor())) {
        s.abort();
        return false;
    }
    QByteArray zprava;
    for (const QString &o : odkazy) {
        if (o.contains(QLatin1Char('\n')) || o.contains(QLatin1Char('\r')))
            continue;
        zprava += o.toUtf8() + '\n';
    }
    s.write(zprava);
    while (s.bytesToWrite() > 0 && s.waitForBytesWritten(kCekaniMs)) { }
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState)
        s.waitForDisconnected(kCekaniMs);
    return true;
}

void JedinaInstance::naslouchej()
{
    if (m_server.listen(m_nazev))
        return;
    // Nobody answered, so whatever holds the name is left over from an instance that is gone.
    QLocalServer::removeServer(m_nazev);
    m_server.listen(m_nazev);
}

void JedinaInstance::prijmi()
{
    while (QLocalSocket *s = m_server.nextPendingConnection()) {
        if (!stejnyUzivatel(s->socketDescriptor())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        emit ozvalSe();
        struct Spojeni
        {
            QByteArray buf;
            bool preruseno = false;
        };
        auto stav = std::make_shared<Spojeni>();
        QPointer<QLocalSocket> spojeni(s);
        const auto vydej = [this](const QByteArray &radek) {
            const QString odkaz = QString::fromUtf8(radek).trimmed();
            if (!odkaz.isEmpty())
                emit this->odkaz(odkaz);
        };
        // Complete lines are links; at the end of the connection an unterminated last line is one too.
        auto cti = [spojeni, stav, vydej](bool konecSpojeni) {
            if (!spojeni || stav->preruseno)
                return;
            stav->buf += spojeni->readAll();
            qsizetype konec;
            while ((konec = stav->buf.indexOf('\n')) >= 0) {
                vydej(stav->buf.left(konec));
                stav->buf.remove(0, konec + 1);
            }
            if (stav->buf.size() > kNejdelsiZprava) {
                stav->preruseno = true;
                stav->buf.clear();
                spojeni->abort();
            } else if (konecSpojeni) {
                vydej(std::exchange(stav->buf, {}));
            }
        };
        connect(s, &QLocalSocket::readyRead, this, [cti] { cti(false); });
        connect(s, &QLocalSocket::disconnected, this, [cti, s] {
            cti(true);
            s->deleteLater();
        });
        if (s->state() == QLocalSocket::UnconnectedState) {
            cti(true);
            s->deleteLater();
        } else if (s->bytesAvailable() > 0) {
            cti(false);
        }
    }
}
