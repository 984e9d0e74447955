/*
 * Converts loosely typed JSON values to text, whole numbers and lists, and recovers the order in
 * which an object's keys were written. The converters take parsed values and fall back to an empty
 * value or 0. poradiKlicu scans the raw bytes with Ctenar instead: it moves one cursor down the
 * path object by object, skips the values it does not need and returns an empty list at the first
 * thing it does not expect.
 */
#include "json_cteni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>

namespace Json {

QString text(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return {};
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The bound lies just under 2^53, up to which a double holds each whole number exactly. So
        // 42.0 gives "42" and 1.5 gives "1.5", while 1e16 is left to the general format and gives
        // "1e+16".
        const bool cele = std::isfinite(d) && std::abs(d) < 9.0e15 && d == std::trunc(d);
        return cele ? QString::number(qint64(d)) : QString::number(d);
    }
    return v.toVariant().toString();
}

qint64 cele(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    // Numbers beyond the whole-number range stop at its ends (converting them would be undefined).
    const double d = v.toDouble();
    if (std::isnan(d))
        return 0;
    // Just under 2^63 (about 9.223e18), so a double that passes both tests fits in qint64; the
    // final cast then cuts towards zero, -2.7 to -2.
    constexpr double kMez = 9.2e18;
    if (d >= kMez)
        return std::numeric_limits<qint64>::max();
    if (d <= -kMez)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

QStringList texty(const QJsonValue &v)
{
    QStringList l;
    // A value that is not an array gives an empty list; a null item becomes an empty string, so
    // positions stay the same.
    for (const QJsonValue &x : v.toArray())
        l << text(x);
    return l;
}

namespace {

// A forward-only reader over JSON text that only finds keys and skips values.
struct Ctenar
{
    // Only a reference: the bytes must outlive the reader.
    const QByteArray &t;
    qsizetype i = 0;

    bool konec() const { return i >= t.size(); }
    void mezery()
    {
        while (!konec() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t'))
            ++i;
    }
    // Moves past `c` only on a match. Otherwise just white space is consumed, so the caller can
    // try another character.
    bool je(char c)
    {
        mezery();
        if (konec() || t[i] != c)
            return false;
        ++i;
        return true;
    }
    // A string at the cursor, decoded; nullopt when there is none.
    std::optional<QString> retezec()
    {
        mezery();
        if (konec() || t[i] != '"')
            return std::nullopt;
        const qsizetype zacatek = i++;
        bool unik = false;
        while (!konec() && t[i] != '"') {
            if (t[i] == '\\') {
                unik = true;
                // A backslash takes the next byte with it, so an escaped quote does not end the
                // string. If the text ends right after the backslash, the cursor passes the end,
                // which konec() still recognises.
                ++i;
            }
            ++i;
        }
        if (konec())
            return std::nullopt;
        ++i;
        const QByteArray kus = t.mid(zacatek, i - zacatek);
        if (!unik)
            return QString::fromUtf8(kus.mid(1, kus.size() - 2));
        // Wrapped in brackets, the piece is a whole document and Qt decodes its escapes. An escape
        // that Qt rejects gives an empty string, not nullopt.
        const QJsonDocument d = QJsonDocument::fromJson('[' + kus + ']');
        return d.isArray() ? d.array().at(0).toString() : QString();
    }
    // Skips one value of any kind; false on broken text.
    bool preskoc()
    {
        mezery();
        if (konec())
            return false;
        if (t[i] == '"')
            return retezec().has_value();
        if (t[i] == '{' || t[i] == '[') {
            // One counter serves both kinds of brackets: {"a":[1]} goes 1, 2, 1, 0 and ends there.
            // Strings are read whole, so brackets inside them are not counted.
            int hloubka = 0;
            while (!konec()) {
                const char c = t[i];
                if (c == '"') {
                    if (!retezec())
                        return false;
                    continue;
                }
                ++i;
                if (c == '{' || c == '[')
                    ++hloubka;
                else if ((c == '}' || c == ']') && --hloubka == 0)
                    return true;
            }
            return false;
        }
        // Numbers, true, false and null run up to the next comma or closing bracket, which stays
        // unread for the caller.
        while (!konec() && t[i] != ',' && t[i] != '}' && t[i] != ']')
            ++i;
        return true;
    }
};

} // namespace

QStringList poradiKlicu(const QByteArray &json, const QStringList &cesta)
{
    Ctenar c{json};
    // For {"x":1,"a":{"c":2,"b":3}} and the path "a", the first round skips x and stops before the
    // inner object; the second, with hloubka 1 equal to the path's length, collects c and b.
    for (qsizetype hloubka = 0;; ++hloubka) {
        if (!c.je('{'))
            return {};
        QStringList klice;
        bool dal = false;
        if (c.je('}'))
            return hloubka == cesta.size() ? klice : QStringList{};
        while (true) {
            const auto klic = c.retezec();
            if (!klic || !c.je(':'))
                return {};
            // At the last level this cannot match, so the keys there are all collected. Keys
            // gathered on the way down are dropped, since each round starts a new list.
            if (hloubka < cesta.size() && *klic == cesta[hloubka]) {
                dal = true;
                break;
            }
            klice << *klic;
            if (!c.preskoc())
                return {};
            if (c.je(','))
                continue;
            if (c.je('}'))
                break;
            return {};
        }
        if (!dal)
            return hloubka == cesta.size() ? klice : QStringList{};
    }
}

} // namespace Json
