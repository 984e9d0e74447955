/*
 * Serves votes and comment rooms of the news from one JSON map shared through the session. A row
 * holds just a news id and looks its numbers up when read, so a change to the map followed by its
 * signal refreshes the rows. Votes and requests for a room go to the hub first, and a good reply
 * is then merged into the shared entry.
 */
#include "palce_novinky.h"
#include "hrat_api.h"
#include "../core/api.h"
#include "../core/navigace.h"
#include "../core/relace.h"

#include <QPointer>
#include <qcorosignal.h>

NovinkyPrehled *NovinkyPrehled::ja() { return Relace::ja()->sluzba<NovinkyPrehled>(); }

QCoro::Task<> NovinkyPrehled::zajisti()
{
    if (m_nacteno)
        co_return;
    QPointer<NovinkyPrehled> self(this);
    if (m_nacita) {
        co_await qCoro(this, &NovinkyPrehled::nacteni);
        co_return;
    }
    m_nacita = true;
    const Odpoved o = co_await Zapasy::novinkyPrehled();
    if (!self)
        co_return;
    m_nacita = false;
    if (o.ok()) {
        m_prehled = o.mapa.value(QLatin1String("novinky")).toObject();
        m_nacteno = true;
        emit zmena();
    }
    // Emitted outside the success branch, or callers suspended in the wait above would never
    // resume after a failed load.
    emit nacteni();
}

void NovinkyPrehled::nastav(const QString &id, const QJsonObject &polozka)
{
    m_prehled.insert(id, polozka);
    emit zmena();
}

PalceNovinky::PalceNovinky(QObject *parent) : QObject(parent)
{
    connect(NovinkyPrehled::ja(), &NovinkyPrehled::zmena, this, &PalceNovinky::zmena);
}

void PalceNovinky::setNovinka(const QString &id)
{
    if (id == m_novinka)
        return;
    m_novinka = id;
    emit zmena();
    NovinkyPrehled::ja()->zajisti();
}

int PalceNovinky::cislo(const char *klic) const
{
    // An unknown id or a missing key reads as 0, so a row can be drawn before the overview
    // arrives.
    return NovinkyPrehled::ja()->polozka(m_novinka).value(QLatin1String(klic)).toInt();
}

void PalceNovinky::hlas(int hodnota)
{
    if (m_hlasuje || m_novinka.isEmpty())
        return;
    hlasTask(hodnota);
}

QCoro::Task<> PalceNovinky::hlasTask(int hodnota)
{
    QPointer<PalceNovinky> self(this);
    m_hlasuje = true;
    emit zmena();
    // The row may be given another news item during the await, so the reply is filed under the id
    // that was voted on.
    const QString id = m_novinka;
    const Odpoved o = co_await Zapasy::novinkaHlas(id, hodnota);
    if (!self)
        co_return;
    m_hlasuje = false;
    if (o.ok()) {
        // Read again after the await, so that a `mid` stored meanwhile is kept.
        QJsonObject p = NovinkyPrehled::ja()->polozka(id);
        for (const char *k : {"like", "dislike", "muj"})
            p.insert(QLatin1String(k), o.mapa.value(QLatin1String(k)).toInt());
        NovinkyPrehled::ja()->nastav(id, p);
    } else if (!o.selhalo()) {
        Navigace::ja()->zprava(prelozChybu(o.mapa));
    }
    emit zmena();
}

void PalceNovinky::komentare()
{
    const int mid = cislo("mid");
    if (mid > 0) {
        emit otevrit(mid);
        return;
    }
    komentareTask();
}

QCoro::Task<> PalceNovinky::komentareTask()
{
    QPointer<PalceNovinky> self(this);
    const QString id = m_novinka;
    const Odpoved o = co_await Zapasy::novinkyKomentare(id);
    if (!self || !o.ok())
        co_return;
    const int mid = o.mapa.value(QLatin1String("mid")).toInt();
    if (mid <= 0)
        co_return;
    QJsonObject p = NovinkyPrehled::ja()->polozka(id);
    // With the room stored, the next komentare() emits at once without asking the hub.
    p.insert(QStringLiteral("mid"), mid);
    NovinkyPrehled::ja()->nastav(id, p);
    emit otevrit(mid);
}
