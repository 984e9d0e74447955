/*
 * Builds the path and body of each match request and hands it to the hub client. Reads go through
 * _get and writes through _post, which fix the time limits and token mode in one place. No
 * function here awaits anything: each returns the client's task, and the caller awaits that and
 * reads the answer.
 */
#include "hrat_api.h"

namespace {
constexpr int kZapasyMs = 15000;
// A long poll is held open until there is news, so the ordinary 15 s limit would cut it off early.
constexpr int kCekatMs = 35000;
using D = Dotaz;
using B = Telo;

// Lobby 42 with "hlas" gives "/lobby/42/hlas". Chaining arg works because the id puts in digits
// only, leaving no stray place marker for the second call.
QString lobbyCesta(qint64 id, const char *akce)
{
    return QStringLiteral("/lobby/%1/%2").arg(id).arg(QLatin1String(akce));
}

// Makes text fit one path segment: "a/b" becomes "a%2Fb", so its slash cannot split the path. Do
// not chain another arg after inserting the result, as "%2" in it would be taken for a place
// marker.
QString enc(const QString &hodnota) { return QString::fromLatin1(QUrl::toPercentEncoding(hodnota)); }
} // namespace

QCoro::Task<Odpoved> Zapasy::_get(QString cesta, Token token, bool cekat, QPointer<QNetworkAccessManager> klient)
{
    return HubKlient::get(std::move(cesta), token, cekat ? kCekatMs : kZapasyMs, klient);
}

// Writes have no waiting form: each one uses Token::Vzdy and the 15 s limit.
QCoro::Task<Odpoved> Zapasy::_post(QString cesta, QJsonObject telo)
{
    return HubKlient::post(std::move(cesta), std::move(telo), Token::Vzdy, kZapasyMs);
}

// The flag cekat has two effects that must stay together: it adds the query parameter and selects
// the 35 s limit in _get.
QCoro::Task<Odpoved> Zapasy::lobby(qint64 id, bool cekat, QPointer<QNetworkAccessManager> klient, QString znam)
{
    D d(QStringLiteral("/lobby/%1").arg(id));
    if (cekat)
        d.par("cekat", 1);
    d.parNeprazdny("znam", znam);
    return _get(d, Token::Vzdy, cekat, klient);
}

QCoro::Task<Odpoved> Zapasy::pripraven(qint64 id) { return _post(lobbyCesta(id, "pripraven"), {}); }
QCoro::Task<Odpoved> Zapasy::odejit(qint64 id) { return _post(lobbyCesta(id, "odejit"), {}); }
QCoro::Task<Odpoved> Zapasy::potvrdit(qint64 id) { return _post(lobbyCesta(id, "potvrdit"), {}); }
QCoro::Task<Odpoved> Zapasy::hlas(qint64 id, QString volba)
{
    return _post(lobbyCesta(id, "hlas"), B().pole("volba", volba));
}
QCoro::Task<Odpoved> Zapasy::mapa(qint64 id, QString mapa)
{
    return _post(lobbyCesta(id, "mapa"), B().pole("mapa", mapa));
}
QCoro::Task<Odpoved> Zapasy::strana(qint64 id, QString tym)
{
    return _post(lobbyCesta(id, "strana"), B().pole("tym", tym));
}
QCoro::Task<Odpoved> Zapasy::vyber(qint64 id, QString hrac)
{
    return _post(lobbyCesta(id, "vyber"), B().pole("hrac", hrac));
}

QCoro::Task<Odpoved> Zapasy::vysledek(qint64 id, QString kodVysledku, QString vitez)
{
    return _post(lobbyCesta(id, "vysledek"), B().neprazdne("kod_vysledku", kodVysledku).pole("vitez", vitez));
}

QCoro::Task<Odpoved> Zapasy::vysledekPotvrdit(qint64 id) { return _post(lobbyCesta(id, "vysledek_potvrdit"), {}); }
QCoro::Task<Odpoved> Zapasy::vysledekSpor(qint64 id, QString duvod)
{
    return _post(lobbyCesta(id, "vysledek_spor"), B().neprazdne("duvod", duvod));
}

QCoro::Task<Odpoved> Zapasy::hodnoceni(QString cislo, int hodnota, QString kontext, qint64 zapasId)
{
    const QString cesta = QStringLiteral("/hrac/%1/hodnoceni").arg(enc(cislo));
    return _post(cesta, B().pole("hodnota", hodnota).pole("kontext", kontext).kladne("zapas_id", zapasId));
}

QCoro::Task<Odpoved> Zapasy::vypsat(QString rezim, qint64 kdy, int kapacita, int mod, QString poznamka)
{
    return _post(QStringLiteral("/zapasy/vypsat"),
                 B().neprazdne("rezim", rezim)
                     .pole("kdy", kdy)
                     .pole("kapacita", kapacita)
                     .pole("mod", mod)
                     .neprazdne("poznamka", poznamka));
}

QCoro::Task<Odpoved> Zapasy::duely() { return _get(QStringLiteral("/duely")); }
QCoro::Task<Odpoved> Zapasy::duelyZebricek() { return _get(QStringLiteral("/duely/zebricek"), Token::JeLi); }

QCoro::Task<Odpoved> Zapasy::duelVyzvat(int body, QString souper, QString vzkaz)
{
    return _post(QStringLiteral("/duely/vyzvat"),
                 B().pole("souper", souper).pole("body", body).neprazdne("vzkaz", vzkaz));
}

// The answer is the last path segment, not a body field: duel 7 posts to "/duely/7/prijmout" for
// true and "/duely/7/odmitnout" for false, with an empty body.
QCoro::Task<Odpoved> Zapasy::duelOdpoved(qint64 id, bool prijmout)
{
    return _post(
        QStringLiteral("/duely/%1/%2").arg(id).arg(prijmout ? QStringLiteral("prijmout") : QStringLiteral("odmitnout")),
        {});
}

QCoro::Task<Odpoved> Zapasy::duelVysledek(qint64 id, QString vitez)
{
    return _post(QStringLiteral("/duely/%1/vysledek").arg(id), B().pole("vitez", vitez));
}
QCoro::Task<Odpoved> Zapasy::deni(int limit)
{
    return _get(D(QStringLiteral("/deni")).par("limit", limit), Token::JeLi);
}
QCoro::Task<Odpoved> Zapasy::deniHlas(qint64 id, int hodnota)
{
    return _post(QStringLiteral("/deni/%1/hlas").arg(id), B().pole("hodnota", hodnota));
}
QCoro::Task<Odpoved> Zapasy::novinkyPrehled() { return _get(QStringLiteral("/novinky/prehled"), Token::Bez); }
// News ids are text and so pass through enc; the numeric ids of lobbies, duels and deni go into
// the path as they are.
QCoro::Task<Odpoved> Zapasy::novinkyKomentare(QString id)
{
    return _get(QStringLiteral("/novinky/%1/komentare").arg(enc(id)), Token::JeLi);
}
QCoro::Task<Odpoved> Zapasy::novinkaHlas(QString id, int hodnota)
{
    return _post(QStringLiteral("/novinky/%1/hlas").arg(enc(id)), B().pole("hodnota", hodnota));
}
