#pragma once
#include <QByteArray>
#include <QString>

namespace hub {

// A generated placeholder picture for a site path: colours follow from the name,
// the size from its folder (skins upright, everything else wide). Empty when the format is missing.
QByteArray vykresliObrazek(const QString &jmeno, const QByteArray &format);

} // namespace hub
