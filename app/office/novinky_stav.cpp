/*
 * Keeps the id of the last news item read and the pop-up choice in memory, backed by the
 * preferences store. A single load fills both; later changes update memory, signal the screens and
 * then write to the store. The unread count and the newest-item check compare a list, taken as
 * newest first, with that id. The pop-up is given out only after the load has run.
 */
#include "novinky_stav.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "core/slova.h"

#include <QJSValue>
#include <QSettings>

QString novinkaText(const QVariant &h, const QString &jazyk)
{
    // A map that came through the screens arrives as a script value.
    const QVariant hodnota = h.typeId() == qMetaTypeId<QJSValue>() ? h.value<QJSValue>().toVariant() : h;
    if (hodnota.typeId() == QMetaType::QString)
        return hodnota.toString();
    if (hodnota.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = hodnota.toMap();
        // With "de" asked and a map holding "cs" and "en", the "en" text is returned. An empty
        // string under the asked language still counts as found, so there is no fallback then.
        if (m.value(jazyk).typeId() == QMetaType::QString)
            return m.value(jazyk).toString();
        if (m.value(QStringLiteral("en")).typeId() == QMetaType::QString)
            return m.value(QStringLiteral("en")).toString();
    }
    return {};
}

NovinkyStav *NovinkyStav::ja() { return Relace::ja()->sluzba<NovinkyStav>(); }

NovinkyStav *NovinkyStav::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString NovinkyStav::idPolozky(const QVariant &polozka)
{
    const QVariant id = polozka.toMap().value(QStringLiteral("id"));
    // Ids are compared as text, so 12.0 must become "12". Formatting a double directly keeps six
    // significant digits, which would turn 1234567 into "1.23457e+06" and make neighbouring ids
    // equal.
    if (id.typeId() == QMetaType::Double || id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int) {
        const double d = id.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    return id.toString();
}

void NovinkyStav::nacti()
{
    if (m_nacteno)
        return;
    QSettings &s = Predvolby::store();
    // When the store reports an error the defaults stay, nothing read and pop-ups wanted, yet the
    // state still counts as loaded.
    if (s.status() == QSettings::NoError) {
        m_posledni = s.value(kKlicId).toString();
        m_vzdy = s.value(kKlicVzdy, true).toBool();
    }
    m_nacteno = true;
    emit zmena();
}

void NovinkyStav::precteno(const QString &id)
{
    if (id.isEmpty() || id == m_posledni)
        return;
    m_posledni = id;
    emit zmena();
    Predvolby::store().setValue(kKlicId, id);
    Predvolby::uloz();
}

void NovinkyStav::nastavVzdy(bool hodnota)
{
    if (hodnota == m_vzdy)
        return;
    m_vzdy = hodnota;
    emit zmena();
    Predvolby::store().setValue(kKlicVzdy, hodnota);
    Predvolby::uloz();
}

int NovinkyStav::neprectenych(const QVariantList &polozky) const
{
    if (polozky.isEmpty())
        return 0;
    // The index of the last read item is the number of newer ones: for ids 30, 29, 28 with 28
    // read, the result is 2.
    if (!m_posledni.isEmpty())
        for (int i = 0; i < polozky.size(); ++i)
            if (idPolozky(polozky.at(i)) == m_posledni)
                return i;
    // With nothing read yet, or the read item no longer listed, the whole list counts as unread up
    // to 9: 4 items give 4, 20 give 9.
    return std::min(int(polozky.size()), 9);
}

QVariantMap NovinkyStav::nova(const QVariantList &polozky) const
{
    if (polozky.isEmpty())
        return {};
    const QString id = idPolozky(polozky.first());
    if (id.isEmpty() || id == m_posledni)
        return {};
    return polozky.first().toMap();
}

QVariantMap NovinkyStav::vezmiPopup(const QVariantList &polozky, bool nacteny, int aktivniTab)
{
    // A refusal here leaves the flag unset, so a later call can still deliver the item once the
    // lists are loaded and tab 1 is active.
    if (m_popup || aktivniTab != 1 || !m_nacteno || !m_vzdy || !nacteny)
        return {};
    const QVariantMap n = nova(polozky);
    if (n.isEmpty())
        return {};
    // Set before the signal, so a handler calling back gets an empty map. The item is not marked
    // as read here.
    m_popup = true;
    emit zmena();
    return n;
}

QString NovinkyStav::text(const QVariant &hodnota) const { return novinkaText(hodnota, S::jazyk()); }
