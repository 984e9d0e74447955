/*
 * Answers point lookups from two layers, a map taken from the hub overview and a fixed built-in
 * one, through one process-wide object behind static functions. Replacing or clearing the server's
 * map raises m_verze and emits a change, so QML bindings that read `verze` are evaluated again.
 */
#include "sazby.h"
#include "../core/api.h"

Sazby *Sazby::ja()
{
    static Sazby *s = new Sazby;
    return s;
}

Sazby *Sazby::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(ja(), QQmlEngine::CppOwnership);
    return ja();
}

const QHash<QString, int> &Sazby::vychozi()
{
    static const QHash<QString, int> v = {{"ucast", 50},       {"vyhra", 50},     {"podpis", 15},    {"potvrzeni", 5},
                                          {"mvp", 50},         {"tip", 40},       {"streak", 50},    {"bug", 25},
                                          {"prvni_zapas", 50}, {"prvni_tip", 25}, {"prvni_hlas", 10}};
    return v;
}

int Sazby::t(const QString &klic)
{
    const auto &s = ja()->m_server;
    // The layers combine key by key: a server map without `mvp` still gives 50 from the defaults,
    // while a server value of 0 counts as found.
    if (const auto it = s.constFind(klic); it != s.cend())
        return *it;
    return vychozi().value(klic, 0);
}

void Sazby::zPrehledu(const QJsonObject &prehled)
{
    const QJsonObject sazby = prehled.value(QLatin1String("sazby")).toObject();
    if (sazby.isEmpty())
        return;
    QHash<QString, int> nove;
    // A value that is not a number is stored as 0 and so hides the default.
    for (auto it = sazby.begin(); it != sazby.end(); ++it)
        nove.insert(it.key(), it.value().isDouble() ? it.value().toInt() : 0);
    Sazby *s = ja();
    s->m_server = std::move(nove);
    ++s->m_verze;
    emit s->zmena();
}

QCoro::Task<> Sazby::zajisti()
{
    Sazby *s = ja();
    if (!s->m_server.isEmpty() || s->m_nacita)
        co_return;
    s->m_nacita = true;
    const Odpoved o = co_await Hub::prehled();
    s->m_nacita = false;
    if (o.ok())
        zPrehledu(o.mapa);
}

void Sazby::zapomen()
{
    Sazby *s = ja();
    s->m_server.clear();
    ++s->m_verze;
    emit s->zmena();
}
