/*
 * Builds request addresses and JSON bodies, sends them and turns the outcome into a value instead
 * of an exception. `posli` rests on `posliSurove`, which starts the request, arms a time-out and a
 * size guard, and suspends until the reply finishes or dies with its client. Both guards end a
 * request by aborting it, so a local flag records which one fired and the flags are read before
 * the HTTP status. Bodies then go through `dekoduj`, on the calling thread when small and on a
 * worker when large.
 */
#include "prenos.h"
#include "na_pozadi.h"
#include "slova.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <coroutine>
#include <limits>
#include <memory>

Dotaz &Dotaz::par(const QString &klic, const QString &hodnota)
{
    // The first parameter brings "?" and later ones "&"; a "?" inside a value is encoded, so it
    // cannot upset the test. Path "a.php" with q = "a b&c" and then n = 5 gives
    // "a.php?q=a%20b%26c&n=5". The key goes in unencoded, so it must already be fit for an
    // address.
    m_text += m_text.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    m_text += klic + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(hodnota));
    return *this;
}

Dotaz &Dotaz::parNeprazdny(const QString &klic, const QString &hodnota)
{
    return hodnota.isEmpty() ? *this : par(klic, hodnota);
}

Dotaz &Dotaz::parKladny(const QString &klic, qint64 hodnota) { return hodnota > 0 ? par(klic, hodnota) : *this; }

Telo &Telo::pole(const QString &klic, const QJsonValue &hodnota)
{
    m_obj.insert(klic, hodnota);
    return *this;
}

Telo &Telo::neprazdne(const QString &klic, const QString &hodnota)
{
    return hodnota.isEmpty() ? *this : pole(klic, hodnota);
}

Telo &Telo::kladne(const QString &klic, qint64 hodnota) { return hodnota > 0 ? pole(klic, hodnota) : *this; }

namespace {
// Resumes the waiting request once its reply has finished or has been destroyed together with its client.
// The wake-up is queued so that the request never continues inside the reply's own signal.
struct CekejNaKonec
{
    QNetworkReply *reply;

    bool await_ready() const { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> h) const
    {
        // A separate object receives the wake-up because the reply itself may be the thing being
        // destroyed; a queued call addressed to the reply would be lost with it.
        auto *budik = new QObject;
        // Both signals can be queued before either is handled, and resuming the same coroutine
        // handle twice is undefined behaviour. The shared flag lets just the first call through.
        auto hotovo = std::make_shared<bool>(false);
        auto vzbud = [budik, h, hotovo]() {
            if (*hotovo)
                return;
            *hotovo = true;
            budik->deleteLater();
            h.resume();
        };
        QObject::connect(reply, &QNetworkReply::finished, budik, vzbud, Qt::QueuedConnection);
        QObject::connect(reply, &QObject::destroyed, budik, vzbud, Qt::QueuedConnection);
    }
    void await_resume() const { }
};
} // namespace

namespace Prenos {

QString sJazykem(const QString &cesta)
{
    return cesta + (cesta.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + QLatin1String("jazyk=") +
        S::jazyk();
}

void hlidejVelikost(QNetworkReply *reply, qint64 limit, std::function<void()> pres)
{
    QPointer<QNetworkReply> r(reply);
    auto hlidej = [r, limit, pres = std::move(pres), prekroceno = false](qint64 prijato) mutable {
        if (prekroceno || !r || prijato <= limit)
            return;
        // Set before the callback and the abort, since aborting makes the reply emit signals again
        // and `pres` must run once.
        prekroceno = true;
        if (pres)
            pres();
        r->abort();
    };
    // Both connections share one copy of the guard; with a copy each, `prekroceno` would be
    // tracked separately and `pres` could run twice.
    auto sdileny = std::make_shared<decltype(hlidej)>(std::move(hlidej));
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [r, sdileny] {
        // Without an announced length the header converts to 0, which passes no sensible limit, so
        // the progress signal below does the counting.
        if (r)
            (*sdileny)(r->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [sdileny](qint64 prijato, qint64) { (*sdileny)(prijato); });
}

bool jeWebova(const QUrl &adresa)
{
    const QString schema = adresa.scheme().toLower();
    return adresa.isValid() && !adresa.host().isEmpty() &&
        (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

// The two parts are joined as plain text, so the slash between them must come from one of them.
QUrl adresa(const QString &zaklad, const QString &cesta) { return QUrl(zaklad + cesta, QUrl::TolerantMode); }

std::unique_ptr<QNetworkAccessManager> novyKlient()
{
    auto nam = std::make_unique<QNetworkAccessManager>();
    nam->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    return nam;
}

QCoro::Task<Surova> posliSurove(Pozadavek p, QPointer<QNetworkAccessManager> klient)
{
    // Lives in the coroutine frame, so a client made here outlasts the wait and closes when the
    // request returns.
    std::unique_ptr<QNetworkAccessManager> vlastni;
    QNetworkAccessManager *nam = klient.data();
    if (!nam) {
        vlastni = novyKlient();
        nam = vlastni.get();
    }

    QNetworkRequest req(p.adresa);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // The attribute is an int while the limit is 64-bit, so the value is capped to avoid overflow.
    if (p.bezKopie)
        req.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute,
                         int(std::min<qint64>(p.limitBajtu, std::numeric_limits<int>::max())));
    QNetworkReply *r = nullptr;
    if (p.sloveso == Sloveso::Get) {
        r = nam->get(req);
    } else {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QByteArray telo = p.telo ? QJsonDocument(*p.telo).toJson(QJsonDocument::Compact) : QByteArray();
        r = nam->post(req, telo);
    }
    QPointer<QNetworkReply> reply(r);

    bool vyprselo = false;
    QTimer hlidac;
    hlidac.setSingleShot(true);
    // The reply is the context object, so the connection goes with it; the captured flag stays
    // valid because it lies in the coroutine frame, as the timer does.
    QObject::connect(&hlidac, &QTimer::timeout, r, [&vyprselo, reply]() {
        vyprselo = true;
        if (reply)
            reply->abort();
    });
    hlidac.start(p.casLimitMs);

    // A body past the limit is not read into memory: the announced length or the bytes so far end it.
    bool prilisVelke = false;
    const qint64 limit = p.limitBajtu;
    hlidejVelikost(r, limit, [&prilisVelke] { prilisVelke = true; });

    co_await CekejNaKonec{r};
    hlidac.stop();

    Surova vysledek;
    // The pointer clears itself when the client is deleted during the wait and takes the reply
    // along; touching `r` from here on would be use after free.
    if (!reply) {
        vysledek.selhani = QStringLiteral("the client was closed");
        co_return vysledek;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The order matters: an aborted reply may already carry a status, for example 200 with an
    // oversized body, and testing the status first would report it as complete.
    if (prilisVelke) {
        vysledek.selhani = QStringLiteral("the reply is larger than %1 bytes").arg(limit);
        vysledek.prilisVelka = true;
    } else if (vyprselo) {
        vysledek.selhani = QStringLiteral("time-out");
    } else if (!status.isValid()) {
        vysledek.selhani = reply->errorString().isEmpty() ? QStringLiteral("no reply") : reply->errorString();
        vysledek.nedovolano = true;
    } else {
        vysledek.status = status.toInt();
        const QVariant buffer = reply->attribute(QNetworkRequest::DownloadBufferAttribute);
        // The shared pointer keeps the network's buffer alive after the reply is deleted below.
        // When no buffer was provided, the bytes are read into `data` as usual.
        if (p.bezKopie && buffer.isValid() && reply->bytesAvailable() > 0) {
            vysledek.buffer = buffer.value<QSharedPointer<char>>();
            vysledek.velikostBufferu = reply->bytesAvailable();
        }
        if (!vysledek.buffer)
            vysledek.data = reply->readAll();
    }
    delete reply.data();
    co_return vysledek;
}

QString dekoduj(const QByteArray &telo, QJsonObject &mapa)
{
    // The JSON reader takes the bytes as they came; it refuses malformed UTF-8 inside strings, and any byte
    // outside ASCII elsewhere is a syntax error. A byte-order mark is not JSON either.
    QJsonParseError chyba;
    const QJsonDocument doc = QJsonDocument::fromJson(telo, &chyba);
    if (chyba.error != QJsonParseError::NoError)
        return QStringLiteral("the reply is not JSON: ") + chyba.errorString();
    // A valid array such as [1,2] is refused too, and `mapa` is written just on success.
    if (!doc.isObject())
        return QStringLiteral("the reply is not a JSON object");
    mapa = doc.object();
    return {};
}

namespace {
// From this size on a reply body is decoded on a worker thread (about a millisecond of decoding).
constexpr qint64 kVelkeTelo = 128 * 1024;

struct Dekodovane
{
    QString chyba;
    QJsonObject mapa;
    QByteArray telo;
};
} // namespace

QCoro::Task<Odpoved> posli(Pozadavek p, QPointer<QNetworkAccessManager> klient)
{
    p.bezKopie = true;
    Surova s = co_await posliSurove(std::move(p), klient);
    Odpoved o;
    o.status = s.status;
    o.nedovolano = s.nedovolano;
    o.prilisVelka = s.prilisVelka;
    if (s.selhalo()) {
        o.selhani = s.selhani;
        co_return o;
    }
    // Taken before the moves below, which leave `s.data` and `s.buffer` empty. A body of 131071
    // bytes is decoded here, one of 131072 on the worker.
    const qint64 velikost = s.buffer ? s.velikostBufferu : s.data.size();
    if (velikost < kVelkeTelo) {
        if (s.buffer)
            s.data = QByteArray(s.buffer.data(), velikost);
        o.selhani = dekoduj(s.data, o.mapa);
    } else {
        // A large body (a whole room, a long list) is taken and decoded off the UI thread; the work holds only
        // its bytes (the network's own buffer when there is one, which it copies there).
        auto dekodovani = naPozadi([data = std::move(s.data), buffer = std::move(s.buffer), velikost] {
            // The worker returns these bytes along with the map, so `surove` can be filled without
            // a second copy on the calling thread.
            const QByteArray telo = buffer ? QByteArray(buffer.data(), velikost) : data;
            Dekodovane d;
            d.chyba = dekoduj(telo, d.mapa);
            d.telo = telo;
            return d;
        });
        Dekodovane vysledek = co_await dekodovani;
        o.selhani = std::move(vysledek.chyba);
        o.mapa = std::move(vysledek.mapa);
        s.data = std::move(vysledek.telo);
    }
    if (o.selhalo())
        o.mapa = {};
    else
        o.surove = s.data;
    co_return o;
}

} // namespace Prenos
