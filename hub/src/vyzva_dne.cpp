/*
 * Answers one GET route by counting, at each request, the member's rows since the start of the UTC
 * day. No progress is stored, so the tasks start again at midnight UTC without any reset.
 */
#include "vyzva_dne.h"

#include <QDateTime>
#include <QJsonArray>

namespace hub {

VyzvaDne::VyzvaDne(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty)
{
    brana.get(QStringLiteral("/hub/vyzva"), [this](const Pozadavek &p) { return vyzva(p); });
}

Vystup VyzvaDne::vyzva(const Pozadavek &p)
{
    const qint64 ted = hodiny_.s();
    // Rounds down to a whole day: 1000000 leaves a remainder of 49600, so the day starts at
    // 950400, which is 1970-01-12.
    const qint64 zacatek = ted - ted % 86400;
    const QString datum = QDateTime::fromSecsSinceEpoch(zacatek, Qt::UTC).date().toString(Qt::ISODate);
    // This comes before the sign-in check, which is thus reached only with a token; a token it
    // refuses gets that refusal, not the empty list.
    if (p.token().isEmpty())
        return kladne({{QStringLiteral("datum"), datum}, {QStringLiteral("ukoly"), QJsonArray()},
                       {QStringLiteral("hotovo"), 0}, {QStringLiteral("celkem"), 0}});
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // The values are bound by position, so each query has to take the member first and the start
    // of the day second.
    const auto pocet = [&](const QString &sql) {
        QSqlQuery q = sklad_.dotaz(sql, {k.cislo, zacatek});
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    struct Ukol
    {
        const char *id;
        const char *cs;
        const char *en;
        qint64 udelano;
    };
    const Ukol ukoly[] = {
        {"zprava", "Napiš do chatu", "Write in the chat",
         pocet(QStringLiteral("SELECT COUNT(*) FROM zpravy WHERE autor = ? AND cas >= ? AND smazana = 0"))},
        {"zapas", "Zahraj si zápas", "Play a match",
         pocet(QStringLiteral("SELECT COUNT(*) FROM lobby_hraci h JOIN lobby l ON l.id = h.lobby"
                              " WHERE h.cislo = ? AND l.zmeneno >= ?"))},
        {"hodnoceni", "Ohodnoť spoluhráče", "Rate a teammate",
         pocet(QStringLiteral("SELECT COUNT(*) FROM hodnoceni WHERE kdo = ? AND kdy >= ?"))},
    };
    QJsonArray seznam;
    int hotovo = 0;
    for (const Ukol &u : ukoly) {
        // One row is enough: three messages today still make one finished task.
        const bool je = u.udelano > 0;
        hotovo += je ? 1 : 0;
        seznam.append(QJsonObject{{QStringLiteral("id"), QLatin1String(u.id)},
                                  {QStringLiteral("text"), QJsonObject{{QStringLiteral("cs"), QString::fromUtf8(u.cs)},
                                                                       {QStringLiteral("en"), QLatin1String(u.en)}}},
                                  {QStringLiteral("hotovo"), je}});
    }
    return kladne({{QStringLiteral("datum"), datum},
                   {QStringLiteral("ukoly"), seznam},
                   {QStringLiteral("hotovo"), hotovo},
                   {QStringLiteral("celkem"), int(seznam.size())}});
}

} // namespace hub
