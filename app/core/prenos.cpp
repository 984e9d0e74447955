#include "prenos.h"
#include "slova.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <coroutine>
#include <memory>

Dotaz &Dotaz::par(const QString &klic, const QString &hodnota)
{
    m_text += m_text.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    m_text += klic + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(hodnota));
    return *this;
}

Dotaz &Dotaz::parNeprazdny(const QString &klic, const QString &hodnota)
{
    return hodnota.isEmpty() ? *this : par(klic, hodnota);
}

Dotaz &Dotaz::parKladny(const QString &klic, qint64 hodnota)
{
    return hodnota > 0 ? par(klic, hodnota) : *this;
}

Telo &Telo::pole(const QString &klic, const QJsonValue &hodnota)
{
    m_obj.insert(klic, hodnota);
    return *this;
}

Telo &Telo::neprazdne(const QString &klic, const QString &hodnota)
{
    return hodnota.isEmpty() ? *this : pole(klic, hodnota);
}

Telo &Telo::kladne(const QString &klic, qint64 hodnota)
{
    return hodnota > 0 ? pole(klic, hodnota) : *this;
}

namespace {
// Resumes the waiting request once its reply has finished or has been destroyed together with its client.
// The wake-up is queued so that the request never continues inside the reply's own signal.
struct CekejNaKonec
{
    QNetworkReply *reply;

    bool await_ready() const { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> h) const
    {
        auto *budik = new QObject;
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
    void await_resume() const {}
};
} // namespace

namespace Prenos {

QString sJazykem(const QString &cesta)
{
    return cesta + (cesta.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
        + QLatin1String("jazyk=") + S::jazyk();
}

QUrl adresa(const QString &zaklad, const QString &cesta)
{
    return QUrl(zaklad + cesta, QUrl::TolerantMode);
}

QCoro::Task<Surova> posliSurove(Pozadavek p, QPointer<QNetworkAccessManager> klient)
{
    std::unique_ptr<QNetworkAccessManager> vlastni;
    QNetworkAccessManager *nam = klient.data();
    if (!nam) {
        vlastni = std::make_unique<QNetworkAccessManager>();
        nam = vlastni.get();
    }

    QNetworkRequest req(p.adresa);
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
    QObject::connect(&hlidac, &QTimer::timeout, r, [&vyprselo, reply]() {
        vyprselo = true;
        if (reply)
            reply->abort();
    });
    hlidac.start(p.casLimitMs);

    co_await CekejNaKonec{r};
    hlidac.stop();

    Surova vysledek;
    if (!reply) {
        vysledek.selhani = QStringLiteral("the client was closed");
        co_return vysledek;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (vyprselo) {
        vysledek.selhani = QStringLiteral("time-out");
    } else if (!status.isValid()) {
        vysledek.selhani = reply->errorString().isEmpty() ? QStringLiteral("no reply") : reply->errorString();
    } else {
        vysledek.status = status.toInt();
        vysledek.data = reply->readAll();
    }
    delete reply.data();
    co_return vysledek;
}

QString dekoduj(const QByteArray &telo, QJsonObject &mapa)
{
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString text = dekoder.decode(telo);
    if (dekoder.hasError())
        return QStringLiteral("the reply is not valid UTF-8");
    QJsonParseError chyba;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &chyba);
    if (chyba.error != QJsonParseError::NoError)
        return QStringLiteral("the reply is not JSON: ") + chyba.errorString();
    if (!doc.isObject())
        return QStringLiteral("the reply is not a JSON object");
    mapa = doc.object();
    return {};
}

QCoro::Task<Odpoved> posli(Pozadavek p, QPointer<QNetworkAccessManager> klient)
{
    const Surova s = co_await posliSurove(std::move(p), klient);
    Odpoved o;
    o.status = s.status;
    if (s.selhalo()) {
        o.selhani = s.selhani;
        co_return o;
    }
    o.selhani = dekoduj(s.data, o.mapa);
    if (o.selhalo())
        o.mapa = {};
    else
        o.surove = s.data;
    co_return o;
}

} // namespace Prenos
