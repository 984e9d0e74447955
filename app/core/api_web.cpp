// Requests to the community site (PHP pages, news, downloads) and to the guide on the API root.
#include "adresy.h"
#include "api.h"
#include "relace.h"
#include "slova.h"

#include <QPointer>
#include <QRegularExpression>
#include <qcorotimer.h>

namespace {
using Prenos::Sloveso;
using Token = HubKlient::Token;

// A site request: site base + path, no language parameter unless the path carries its own.
HubKlient::Zadost naWeb(Sloveso sloveso, const QString &cesta, int ms, std::optional<QJsonObject> telo = {},
                        Token token = Token::Bez)
{
    HubKlient::Zadost z;
    z.sloveso = sloveso;
    z.cil = HubKlient::Cil::Web;
    z.cesta = cesta;
    z.telo = std::move(telo);
    z.token = token;
    z.casLimitMs = ms;
    z.jazyk = false;
    return z;
}

// A plain forwarder, not a coroutine: z is moved into the client's call before anything can
// suspend.
QCoro::Task<Odpoved> posli(HubKlient::Zadost z) { return Relace::ja()->klient()->posli(std::move(z)); }

// For callers that judge the HTTP status themselves, as uvitaniVidel does with 401 and ssoZive
// with 404.
QCoro::Task<Surova> posliSurove(HubKlient::Zadost z) { return Relace::ja()->klient()->posliSurove(std::move(z)); }

// Keeps characters such as & and = in a value from ending its query parameter. The encoded form is
// pure ASCII, so fromLatin1 loses nothing.
QString enc(const QString &hodnota) { return QString::fromLatin1(QUrl::toPercentEncoding(hodnota)); }
} // namespace

QCoro::Task<Odpoved> Hub::meApp(QString t)
{
    // Both values go in through one arg call, which fills the markers in a single pass. With
    // chained calls a t of "a/b", encoded as "a%2Fb", would have its %2 taken for the language
    // marker.
    const QString cesta = QStringLiteral("/api/me_app.php?t=%1&lang=%2&jazyk=%2").arg(enc(t), S::jazyk());
    return posli(naWeb(Sloveso::Get, cesta, 12000));
}

// Tries at most twice, 3 s apart, and returns true only for a 200 answer whose JSON object says
// ok.
QCoro::Task<bool> Hub::uvitaniVidel(QString t)
{
    if (t.isEmpty())
        co_return false;
    const QString cesta = QStringLiteral("/api/uvitani_videl.php?t=") + enc(t);
    // The report belongs to the session it was made in: a retry after that session ended sends nothing.
    const QPointer<Relace> relace = Relace::ja();
    for (int pokus = 1; pokus <= 2; ++pokus) {
        if (!relace)
            co_return false;
        HubKlient::Zadost z = naWeb(Sloveso::Post, cesta, 8000);
        const Surova s = co_await posliSurove(std::move(z));
        // A 401 ends it without a second try; other unsuccessful outcomes, a failed transfer
        // included, go on to the retry if one is left.
        if (s.status == 401)
            co_return false;
        if (s.status == 200) {
            QJsonObject mapa;
            // An empty string from dekoduj means the body was decoded. The comparison minds the
            // type, so 1 or "true" does not count as ok.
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
    return posli(naWeb(Sloveso::Post, QStringLiteral("/member/email_start.php"), 20000,
                       Telo().pole("email", email).pole("nick", nick).pole("lang", S::jazyk()).obj()));
}

QCoro::Task<Odpoved> Hub::emailVerify(QString email, QString kod)
{
    return posli(naWeb(Sloveso::Post, QStringLiteral("/member/email_verify.php"), 20000,
                       Telo().pole("email", email).pole("kod", kod).obj()));
}

QCoro::Task<Odpoved> Hub::skiny()
{
    // The {} is an empty optional, so no body is passed; it stands there only to reach the token
    // parameter, whose default would be Token::Bez.
    return posli(naWeb(Sloveso::Get, QStringLiteral("/api/skin.php"), 12000, {}, Token::Vzdy));
}

QCoro::Task<Odpoved> Hub::vyberSkin(QString skin)
{
    return posli(
        naWeb(Sloveso::Post, QStringLiteral("/api/skin.php"), 12000, Telo().pole("skin", skin).obj(), Token::Vzdy));
}

QCoro::Task<Odpoved> Hub::leaderboard()
{
    return posli(naWeb(Sloveso::Get, QStringLiteral("/api/leaderboard.php"), 10000));
}

QCoro::Task<Odpoved> Hub::kdoJeTady() { return posli(naWeb(Sloveso::Get, QStringLiteral("/api/online.php"), 10000)); }

QCoro::Task<Odpoved> Hub::novinky() { return posli(naWeb(Sloveso::Get, QStringLiteral("/api/news.json"), 12000)); }

// Asks once and keeps the answer in the session's sso. A 404 means not live; an answer with
// another status counts as live.
QCoro::Task<bool> Hub::ssoZive()
{
    if (Relace::ja()->sso.znamo)
        co_return Relace::ja()->sso.zive;
    HubKlient::Zadost z = naWeb(Sloveso::Get, QStringLiteral("/api/sso.php"), 6000);
    const Surova s = co_await posliSurove(std::move(z));
    if (s.selhalo())
        co_return false; // not kept: a later call asks again
    // Looked up after the co_await, so no reference into the session is held while the coroutine
    // is suspended.
    Relace::Sso &sso = Relace::ja()->sso;
    sso.znamo = true;
    sso.zive = s.status != 404;
    co_return sso.zive;
}

QCoro::Task<Surova> Hub::stahni(QString adresa)
{
    // The request is a named local: temporaries inside a co_await operand are mishandled by GCC 12.
    const QUrl url(adresa);
    if (!Prenos::jeWebova(url)) {
        Surova s;
        s.selhani = QStringLiteral("stahovani selhalo (not an http address)");
        co_return s;
    }
    // The address is already complete, so the request goes straight to Prenos without naWeb's base
    // or token choice; only the network manager is borrowed from the session's client.
    Prenos::Pozadavek p{Sloveso::Get, url, std::nullopt, 20000, Prenos::kLimitStazeni};
    QPointer<QNetworkAccessManager> klient = Relace::ja()->klient()->sdileny();
    Surova s = co_await Prenos::posliSurove(std::move(p), klient);
    // Another status becomes a failure with empty data, so an error page is never handed on as the
    // file: a 404 gives "stahovani selhalo (404)".
    if (!s.selhalo() && s.status != 200) {
        s.selhani = QStringLiteral("stahovani selhalo (%1)").arg(s.status);
        s.data.clear();
    }
    co_return s;
}

QString Hub::ocistiNyru(QString text)
{
    // Matches one bracketed label at the very start, with the space around it. A label with more
    // than 160 characters inside, or with no closing bracket, stays in the text.
    static const QRegularExpression stitek(QStringLiteral("^\\s*\\[[^\\]]{0,160}\\]\\s*"));
    text = text.trimmed();
    // Takes off up to three labels: "[a] [b] Ahoj" becomes "Ahoj" after two rounds and the third
    // finds no match. A fourth label would stay.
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
    HubKlient::Zadost z = naWeb(Sloveso::Get, QStringLiteral("/nyra?q=%1&lang=%2").arg(enc(q), enc(lang)), 20000);
    // Overrides the site target that naWeb has set, since this path lives on the API root.
    z.cil = HubKlient::Cil::KorenApi;
    const Odpoved o = co_await posli(std::move(z));
    OdpovedNyry vysledek;
    if (o.selhalo()) {
        vysledek.selhani = o.selhani;
        co_return vysledek;
    }
    // Going through QVariant also turns a number into text; a missing "a" gives an empty text with
    // no failure set.
    vysledek.text = ocistiNyru(o.mapa.value(QLatin1String("a")).toVariant().toString());
    co_return vysledek;
}

QString Hub::klipUrl(const QString &id) { return Adresy::site() + QStringLiteral("/klip/") + id; }
