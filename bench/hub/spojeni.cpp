/*
 * Keeps one loopback TCP connection per token and runs long-poll requests over them. The caller's
 * thread sends a request with cekej(); the reader thread waits in epoll, collects bytes in the
 * connection's buffer, cuts out complete answers and publishes cursor, event count and arrival
 * time in that connection's fields. The ceka flag hands a connection from one thread to the other:
 * set before sending, cleared once the answer has been taken in.
 */
#include "spojeni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

qint64 DrzenaSpojeni::tedNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DrzenaSpojeni::DrzenaSpojeni(quint16 port, const QStringList &tokeny) : port_(port)
{
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(port);
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const QString &t : tokeny) {
        auto s = std::make_unique<Jedno>();
        s->token = t.toLatin1();
        s->fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The first failure ends construction with chyba_ set and no reader thread; connections
        // made before it stay in the list for the destructor to close.
        if (s->fd < 0 || ::connect(s->fd, reinterpret_cast<sockaddr *>(&adresa), sizeof adresa) != 0) {
            chyba_ = QStringLiteral("connection %1: %2")
                         .arg(spojeni_.size())
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
            if (s->fd >= 0)
                ::close(s->fd);
            return;
        }
        const int ano = 1;
        ::setsockopt(s->fd, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
        ::fcntl(s->fd, F_SETFL, ::fcntl(s->fd, F_GETFL) | O_NONBLOCK);
        epoll_event u{};
        u.events = EPOLLIN;
        // epoll hands this pointer back with the event; the object lives on the heap, so it stays
        // put when the vector grows.
        u.data.ptr = s.get();
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, s->fd, &u);
        spojeni_.push_back(std::move(s));
    }
    vlakno_ = std::thread([this] { ctecka(); });
}

DrzenaSpojeni::~DrzenaSpojeni()
{
    // The reader sees the flag once its wait of at most 50 ms ends; it must be joined before the
    // descriptors it uses are closed.
    konec_ = true;
    if (vlakno_.joinable())
        vlakno_.join();
    for (const auto &s : spojeni_)
        ::close(s->fd);
    ::close(epoll_);
}

void DrzenaSpojeni::cekej(int i)
{
    Jedno &s = *spojeni_[i];
    if (s.ceka.exchange(true))
        return;
    // Counted before sending, since the reader may take the answer and count down before send()
    // even returns.
    ++cekajicich_;
    const QByteArray r = "GET /hub/udalosti?jazyk=cs&cekat=1&od=" + QByteArray::number(s.od) + "&t=" + s.token +
        " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) + "\r\n\r\n";
    for (qsizetype poslano = 0; poslano < r.size();) {
        const ssize_t n = ::send(s.fd, r.constData() + poslano, size_t(r.size() - poslano), MSG_NOSIGNAL);
        if (n > 0)
            poslano += n;
        else if (errno != EAGAIN && errno != EINTR)
            break;
    }
}

bool DrzenaSpojeni::ceka(int i) const { return spojeni_[i]->ceka.load(); }
qint64 DrzenaSpojeni::prisloNs(int i) const { return spojeni_[i]->prislo.load(); }

int DrzenaSpojeni::udalosti() const
{
    int n = 0;
    for (const auto &s : spojeni_)
        n += s->udalosti.load();
    return n;
}

void DrzenaSpojeni::ctecka()
{
    epoll_event udalosti[256];
    while (!konec_) {
        const int n = ::epoll_wait(epoll_, udalosti, 256, 50);
        for (int i = 0; i < n; ++i)
            precti(*static_cast<Jedno *>(udalosti[i].data.ptr));
    }
}

void DrzenaSpojeni::precti(Jedno &s)
{
    char kus[16384];
    for (;;) {
        const ssize_t n = ::recv(s.fd, kus, sizeof kus, 0);
        if (n <= 0)
            break;
        s.prijato.append(kus, n);
    }
    for (;;) { // every complete answer in what has come
        const qsizetype konecHlavicek = s.prijato.indexOf("\r\n\r\n");
        if (konecHlavicek < 0)
            return;
        const qsizetype d = s.prijato.indexOf("Content-Length:");
        if (d < 0 || d > konecHlavicek)
            return;
        const qsizetype delka = s.prijato.mid(d + 15, s.prijato.indexOf('\r', d) - d - 15).trimmed().toLongLong();
        // With the blank line found at offset 100 and a length of 42, 146 bytes are needed; a
        // shorter buffer is kept until more arrives.
        if (s.prijato.size() < konecHlavicek + 4 + delka)
            return;
        // Stamped before parsing, so the time spent decoding the JSON does not count towards the
        // arrival.
        const qint64 ted = tedNs();
        const QJsonObject o = QJsonDocument::fromJson(s.prijato.mid(konecHlavicek + 4, delka)).object();
        s.prijato.remove(0, konecHlavicek + 4 + delka);
        s.od = qMax(s.od, qint64(o.value(QStringLiteral("dalsi_od")).toDouble()));
        s.udalosti += int(o.value(QStringLiteral("udalosti")).toArray().size());
        s.prislo = ted;
        // Cleared last: whoever sees ceka false also sees the new cursor and arrival time, and may
        // send again at once.
        if (s.ceka.exchange(false))
            --cekajicich_;
    }
}
