#pragma once
#include "brana.h"
#include "hodiny.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>

namespace hub {

// Held long-poll requests, grouped by a key ("ud:KV-1001", "lobby:7", "room:3").
// A waiter answers as soon as its check finds news after a wake-up of its key,
// or with its time-out answer when the deadline passes. Closed connections are dropped.
class Cekarna : public QObject
{
public:
    using Zkus = std::function<std::optional<Vystup>()>; // the answer when there is news
    using NaKonec = std::function<Vystup()>; // the answer at the deadline

    explicit Cekarna(Hodiny &hodiny, QObject *rodic = nullptr);

    // Holds the channel until news or `doMs` (absolute ms of the hub clock).
    void drz(const QString &klic, Odpovidac &&o, Zkus zkus, NaKonec naKonec, qint64 doMs);
    // A batch long-poll: answered as soon as `davka()` holds a non-empty list under `seznam`,
    // at the deadline with whatever it holds then.
    void drzDavku(const QString &klic, Odpovidac &&o, std::function<QJsonObject()> davka, const QString &seznam,
                  qint64 doMs);
    // Marks the key; its waiters re-check on the next turn of the event loop (wake-ups coalesce).
    void probud(const QString &klic);
    // Answers every waiter now with its time-out answer (shutdown).
    void uvolniVse();
    int pocet() const { return pocet_; }

private:
    struct Cekajici
    {
        Odpovidac odpovidac;
        Zkus zkus;
        NaKonec naKonec;
        qint64 doMs;
    };
    void zpracujProbuzene();
    void hlidej();

    Hodiny &hodiny_;
    std::unordered_map<QString, std::list<Cekajici>> cekajici_;
    QSet<QString> probuzene_;
    QTimer hlidac_;
    int pocet_ = 0;
};

} // namespace hub
