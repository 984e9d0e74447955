// Requests to the community site (PHP pages, news, downloads) and to the guide on the API root.
#include "adresy.h"
#include "api.h"
#include "slova.h"

#include <QRegularExpression>
#include <qcorotimer.h>

namespace {
using Prenos::Sloveso;

Prenos::Pozadavek naWeb(Sloveso sloveso, const QString &cesta, int ms, std::optional<QJsonObject> telo = {})
{
    return {sloveso, Prenos::adresa(Adresy::site(), cesta), std::move(telo), ms};
}

QString enc(const QString &hodnota)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(hodnota));
}

bool g_ssoZnamo = false;
bool g_ssoZive = false;
} // namespace

QCoro::Task<Odpoved> Hub::meApp(QString t)
{
    const QString cesta = QStringLiteral("/api/me_app.php?t=%1&lang=%2&jazyk=%2").arg(enc(t), S::jazyk());
    return Prenos::posli(naWeb(Sloveso::Get, cesta, 12000));
}

QCoro::Task<bool> Hub::uvitaniVidel(QString t)
{
    if (t.isEmpty())
        co_return false;
    const QString cesta = QStringLiteral("/api/uvitani_videl.php?t=") + enc(t);
    for (int pokus = 1; pokus <= 2; ++pokus) {
        Prenos::Pozadavek p = naWeb(Sloveso::Post, cesta, 8000);
        const Surova s = co_await Prenos::posliSurove(std::move(p));
        if (s.status == 401)
            co_return false;
        if (s.status == 200) {
            QJsonObject mapa;
            if (Prenos::dekoduj(s.data, mapa).isEmpty() && mapa.value(QLatin1String("ok")) == QJsonValue(true))
                co_return true;
        }
        if (pokus == 1)
            co_await QCoro::sleepFor(std::chrono::seconds(3));
    }
    co_return false;
}

QCoro::Task<Odpoved> Hub::emailStart(QString email, QString nick)
{
    return Prenos::posli(naWeb(Sloveso::Post, QStringLiteral("/member/email_start.php"), 20000,
                               Telo().pole("email", email).pole("nick", nick).pole("lang", S::jazyk()).obj()));
}

QCoro::Task<Odpoved> Hub::emailVerify(QString email, QString kod)
{
    return Prenos::posli(naWeb(Sloveso::Post, QStringLiteral("/member/email_verify.php"), 20000,
                               Telo().pole("email", email).pole("kod", kod).obj()));
}

QCoro::Task<Odpoved> Hub::skiny(QString t)
{
    return Prenos::posli(naWeb(Sloveso::Get, QStringLiteral("/api/skin.php?t=") + enc(t), 12000));
}

QCoro::Task<Odpoved> Hub::vyberSkin(QString skin, QString t)
{
    return Prenos::posli(naWeb(Sloveso::Post, QStringLiteral("/api/skin.php"), 12000,
                               Telo().pole("t", t).pole("skin", skin).obj()));
}

QCoro::Task<Odpoved> Hub::leaderboard()
{
    return Prenos::posli(naWeb(Sloveso::Get, QStringLiteral("/api/leaderboard.php"), 10000));
}

QCoro::Task<Odpoved> Hub::kdoJeTady()
{
    return Prenos::posli(naWeb(Sloveso::Get, QStringLiteral("/api/online.php"), 10000));
}

QCoro::Task<Odpoved> Hub::novinky()
{
    return Prenos::posli(naWeb(Sloveso::Get, QStringLiteral("/api/news.json"), 12000));
}

QCoro::Task<bool> Hub::ssoZive()
{
    if (g_ssoZnamo)
        co_return g_ssoZive;
    Prenos::Pozadavek p = naWeb(Sloveso::Get, QStringLiteral("/api/sso.php"), 6000);
    const Surova s = co_await Prenos::posliSurove(std::move(p));
    if (s.selhalo())
        co_return false;   // not kept: a later call asks again
    g_ssoZnamo = true;
    g_ssoZive = s.status != 404;
    co_return g_ssoZive;
}

QCoro::Task<Surova> Hub::stahni(QString adresa)
{
    // The request is a named local: temporaries inside a co_await operand are mishandled by GCC 12.
    Prenos::Pozadavek p{Sloveso::Get, QUrl(adresa), std::nullopt, 20000};
    Surova s = co_await Prenos::posliSurove(std::move(p));
    if (!s.selhalo() && s.status != 200) {
        s.selhani = QStringLiteral("stahovani selhalo (%1)").arg(s.status);
        s.data.clear();
    }
    co_return s;
}

QString Hub::ocistiNyru(QString text)
{
    static const QRegularExpression stitek(QStringLiteral("^\\s*\\[[^\\]]{0,160}\\]\\s*"));
    text = text.trimmed();
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch m = stitek.match(text);
        if (!m.hasMatch())
            break;
        text.remove(0, m.capturedLength());
    }
    return text.trimmed();
}

QCoro::Task<Hub::OdpovedNyry> Hub::nyra(QString q, QString lang)
{
    const QString cesta = QStringLiteral("/nyra?q=%1&lang=%2").arg(enc(q), enc(lang));
    Prenos::Pozadavek p{Sloveso::Get, Prenos::adresa(Adresy::apiRoot(), cesta), std::nullopt, 20000};
    const Odpoved o = co_await Prenos::posli(std::move(p));
    OdpovedNyry vysledek;
    if (o.selhalo()) {
        vysledek.selhani = o.selhani;
        co_return vysledek;
    }
    vysledek.text = ocistiNyru(o.mapa.value(QLatin1String("a")).toVariant().toString());
    co_return vysledek;
}

QString Hub::klipUrl(const QString &id)
{
    return Adresy::site() + QStringLiteral("/klip/") + id;
}
