/*
 * Runs the GIF search: hledej marks loading, asks the hub and fills the result list or the error
 * text, signalling stavChanged at both ends. Each call takes a new run number, and a reply whose
 * number is no longer the latest is dropped.
 */
#include "hledani_gifu.h"
#include "chat_api.h"
#include "../core/api.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

namespace {
QVariantMap gif(const QJsonObject &g)
{
    const QString url = g.value(QLatin1String("url")).toString(), nahled = g.value(QLatin1String("nahled_url")).toString();
    return {{QStringLiteral("url"), url},
            {QStringLiteral("nahled"), nahled.isEmpty() ? url : nahled},
            {QStringLiteral("sirka"), g.value(QLatin1String("sirka")).toInt()},
            {QStringLiteral("vyska"), g.value(QLatin1String("vyska")).toInt()}};
}
} // namespace

void HledaniGifu::hledej(const QString &text)
{
    const int beh = ++m_beh;
    m_nacitam = true;
    m_chyba.clear();
    emit stavChanged();
    // Everything is passed as a parameter because parameters are copied into the coroutine's
    // frame; captures would live in the temporary lambda, which is gone once the coroutine first
    // suspends.
    [](QPointer<HledaniGifu> self, int beh, QString q) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::gify(q);
        if (!self || beh != self->m_beh)
            co_return;
        self->m_gify.clear();
        if (o.ok()) {
            // Entries without a url are skipped, as there would be nothing to show.
            for (const QJsonValue &v : o.mapa.value(QLatin1String("gify")).toArray())
                if (v.isObject() && !v.toObject().value(QLatin1String("url")).toString().isEmpty())
                    self->m_gify << gif(v.toObject());
        } else {
            self->m_chyba = o.selhalo() ? S::t(QStringLiteral("nedovolano_co")) : prelozChybu(o.mapa);
            if (o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("gify_bez_klice"))
                self->m_bezSluzby = true;
        }
        self->m_nacitam = false;
        self->m_hotovo = true;
        emit self->stavChanged();
    }(this, beh, text.trimmed());
}
