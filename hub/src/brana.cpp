/*
 * Takes parsed HTTP requests through a fixed chain: prijmi checks the target, the Host and the
 * type of a POST body, then vyrid finds the first route that fits and calls its handler. Routes
 * are tried in the order of registration. A handler that returns its answer is wrapped into one
 * that gets the channel, so routing deals with a single kind. Refusals leave through the same
 * Odpovidac a handler would use. The Host check relies on the port and address that poslouchej
 * stores once listening has succeeded.
 */
#include "brana.h"
#include "log.h"
#include "prijimac.h"

#include <QJsonDocument>

namespace hub {

// QUrlQuery leaves a plus sign as it is, so a client has to send a space as %20.
QString Pozadavek::q(const QString &klic) const { return dotaz.queryItemValue(klic, QUrl::FullyDecoded); }

QString Pozadavek::pole(const QString &klic) const
{
    const QJsonValue v = json.value(klic);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A whole number is printed as an integer: 1500000 gives "1500000", while the double
        // overload would give "1.5e+06", which toLongLong cannot read back. 2.5 stays "2.5".
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, an array or an object reads the same as a missing field.
    return {};
}

QString Pozadavek::token() const
{
    // The body wins; an empty `t` there still falls back to the query.
    const QString t = pole(QStringLiteral("t"));
    return t.isEmpty() ? q(QStringLiteral("t")) : t;
}

QByteArray Pozadavek::hlavicka(const QByteArray &jmeno) const
{
    // Header names ignore case in HTTP. When a header is repeated, the first one counts.
    for (const auto &[k, v] : hlavicky)
        if (k.compare(jmeno, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QString Pozadavek::zaklad() const { return QStringLiteral("http://") + QString::fromLatin1(hlavicka("Host")); }

Odpovidac::Odpovidac(Spojeni *spojeni, quint64 cislo) : s_(spojeni), cislo_(cislo) { }

// The QPointer turns null when the connection object is destroyed, so a channel held for long does
// not follow a dangling pointer.
bool Odpovidac::zivy() const { return s_ && s_->ceka(cislo_); }

void Odpovidac::posli(const Vystup &v)
{
    if (s_)
        s_->odpovez(cislo_, v);
    // Forgetting the connection is what makes a second call do nothing; vyrid leans on this after
    // an exception.
    s_ = nullptr;
}

Brana::Brana(MezeSpojeni meze, QObject *rodic) : QObject(rodic), meze_(meze) { }

// Defined here because the header only declares Prijimac, and unique_ptr needs the whole type to
// delete it.
Brana::~Brana() = default;

void Brana::pridej(const QByteArray &metoda, const QString &vzor, Drzici d)
{
    // The anchors make the pattern cover the whole path, so "/hub/mistnosti" does not catch
    // "/hub/mistnosti/7/zpravy". A pattern with alternatives at its top level needs a group around
    // them, or each anchor binds to one branch only.
    cesty_.push_back({metoda, QRegularExpression(QLatin1Char('^') + vzor + QLatin1Char('$')), std::move(d)});
}

void Brana::get(const QString &vzor, Obsluha o)
{
    // The handler runs before posli is entered: if it throws, the channel is still unused and
    // vyrid can send the 500.
    pridej("GET", vzor, [o = std::move(o)](const Pozadavek &p, Odpovidac &&r) { r.posli(o(p)); });
}

void Brana::post(const QString &vzor, Obsluha o)
{
    pridej("POST", vzor, [o = std::move(o)](const Pozadavek &p, Odpovidac &&r) { r.posli(o(p)); });
}

// A handler may move the channel away and answer later, but the Pozadavek lives only until the
// call returns; what is needed later must be copied.
void Brana::getDrz(const QString &vzor, Drzici d) { pridej("GET", vzor, std::move(d)); }
void Brana::postDrz(const QString &vzor, Drzici d) { pridej("POST", vzor, std::move(d)); }

void Brana::prijmi(HttpPozadavek &&h, Spojeni *s, quint64 cislo)
{
    Odpovidac o(s, cislo);
    // The target is a path (or, from a proxy, a whole address); "//x/y" stays a path and names no other host.
    const QUrl url = h.cil.startsWith('/') ? QUrl(QStringLiteral("http://h") + QString::fromUtf8(h.cil))
                                           : QUrl(QString::fromUtf8(h.cil));
    // Targets such as "*" have no http scheme and end here. From a whole address only the path and
    // query are used; the host is judged by the Host header.
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return o.posli(
            odmitni(QStringLiteral("akce_neznama"), QStringLiteral("The request target is malformed."), 400));
    if (!svujHost(h.hlavicka("Host"), s->mistniAdresa()))
        return o.posli(
            odmitni(QStringLiteral("akce_neznama"), QStringLiteral("This hub answers only to its own address."), 400));
    // Parameters are cut off, so "application/json; charset=utf-8" passes. A POST without the
    // header is refused even when its body is empty.
    if (h.metoda == "POST" &&
        h.hlavicka("Content-Type").split(';').first().trimmed().compare("application/json", Qt::CaseInsensitive) != 0)
        return o.posli(odmitni(QStringLiteral("akce_neznama"),
                               QStringLiteral("POST bodies are JSON (Content-Type: application/json)."), 415));
    Pozadavek p;
    p.metoda = std::move(h.metoda);
    p.cesta = url.path(QUrl::FullyDecoded);
    p.dotaz = QUrlQuery(url);
    p.telo = std::move(h.telo);
    p.hlavicky = std::move(h.hlavicky);
    p.mistniAdresa = s->mistniAdresa();
    p.odkud = s->vzdalenaAdresa();
    vyrid(std::move(p), std::move(o));
}

bool Brana::svujHost(const QByteArray &hostPort, const QHostAddress &mistni) const
{
    // host:port, [v6]:port; without a port only when the hub is on port 80
    QByteArray host = hostPort.trimmed().toLower();
    QByteArray port = "80";
    const qsizetype dvojtecka = host.lastIndexOf(':');
    // A colon inside the brackets belongs to the IPv6 address: "[::1]:8080" splits into "[::1]"
    // and 8080, while "[::1]" keeps port 80.
    if (dvojtecka >= 0 && dvojtecka > host.lastIndexOf(']')) {
        port = host.mid(dvojtecka + 1);
        host.truncate(dvojtecka);
    }
    bool ok = false;
    if (host.isEmpty() || port.toUInt(&ok) != port_ || !ok)
        return false;
    if (host == "localhost")
        return true;
    if (host.startsWith('[') != host.endsWith(']'))
        return false;
    const QHostAddress a(QString::fromLatin1(host.startsWith('[') ? host.mid(1, host.size() - 2) : host));
    if (a.isNull() || (a.protocol() == QAbstractSocket::IPv6Protocol) != host.startsWith('['))
        return false;
    for (const QHostAddress &svoje :
         {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6), adresa_, mistni})
        if (!svoje.isNull() && a.isEqual(svoje, QHostAddress::TolerantConversion))
            return true;
    return false;
}

void Brana::vyrid(Pozadavek &&p, Odpovidac &&o)
{
    bool jinaMetoda = false;
    for (const Cesta &c : cesty_) {
        const QRegularExpressionMatch m = c.vzor.match(p.cesta);
        if (!m.hasMatch())
            continue;
        if (c.metoda != p.metoda) {
            // The search goes on, since the same path may be registered for another method too;
            // the flag only decides between 405 and 404 at the end.
            jinaMetoda = true;
            continue;
        }
        // Item 0 is the whole match; without it "/hub/mistnosti/7/zpravy/12" leaves "7" and "12".
        p.casti = m.capturedTexts().mid(1);
        // An empty body is allowed: json stays empty and pole() then returns empty strings.
        if (p.metoda == "POST" && !p.telo.trimmed().isEmpty()) {
            QJsonParseError chyba{};
            const QJsonDocument d = QJsonDocument::fromJson(p.telo, &chyba);
            if (chyba.error != QJsonParseError::NoError || !d.isObject()) {
                o.posli(odmitni(QStringLiteral("akce_neznama"), QStringLiteral("The body is not a JSON object."), 400));
                return;
            }
            p.json = d.object();
        }
        try {
            // std::move passes only a reference here. If the handler throws before taking or using
            // the channel, `o` can still send the 500 below; if it has answered or moved it away,
            // that posli does nothing.
            c.obsluha(p, std::move(o));
        } catch (const std::exception &e) {
            zaloguj(QStringLiteral("%1 %2 failed: %3")
                        .arg(QString::fromLatin1(p.metoda), p.cesta, QString::fromUtf8(e.what())));
            o.posli(odmitni(QStringLiteral("server_neodpovida"), QStringLiteral("Internal error."), 500));
        }
        return;
    }
    // A browser or the app's web window asking for a page of the site gets a page it can show; the API's clients
    // (and anything not asking for HTML) get the JSON refusal.
    const bool strankaWebu = !p.cesta.startsWith(QLatin1String("/hub/")) &&
        !p.cesta.startsWith(QLatin1String("/api/")) && p.hlavicka("accept").contains("text/html");
    if (jinaMetoda)
        o.posli(strankaWebu ? Vystup::chybaWebu(405, QStringLiteral("This page cannot be used this way."))
                            : odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Method not allowed here."), 405));
    else
        o.posli(strankaWebu ? Vystup::chybaWebu(404, QStringLiteral("There is no page at this address."))
                            : odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown path: ") + p.cesta, 404));
}

quint16 Brana::poslouchej(const QHostAddress &adresa, quint16 port)
{
    // Kept local until listen succeeds, so a failure leaves an earlier listener and its port
    // untouched.
    auto prijimac = std::make_unique<Prijimac>(
        meze_, [this](HttpPozadavek &&h, Spojeni *s, quint64 cislo) { prijmi(std::move(h), s, cislo); });
    prijimac->setListenBacklogSize(4096);
    if (!prijimac->listen(adresa, port))
        return 0;
    prijimac_ = std::move(prijimac);
    adresa_ = adresa;
    // Asked for port 0, the system picks a free one; svujHost needs the real number.
    port_ = prijimac_->serverPort();
    return port_;
}

int Brana::pocetSpojeni() const { return prijimac_ ? prijimac_->pocet() : 0; }

} // namespace hub
