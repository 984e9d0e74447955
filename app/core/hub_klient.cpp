/*
 * Turns a Zadost into a network request, awaits the reply and keeps track of whether the hub can
 * be reached. The static get and post go through the client of the current session. Both sending
 * methods build the request with sestav, hand it to Prenos and pass the outcome to zaznamenej,
 * which switches the offline state and starts the refresh once an answer comes again. Only posli
 * also looks for a refused token.
 */
#include "hub_klient.h"
#include "adresy.h"
#include "api.h"
#include "navigace.h"
#include "relace.h"
#include "slova.h"

HubKlient::HubKlient(QObject *parent) : QObject(parent) { }

HubKlient::~HubKlient() = default;

QNetworkAccessManager *HubKlient::sdileny()
{
    if (!m_sdileny)
        m_sdileny = Prenos::novyKlient();
    return m_sdileny.get();
}

void HubKlient::zaznamenej(int status, bool nedovolano)
{
    // A status of 500 still counts as reachable. Status 0 with nedovolano false keeps the current
    // value, so the check below returns and no signal goes out.
    const bool dostupny = status != 0 ? true : nedovolano ? false : m_dostupny;
    if (dostupny == m_dostupny)
        return;
    // Set before any signal, so that a slot reading dostupny() gets the new value and a nested
    // call with the same result returns early.
    m_dostupny = dostupny;
    // Connections kept from before the outage are not trusted again: the next request opens a fresh one.
    if (!dostupny && m_sdileny)
        m_sdileny->clearConnectionCache();
    Navigace::ja()->setOffline(!dostupny);
    emit dostupnyChanged();
    if (dostupny) {
        emit obnoveno();
        // Rank names that could not be fetched during the outage are asked for again (a plain failure is not
        // repeated for the same language), then every screen reloads.
        if (S::zeServeruRanky().isEmpty())
            Relace::ja()->rankyJazyk.clear();
        Hub::zajistiRanky();
        Navigace::ja()->obnovVse();
    }
}

bool HubKlient::odmitaRelaci(const Odpoved &o)
{
    return !o.selhalo() && !o.ok() &&
        o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("prihlaseni_nepovedlo");
}

Prenos::Pozadavek HubKlient::sestav(const Zadost &z) const
{
    const QString &token = Relace::ja()->token();
    // Vzdy sends the parameter even when the token is empty; JeLi leaves it out then.
    const bool sTokenem = z.token == Token::Vzdy || (z.token == Token::JeLi && !token.isEmpty());
    Dotaz cesta(z.cesta);
    std::optional<QJsonObject> telo = z.telo;
    if (sTokenem) {
        if (z.sloveso == Prenos::Sloveso::Get) {
            cesta.par(QStringLiteral("t"), token);
        } else {
            // A POST without a body gets an empty object, so that the token has somewhere to go.
            if (!telo)
                telo = QJsonObject();
            telo->insert(QStringLiteral("t"), token);
        }
    }
    QString zaklad;
    switch (z.cil) {
    case Cil::Hub: zaklad = Adresy::hub(); break;
    case Cil::Web: zaklad = Adresy::site(); break;
    case Cil::KorenApi: zaklad = Adresy::apiRoot(); break;
    }
    // The language comes last, on a path that already carries its own query and perhaps the token.
    const QString text = z.jazyk ? Prenos::sJazykem(cesta.text()) : cesta.text();
    return {z.sloveso, Prenos::adresa(zaklad, text), std::move(telo), z.casLimitMs, z.limitBajtu};
}

QCoro::Task<Surova> HubKlient::posliSurove(Zadost z, QPointer<QNetworkAccessManager> klient)
{
    // A caller's manager that was deleted in the meantime reads as null here, and the request
    // falls back to the shared one.
    if (!klient)
        klient = sdileny();
    Prenos::Pozadavek p = sestav(z);
    // The client may be destroyed during the wait, so members are touched afterwards only if this
    // pointer still holds.
    QPointer<HubKlient> self(this);
    Surova s = co_await Prenos::posliSurove(std::move(p), klient);
    if (self)
        zaznamenej(s.status, s.nedovolano);
    co_return s;
}

QCoro::Task<Odpoved> HubKlient::posli(Zadost z, QPointer<QNetworkAccessManager> klient)
{
    // A copy, because the session's token may change during the wait and a refusal must be
    // reported for the token that was sent.
    const QString token = Relace::ja()->token();
    // With an empty token this stays false even for Vzdy, so a visitor's refusal is not reported
    // to the session.
    const bool sTokenem = z.token != Token::Bez && !token.isEmpty();
    if (!klient)
        klient = sdileny();
    Prenos::Pozadavek p = sestav(z);
    QPointer<HubKlient> self(this);
    Odpoved o = co_await Prenos::posli(std::move(p), klient);
    if (self)
        zaznamenej(o.status, o.nedovolano);
    // Needs only local values, so the refusal is reported even when this client is gone.
    if (sTokenem && odmitaRelaci(o))
        Relace::odmitnuta(token);
    co_return o;
}

QCoro::Task<Odpoved> HubKlient::get(QString cesta, Token token, int casLimitMs, QPointer<QNetworkAccessManager> klient)
{
    Zadost z;
    z.cesta = std::move(cesta);
    z.token = token;
    z.casLimitMs = casLimitMs;
    return Relace::ja()->klient()->posli(std::move(z), klient);
}

QCoro::Task<Odpoved> HubKlient::post(QString cesta, QJsonObject telo, Token token, int casLimitMs)
{
    Zadost z;
    z.sloveso = Prenos::Sloveso::Post;
    z.cesta = std::move(cesta);
    z.telo = std::move(telo);
    z.token = token;
    z.casLimitMs = casLimitMs;
    return Relace::ja()->klient()->posli(std::move(z));
}
