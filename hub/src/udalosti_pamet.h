#pragma once
#include <QByteArrayList>
#include <QString>
#include <deque>
#include <optional>
#include <unordered_map>

namespace hub {

// The newest events of each member, kept in memory as ready JSON text, so that a woken long-poll is answered
// without the store and without building each event again. For each member the memory is complete above a
// boundary id: a cursor at or above it is answered from here, one below it (or a member without events in memory)
// needs the store.
class PametUdalosti
{
public:
    static constexpr int NA_CLENA = 16;

    struct Vyber
    {
        QByteArrayList udalosti; // JSON objects, oldest first
        qint64 posledni = 0; // id of the last one, or the cursor when there are none
    };

    // An event just stored with `id`; `predtim` is the newest id in the store before it.
    void pridej(const QString &cislo, qint64 id, qint64 cas, const QByteArray &json, qint64 predtim);
    // The member's events after `od`, at most `kolik`; empty when memory cannot tell.
    std::optional<Vyber> po(const QString &cislo, qint64 od, int kolik) const;
    void zapomenStarsi(qint64 cas); // drops events from before `cas` (their members fall back to the store)
    void vymaz();
    qsizetype pocet() const; // events held

private:
    struct Zaznam
    {
        qint64 id, cas;
        QByteArray json;
    };
    struct Clena
    {
        qint64 hranice = 0; // every event of the member with a larger id is in `seznam`
        std::deque<Zaznam> seznam;
    };
    std::unordered_map<QString, Clena> clenove_;
};

} // namespace hub
