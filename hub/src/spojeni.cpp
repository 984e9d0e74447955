#include "spojeni.h"

#include <QTcpSocket>
#include <chrono>
#include <sys/socket.h>
#include <sys/uio.h>

namespace hub {

namespace {
constexpr qint64 DOJEZD_MS = 2000; // how long a refused client may still send before the cut-off
constexpr qsizetype KUS = 16 * 1024;

const char *nazevStavu(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

// A header value of ours never carries a line break into the answer.
QByteArray bezZlomu(const QByteArray &s)
{
    if (!s.contains('\r') && !s.contains('\n'))
        return s;
    QByteArray c = s;
    return c.replace('\r', "").replace('\n', "");
}
} // namespace

qint64 Spojeni::monotonniMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Spojeni::Spojeni(QTcpSocket *socket, const MezeSpojeni &meze, PrijemPozadavku prijem, QObject *rodic)
    : QObject(rodic), socket_(socket), meze_(meze), prijem_(std::move(prijem)), cteni_(meze.http),
      posledniMs_(monotonniMs())
{
    socket_->setParent(this);
    socket_->setReadBufferSize(KUS); // what the client sends while we are busy waits in its own buffers
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        if (stav_ == Stav::Cte)
            ctiDal();
        else if (stav_ == Stav::Konci)
            zahazuj();
    });
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
        if (socket_->bytesToWrite() > 0)
            return;
        if (stav_ == Stav::Konci)
            ::shutdown(int(socket_->socketDescriptor()), SHUT_WR);
        else if (stav_ == Stav::Cte)
            ctiDal();
    });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        stav_ = Stav::Konci;
        konecMs_ = 0;
        deleteLater();
    });
    if (socket_->bytesAvailable() > 0)
        ctiDal();
}

Spojeni::~Spojeni()
{
    if (socket_->state() == QAbstractSocket::ConnectedState && socket_->bytesToWrite() > 0)
        socket_->flush(); // answers given on the way down still go out as far as the system takes them
}

bool Spojeni::ceka(quint64 cislo) const
{
    return stav_ == Stav::Vyrizuje && cislo == cislo_ && socket_->state() == QAbstractSocket::ConnectedState;
}

QHostAddress Spojeni::mistniAdresa() const { return socket_->localAddress(); }

QHostAddress Spojeni::vzdalenaAdresa() const { return socket_->peerAddress(); }

void Spojeni::ctiDal()
{
    ctuVeFronte_ = false;
    while (stav_ == Stav::Cte) {
        if (socket_->bytesToWrite() > meze_.zapisMax)
            return; // the client does not read its answers: bytesWritten brings us back
        if (socket_->bytesAvailable() > 0 && cteni_.nezpracovano() < meze_.http.hlavicky + KUS) {
            char kus[KUS];
            const qint64 n = socket_->read(kus, sizeof kus);
            if (n > 0)
                cteni_.pridej(kus, n);
        }
        switch (cteni_.cti()) {
        case HttpCteni::Stav::Malo:
            if (cteni_.chce100() && !poslano100_) {
                socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
                poslano100_ = true;
            }
            if (socket_->bytesAvailable() == 0 || cteni_.nezpracovano() >= meze_.http.hlavicky + KUS)
                return;
            break;
        case HttpCteni::Stav::Hotovo: {
            stav_ = Stav::Vyrizuje;
            poslano100_ = false;
            HttpPozadavek p = cteni_.vezmi();
            zavritPoOdpovedi_ = p.zavrit;
            prijem_(std::move(p), this, ++cislo_);
            return;
        }
        case HttpCteni::Stav::Chyba: odmitni(cteni_.chyba(), cteni_.duvod()); return;
        }
    }
}

void Spojeni::zapis(const Vystup &v, bool zavrit)
{
    QByteArray h;
    h.reserve(160 + v.typ.size() + v.presmeruj.size() + v.cookie.size());
    h.append("HTTP/1.1 ").append(QByteArray::number(v.status)).append(' ').append(nazevStavu(v.status));
    h.append("\r\nContent-Type: ").append(bezZlomu(v.typ));
    h.append("\r\nContent-Length: ").append(QByteArray::number(v.telo.size())).append("\r\n");
    if (!v.presmeruj.isEmpty())
        h.append("Location: ").append(bezZlomu(v.presmeruj)).append("\r\n");
    else
        h.append("Cache-Control: no-store\r\n");
    if (!v.cookie.isEmpty())
        h.append("Set-Cookie: ").append(bezZlomu(v.cookie)).append("\r\n");
    if (v.opakovatZaS > 0)
        h.append("Retry-After: ").append(QByteArray::number(v.opakovatZaS)).append("\r\n");
    if (zavrit)
        h.append("Connection: close\r\n");
    h.append("\r\n");
    qsizetype poslano = 0;
    if (socket_->bytesToWrite() == 0) {
        // Straight to the system in one call while nothing waits before it: Qt's own write buffer would take a
        // 16 KB block for every connection's first answer and send it only on the next turn of the event loop.
        iovec casti[2] = {{h.data(), size_t(h.size())},
                          {const_cast<char *>(v.telo.constData()), size_t(v.telo.size())}};
        msghdr zprava{};
        zprava.msg_iov = casti;
        zprava.msg_iovlen = 2;
        poslano = qMax<qsizetype>(0, ::sendmsg(int(socket_->socketDescriptor()), &zprava, MSG_NOSIGNAL | MSG_DONTWAIT));
    }
    // What the system did not take (or everything after an error, which the socket then reports) goes through Qt.
    if (poslano < h.size())
        socket_->write(h.constData() + poslano, h.size() - poslano);
    const qsizetype zTela = qMax<qsizetype>(0, poslano - h.size());
    if (zTela < v.telo.size())
        socket_->write(v.telo.constData() + zTela, v.telo.size() - zTela);
}

void Spojeni::odpovez(quint64 cislo, const Vystup &v)
{
    if (!ceka(cislo))
        return;
    zapis(v, zavritPoOdpovedi_);
    posledniMs_ = monotonniMs();
    if (zavritPoOdpovedi_)
        return konci();
    stav_ = Stav::Cte;
    // A request that came right behind this one is read on the next turn, not inside the handler that answered.
    if (!ctuVeFronte_ && (cteni_.nezpracovano() > 0 || socket_->bytesAvailable() > 0)) {
        ctuVeFronte_ = true;
        QMetaObject::invokeMethod(
            this, [this] { ctiDal(); }, Qt::QueuedConnection);
    }
}

void Spojeni::odmitni(int status, const QByteArray &duvod)
{
    zapis(hub::odmitni(QStringLiteral("akce_neznama"), QString::fromUtf8(duvod), status), true);
    konci();
}

void Spojeni::konci()
{
    stav_ = Stav::Konci;
    konecMs_ = monotonniMs() + DOJEZD_MS;
    zahazuj();
    if (socket_->bytesToWrite() == 0)
        ::shutdown(int(socket_->socketDescriptor()), SHUT_WR);
}

void Spojeni::zahazuj()
{
    char kus[KUS];
    while (socket_->bytesAvailable() > 0 && socket_->read(kus, sizeof kus) > 0) { }
}

void Spojeni::zavriNecinne()
{
    stav_ = Stav::Konci;
    konecMs_ = monotonniMs() + DOJEZD_MS;
    socket_->disconnectFromHost(); // an idle keep-alive connection simply ends once its last answer is out
}

void Spojeni::hlidej(qint64 tedMs)
{
    if (stav_ == Stav::Cte && tedMs - posledniMs_ > meze_.necinnostMs) {
        if (cteni_.rozpracovany())
            odmitni(408, "The request did not arrive in time.");
        else
            zavriNecinne();
    } else if (stav_ == Stav::Konci && konecMs_ > 0 && tedMs > konecMs_) {
        konecMs_ = 0;
        socket_->abort();
    }
}

} // namespace hub
