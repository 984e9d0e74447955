#include "web.h"
#include "nyra.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace hub {

Web::Web(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, EmailPrihlaseni &email)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), email_(email)
{
    // Paths are regular expressions, so a literal dot is escaped; groups, as in the picture route,
    // reach the handler in order as p.casti.
    b.get(QStringLiteral("/api/me_app\\.php"), [this](const Pozadavek &p) { return meApp(p); });
    b.post(QStringLiteral("/api/uvitani_videl\\.php"), [this](const Pozadavek &p) { return uvitaniVidel(p); });
    b.post(QStringLiteral("/member/email_start\\.php"), [this](const Pozadavek &p) {
        return email_.start(p.pole(QStringLiteral("email")), p.pole(QStringLiteral("nick")),
                            p.pole(QStringLiteral("lang")));
    });
    b.post(QStringLiteral("/member/email_verify\\.php"), [this](const Pozadavek &p) {
        return email_.over(p.pole(QStringLiteral("email")), p.pole(QStringLiteral("kod")));
    });
    b.get(QStringLiteral("/member/appstart\\.php"), [this](const Pozadavek &p) { return appstart(p); });
    b.get(QStringLiteral("/api/sso\\.php"), [this](const Pozadavek &p) { return sso(p); });
    b.post(QStringLiteral("/hub/odhlasit"), [this](const Pozadavek &p) { return odhlasit(p); });
    b.get(QStringLiteral("/api/online\\.php"), [this](const Pozadavek &) { return online(); });
    b.get(QStringLiteral("/api/leaderboard\\.php"), [this](const Pozadavek &) { return leaderboard(); });
    b.get(QStringLiteral("/api/news\\.json"), [this](const Pozadavek &) { return novinky(); });
    b.get(QStringLiteral("/assets/img/(.+)\\.(png|jpg|jpeg|webp)"), [this](const Pozadavek &p) { return obrazek(p); });
    b.get(QStringLiteral("/nyra"), [this](const Pozadavek &p) { return nyra(p); });
}

// Token to number, then number to member: a token that fails and a number without a member both
// end in the same 401.
Vystup Web::meApp(const Pozadavek &p)
{
    const auto cislo = ucty_.over(p.q(QStringLiteral("t")));
    const auto c = cislo ? ucty_.clen(*cislo) : std::nullopt;
    if (!c)
        return odmitni(QStringLiteral("prihlaseni_nepovedlo"), QStringLiteral("The token is not valid."), 401);
    return kladne({{QStringLiteral("jmeno"), c->jmeno},
                   {QStringLiteral("cislo"), c->cislo},
                   {QStringLiteral("sakura"), c->sakura},
                   {QStringLiteral("rank"), c->rank},
                   {QStringLiteral("od"), c->od},
                   {QStringLiteral("uvitani_videl"), c->uvitaniVidel}});
}

Vystup Web::uvitaniVidel(const Pozadavek &p)
{
    const auto cislo = ucty_.over(p.q(QStringLiteral("t")));
    if (!cislo)
        return odmitni(QStringLiteral("prihlaseni_nepovedlo"), QStringLiteral("The token is not valid."), 401);
    // Sets a flag rather than counting, so a repeated call changes nothing and still succeeds.
    sklad_.dotaz(QStringLiteral("UPDATE clenove SET uvitani_videl = 1 WHERE cislo = ?"), {*cislo});
    return kladne();
}

// Two pages in one: without `kdo` a list of demo members whose links lead back here with `kdo`
// filled in, with it a page that signs that member in by opening the app.
Vystup Web::appstart(const Pozadavek &p)
{
    const QString kdo = p.q(QStringLiteral("kdo"));
    QString telo;
    if (!kdo.isEmpty()) {
        const auto c = ucty_.clen(kdo);
        // The demo flag is tested before a token is issued. An unknown number and a member who is
        // not a demo one get the same 404, so this page gives tokens to demo members only.
        if (!c || !c->demo)
            return Vystup::chybaWebu(404, QStringLiteral("No such demo member."));
        const QString odkaz = QStringLiteral("kv://prihlaseno?t=") + ucty_.vydejToken(c->cislo);
        // Both values go into one arg() call, which replaces the markers in a single pass; with
        // chained calls a name containing "%2" would be filled with the link. The visible link
        // remains for a browser that does not follow the script.
        telo = QStringLiteral("<h1>Signed in as %1</h1><p><a id=go href=\"%2\">Open Korvale</a></p>"
                              "<script>location.href=document.getElementById('go').href</script>")
                   .arg(c->jmeno.toHtmlEscaped(), odkaz);
    } else {
        telo = QStringLiteral("<h1>Korvale sign-in (local hub)</h1><p>Pick a demo member:</p><ul>");
        for (const Clen &c : ucty_.vsichni(true))
            if (c.demo)
                telo += QStringLiteral("<li><a href=\"/member/appstart.php?cil=%1&amp;kdo=%2\">%3 (%2)</a></li>")
                            .arg(p.q(QStringLiteral("cil")).toHtmlEscaped(), c.cislo, c.jmeno.toHtmlEscaped());
        telo += QStringLiteral("</ul><p>No demo members? Sign in by e-mail in the app.</p>");
    }
    return Vystup::html(QStringLiteral("<!doctype html><html><head><meta charset=utf-8><title>Korvale</title></head>"
                                       "<body>%1</body></html>")
                            .arg(telo));
}

Vystup Web::sso(const Pozadavek &p)
{
    QString dal = p.q(QStringLiteral("dal"));
    // With neither a token nor a target this is only a probe: the caller learns that single
    // sign-on exists and nothing is created.
    if (p.q(QStringLiteral("t")).isEmpty() && dal.isEmpty())
        return kladne({{QStringLiteral("sso"), true}});
    // A token without `dal` also lands here, because an empty text does not start with a slash,
    // and goes to the front page. Two leading slashes are refused since browsers read what follows
    // them as a host name.
    if (!dal.startsWith(QLatin1Char('/')) || dal.startsWith(QStringLiteral("//")))
        dal = QStringLiteral("/"); // only pages of this site
    const QString web = ucty_.zalozWebRelaci(p.q(QStringLiteral("t")));
    // No session was made for this token, so the visitor still reaches the page, just without a
    // cookie.
    if (web.isEmpty())
        return Vystup::presmerovani(QUrl(dal).toEncoded());
    // The cookie's Max-Age uses the same constant as the session's idle limit in Ucty, so changing
    // the constant moves this value too.
    return Vystup::presmerovani(QUrl(dal).toEncoded(), QStringLiteral("kv_web=%1; Path=/; Max-Age=%2; HttpOnly; SameSite=Lax")
                                                           .arg(web)
                                                           .arg(Ucty::WEB_NECINNOST_S)
                                                           .toLatin1());
}

Vystup Web::odhlasit(const Pozadavek &p)
{
    // The token must still be valid here: signing out with a dead one returns the refusal, not a
    // success.
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    ucty_.odhlas(p.token());
    return kladne();
}

Vystup Web::online()
{
    // Heartbeats from the last 180 seconds count, the boundary included, latest first. The inner
    // join drops presence rows that have no member.
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT c.jmeno, p.stav FROM pritomnost p JOIN clenove c ON c.cislo = p.cislo"
                                    " WHERE p.kdy >= ? ORDER BY p.kdy DESC"),
                     {hodiny_.s() - PRITOMNOST_S});
    QJsonArray lidi;
    while (q.next()) {
        const QString stav = q.value(1).toString();
        // Only the state "hraje" is shown as "scrim"; whatever else is stored, an empty state too,
        // becomes "kancelar".
        lidi.append(
            QJsonObject{{QStringLiteral("jmeno"), q.value(0).toString()},
                        {QStringLiteral("kde"),
                         stav == QLatin1String("hraje") ? QStringLiteral("scrim") : QStringLiteral("kancelar")}});
    }
    return kladne({{QStringLiteral("pocet"), lidi.size()}, {QStringLiteral("lidi"), lidi}});
}

Vystup Web::leaderboard()
{
    // Members with equal sakura are ordered by poradi, so the cut at ten does not vary between
    // requests.
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT cislo, jmeno, sakura FROM clenove ORDER BY sakura DESC, poradi LIMIT 10"));
    QJsonArray radky;
    // The rank is the array's size before the append plus one, so the first row gets 1 and equal
    // scores still get different ranks.
    while (q.next())
        radky.append(QJsonObject{{QStringLiteral("rank"), radky.size() + 1},
                                 {QStringLiteral("name"), q.value(1).toString()},
                                 {QStringLiteral("cislo"), q.value(0).toString()},
                                 {QStringLiteral("sakura"), q.value(2).toInt()}});
    return kladne({{QStringLiteral("sakura"), radky}});
}

Vystup Web::novinky()
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT data FROM novinky ORDER BY poradi DESC"));
    QJsonArray polozky;
    // Each row holds one JSON object as text; a text that does not parse becomes an empty object
    // in the list instead of failing the request.
    while (q.next())
        polozky.append(QJsonDocument::fromJson(q.value(0).toByteArray()).object());
    return kladne({{QStringLiteral("items"), polozky}});
}

Vystup Web::obrazek(const Pozadavek &p)
{
    QByteArray format = p.casti.value(1).toLatin1();
    // "jpg" is only a file ending; the picture format and the media type are both named "jpeg",
    // and this one value serves both below.
    if (format == "jpg")
        format = "jpeg";
    const QString jmeno = p.casti.value(0);
    // A name over 200 characters never reaches the picture store; it gives empty bytes and so the
    // same 404 as a picture that could not be made.
    const QByteArray b = jmeno.size() <= 200 ? obrazky_.obrazek(jmeno, format) : QByteArray();
    if (b.isEmpty())
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("No such picture."), 404);
    return Vystup::data(b, "image/" + format);
}

Vystup Web::nyra(const Pozadavek &p)
{
    return Vystup::json({{QStringLiteral("ok"), true},
                         {QStringLiteral("a"), nyraOdpoved(p.q(QStringLiteral("q")), p.q(QStringLiteral("lang")))}});
}

} // namespace hub
