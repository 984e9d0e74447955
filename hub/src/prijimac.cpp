/*
 * Turns each accepted descriptor into a `Spojeni` held in `spojeni_` and checks them all from one
 * timer. A connection leaves the set through its `destroyed` signal, and the timer runs only while
 * there are connections.
 */
#include "prijimac.h"
#include "log.h"

#include <QTcpSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace hub {

Prijimac::Prijimac(MezeSpojeni meze, PrijemPozadavku prijem, QObject *rodic)
    : QTcpServer(rodic), meze_(meze), prijem_(std::move(prijem))
{
    // A quarter of the idle limit, kept between 20 and 1000 ms: a limit of 200 ms is checked every
    // 50 ms, one of 10000 ms every second.
    hlidac_.setInterval(int(qBound(qint64(20), meze_.necinnostMs / 4, qint64(1000))));
    connect(&hlidac_, &QTimer::timeout, this, [this] { hlidej(); });
}

Prijimac::~Prijimac()
{
    // The connections go first: they read the limits of this object.
    const auto vsechna = std::exchange(spojeni_, {});
    // Each delete fires the `destroyed` handler, which erases from `spojeni_`; that set was
    // emptied above, so this loop's own copy stays unchanged.
    for (Spojeni *s : vsechna)
        delete s;
}

void Prijimac::incomingConnection(qintptr fd)
{
    if (int(spojeni_.size()) >= meze_.nejvic) {
        // Turned away without an object of its own: a best-effort answer straight on the descriptor.
        static const QByteArray plno = [] {
            const QByteArray telo = R"({"ok":false,"kod":"server_neodpovida","chyba":"Too many connections."})";
            return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; "
                   "charset=utf-8\r\nContent-Length: " +
                QByteArray::number(telo.size()) + "\r\nConnection: close\r\n\r\n" + telo;
        }();
        // The flags keep a slow client from blocking the event loop and a closed one from raising
        // SIGPIPE.
        [[maybe_unused]] const auto n = ::send(int(fd), plno.constData(), plno.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(int(fd), SHUT_WR);
        ::close(int(fd));
        const qint64 ted = Spojeni::monotonniMs();
        // At most one log line in ten seconds, so a flood of connections does not flood the log.
        if (ted - posledniVarovaniMs_ > 10000) {
            posledniVarovaniMs_ = ted;
            zaloguj(QStringLiteral("connection cap of %1 reached; new connections are turned away").arg(meze_.nejvic));
        }
        return;
    }
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(fd)) {
        delete socket;
        ::close(int(fd));
        return;
    }
    auto *s = new Spojeni(socket, meze_, prijem_, this);
    spojeni_.insert(s);
    connect(s, &QObject::destroyed, this, [this, s] { spojeni_.erase(s); });
    if (!hlidac_.isActive())
        hlidac_.start();
}

void Prijimac::hlidej()
{
    const qint64 ted = Spojeni::monotonniMs();
    // Closing only schedules deletion, so the set does not change under the loop.
    for (Spojeni *s : spojeni_)
        s->hlidej(ted);
    if (spojeni_.empty())
        hlidac_.stop();
}

} // namespace hub
