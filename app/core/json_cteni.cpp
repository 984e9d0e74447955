#include "json_cteni.h"

#include <QJsonArray>
#include <QVariant>

namespace Json {

QString text(const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        return {};
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d);
    }
    return v.toVariant().toString();
}

qint64 cele(const QJsonValue &v)
{
    return v.isDouble() ? qint64(v.toDouble()) : 0;
}

QStringList texty(const QJsonValue &v)
{
    QStringList l;
    for (const QJsonValue &x : v.toArray())
        l << text(x);
    return l;
}

} // namespace Json
