/*
 * Each member has a short queue of ready event texts and a boundary id, which moves up whenever
 * the front of the queue is dropped, so a lookup can tell a complete answer from one that needs
 * the store.
 */
#include "udalosti_pamet.h"

namespace hub {

void PametUdalosti::pridej(const QString &cislo, qint64 id, qint64 cas, const QByteArray &json, qint64 predtim)
{
    auto [it, novy] = clenove_.try_emplace(cislo);
    Clena &c = it->second;
    if (novy)
        c.hranice = predtim; // from now on every event of his passes through here
    c.seznam.push_back({id, cas, json});
    // After events 1 to 17 of one member, event 1 goes and the boundary becomes 1: cursor 0 now
    // gives nullopt, cursor 1 still gets 2 to 17.
    while (c.seznam.size() > NA_CLENA) {
        c.hranice = c.seznam.front().id;
        c.seznam.pop_front();
    }
}

std::optional<PametUdalosti::Vyber> PametUdalosti::po(const QString &cislo, qint64 od, int kolik) const
{
    const auto it = clenove_.find(cislo);
    if (it == clenove_.end() || od < it->second.hranice)
        return std::nullopt;
    Vyber v{{}, od};
    for (const Zaznam &z : it->second.seznam)
        if (z.id > od && v.udalosti.size() < kolik) {
            v.udalosti.append(z.json);
            v.posledni = z.id;
        }
    return v;
}

void PametUdalosti::zapomenStarsi(qint64 cas)
{
    for (auto it = clenove_.begin(); it != clenove_.end();) {
        auto &s = it->second.seznam;
        while (!s.empty() && s.front().cas < cas) {
            it->second.hranice = s.front().id;
            s.pop_front();
        }
        // The boundary goes with the member; his next event sets a new one from `predtim`.
        it = s.empty() ? clenove_.erase(it) : std::next(it);
    }
}

void PametUdalosti::vymaz() { clenove_.clear(); }

qsizetype PametUdalosti::pocet() const
{
    qsizetype n = 0;
    for (const auto &[cislo, c] : clenove_)
        n += qsizetype(c.seznam.size());
    return n;
}

} // namespace hub
