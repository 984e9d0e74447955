#pragma once
// The rules of the season leaderboards: which rows are test rows, how numbers and server texts are shown, the
// board names, the party members of a crew row. Pure functions over reply values.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace Zebricky {
// The four boards the chooser offers, in order.
const QStringList &nabidka();
// A board key as its display name; unknown keys stay as they are.
QString nazevZebricku(const QString &klic);
// A server text: plain text as it is, a map by language (current, else "en", else empty), anything else empty.
QString textZeServeru(const QJsonValue &v, const QString &jazyk);
// The first board of the reply with this key.
std::optional<QJsonObject> tabulkaZ(const QJsonObject &odpoved, const QString &klic);
bool jeTestovaci(const QJsonObject &radek);
// Map rows that are not test rows, in order; entries that are not maps are dropped.
QJsonArray prosejRadky(const QJsonArray &radky);
int schovanoTestovacich(const QJsonArray &radky);
// Whole number grouped by three with a no-break space; other values parsed as integers, 0 when they are not.
QString cislo(const QJsonValue &v);
QString zapasyKratce(const QJsonObject &radek);
bool jeCisloKV(const QString &text);
// (name, card number) of a crew row's members; the number is empty unless it begins "KV-".
QList<QPair<QString, QString>> clenoveParty(const QJsonObject &radek);
} // namespace Zebricky
