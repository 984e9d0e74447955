/*
 * Turns a statistics object into six rows of label key and text, and fetches that object for a
 * signed-in member. The reply is kept in m_staty, and zmena makes the screen read polozky again,
 * which rebuilds the rows.
 */
#include "tab_hrat_cisla.h"
#include "../core/api.h"
#include "../core/ja.h"

#include <QPointer>
#include <cmath>

QVariantList cislaZeStatu(const QJsonObject &staty)
{
    const std::pair<const char *, const char *> poradi[] = {
        {"zapasy", "h_stat_zapasy"}, {"vyhry", "h_stat_vyhry"}, {"winrate", "h_stat_winrate"},
        {"rating", "h_rating"},      {"serie", "h_stat_serie"}, {"duely_body_mesic", "h_stat_duely"}};
    QVariantList v;
    for (const auto &[pole, klic] : poradi) {
        const QJsonValue h = staty.value(QLatin1String(pole));
        QString text = QStringLiteral("—");
        // A value that is not a number keeps the dash, so a real 0 stays distinct from a missing
        // figure; 54.6 gives "55", or "55 %" for winrate.
        if (h.isDouble())
            text = QString::number(qint64(std::llround(h.toDouble()))) +
                   (qstrcmp(pole, "winrate") == 0 ? QStringLiteral(" %") : QString());
        v << QVariantMap{{QStringLiteral("klic"), QLatin1String(klic)}, {QStringLiteral("hodnota"), text}};
    }
    return v;
}

MojeCisla::MojeCisla(QObject *parent) : QObject(parent) { }

void MojeCisla::nacti()
{
    if (Ja::obcan() && !Ja::cislo.isEmpty())
        nactiTask();
}

QCoro::Task<> MojeCisla::nactiTask()
{
    QPointer<MojeCisla> self(this);
    const QString cislo = Ja::cislo;
    const Odpoved o = co_await Hub::hrac(cislo);
    if (!self || !o.ok())
        co_return;
    m_staty = o.mapa.value(QLatin1String("staty")).toObject();
    emit zmena();
}
