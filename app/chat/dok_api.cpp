/*
 * Keeps the ordered list of pinned room ids in memory, in the device's settings and, once pins are
 * shared, on the hub. A change by the member goes through nastav, which stores and announces it at
 * once; naServer then sends the whole list and adopts the hub's answer or rolls back. zHubu
 * settles the pins against a fresh room list, in falling priority: the hub's list, the pin order
 * carried by the rooms, the local pins, a first seed. Pinning, unpinning and zHubu call zajisti
 * first, so stored pins are loaded before anything replaces them.
 */
#include "dok_api.h"
#include "chat_api.h"
#include "../core/predvolby.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <algorithm>

DokPiny *DokPiny::ja() { return Relace::ja()->sluzba<DokPiny>(); }

DokPiny *DokPiny::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine by default owns what a singleton factory returns and would delete it,
    // although C++ code reaches the same object through ja().
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void DokPiny::zajisti()
{
    if (m_nacteno)
        return;
    m_nacteno = true;
    QSettings &store = Predvolby::store();
    if (store.status() == QSettings::NoError)
        for (const QString &t : store.value(kKlic).toStringList()) {
            // Text that is no number, ids below 1 and repeats are dropped: "3 ", "x", "-1", "3"
            // leave just 3.
            bool ok = false;
            const qint64 id = t.trimmed().toLongLong(&ok);
            if (ok && id > 0 && !m_piny.contains(id))
                m_piny << id;
        }
    emit zmena();
}

void DokPiny::nastav(const QList<qint64> &piny)
{
    m_piny = piny;
    QStringList texty;
    for (qint64 id : piny)
        texty << QString::number(id);
    Predvolby::store().setValue(kKlic, texty);
    Predvolby::uloz(); // a store that cannot be written keeps the pins in memory
    emit zmena();
}

QCoro::Task<QString> DokPiny::pripni(qint64 id)
{
    zajisti();
    if (m_piny.contains(id))
        co_return QString();
    if (m_piny.size() >= m_strop)
        co_return QStringLiteral("dok_strop");
    // The list from before the change travels along, so that a refusal by the hub can put it back.
    const QList<qint64> stare = m_piny;
    nastav(m_piny + QList<qint64>{id});
    co_return co_await naServer(stare);
}

QCoro::Task<> DokPiny::odepni(qint64 id)
{
    zajisti();
    if (!m_piny.contains(id))
        co_return;
    const QList<qint64> stare = m_piny;
    QList<qint64> nove = m_piny;
    nove.removeAll(id);
    nastav(nove);
    co_await naServer(stare);
}

QCoro::Task<QString> DokPiny::naServer(QList<qint64> stare)
{
    if (!m_sdilene || !Relace::ja()->maToken())
        co_return QString(); // pins of this device only
    QPointer<DokPiny> self(this);
    QJsonArray seznam;
    for (qint64 id : std::as_const(m_piny))
        seznam.append(id);
    const Odpoved o = co_await Chat::pripnute(seznam);
    // The object may be gone by the time the reply arrives, so self is tested before any member is
    // touched.
    if (!self || o.selhalo())
        co_return QString(); // a failed request keeps the local change
    if (o.ok()) {
        m_synchronizovano = true;
        QList<qint64> hub;
        for (const QJsonValue &v : o.mapa.value(QLatin1String("pripnute")).toArray())
            if (v.isDouble() && v.toDouble() > 0)
                hub << qint64(v.toDouble());
        // An empty answer is not adopted, so a reply without pripnute leaves the pins as they are.
        if (!hub.isEmpty() && hub != m_piny)
            nastav(hub);
        co_return QString();
    }
    // The hub refused the change. Its code is returned only if S::ma finds it for "en"; a missing
    // or unknown one becomes dok_strop.
    nastav(stare);
    const QString kod = o.mapa.value(QLatin1String("kod")).toString();
    if (kod == QLatin1String("mistnost_pin_limit") || kod.isEmpty() || !S::ma(kod, QStringLiteral("en")))
        co_return QStringLiteral("dok_strop");
    co_return kod;
}

QList<Mistnost> DokPiny::mistnosti(const QList<Mistnost> &seznam) const
{
    QList<Mistnost> v;
    for (qint64 id : m_piny) {
        const auto m = std::find_if(seznam.cbegin(), seznam.cend(), [id](const Mistnost &x) { return x.id == id; });
        if (m != seznam.cend())
            v << *m;
    }
    return v;
}

void DokPiny::zHubu(const QList<Mistnost> &seznam, std::optional<int> pinMax, const std::optional<QList<qint64>> &hub,
                    bool nastaveno)
{
    // With no rooms every local pin would look unknown below and be dropped from the store.
    if (seznam.isEmpty())
        return;
    zajisti();
    // nastav announces by itself; when the list stays the same, a changed limit needs its own
    // signal, and this old value reveals it.
    const int predtimStrop = m_strop;
    if (pinMax && *pinMax > 0)
        m_strop = *pinMax;
    QSet<qint64> zname;
    for (const Mistnost &m : seznam)
        zname.insert(m.id);

    if (hub) {
        m_sdilene = true;
        m_synchronizovano = nastaveno;
        QList<qint64> nove;
        // With a limit of 6 and only room 4 known, the ids 4, 9, 4 give a single pin, 4.
        for (qint64 id : *hub)
            if (nove.size() < m_strop && zname.contains(id) && !nove.contains(id))
                nove << id;
        // An empty result is taken as "no pins" only when nastaveno confirms it; otherwise the
        // rooms' own order is tried next.
        if (!nove.isEmpty() || m_synchronizovano) {
            if (nove != m_piny)
                nastav(nove);
            else if (m_strop != predtimStrop)
                emit zmena();
            return;
        }
    }

    QList<Mistnost> poradi;
    for (const Mistnost &m : seznam)
        if (m.pripnuto > 0)
            poradi << m;
    if (!poradi.isEmpty()) {
        m_sdilene = true;
        // Stable, so rooms with an equal pripnuto keep the order of the room list.
        std::stable_sort(poradi.begin(), poradi.end(),
                         [](const Mistnost &a, const Mistnost &b) { return a.pripnuto < b.pripnuto; });
        QList<qint64> nove;
        for (const Mistnost &m : std::as_const(poradi))
            if (nove.size() < m_strop)
                nove << m.id;
        if (nove != m_piny)
            nastav(nove);
        else if (m_strop != predtimStrop)
            emit zmena();
        return;
    }

    QList<qint64> zbyle;
    for (qint64 id : std::as_const(m_piny))
        if (zname.contains(id))
            zbyle << id;
    // With a limit of 6, non-public rooms 1, 2, 3, 4 and the square 9 seed 1, 2, 3, 9.
    if (zbyle.isEmpty()) {
        // A first start: up to three rooms that are not public, then the main square.
        for (const Mistnost &m : seznam)
            if (zbyle.size() < 3 && m.typ != QLatin1String("verejna"))
                zbyle << m.id;
        for (const Mistnost &m : seznam)
            if (m.kategorie == QLatin1String("namesti") && !zbyle.contains(m.id)) {
                zbyle << m.id;
                break;
            }
        zbyle = zbyle.mid(0, m_strop);
    }
    if (zbyle != m_piny)
        nastav(zbyle);
    else if (m_strop != predtimStrop)
        emit zmena();
}

QVariantList DokPiny::pinyQml() const
{
    QVariantList v;
    for (qint64 id : m_piny)
        v << int(id);
    return v;
}
