#pragma once
// The transport every hub and site request shares: build the address, send, wait under a time-out, decode the
// body as strict UTF-8 JSON and require an object. Failures are values: a request either completed with a reply
// map (whatever its HTTP status) or failed with a reason.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

// One reply of the hub or the site.
struct Odpoved
{
    QJsonObject mapa; // the reply map; empty when the request failed
    QString selhani; // why the request failed (no connection, time-out, unreadable body); empty on a reply
    int status = 0; // HTTP status, 0 when none arrived
    bool nedovolano = false; // the server was not reachable (not a time-out of ours, not a reply too large)
    bool prilisVelka = false; // the server answered with a body past the size limit (a fault of the content)
    QByteArray surove; // the body as it came (shared, not copied): for the rare reader that needs key order

    bool selhalo() const { return !selhani.isEmpty(); }
    // Success in the reply convention: the request completed and `ok` is exactly true.
    bool ok() const { return !selhalo() && mapa.value(QLatin1String("ok")) == QJsonValue(true); }
    QJsonValue operator[](QLatin1String klic) const { return mapa.value(klic); }
};

// Raw bytes of a request (downloads and status-only answers).
struct Surova
{
    QByteArray data;
    // A large body the network thread wrote straight into a buffer of its own (asked for with
    // `Pozadavek::bezKopie`): `data` is then empty and the bytes are read from here, off the UI thread.
    QSharedPointer<char> buffer;
    qint64 velikostBufferu = 0;
    QString selhani;
    int status = 0;
    bool nedovolano = false; // no answer at all (refused, closed, unknown host): the server is not reachable
    bool prilisVelka = false; // the body passed the size limit
    bool selhalo() const { return !selhani.isEmpty(); }
};

// Builds "path?key=value&..." with every value URL-encoded as one component.
class Dotaz
{
public:
    explicit Dotaz(QString cesta) : m_text(std::move(cesta)) { }
    Dotaz &par(const QString &klic, const QString &hodnota);
    Dotaz &par(const QString &klic, qint64 hodnota) { return par(klic, QString::number(hodnota)); }
    // Sent only when not empty.
    Dotaz &parNeprazdny(const QString &klic, const QString &hodnota);
    // Sent only when positive.
    Dotaz &parKladny(const QString &klic, qint64 hodnota);
    operator QString() const { return m_text; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// A JSON body with the optional-field rules of the endpoint index.
class Telo
{
public:
    Telo &pole(const QString &klic, const QJsonValue &hodnota);
    Telo &neprazdne(const QString &klic, const QString &hodnota); // only when not empty
    Telo &kladne(const QString &klic, qint64 hodnota); // only when positive
    operator QJsonObject() const { return m_obj; }
    QJsonObject obj() const { return m_obj; }

private:
    QJsonObject m_obj;
};

namespace Prenos {
enum class Sloveso { Get, Post };

// The largest body a JSON reply may have, and the largest download (pictures, posters, sounds).
constexpr qint64 kLimitJson = 4 * 1024 * 1024;
constexpr qint64 kLimitStazeni = 32 * 1024 * 1024;

struct Pozadavek
{
    Sloveso sloveso = Sloveso::Get;
    QUrl adresa;
    std::optional<QJsonObject> telo; // POST with a JSON body; without one, an empty body
    int casLimitMs = 15000;
    qint64 limitBajtu = kLimitJson; // a longer body is cut off and the request fails
    // A body of announced length is received into one buffer by the network thread and handed over as
    // `Surova::buffer` instead of being copied into `data` on the caller's thread.
    bool bezKopie = false;
};

// A client with the app's redirect policy: a redirect is followed only within the same origin (scheme, host
// and port), so a body carrying the session token never leaves for another server.
std::unique_ptr<QNetworkAccessManager> novyKlient();

// Sends the request. With `klient` the caller's client is used and left open; otherwise a client is made for
// this request and closed afterwards. Redirects stay within the origin whatever the client's own policy.
QCoro::Task<Surova> posliSurove(Pozadavek p, QPointer<QNetworkAccessManager> klient = {});
// As above, then decodes the body: strict UTF-8, JSON, an object.
QCoro::Task<Odpoved> posli(Pozadavek p, QPointer<QNetworkAccessManager> klient = {});
// Decodes a body the way every reply is decoded; returns the reason on failure.
QString dekoduj(const QByteArray &telo, QJsonObject &mapa);

// Ends `reply` once its body is known to pass `limit` bytes (by its announced length or by what has come), after
// calling `pres` once; nothing past the limit is kept.
void hlidejVelikost(QNetworkReply *reply, qint64 limit, std::function<void()> pres = {});

// Whether an address may be fetched or opened at all: http and https only.
bool jeWebova(const QUrl &adresa);

// The path with the language parameter: "?" or "&", then "jazyk=" and the current language.
QString sJazykem(const QString &cesta);
QUrl adresa(const QString &zaklad, const QString &cesta);
} // namespace Prenos
