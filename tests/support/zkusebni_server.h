#pragma once
// A small scripted HTTP/1.1 server on 127.0.0.1 for tests: records every request and answers with whatever the
// test's handler returns (status, body, delay, or no answer at all).
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

struct ZaznamPozadavku
{
    QByteArray metoda;
    QString cesta; // decoded path without the query
    QUrlQuery dotaz;
    QString surovyDotaz; // the query as sent
    QHash<QByteArray, QByteArray> hlavicky; // lower-case names
    QByteArray telo;
    QJsonObject json() const;
};

struct Odezva
{
    int status = 200;
    QByteArray telo = "{\"ok\":true}";
    QByteArray typ = "application/json";
    int zpozdeniMs = 0;
    bool bezOdpovedi = false; // keep the connection open and never answer
    QList<QPair<QByteArray, QByteArray>> hlavicky; // extra headers (Location, ...)
    qint64 uvedenaDelka = -1; // a Content-Length other than the body's; the connection then stays open

    static Odezva json(const QJsonObject &o, int status = 200);
    // A request held open and never answered (a quiet long-poll).
    static Odezva drz();
    // A body of another kind (a picture, a page).
    static Odezva data(QByteArray telo, QByteArray typ);
};

class ZkusebniServer : public QObject
{
    Q_OBJECT

public:
    using Obsluha = std::function<Odezva(const ZaznamPozadavku &)>;
    explicit ZkusebniServer(QObject *parent = nullptr);
    bool spust();
    QString adresa() const; // http://127.0.0.1:PORT
    quint16 port() const { return m_server.serverPort(); }
    void nastavObsluhu(Obsluha o) { m_obsluha = std::move(o); }
    const QList<ZaznamPozadavku> &pozadavky() const { return m_pozadavky; }
    QList<ZaznamPozadavku> pozadavkyNa(const QString &cesta) const;
    void vymaz() { m_pozadavky.clear(); }
    // Waits (running the event loop) until at least n requests arrived; false on time-out.
    bool pockejNa(int n, int ms = 5000);

signals:
    void prijato();

private:
    void obsluz(QTcpSocket *s);
    QTcpServer m_server;
    Obsluha m_obsluha;
    QList<ZaznamPozadavku> m_pozadavky;
};
