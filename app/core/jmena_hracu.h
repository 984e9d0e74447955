#pragma once
// Players' names for their KV numbers, asked only for the numbers a screen does not know yet.
#include "api.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <qcorotask.h>

// The names of those `cisla` that `znama` lacks (one request; nothing asked when every name is known).
inline QCoro::Task<QMap<QString, QString>> jmenaChybejicich(QStringList cisla, QMap<QString, QString> znama)
{
    QSet<QString> chybi;
    for (const QString &c : cisla)
        if (!c.isEmpty() && !znama.contains(c))
            chybi.insert(c);
    if (chybi.isEmpty())
        co_return {};
    co_return co_await Hub::jmena(chybi.values());
}

// The hub's test and control accounts ("TEST Bot", "KTRL …"), which public lists leave out.
inline bool jeTestovaciJmeno(const QString &jmeno)
{
    const QString t = jmeno.trimmed().toUpper();
    return t.startsWith(QLatin1String("TEST")) || t.startsWith(QLatin1String("KTRL"));
}
