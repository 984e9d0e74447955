/*
 * Keeps a small table of voice rooms with their head count and one speaker, filled by asking the
 * server about one room per call of dalsiKolo(). Readers take the table through pocet() and
 * mluvi(), and zmena tells them that an answer came in.
 */
#include "hlas_stavy.h"
#include "../chat/chat_api.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/relace.h"

#include <QJsonArray>
#include <QPointer>

HlasStavy *HlasStavy::ja() { return Relace::ja()->sluzba<HlasStavy>(); }

HlasStavy *HlasStavy::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QCoro::Task<> HlasStavy::dalsiKolo(QList<Mistnost> mistnosti)
{
    if (m_bezi || !Ja::obcan())
        co_return;
    QList<qint64> sHlasem;
    for (const Mistnost &m : mistnosti)
        if (m.maHlas())
            sHlasem << m.id;
    if (sHlasem.isEmpty())
        co_return;
    m_bezi = true;
    // The counter runs on across calls: with 3 voice rooms, round 4 asks index 1.
    const qint64 id = sHlasem.at(m_kolo % sHlasem.size());
    ++m_kolo;
    QPointer<HlasStavy> self(this);
    const Odpoved o = co_await Chat::hlasStav(id);
    if (!self)
        co_return;
    if (o.ok()) {
        Stav s;
        qint64 lidi = 0;
        bool mluviciNalezen = false;
        for (const QJsonValue &v : o[QLatin1String("v_hlasu")].toArray()) {
            if (!v.isObject())
                continue;
            ++lidi;
            const QJsonObject c = v.toObject();
            if (!mluviciNalezen && c.value(QLatin1String("mluvi_ted")) == QJsonValue(true)) {
                mluviciNalezen = true;
                s.mluvi = Json::text(c.value(QLatin1String("jmeno")));
            }
        }
        const QJsonValue pocet = o[QLatin1String("pocet")];
        // Without a count from the server, the entries listed in v_hlasu are counted instead.
        s.pocet = pocet.isUndefined() || pocet.isNull() ? lidi : Json::cele(pocet);
        // Empty rooms are not stored, as a missing key already reads as 0 and no speaker.
        if (s.pocet < 1)
            m_stavy.remove(id);
        else
            m_stavy.insert(id, s);
        emit zmena();
    }
    m_bezi = false;
}
