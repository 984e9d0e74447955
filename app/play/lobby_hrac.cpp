/*
 * Reads players from a reply and prepares them for the screens. The list reader passes each object
 * through z, and mapa adds the short badge that znacka derives from the name or number.
 */
#include "lobby_hrac.h"
#include "../core/json_cteni.h"

#include <QJsonArray>

LobbyHrac LobbyHrac::z(const QJsonObject &o)
{
    LobbyHrac h;
    h.cislo = Json::text(o.value(QLatin1String("cislo")));
    h.jmeno = Json::text(o.value(QLatin1String("jmeno")));
    h.tym = Json::text(o.value(QLatin1String("tym")));
    // The rating stays unset unless the reply holds a number, which lets the team average tell "no
    // rating" from 0.
    if (o.value(QLatin1String("rating")).isDouble())
        h.rating = o.value(QLatin1String("rating")).toInt();
    if (o.value(QLatin1String("rating_po")).isDouble())
        h.ratingPo = o.value(QLatin1String("rating_po")).toInt();
    h.potvrdil = o.value(QLatin1String("potvrdil")) == QJsonValue(true);
    h.pripraven = o.value(QLatin1String("pripraven")) == QJsonValue(true);
    h.odesel = o.value(QLatin1String("odesel")) == QJsonValue(true);
    h.hlasoval = o.value(QLatin1String("hlasoval")) == QJsonValue(true);
    h.kapitan = Json::text(o.value(QLatin1String("kapitan")));
    h.skinImg = Json::text(o.value(QLatin1String("skin_img")));
    return h;
}

QList<LobbyHrac> LobbyHrac::seznam(const QJsonValue &v)
{
    QList<LobbyHrac> hraci;
    // A value that is not an array gives an empty list, and entries that are not objects are
    // skipped.
    for (const QJsonValue &x : v.toArray())
        if (x.isObject())
            hraci << z(x.toObject());
    return hraci;
}

// A real name gives its first two letters. An empty name or one starting with "KV-" falls back to
// the last two digits of the number: "KV-1042" gives "42".
QString LobbyHrac::znacka() const
{
    if (!jmeno.isEmpty() && !jmeno.startsWith(QLatin1String("KV-")))
        return jmeno.left(2).toUpper();
    QString cislice;
    for (const QChar c : cislo)
        if (c.isDigit())
            cislice += c;
    if (cislice.isEmpty())
        return QStringLiteral("??");
    return cislice.right(2);
}

QVariantMap LobbyHrac::mapa() const
{
    return {{QStringLiteral("cislo"), cislo},     {QStringLiteral("jmeno"), jmeno},
            {QStringLiteral("skinImg"), skinImg}, {QStringLiteral("maSkin"), maSkin()},
            {QStringLiteral("znacka"), znacka()}, {QStringLiteral("pripraven"), pripraven},
            {QStringLiteral("odesel"), odesel}};
}
