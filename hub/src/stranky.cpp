/*
 * Serves one HTML template under a list of site paths, plus a few trial pages under /zkouska/. The
 * constructor registers the routes; stranka fills the template from the request's path and
 * parameters and from the member clenZCookie finds through the kv_web cookie. No state is kept
 * from one request to the next here.
 */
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
        "/klany/",  "/klub/",       "/office/",      "/ostrov/",      "/party/",               "/tourneys/"};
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
    // The outcome goes into the page title, where it can be read from outside the page: povolen,
    // or the error's name, such as NotAllowedError when permission is denied.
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
    // The name must stand at the start or after a semicolon, so a cookie called xkv_web does not
    // match.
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
    // obsah goes in as ready HTML, while the other values pass through h. A single arg call fills
    // all four places in one pass, so a lang of %4 stays text instead of turning into obsah.
    return Vystup::strankaWebu(
        titul,
        QStringLiteral("<p>lang: <b id=\"lang\">%1</b></p><p>v_appce: <b id=\"v_appce\">%2</b></p>"
                       "<p>member: <b id=\"clen\">%3</b></p>%4")
            .arg(h(p.q(QStringLiteral("lang"))), h(p.q(QStringLiteral("v_appce"))),
                 h(clen.isEmpty() ? QStringLiteral("-") : clen), obsah));
}

} // namespace hub
