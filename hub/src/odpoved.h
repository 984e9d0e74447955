#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace hub {

// One HTTP answer: status, content type and body, with an optional redirect and cookie.
struct Vystup
{
    int status = 200;
    QByteArray typ = "application/json";
    QByteArray telo;
    QByteArray presmeruj; // Location header
    QByteArray cookie; // Set-Cookie header
    int opakovatZaS = 0; // Retry-After header when above 0

    static inline const QByteArray JSON = "application/json; charset=utf-8";
    static Vystup json(const QJsonObject &o, int status = 200);
    static Vystup html(const QString &stranka, int status = 200);
    // A page of the site: light text on the site's dark background, `titul` as the title and heading, `telo` as
    // ready HTML below it.
    static Vystup strankaWebu(const QString &titul, const QString &telo, int status = 200);
    // A readable error page: the status, a short message and a link back to the site's home page.
    static Vystup chybaWebu(int status, const QString &zprava);
    static Vystup data(const QByteArray &telo, const QByteArray &typ);
    static Vystup presmerovani(const QByteArray &kam, const QByteArray &cookie = {});
};

// The reply convention: `ok` true with the given fields, or `ok` false with `kod` and `chyba`.
QJsonObject okJson(QJsonObject o = {});
Vystup kladne(QJsonObject o = {});
Vystup odmitni(const QString &kod, const QString &chyba, int status = 200, QJsonObject navic = {});
// A refusal for going too fast: 429, `kod` "moc_casto", `za_s` and Retry-After with the seconds to wait.
Vystup mocCasto(int zaS, const QString &chyba);

} // namespace hub
