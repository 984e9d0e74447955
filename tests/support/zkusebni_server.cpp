/*
 * Collects the bytes of each loopback connection until a whole request is there, records it, then
 * writes back what the handler returns. All of it runs on the event loop, so a test has to keep
 * that loop turning for requests to be read and delayed answers to leave. The record is stored and
 * announced before the handler runs, so a handler already finds its own request in the list.
 */
#include "zkusebni_server.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

QJsonObject ZaznamPozadavku::json() const { return QJsonDocument::fromJson(telo).object(); }

Odezva Odezva::drz()
{
    Odezva o;
    o.telo = "{}";
    o.bezOdpovedi = true;
    return o;
}

Odezva Odezva::data(QByteArray telo, QByteArray typ)
{
    Odezva o;
    o.telo = std::move(telo);
    o.typ = std::move(typ);
    return o;
}

Odezva Odezva::json(const QJsonObject &o, int status)
{
    Odezva od;
    od.status = status;
    od.telo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return od;
}

ZkusebniServer::ZkusebniServer(QObject *parent) : QObject(parent)
{
    m_obsluha = [](const ZaznamPozadavku &) { return Odezva{}; };
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is drained each time.
        while (QTcpSocket *s = m_server.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { obsluz(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

// Port 0 lets the system pick a free port, so adresa() is usable only after this has succeeded.
bool ZkusebniServer::spust() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString ZkusebniServer::adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

QList<ZaznamPozadavku> ZkusebniServer::pozadavkyNa(const QString &cesta) const
{
    QList<ZaznamPozadavku> vysledek;
    for (const auto &p : m_pozadavky)
        if (p.cesta == cesta)
            vysledek << p;
    return vysledek;
}

bool ZkusebniServer::pockejNa(int n, int ms)
{
    QDeadlineTimer konec(ms);
    // Counts every request since the last vymaz(), not just those arriving during the wait.
    while (m_pozadavky.size() < n && !konec.hasExpired())
        QTest::qWait(10);
    return m_pozadavky.size() >= n;
}

void ZkusebniServer::obsluz(QTcpSocket *s)
{
    // A request may come in pieces: what is incomplete waits in the socket's own property for the
    // next readyRead.
    QByteArray buf = s->property("buf").toByteArray() + s->readAll();
    const int konecHlavicek = buf.indexOf("\r\n\r\n");
    if (konecHlavicek < 0) {
        s->setProperty("buf", buf);
        return;
    }
    ZaznamPozadavku z;
    const QList<QByteArray> radky = buf.left(konecHlavicek).split('\n');
    const QList<QByteArray> prvni = radky.value(0).trimmed().split(' ');
    z.metoda = prvni.value(0);
    const QByteArray cil = prvni.value(1);
    for (int i = 1; i < radky.size(); ++i) {
        const QByteArray r = radky.at(i).trimmed();
        const int dvojtecka = r.indexOf(':');
        if (dvojtecka > 0)
            z.hlavicky.insert(r.left(dvojtecka).trimmed().toLower(), r.mid(dvojtecka + 1).trimmed());
    }
    const int delka = z.hlavicky.value("content-length").toInt();
    // The 4 is the blank line's "\r\n\r\n": with it at 100 and a Content-Length of 20, parsing
    // waits for 124 bytes. Without that header the length is 0.
    if (buf.size() < konecHlavicek + 4 + delka) {
        s->setProperty("buf", buf);
        return;
    }
    s->setProperty("buf", QByteArray());
    z.telo = buf.mid(konecHlavicek + 4, delka);
    const int otaznik = cil.indexOf('?');
    // The query is cut off before decoding, so "/a%3Fb?x=1" gives the path "/a?b" and the query
    // "x=1".
    z.cesta = QUrl::fromPercentEncoding(otaznik < 0 ? cil : cil.left(otaznik));
    if (otaznik >= 0) {
        z.surovyDotaz = QString::fromLatin1(cil.mid(otaznik + 1));
        z.dotaz = QUrlQuery(z.surovyDotaz);
    }
    m_pozadavky << z;
    emit prijato();

    const Odezva od = m_obsluha(z);
    if (od.bezOdpovedi)
        return;
    // The client may hang up during a delay, which deletes the socket; the guarded pointer is then
    // null and nothing is written.
    QPointer<QTcpSocket> sp(s);
    auto odpovez = [sp, od] {
        if (!sp)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(od.status) + " X\r\n";
        out += "Content-Type: " + od.typ + "\r\n";
        out +=
            "Content-Length: " + QByteArray::number(od.uvedenaDelka >= 0 ? od.uvedenaDelka : od.telo.size()) + "\r\n";
        for (const auto &[nazev, hodnota] : od.hlavicky)
            out += nazev + ": " + hodnota + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += od.telo;
        sp->write(out);
        // With a stated length the socket stays open, so a client promised more bytes than the
        // body holds keeps waiting.
        if (od.uvedenaDelka < 0)
            sp->disconnectFromHost();
    };
    if (od.zpozdeniMs > 0)
        QTimer::singleShot(od.zpozdeniMs, this, odpovez);
    else
        odpovez();
}
