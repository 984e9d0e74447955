#include "hledani_gifu.h"
#include "chat_api.h"
#include "../core/api.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

QHash<int, QByteArray> HledaniGifu::roleNames() const
{
    return {{Url, "url"}, {Nahled, "nahled"}, {Sirka, "sirka"}, {Vyska, "vyska"}};
}

QVariant HledaniGifu::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_gify.size())
        return {};
    const QJsonObject &g = m_gify.at(index.row());
    switch (role) {
    case Url: return g.value(QLatin1String("url")).toString();
    case Nahled: {
        const QString n = g.value(QLatin1String("nahled_url")).toString();
        return n.isEmpty() ? g.value(QLatin1String("url")).toString() : n;
    }
    case Sirka: return g.value(QLatin1String("sirka")).toInt();
    case Vyska: return g.value(QLatin1String("vyska")).toInt();
    }
    return {};
}

void HledaniGifu::hledej(const QString &text)
{
    const int beh = ++m_beh;
    m_nacitam = true;
    m_chyba.clear();
    emit stavChanged();
    [](QPointer<HledaniGifu> self, int beh, QString q) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::gify(q);
        if (!self || beh != self->m_beh)
            co_return;
        self->beginResetModel();
        self->m_gify.clear();
        if (o.ok()) {
            for (const QJsonValue &v : o.mapa.value(QLatin1String("gify")).toArray())
                if (v.isObject() && !v.toObject().value(QLatin1String("url")).toString().isEmpty())
                    self->m_gify << v.toObject();
        } else {
            self->m_chyba = o.selhalo() ? S::t(QStringLiteral("nedovolano_co")) : prelozChybu(o.mapa);
            if (o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("gify_bez_klice"))
                self->m_bezSluzby = true;
        }
        self->endResetModel();
        self->m_nacitam = false;
        self->m_hotovo = true;
        emit self->stavChanged();
    }(this, beh, text.trimmed());
}
