#pragma once
#include "http_cteni.h"
#include "odpoved.h"

#include <QHostAddress>
#include <QObject>
#include <functional>

class QTcpSocket;

namespace hub {

// Limits of the connections the hub takes.
struct MezeSpojeni
{
    MezeHttp http;
    qint64 necinnostMs =
        30000; // a connection that completes no request for this long is closed (held answers excepted)
    int nejvic = 16384; // open connections at most; more are turned away with 503
    qint64 zapisMax = 256 * 1024; // unsent answer bytes at which reading further requests waits
};

class Spojeni;
// A complete request, the connection it came on and its number there (the key for answering it).
using PrijemPozadavku = std::function<void(HttpPozadavek &&, Spojeni *, quint64)>;

// One client connection: reads requests one at a time within the limits, answers each exactly once, keeps the
// connection for the next request unless the client or an error ends it. A refused request is answered, then
// the connection is half-closed and the rest of what the client sends is thrown away for a moment, so that
// the client gets to read the refusal instead of a reset.
class Spojeni : public QObject
{
public:
    Spojeni(QTcpSocket *socket, const MezeSpojeni &meze, PrijemPozadavku prijem, QObject *rodic);
    ~Spojeni() override;

    bool ceka(quint64 cislo) const; // the request still waits for its answer and the client is still there
    void odpovez(quint64 cislo, const Vystup &v);
    QHostAddress mistniAdresa() const;
    QHostAddress vzdalenaAdresa() const; // the client's
    void hlidej(qint64 tedMs); // closes the connection when it was silent or half-sent for too long

    static qint64 monotonniMs();

private:
    enum class Stav { Cte, Vyrizuje, Konci };
    void ctiDal();
    void zapis(const Vystup &v, bool zavrit);
    void odmitni(int status, const QByteArray &duvod); // answers, then ends the connection
    void konci();
    void zavriNecinne();
    void zahazuj();

    QTcpSocket *socket_;
    const MezeSpojeni &meze_;
    PrijemPozadavku prijem_;
    HttpCteni cteni_;
    Stav stav_ = Stav::Cte;
    quint64 cislo_ = 0; // number of the current request
    bool zavritPoOdpovedi_ = false;
    bool poslano100_ = false;
    bool ctuVeFronte_ = false; // a queued call to ctiDal is pending
    qint64 posledniMs_ = 0; // when the connection was last made idle (opened or answered)
    qint64 konecMs_ = 0; // in Konci: when the connection is cut off for good
};

} // namespace hub
