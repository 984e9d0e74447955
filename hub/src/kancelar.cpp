/*
 * Answers GET /hub/turnaj with a null tournament, whoever asks.
 */
#include "kancelar.h"

#include <QJsonArray>

namespace hub {

void pridejKancelar(Brana &brana)
{
    brana.get(QStringLiteral("/hub/turnaj"), [](const Pozadavek &) {
        return kladne({{QStringLiteral("turnaj"), QJsonValue::Null}});
    });
}

} // namespace hub
