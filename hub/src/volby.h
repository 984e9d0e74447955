#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace hub {

// Settings of one hub run, from the command line or set directly by tests.
struct Volby
{
    quint16 port = 47800;
    QString listen = QStringLiteral("127.0.0.1");
    QString db; // SQLite file; empty = default in the user's data folder; ":memory:" for tests
    QString seed; // "demo" fills an empty store with the demo community
    QString mailDir; // every e-mail is written there as a file
    double tempo = 1.0; // speed of the simulated members and the lobby clocks
    int drzetS = 25; // longest time a long-poll is held
    QString devKlic; // when set, POST /hub/dev/udalost accepts it as `klic`
    bool boti = true; // simulated members take part
    bool efekty = true; // members may send each other full-screen effects
    double botiPozde = 0.5; // chance that one bot misses a ready check
    double turnajTempoS = 0; // seconds per step of the tournament; 0 = the usual pace
    QString janusWs; // voice: Janus's WebSocket address for the app; empty = voice off
    QString janusAdmin; // voice: Janus's admin API address
    QString janusTajemstvi; // voice: Janus's admin secret (read from a file, never from the command line)
    QString hlasIce; // voice: the only local address media may use, handed to the app
    int nejviceSpojeni = 16384; // open connections at most (held long-polls included)
    int necinnostMs = 30000; // a connection that sends no complete request for this long is closed
    int teloMax = 64 * 1024; // largest request body
};

struct CteniVoleb
{
    std::optional<Volby> volby; // empty when the program should end
    QString text; // help or error text
    int navrat = 0; // exit code when volby is empty
};

CteniVoleb prectiVolby(const QStringList &argumenty);

} // namespace hub
