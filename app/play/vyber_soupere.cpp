/*
 * Supplies the friends list and the player search for choosing an opponent. nacti fetches the
 * friends' numbers and then their names; pis waits for a pause in typing before hledejTask asks
 * the hub. m_poradi numbers the searches, so that only the latest one may fill the results.
 */
#include "vyber_soupere.h"
#include "../core/api.h"
#include "../core/ja.h"

#include <QJsonArray>
#include <QPointer>

VyberSoupere::VyberSoupere(QObject *parent) : QObject(parent)
{
    m_pauza.setSingleShot(true);
    m_pauza.setInterval(kPauzaMs);
    // If typing made m_poradi 4, the search runs as 5; the next keystroke makes it 6, and the
    // reply to 5 is dropped.
    connect(&m_pauza, &QTimer::timeout, this, [this] { hledejTask(m_text, ++m_poradi); });
}

void VyberSoupere::nacti()
{
    if (Ja::obcan())
        nactiTask();
}

QCoro::Task<> VyberSoupere::nactiTask()
{
    QPointer<VyberSoupere> self(this);
    const Odpoved o = co_await Hub::pratele();
    if (!self || !o.ok())
        co_return;
    QStringList cisla;
    for (const QJsonValue &c : o.mapa.value(QLatin1String("pratele")).toArray())
        if (!c.toString().isEmpty())
            cisla.append(c.toString());
    // The names are fetched in one go, and the old list stays until they arrive. A number without
    // a name gets an empty one.
    const QMap<QString, QString> jmena = co_await Hub::jmena(cisla);
    if (!self)
        co_return;
    m_pratele.clear();
    for (const QString &c : cisla)
        m_pratele.append(QVariantMap{{QStringLiteral("cislo"), c}, {QStringLiteral("jmeno"), jmena.value(c)}});
    emit zmena();
}

void VyberSoupere::pis(const QString &text)
{
    m_pauza.stop();
    ++m_poradi; // a search still under way is no longer wanted
    m_text = text.trimmed();
    // Below two characters nothing is searched and old results go.
    if (m_text.size() < 2) {
        if (!m_nalezeni.isEmpty()) {
            m_nalezeni.clear();
            emit zmena();
        }
        return;
    }
    m_pauza.start();
}

QCoro::Task<> VyberSoupere::hledejTask(QString text, int poradi)
{
    QPointer<VyberSoupere> self(this);
    const Odpoved o = co_await Hub::hraci(text);
    if (!self || poradi != m_poradi || !o.ok())
        co_return;
    QVariantList v;
    for (const QJsonValue &x : o.mapa.value(QLatin1String("hraci")).toArray()) {
        const QString cislo = x.toObject().value(QLatin1String("cislo")).toString();
        if (!cislo.isEmpty())
            v.append(QVariantMap{{QStringLiteral("cislo"), cislo},
                                 {QStringLiteral("jmeno"), x.toObject().value(QLatin1String("jmeno")).toString()}});
    }
    m_nalezeni = v;
    emit zmena();
}
