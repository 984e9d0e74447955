/*
 * Prepares leaderboard replies for display: finds a table by its key, drops rows with test names,
 * and turns names and numbers into text. Test rows are recognised in one place, jeTestovaci, which
 * both the filter and the count of hidden rows use. Numbers are read leniently, so text that can't
 * be parsed becomes 0.
 */
#include "zebricky_pravidla.h"
#include "core/jmena_hracu.h"
#include "core/json_cteni.h"
#include "core/slova.h"

namespace Zebricky {

const QStringList &nabidka()
{
    static const QStringList k{QStringLiteral("scrim"), QStringLiteral("ranked"), QStringLiteral("crew"),
                               QStringLiteral("klipy")};
    return k;
}

QString nazevZebricku(const QString &klic)
{
    static const QStringList zname{
        QStringLiteral("sakura"),      QStringLiteral("scrim"),      QStringLiteral("ranked"),
        QStringLiteral("ranked_solo"), QStringLiteral("ranked_duo"), QStringLiteral("crew"),
        QStringLiteral("klipy"),       QStringLiteral("sky_trial"),  QStringLiteral("arena")};
    // An unknown key is shown as it is, so a new board needs an entry here besides its "lb_" text.
    return zname.contains(klic) ? S::t(QStringLiteral("lb_") + klic) : klic;
}

QString textZeServeru(const QJsonValue &v, const QString &jazyk)
{
    if (v.isString())
        return v.toString();
    if (!v.isObject())
        return {};
    const QJsonObject m = v.toObject();
    // A language that is present wins even if its text is empty; English serves only when the
    // language is absent.
    if (m.contains(jazyk))
        return Json::text(m.value(jazyk));
    return Json::text(m.value(QLatin1String("en")));
}

std::optional<QJsonObject> tabulkaZ(const QJsonObject &odpoved, const QString &klic)
{
    for (const QJsonValue &t : odpoved.value(QLatin1String("tabulky")).toArray())
        if (t.isObject() && t.toObject().value(QLatin1String("klic")).toString() == klic)
            return t.toObject();
    return std::nullopt;
}

bool jeTestovaci(const QJsonObject &radek)
{
    for (const QLatin1String pole : {QLatin1String("kdo"), QLatin1String("parta"), QLatin1String("jmeno")})
        if (jeTestovaciJmeno(Json::text(radek.value(pole))))
            return true;
    return false;
}

QJsonArray prosejRadky(const QJsonArray &radky)
{
    QJsonArray ven;
    for (const QJsonValue &r : radky)
        if (r.isObject() && !jeTestovaci(r.toObject()))
            ven.append(r);
    return ven;
}

int schovanoTestovacich(const QJsonArray &radky)
{
    int n = 0;
    // The bool adds 0 or 1. Entries that aren't objects are dropped by prosejRadky but not counted
    // here: of 5 rows with one test row and one non-object, 3 are kept and this gives 1.
    for (const QJsonValue &r : radky)
        n += r.isObject() && jeTestovaci(r.toObject());
    return n;
}

QString cislo(const QJsonValue &v)
{
    qint64 n = 0;
    if (v.isDouble()) {
        // The fraction is cut, not rounded: 12.9 becomes 12.
        n = qint64(v.toDouble());
    } else {
        bool ok = false;
        const qint64 p = Json::text(v).trimmed().toLongLong(&ok);
        n = ok ? p : 0;
    }
    const QString cislice = QString::number(n < 0 ? -n : n);
    QString ven;
    for (qsizetype i = 0; i < cislice.size(); ++i) {
        // A no-break space goes in where the digits left are a multiple of three: for 1234567 at i
        // = 1 and i = 4, giving 1 234 567.
        if (i > 0 && (cislice.size() - i) % 3 == 0)
            ven += QChar(0x00A0);
        ven += cislice.at(i);
    }
    return n < 0 ? QLatin1Char('-') + ven : ven;
}

QString zapasyKratce(const QJsonObject &radek)
{
    return S::t(QStringLiteral("zapasy_kratce"))
        .replace(QLatin1String("{z}"), cislo(radek.value(QLatin1String("zapasu"))))
        .replace(QLatin1String("{v}"), cislo(radek.value(QLatin1String("vyher"))))
        .replace(QLatin1String("{p}"), cislo(radek.value(QLatin1String("proher"))))
        .replace(QLatin1String("{w}"), cislo(radek.value(QLatin1String("winrate"))));
}

bool jeCisloKV(const QString &text) { return text.startsWith(QLatin1String("KV-")); }

QList<QPair<QString, QString>> clenoveParty(const QJsonObject &radek)
{
    QList<QPair<QString, QString>> ven;
    const QJsonArray hraci = radek.value(QLatin1String("hraci")).toArray();
    for (const QString &kus : Json::text(radek.value(QLatin1String("parta"))).split(QStringLiteral("·"))) {
        const QString jmeno = kus.trimmed();
        if (jmeno.isEmpty())
            continue;
        // Counts the names kept so far, so a blank piece uses up no entry of hraci.
        const qsizetype i = ven.size();
        const QString c = i < hraci.size() ? Json::text(hraci.at(i)) : QString();
        ven.append({jmeno, jeCisloKV(c) ? c : QString()});
    }
    return ven;
}

} // namespace Zebricky
