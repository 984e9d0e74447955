/*
 * Turns a JSON object into an event and derives its title key and its subject from the kind and
 * the data.
 */
#include "udalost.h"
#include "json_cteni.h"
#include "slova.h"

Udalost Udalost::z(const QJsonObject &o)
{
    Udalost u;
    u.id = Json::cele(o.value(QLatin1String("id")));
    u.druh = o.value(QLatin1String("druh")).toString();
    u.cas = Json::cele(o.value(QLatin1String("cas")));
    u.data = o.value(QLatin1String("data")).toObject();
    return u;
}

QString Udalost::klicTitulku() const
{
    // Only a JSON true counts here; a missing value or the number 1 gives the plain
    // "u_lobby_plna".
    if (druh == QLatin1String("lobby_plna") && data.value(QLatin1String("pripraven")) == QJsonValue(true))
        return QStringLiteral("u_lobby_plna_pripraven");
    return QStringLiteral("u_") + druh;
}

QString Udalost::titulek() const { return S::t(klicTitulku()); }

qint64 Udalost::lobby() const { return Json::cele(data.value(QLatin1String("lobby"))); }

QString Udalost::predmet() const
{
    // The first positive id wins in this order: lobby 0 with duel 3 gives "duel 3".
    for (const char *co : {"lobby", "duel", "karta"}) {
        const qint64 id = Json::cele(data.value(QLatin1String(co)));
        if (id > 0)
            return QLatin1String(co) + QLatin1Char(' ') + QString::number(id);
    }
    return {};
}
