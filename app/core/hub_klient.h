#pragma once
// The one client of the hub and the community site. It builds every request in one place: the base address,
// the language parameter, the session token where the request carries one (the query `t` on GETs, the body `t`
// on POSTs), the time-out, the size cap and the redirect policy. Ordinary requests share one network manager;
// a long-poll loop passes a client of its own. A reply refusing the session is reported to the session, which
// decides whether the member is signed out.
#include "prenos.h"

#include <QObject>
#include <memory>

class HubKlient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dostupny READ dostupny NOTIFY dostupnyChanged)

public:
    // Which base address a path is under.
    enum class Cil { Hub, Web, KorenApi };
    // Whether a request carries the session token: never, always (empty for a visitor), or only when signed in.
    enum class Token { Bez, Vzdy, JeLi };

    struct Zadost
    {
        Prenos::Sloveso sloveso = Prenos::Sloveso::Get;
        Cil cil = Cil::Hub;
        QString cesta; // the path with its own query, under the base address
        std::optional<QJsonObject> telo; // POST body
        Token token = Token::Bez;
        int casLimitMs = 12000;
        bool jazyk = true; // append the language parameter
        qint64 limitBajtu = Prenos::kLimitJson;
    };

    explicit HubKlient(QObject *parent = nullptr);
    ~HubKlient() override;

    QCoro::Task<Odpoved> posli(Zadost z, QPointer<QNetworkAccessManager> klient = {});
    // A GET or a POST under the hub base address through the current session's client.
    static QCoro::Task<Odpoved> get(QString cesta, Token token, int casLimitMs,
                                    QPointer<QNetworkAccessManager> klient = {});
    static QCoro::Task<Odpoved> post(QString cesta, QJsonObject telo, Token token, int casLimitMs);
    QCoro::Task<Surova> posliSurove(Zadost z, QPointer<QNetworkAccessManager> klient = {});

    // The full address a request goes to, token included (for tests and for loops that log nothing).
    Prenos::Pozadavek sestav(const Zadost &z) const;

    // The manager shared by ordinary requests (made on first use, owned here).
    QNetworkAccessManager *sdileny();

    // Whether a reply refuses the session itself (the token is not valid any more).
    static bool odmitaRelaci(const Odpoved &o);

    // Whether the hub answered the last request that reached a verdict: any HTTP answer says yes, a request that
    // found nobody (refused, closed, unknown host) says no; our own time-outs and cut replies say nothing.
    bool dostupny() const { return m_dostupny; }
    void zaznamenej(int status, bool nedovolano);

signals:
    void dostupnyChanged();
    // The hub answers again after being unreachable: screens refresh what they show, loops stop backing off.
    void obnoveno();

private:
    bool m_dostupny = true;
    std::unique_ptr<QNetworkAccessManager> m_sdileny;
};
