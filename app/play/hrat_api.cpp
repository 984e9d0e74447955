#include "hrat_api.h"
#include "../core/adresy.h"

namespace {
constexpr int kZapasyMs = 15000;
constexpr int kCekatMs = 35000;
using D = Dotaz;
using B = Telo;

QString lobbyCesta(qint64 id, const char *akce)
{
    return QStringLiteral("/lobby/%1/%2").arg(id).arg(QLatin1String(akce));
}
} // namespace

QCoro::Task<Odpoved> Zapasy::_get(QString cesta, bool cekat, QPointer<QNetworkAccessManager> klient)
{
    return Prenos::posli({Prenos::Sloveso::Get, Prenos::adresa(Adresy::hub(), Prenos::sJazykem(cesta)), std::nullopt,
                          cekat ? kCekatMs : kZapasyMs},
                         klient);
}

QCoro::Task<Odpoved> Zapasy::_post(QString cesta, QJsonObject telo)
{
    return Prenos::posli({Prenos::Sloveso::Post, Prenos::adresa(Adresy::hub(), Prenos::sJazykem(cesta)),
                          std::move(telo), kZapasyMs});
}

std::unique_ptr<QNetworkAccessManager> Zapasy::novyKlient()
{
    return std::make_unique<QNetworkAccessManager>();
}

QCoro::Task<Odpoved> Zapasy::lobby(qint64 id, QString t, bool cekat, QPointer<QNetworkAccessManager> klient, QString znam)
{
    D d(QStringLiteral("/lobby/%1").arg(id));
    d.par("t", t);
    if (cekat)
        d.par("cekat", 1);
    d.parNeprazdny("znam", znam);
    return _get(d, cekat, klient);
}

QCoro::Task<Odpoved> Zapasy::pripraven(qint64 id, QString t) { return _post(lobbyCesta(id, "pripraven"), B().pole("t", t)); }
QCoro::Task<Odpoved> Zapasy::odejit(qint64 id, QString t) { return _post(lobbyCesta(id, "odejit"), B().pole("t", t)); }
QCoro::Task<Odpoved> Zapasy::potvrdit(qint64 id, QString t) { return _post(lobbyCesta(id, "potvrdit"), B().pole("t", t)); }
QCoro::Task<Odpoved> Zapasy::hlas(qint64 id, QString t, QString volba) { return _post(lobbyCesta(id, "hlas"), B().pole("t", t).pole("volba", volba)); }
QCoro::Task<Odpoved> Zapasy::mapa(qint64 id, QString mapa, QString t) { return _post(lobbyCesta(id, "mapa"), B().pole("t", t).pole("mapa", mapa)); }
QCoro::Task<Odpoved> Zapasy::strana(qint64 id, QString t, QString tym) { return _post(lobbyCesta(id, "strana"), B().pole("t", t).pole("tym", tym)); }
QCoro::Task<Odpoved> Zapasy::vyber(qint64 id, QString hrac, QString t) { return _post(lobbyCesta(id, "vyber"), B().pole("t", t).pole("hrac", hrac)); }

QCoro::Task<Odpoved> Zapasy::vysledek(qint64 id, QString kodVysledku, QString t, QString vitez)
{
    return _post(lobbyCesta(id, "vysledek"), B().pole("t", t).neprazdne("kod_vysledku", kodVysledku).pole("vitez", vitez));
}

QCoro::Task<Odpoved> Zapasy::vysledekPotvrdit(qint64 id, QString t) { return _post(lobbyCesta(id, "vysledek_potvrdit"), B().pole("t", t)); }
QCoro::Task<Odpoved> Zapasy::vysledekSpor(qint64 id, QString duvod, QString t) { return _post(lobbyCesta(id, "vysledek_spor"), B().pole("t", t).neprazdne("duvod", duvod)); }

QCoro::Task<Odpoved> Zapasy::hodnoceni(QString cislo, int hodnota, QString kontext, QString t, qint64 zapasId)
{
    const QString cesta = QStringLiteral("/hrac/%1/hodnoceni").arg(QString::fromLatin1(QUrl::toPercentEncoding(cislo)));
    return _post(cesta, B().pole("t", t).pole("hodnota", hodnota).pole("kontext", kontext).kladne("zapas_id", zapasId));
}

QCoro::Task<Odpoved> Zapasy::vypsat(QString t, QString rezim, qint64 kdy, int kapacita, QString mod, QString poznamka)
{
    return _post(QStringLiteral("/zapasy/vypsat"), B().pole("t", t).neprazdne("rezim", rezim).pole("kdy", kdy)
                                                       .pole("kapacita", kapacita).pole("mod", mod).neprazdne("poznamka", poznamka));
}

QCoro::Task<Odpoved> Zapasy::duely(QString t) { return _get(D(QStringLiteral("/duely")).par("t", t)); }
QCoro::Task<Odpoved> Zapasy::duelyZebricek(QString t) { return _get(D(QStringLiteral("/duely/zebricek")).parNeprazdny("t", t)); }

QCoro::Task<Odpoved> Zapasy::duelVyzvat(int body, QString souper, QString t, QString vzkaz)
{
    return _post(QStringLiteral("/duely/vyzvat"), B().pole("t", t).pole("souper", souper).pole("body", body).neprazdne("vzkaz", vzkaz));
}

QCoro::Task<Odpoved> Zapasy::duelOdpoved(qint64 id, bool prijmout, QString t)
{
    return _post(QStringLiteral("/duely/%1/%2").arg(id).arg(prijmout ? QStringLiteral("prijmout") : QStringLiteral("odmitnout")), B().pole("t", t));
}

QCoro::Task<Odpoved> Zapasy::duelVysledek(qint64 id, QString t, QString vitez) { return _post(QStringLiteral("/duely/%1/vysledek").arg(id), B().pole("t", t).pole("vitez", vitez)); }
QCoro::Task<Odpoved> Zapasy::deni(int limit, QString t) { return _get(D(QStringLiteral("/deni")).par("limit", limit).parNeprazdny("t", t)); }
QCoro::Task<Odpoved> Zapasy::deniHlas(qint64 id, int hodnota, QString t) { return _post(QStringLiteral("/deni/%1/hlas").arg(id), B().pole("t", t).pole("hodnota", hodnota)); }
QCoro::Task<Odpoved> Zapasy::novinkyPrehled() { return _get(QStringLiteral("/novinky/prehled")); }
QCoro::Task<Odpoved> Zapasy::novinkyKomentare(qint64 id, QString t) { return _get(D(QStringLiteral("/novinky/%1/komentare").arg(id)).parNeprazdny("t", t)); }
QCoro::Task<Odpoved> Zapasy::novinkaHlas(qint64 id, int hodnota, QString t) { return _post(QStringLiteral("/novinky/%1/hlas").arg(id), B().pole("t", t).pole("hodnota", hodnota)); }
