#include "chat_api.h"
#include "../core/slova.h"

namespace {
constexpr int kChatMs = 15000;
constexpr int kCekatMs = 35000;
using D = Dotaz;
using B = Telo;

QString zpravyCesta(qint64 mistnost) { return QStringLiteral("/mistnosti/%1/zpravy").arg(mistnost); }
} // namespace

QCoro::Task<Odpoved> Chat::_get(QString cesta, Token token, QPointer<QNetworkAccessManager> klient, int casLimitMs)
{
    return HubKlient::get(std::move(cesta), token, casLimitMs > 0 ? casLimitMs : kChatMs, klient);
}

QCoro::Task<Odpoved> Chat::_post(QString cesta, QJsonObject telo)
{
    return HubKlient::post(std::move(cesta), std::move(telo), Token::Vzdy, kChatMs);
}

QCoro::Task<Odpoved> Chat::mistnosti() { return _get(QStringLiteral("/mistnosti")); }
QCoro::Task<Odpoved> Chat::pritomnost(QString stav)
{
    return _post(QStringLiteral("/pritomnost"), B().pole("stav", stav));
}

QCoro::Task<Odpoved> Chat::zpravy(qint64 mistnost, bool cekat, QPointer<QNetworkAccessManager> klient, qint64 od)
{
    D d(zpravyCesta(mistnost));
    d.par("od", od);
    if (cekat)
        d.par("cekat", 1);
    return _get(d, Token::Vzdy, klient, cekat ? kCekatMs : kChatMs);
}

QCoro::Task<Odpoved> Chat::starsi(qint64 mistnost, qint64 pred)
{
    D d(zpravyCesta(mistnost));
    d.par("pred", pred);
    return _get(d, Token::Vzdy, {}, kChatMs);
}

QCoro::Task<Odpoved> Chat::posli(qint64 mistnost, ZpravaVen z)
{
    B b;
    b.neprazdne("text", z.text).kladne("odpoved_na", z.odpovedNa).neprazdne("prelozit_do", z.prelozitDo);
    if (z.typ != QLatin1String("text"))
        b.neprazdne("typ", z.typ);
    b.neprazdne("media_url", z.mediaUrl)
        .neprazdne("nahled_url", z.nahledUrl)
        .kladne("sirka", z.sirka)
        .kladne("vyska", z.vyska)
        .neprazdne("nalepka_id", z.nalepkaId)
        .neprazdne("otazka", z.otazka);
    if (!z.moznosti.isEmpty())
        b.pole("moznosti", z.moznosti);
    b.neprazdne("rezim", z.rezim).kladne("kdy", z.kdy).kladne("kapacita", z.kapacita);
    return _post(zpravyCesta(mistnost), b);
}

QCoro::Task<Odpoved> Chat::zpravaAkce(qint64 mistnost, qint64 zprava, QString akce, QString emoji, QString duvod,
                                      int moznost)
{
    B b;
    b.pole("akce", akce).neprazdne("emoji", emoji).neprazdne("duvod", duvod);
    if (moznost >= 0)
        b.pole("moznost", moznost);
    return _post(QStringLiteral("/mistnosti/%1/zpravy/%2").arg(mistnost).arg(zprava), b);
}

QCoro::Task<Odpoved> Chat::precteno(qint64 doId, qint64 mistnost)
{
    return _post(QStringLiteral("/mistnosti/%1/precteno").arg(mistnost), B().kladne("do_id", doId));
}

QCoro::Task<Odpoved> Chat::preklad(QString doJazyka, qint64 mistnost, qint64 zprava)
{
    return _post(QStringLiteral("/mistnosti/%1/preklad").arg(mistnost),
                 B().pole("zprava_id", zprava).pole("do", doJazyka));
}

QCoro::Task<Odpoved> Chat::clenove(qint64 mistnost)
{
    return _get(QStringLiteral("/mistnosti/%1/clenove").arg(mistnost));
}

QCoro::Task<Odpoved> Chat::clenoveAkce(QString akce, qint64 mistnost, QString obcan)
{
    return _post(QStringLiteral("/mistnosti/%1/clenove").arg(mistnost),
                 B().pole("akce", akce).neprazdne("obcan", obcan));
}

QCoro::Task<Odpoved> Chat::blokace(QString obcan)
{
    return _post(QStringLiteral("/blokace"), B().pole("obcan", obcan).pole("akce", QStringLiteral("blokovat")));
}

QCoro::Task<Odpoved> Chat::zaloz(QString nazev, QString typ, QString jazyk, QString ikona)
{
    return _post(QStringLiteral("/mistnosti"),
                 B().pole("nazev", nazev).pole("typ", typ).pole("jazyk", jazyk).pole("ikona", ikona));
}

QCoro::Task<Odpoved> Chat::vstupKodem(QString kod)
{
    return _post(QStringLiteral("/mistnosti/vstup"), B().pole("kod", kod));
}
QCoro::Task<Odpoved> Chat::pripnute(QJsonArray seznam)
{
    return _post(QStringLiteral("/mistnosti/pripnute"), B().pole("pripnute", seznam));
}
QCoro::Task<Odpoved> Chat::emojiKv() { return _get(QStringLiteral("/emoji"), Token::Bez); }
QCoro::Task<Odpoved> Chat::efekty() { return _get(QStringLiteral("/efekty"), Token::Bez); }
QCoro::Task<Odpoved> Chat::nalepky() { return _get(QStringLiteral("/nalepky"), Token::Bez); }
QCoro::Task<Odpoved> Chat::gify(QString q) { return _get(D(QStringLiteral("/gify")).parNeprazdny("q", q)); }
QCoro::Task<Odpoved> Chat::efektyNastaveni() { return _get(QStringLiteral("/efekty/nastaveni")); }
QCoro::Task<Odpoved> Chat::efektyNastav(QString prijimat)
{
    return _post(QStringLiteral("/efekty/nastaveni"), B().pole("prijimat", prijimat));
}

QCoro::Task<Odpoved> Chat::hlasToken(qint64 mistnost)
{
    return _post(QStringLiteral("/hlas/token"), B().pole("mistnost_id", mistnost).pole("jazyk", S::jazyk()));
}

QCoro::Task<Odpoved> Chat::hlasStav(qint64 mistnost)
{
    return _get(D(QStringLiteral("/hlas/stav")).par("mistnost_id", mistnost));
}
QCoro::Task<Odpoved> Chat::hlasTitulky(qint64 mistnost)
{
    return _get(D(QStringLiteral("/hlas/titulky")).par("mistnost_id", mistnost).par("od", 0));
}
