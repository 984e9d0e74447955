#include "kancelar.h"

#include <QJsonArray>

namespace hub {

void pridejKancelar(Brana &brana)
{
    brana.get(QStringLiteral("/hub/live"), [](const Pozadavek &) {
        return kladne({{QStringLiteral("streamy"), QJsonArray()}, {QStringLiteral("pocet_clenu"), 0}});
    });
    brana.get(QStringLiteral("/hub/turnaj"), [](const Pozadavek &) {
        return kladne({{QStringLiteral("turnaj"), QJsonValue::Null}});
    });
    brana.get(QStringLiteral("/api/skin\\.php"), [](const Pozadavek &) {
        return kladne({{QStringLiteral("skiny"), QJsonArray()}, {QStringLiteral("muj"), QJsonValue::Null}});
    });
}

} // namespace hub
