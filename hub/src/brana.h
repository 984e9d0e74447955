#pragma once
#include "odpoved.h"
#include "spojeni.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <vector>

namespace hub {

class Prijimac;

// One request as the handlers see it.
struct Pozadavek
{
    QByteArray metoda; // "GET", "POST", ...
    QString cesta; // path of the URL, decoded
    QUrlQuery dotaz;
    QByteArray telo;
    QJsonObject json; // the POST body when it is a JSON object, else empty
    QHostAddress mistniAdresa; // the hub's own address the request came in on
    QHostAddress odkud; // the client's address
    QStringList casti; // captured parts of the route pattern
    QList<QPair<QByteArray, QByteArray>> hlavicky;

    QString q(const QString &klic) const; // query value, decoded; empty when missing
    QString pole(const QString &klic) const; // body field as text (numbers too); empty when missing
    QString token() const; // `t` from the body or the query
    QByteArray hlavicka(const QByteArray &jmeno) const;
    QString zaklad() const; // "http://" + the request's Host: the hub as the client reaches it
};

// The channel to answer one request, now or later. A held channel notices a closed connection.
class Odpovidac
{
public:
    Odpovidac(Spojeni *spojeni, quint64 cislo);
    bool zivy() const; // the connection is still open and nothing was sent yet
    void posli(const Vystup &v); // at most once; ignored when the client has gone

private:
    QPointer<Spojeni> s_;
    quint64 cislo_ = 0;
};

// HTTP front door: routes by method and path pattern on one event loop. It answers only requests that name the
// hub itself as their Host (a page elsewhere cannot reach it through DNS rebinding), and POSTs only with a JSON
// body type (which a page in a browser cannot send to another site without asking first).
// Unknown paths get a JSON refusal; a body that is not a JSON object gets `ok` false.
class Brana : public QObject
{
public:
    using Obsluha = std::function<Vystup(const Pozadavek &)>;
    using Drzici = std::function<void(const Pozadavek &, Odpovidac &&)>;

    explicit Brana(MezeSpojeni meze = {}, QObject *rodic = nullptr);
    ~Brana() override;

    void get(const QString &vzor, Obsluha o);
    void post(const QString &vzor, Obsluha o);
    void getDrz(const QString &vzor, Drzici d); // the handler answers now or keeps the channel
    void postDrz(const QString &vzor, Drzici d);

    quint16 poslouchej(const QHostAddress &adresa, quint16 port); // 0 on failure
    int pocetSpojeni() const;

private:
    struct Cesta
    {
        QByteArray metoda;
        QRegularExpression vzor;
        Drzici obsluha;
    };
    void pridej(const QByteArray &metoda, const QString &vzor, Drzici d);
    void prijmi(HttpPozadavek &&h, Spojeni *s, quint64 cislo);
    void vyrid(Pozadavek &&p, Odpovidac &&o);
    bool svujHost(const QByteArray &host, const QHostAddress &mistni) const;

    MezeSpojeni meze_;
    std::unique_ptr<Prijimac> prijimac_;
    QHostAddress adresa_; // the address given to listen on
    quint16 port_ = 0;
    std::vector<Cesta> cesty_;
};

} // namespace hub
