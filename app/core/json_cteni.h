#pragma once
// Reading loosely typed reply values the one way the app does: missing or null gives the empty value, numbers
// are truncated to whole numbers (and shown without decimals when whole), lists are read item by item as text.
#include <QJsonValue>
#include <QStringList>

namespace Json {
QString text(const QJsonValue &v);
qint64 cele(const QJsonValue &v);
QStringList texty(const QJsonValue &v);
// The keys of the object reached by `cesta` (object keys from the top) in the order the text writes them
// (QJsonObject sorts its keys). Empty when the text is not JSON or the path does not lead to an object.
QStringList poradiKlicu(const QByteArray &json, const QStringList &cesta);
} // namespace Json
