#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>

namespace hub {

// Limits of one request.
struct MezeHttp
{
    qsizetype hlavicky = 16 * 1024; // request line and headers together
    qsizetype telo = 64 * 1024; // the body, announced by Content-Length or decoded from chunks
    int poctyHlavicek = 100;
};

// One request as it came off the wire.
struct HttpPozadavek
{
    QByteArray metoda; // "GET", "POST", ...
    QByteArray cil; // "/hub/udalosti?od=3"
    QList<QPair<QByteArray, QByteArray>> hlavicky;
    QByteArray telo;
    bool zavrit = false; // the client wants the connection closed after the answer (HTTP/1.0, Connection: close)

    QByteArray hlavicka(const QByteArray &jmeno) const; // first value, empty when missing
};

// Reads HTTP/1.x requests from a byte stream within limits: headers longer than the limit are refused, a body
// announced larger than the limit is refused before any of it is taken in, a chunked body is cut off where it runs
// past the limit. Bytes after a complete request stay for the next one (pipelining).
class HttpCteni
{
public:
    enum class Stav { Malo, Hotovo, Chyba };

    explicit HttpCteni(MezeHttp meze = {});

    void pridej(const char *data, qsizetype n);
    // Moves on with what has arrived: Malo = needs more bytes, Hotovo = a request is ready for vezmi(),
    // Chyba = the stream is broken or over a limit (see chyba()); nothing more can be read from it then.
    Stav cti();
    HttpPozadavek vezmi();

    int chyba() const { return chyba_; } // HTTP status of the refusal after Chyba
    const QByteArray &duvod() const { return duvod_; }
    bool chce100() const; // headers are in and the client waits for "100 Continue"
    bool rozpracovany() const; // part of a request has arrived
    qsizetype nezpracovano() const { return buffer_.size() - pozice_; }

private:
    enum class Faze { Hlavicky, Telo, DelkaKusu, Kus, KonecKusu, Prives, Hotovo, Chyba };
    Stav selhej(int status, const char *duvod);
    Stav ctiHlavicky();
    Stav ctiTelo();
    bool radek(QByteArray &vysledek, qsizetype mez); // one line of the chunked framing; false when not complete
    void zahod(); // drops the consumed front of the buffer

    MezeHttp meze_;
    QByteArray buffer_;
    qsizetype pozice_ = 0; // start of what is not consumed yet
    qsizetype hledatOd_ = 0; // where the search for the end of the headers goes on
    Faze faze_ = Faze::Hlavicky;
    HttpPozadavek pozadavek_;
    qint64 zbyva_ = 0; // bytes of the body (or of the current chunk) still to come
    qsizetype privesy_ = 0; // bytes of trailer lines so far
    bool ceka100_ = false;
    int chyba_ = 0;
    QByteArray duvod_;
};

} // namespace hub
