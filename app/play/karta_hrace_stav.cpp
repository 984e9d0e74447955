/*
 * Loads one member's statistics from the hub and sends the thumb vote for him. Setting the number
 * clears the old card and starts a load, whose answer fills the map QML reads. A vote's answer is
 * merged into that same map, so no second load is needed.
 */
#include "karta_hrace_stav.h"
#include "hrat_api.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/slova.h"

#include <QPointer>

void KartaHraceStav::setCislo(const QString &c)
{
    if (c == m_cislo)
        return;
    m_cislo = c;
    m_stav = 0;
    m_staty.clear();
    m_zprava.clear();
    emit zmena();
    if (!c.isEmpty())
        nactiTask();
}

// An empty number is never the member's own, even while Ja::cislo is empty as well.
bool KartaHraceStav::vlastni() const { return !m_cislo.isEmpty() && m_cislo == Ja::cislo; }

QCoro::Task<> KartaHraceStav::nactiTask()
{
    QPointer<KartaHraceStav> self(this);
    const QString cislo = m_cislo;
    const Odpoved o = co_await Hub::hrac(cislo);
    // The card may have been destroyed or given another number during the wait; a late answer
    // would put one member's statistics under another's number.
    if (!self || cislo != m_cislo)
        co_return;
    if (o.ok()) {
        m_staty = o.mapa.value(QLatin1String("staty")).toObject().toVariantMap();
        m_stav = 1;
    } else {
        m_stav = 2;
    }
    emit zmena();
}

void KartaHraceStav::palec(int hodnota)
{
    if (m_hlasuje || vlastni() || m_cislo.isEmpty())
        return;
    palecTask(hodnota);
}

QCoro::Task<> KartaHraceStav::palecTask(int hodnota)
{
    QPointer<KartaHraceStav> self(this);
    const QString cislo = m_cislo;
    m_hlasuje = true;
    m_zprava.clear();
    emit zmena();
    const Odpoved o = co_await Zapasy::hodnoceni(cislo, hodnota, QStringLiteral("profil"));
    if (!self || cislo != m_cislo)
        co_return;
    m_hlasuje = false;
    if (o.selhalo()) {
        m_zprava = S::t(QStringLiteral("nedovolano_co"));
    } else if (!o.ok()) {
        m_zprava = prelozChybu(o.mapa);
    } else {
        // Counts absent from the answer keep their old value, whereas a missing reputace is
        // removed and a missing muj_hlas becomes 0.
        for (const char *k : {"like", "dislike"})
            if (o.mapa.contains(QLatin1String(k)))
                m_staty.insert(QLatin1String(k), o.mapa.value(QLatin1String(k)).toInt());
        if (o.mapa.contains(QLatin1String("reputace")))
            m_staty.insert(QStringLiteral("reputace"), o.mapa.value(QLatin1String("reputace")).toInt());
        else
            m_staty.remove(QStringLiteral("reputace"));
        m_staty.insert(QStringLiteral("muj_hlas"), o.mapa.value(QLatin1String("muj_hlas")).toInt());
        m_zprava = o.mapa.value(QLatin1String("hlaska")).toString();
    }
    emit zmena();
}
