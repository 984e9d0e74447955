/*
 * Turns the hub's season answer into texts and lists for QML. The functions in Sezona read the
 * JSON and store nothing. SezonaStav keeps the last good answer with a map of names and runs those
 * functions again whenever a property is read, while SezonaFondy keeps just the fund table. In
 * both, nacti() starts a coroutine that asks the hub, and zmena tells QML to read again.
 */
#include "sezona_stav.h"
#include "fronta.h"
#include "../core/zebricky_pravidla.h"
#include "../core/api.h"
#include "../core/jmena_hracu.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

namespace Sezona {

QHash<QString, QString> fondyZeSezony(const QJsonObject &odpoved)
{
    QHash<QString, QString> f;
    for (const QJsonValue &v : odpoved.value(QLatin1String("tabulky")).toArray()) {
        const QString klic = v.toObject().value(QLatin1String("klic")).toString();
        const QString fond = v.toObject().value(QLatin1String("fond")).toString();
        // A key that appears twice keeps its last fund, since insert() replaces the earlier one.
        if (!klic.isEmpty() && !fond.isEmpty())
            f.insert(klic, fond);
    }
    return f;
}

QVariantList ceny(const QJsonObject &odpoved)
{
    QVariantList l;
    for (const QJsonValue &v : odpoved.value(QLatin1String("ceny")).toArray()) {
        const QJsonObject c = v.toObject();
        l << QVariantMap{{"misto", c.value(QLatin1String("misto")).toVariant().toString()},
                         {"penize", c.value(QLatin1String("penize")).toVariant().toString()},
                         {"navic", Zebricky::textZeServeru(c.value(QLatin1String("navic")), S::jazyk())}};
    }
    return l;
}

QString mojePozice(const QJsonObject &odpoved)
{
    const QJsonValue m = odpoved.value(QLatin1String("moje"));
    if (!m.isObject())
        return {};
    return S::t(QStringLiteral("tvoje_pozice"))
        .replace(QLatin1String("{p}"), m.toObject().value(QLatin1String("pozice")).toVariant().toString())
        .replace(QLatin1String("{v}"), m.toObject().value(QLatin1String("vydelano")).toVariant().toString());
}

QStringList top(const QJsonObject &odpoved, const QMap<QString, QString> &jmena)
{
    QStringList l;
    for (const QJsonValue &v : odpoved.value(QLatin1String("top")).toArray()) {
        const QString obcan = v.toObject().value(QLatin1String("obcan")).toString();
        const QString jmeno = jmena.value(obcan, obcan);
        if (jeTestovaciJmeno(jmeno) || jeTestovaciJmeno(v.toObject().value(QLatin1String("jmeno")).toString()))
            continue; // the hub's test accounts, hidden as on the boards
        // Numbered by the rows kept so far, not by the position in the answer: when the second of
        // three entries is hidden, the third is shown as "2.".
        l << QStringLiteral("%1. %2").arg(l.size() + 1).arg(jmeno);
    }
    return l;
}

} // namespace Sezona

SezonaStav::SezonaStav(QObject *parent) : QObject(parent)
{
    // The getters build their texts on each read, so a language switch needs no new request, just
    // the signal.
    connect(S::ja(), &S::jazykChanged, this, &SezonaStav::zmena);
}

void SezonaStav::nacti() { nactiTask(); }

QCoro::Task<> SezonaStav::nactiTask()
{
    // The dialog may be destroyed while the hub is answering; after each co_await this pointer is
    // checked before a member is touched.
    QPointer<SezonaStav> self(this);
    m_stav = Nacitam;
    emit zmena();
    const Odpoved o = co_await Hub::sezona();
    if (!self)
        co_return;
    if (!o.ok()) {
        // m_odpoved is left alone, so a failed reload still has the previous season's data behind
        // it.
        m_stav = Chyba;
        emit zmena();
        co_return;
    }
    m_odpoved = o.mapa;
    m_stav = Mam;
    emit zmena();
    QStringList cisla;
    // The season is already on show with bare numbers; the names come in a second request, each
    // number asked for once.
    for (const QJsonValue &v : o.mapa.value(QLatin1String("top")).toArray()) {
        const QString obcan = v.toObject().value(QLatin1String("obcan")).toString();
        if (obcan.startsWith(QLatin1String("KV-")) && !cisla.contains(obcan))
            cisla << obcan;
    }
    if (cisla.isEmpty())
        co_return;
    const QMap<QString, QString> jmena = co_await Hub::jmena(cisla);
    if (!self)
        co_return;
    m_jmena = jmena;
    emit zmena();
}

SezonaFondy *SezonaFondy::ja()
{
    static SezonaFondy *f = new SezonaFondy;
    return f;
}

SezonaFondy *SezonaFondy::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(ja(), QQmlEngine::CppOwnership);
    return ja();
}

void SezonaFondy::nacti() { nactiTask(); }

QCoro::Task<> SezonaFondy::nactiTask()
{
    const Odpoved o = co_await Hub::sezona();
    if (!o.ok())
        co_return;
    m_fondy = Sezona::fondyZeSezony(o.mapa);
    // fond() and fondRezimu() are plain calls that a QML binding cannot follow; a binding that
    // also reads verze is evaluated again after each successful load.
    ++m_verze;
    emit zmena();
}

QString SezonaFondy::fondRezimu(const QString &klic) const
{
    if (!Rezim::jeKlic(klic))
        return {};
    const QString tabulka = Rezim::podleKlice(klic).tabulka;
    return tabulka.isEmpty() ? QString() : m_fondy.value(tabulka);
}
