#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

#include <QJsonArray>
#include <QTimer>
#include <functional>

namespace hub {

// The match board: a member posts a match for a time (mode, players per side, places, a note) and others sign
// up or leave. The poster takes the first place. A posted match leaves the board half an hour after its start.
// When simulated members are given, one of them now and then joins a match that still has room.
class Tabule : public QObject
{
public:
    static constexpr int NEJVIC_VYPSANYCH = 3; // open matches one member may have posted
    static constexpr int POZNAMKA_MAX = 200;
    static constexpr qint64 NEJDAL_S = 7 * 86400; // how far ahead a match may be posted
    static constexpr qint64 ZUSTAVA_S = 30 * 60; // how long after its start a match stays on the board
    static constexpr int PRICHOD_MS = 20000; // a simulated member looks at the board this often (at tempo 1)
    using Boti = std::function<QStringList()>;

    Tabule(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, double tempo);
    void napojBoty(Boti boti);

    // The posted matches still on the board, the soonest first, each with its sign-ups.
    QJsonArray vypsane();
    // Posts a match; the id, or the refusal as `kod`/`chyba` in the reply.
    Vystup vypis(const QString &kdo, const QJsonObject &telo);
    Vystup prihlas(const QString &kdo, qint64 id, bool odhlasit);
    // One simulated member joins a match with room (a step of the timer).
    void prichodBota();

private:
    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Boti boti_;
    QTimer casovac_;
};

// Two matches on the demo board, posted by demo members.
void zasejTabuli(Tabule &tabule, Ucty &ucty, Hodiny &hodiny);

} // namespace hub
