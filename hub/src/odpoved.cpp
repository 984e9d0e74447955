/*
 * Builds the replies that request handlers return: JSON, web pages, raw data and redirects. The
 * page helpers feed into one another, with the error page wrapped by the common layout and then
 * encoded as HTML. JSON answers share a convention in which "ok" tells success from refusal, and a
 * refusal adds a code and a message.
 */
#include "odpoved.h"

#include <QJsonDocument>

namespace hub {

Vystup Vystup::json(const QJsonObject &o, int status)
{
    Vystup v;
    v.status = status;
    v.typ = JSON;
    v.telo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return v;
}

Vystup Vystup::html(const QString &stranka, int status)
{
    Vystup v;
    v.status = status;
    v.typ = "text/html; charset=utf-8";
    v.telo = stranka.toUtf8();
    return v;
}

// The title is escaped here but telo is inserted as finished HTML, so callers must escape any
// foreign text in it, as chybaWebu does. Both values go into one arg call, so a "%2" inside the
// title is not replaced.
Vystup Vystup::strankaWebu(const QString &titul, const QString &telo, int status)
{
    return html(QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                               "<style>body{background:#050507;color:#F2EEE6;font-family:sans-serif;padding:24px}"
                               "h1{color:#C5A059}a{color:#C5A059}</style></head><body><h1>%1</h1>%2</body></html>")
                    .arg(titul.toHtmlEscaped(), telo),
                status);
}

Vystup Vystup::chybaWebu(int status, const QString &zprava)
{
    return strankaWebu(QStringLiteral("Korvale · %1").arg(status),
                       QStringLiteral("<p id=\"chyba\">%1</p><p><a id=\"domu\" href=\"/\">Back to the home page</a></p>")
                           .arg(zprava.toHtmlEscaped()),
                       status);
}

Vystup Vystup::data(const QByteArray &telo, const QByteArray &typ)
{
    Vystup v;
    v.typ = typ;
    v.telo = telo;
    return v;
}

Vystup Vystup::presmerovani(const QByteArray &kam, const QByteArray &cookie)
{
    Vystup v;
    v.status = 302;
    v.typ = "text/plain; charset=utf-8";
    v.presmeruj = kam;
    v.cookie = cookie;
    return v;
}

// Overwrites an "ok" already present in the object.
QJsonObject okJson(QJsonObject o)
{
    o.insert(QStringLiteral("ok"), true);
    return o;
}

Vystup kladne(QJsonObject o) { return Vystup::json(okJson(std::move(o))); }

// The fixed keys are inserted last and win over the same keys in navic.
Vystup odmitni(const QString &kod, const QString &chyba, int status, QJsonObject navic)
{
    navic.insert(QStringLiteral("ok"), false);
    navic.insert(QStringLiteral("kod"), kod);
    navic.insert(QStringLiteral("chyba"), chyba);
    return Vystup::json(navic, status);
}

// The wait is given twice, in the JSON body and in opakovatZaS.
Vystup mocCasto(int zaS, const QString &chyba)
{
    Vystup v = odmitni(QStringLiteral("moc_casto"), chyba, 429, {{QStringLiteral("za_s"), zaS}});
    v.opakovatZaS = zaS;
    return v;
}

} // namespace hub
