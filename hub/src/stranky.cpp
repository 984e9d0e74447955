#include "stranky.h"
#include "ucty.h"

#include <QRegularExpression>

namespace hub {

namespace {
QString h(const QString &t) { return t.toHtmlEscaped(); }
} // namespace

const QStringList &Stranky::cesty()
{
    static const QStringList c{
        "/league/", "/scrim/",      "/turnaj/",      "/maplive/",   "/decks/weekly-quests/", "/klipy/",
        "/liga/",   "/news3d.html", "/onair3d.html", "/streameri/", "/lobby.html",           "/lobby_marble.html",
        "/klany/",  "/klub/",       "/office/",      "/ostrov/"};
    return c;
}

Stranky::Stranky(Brana &b, Ucty &ucty) : ucty_(ucty)
{
    for (const QString &c : cesty())
        b.get(QRegularExpression::escape(c), [this](const Pozadavek &p) { return stranka(p); });
    b.get(QStringLiteral("/"), [this](const Pozadavek &p) { return stranka(p); });
    // Leaves for the site root at once, as a page that ends in the web office would.
    b.get(QStringLiteral("/zkouska/domu\\.html"), [](const Pozadavek &) { return Vystup::presmerovani("/"); });
    b.get(QStringLiteral("/zkouska/okno\\.html"), [this](const Pozadavek &p) {
        return stranka(p,
                       QStringLiteral("<p><a id=\"novy\" href=\"/klub/?z=odkaz\" target=\"_blank\">klub</a></p>"
                                      "<p><button id=\"okno\" onclick=\"window.open('/klany/?z=okno')\">klany"
                                      "</button></p>"));
    });
    b.get(QStringLiteral("/zkouska/mikrofon\\.html"), [this](const Pozadavek &p) {
        return stranka(p,
                       QStringLiteral("<p id=\"mikrofon\">?</p><script>"
                                      "navigator.mediaDevices.getUserMedia({audio: true})"
                                      ".then(function () { document.title = 'mikrofon: povolen'; })"
                                      ".catch(function (e) { document.title = 'mikrofon: ' + e.name; });"
                                      "</script>"));
    });
}

QString Stranky::clenZCookie(const Pozadavek &p)
{
    static const QRegularExpression kv(QStringLiteral("(?:^|;\\s*)kv_web=([0-9a-f]{64})"));
    const auto m = kv.match(QString::fromLatin1(p.hlavicka("cookie")));
    const auto cislo = m.hasMatch() ? ucty_.overWeb(m.captured(1)) : std::nullopt;
    if (!cislo)
        return {};
    return ucty_.jmeno(*cislo) + QStringLiteral(" (") + *cislo + QLatin1Char(')');
}

Vystup Stranky::stranka(const Pozadavek &p, const QString &obsah)
{
    const QString clen = clenZCookie(p);
    const QString titul = QStringLiteral("Korvale %1 · %2").arg(p.cesta, clen.isEmpty() ? QStringLiteral("-") : clen);
    return Vystup::html(
        QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "<style>body{background:#050507;color:#F2EEE6;font-family:sans-serif;padding:24px}"
                       "h1{color:#C5A059}</style></head><body><h1>%1</h1>"
                       "<p>lang: <b id=\"lang\">%2</b></p><p>v_appce: <b id=\"v_appce\">%3</b></p>"
                       "<p>member: <b id=\"clen\">%4</b></p>%5</body></html>")
            .arg(h(titul), h(p.q(QStringLiteral("lang"))), h(p.q(QStringLiteral("v_appce"))),
                 h(clen.isEmpty() ? QStringLiteral("-") : clen), obsah));
}

} // namespace hub
