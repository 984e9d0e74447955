/*
 * Keeps unanswered requests in lists by key and ends them in two ways. probud marks a key and a
 * zero timer then runs the checks of its waiters; hlidej, on a repeating timer, ends those whose
 * deadline has passed or whose connection has closed. Both take the waiter out of its list and
 * lower pocet_, and the repeating timer runs only while that count is above zero. There are no
 * locks, so all calls belong to the thread of the event loop.
 */
#include "cekarna.h"

#include <QJsonArray>

namespace hub {

namespace {
// A failing check answers with a refusal instead of taking the event loop down.
template<typename F>
auto bezpecne(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::exception &e) {
        // The refusal also converts to the optional a check returns, where it counts as an answer:
        // a waiter whose check throws is answered and removed.
        return Vystup(odmitni(QStringLiteral("server_neodpovida"), QString::fromUtf8(e.what()), 500));
    }
}
} // namespace

Cekarna::Cekarna(Hodiny &hodiny, QObject *rodic) : QObject(rodic), hodiny_(hodiny)
{
    hlidac_.setInterval(100);
    connect(&hlidac_, &QTimer::timeout, this, [this] { hlidej(); });
}

void Cekarna::drz(const QString &klic, Odpovidac &&o, Zkus zkus, NaKonec naKonec, qint64 doMs)
{
    // The check is not run here, so news that already exists is noticed only at the next wake-up
    // or at the deadline.
    cekajici_[klic].push_back({std::move(o), std::move(zkus), std::move(naKonec), doMs});
    ++pocet_;
    if (!hlidac_.isActive())
        hlidac_.start();
}

void Cekarna::drzDavku(const QString &klic, Odpovidac &&o, std::function<QJsonObject()> davka, const QString &seznam,
                       qint64 doMs)
{
    drz(
        klic, std::move(o),
        [davka, seznam]() -> std::optional<Vystup> {
            const QJsonObject d = davka();
            if (d.value(seznam).toArray().isEmpty())
                return std::nullopt;
            return Vystup::json(d);
        },
        [davka] { return Vystup::json(davka()); }, doMs);
}

void Cekarna::probud(const QString &klic)
{
    if (!cekajici_.count(klic))
        return;
    // Only the first marked key plans a pass; later ones join it. Three calls for "room:3" in one
    // turn cost one check per waiter.
    if (probuzene_.isEmpty())
        QTimer::singleShot(0, this, [this] { zpracujProbuzene(); });
    probuzene_.insert(klic);
}

void Cekarna::zpracujProbuzene()
{
    // The set is emptied first, so a probud called from within a check plans a new pass instead of
    // getting lost.
    const QSet<QString> klice = std::exchange(probuzene_, {});
    for (const QString &klic : klice) {
        auto it = cekajici_.find(klic);
        if (it == cekajici_.end())
            continue;
        auto &seznam = it->second;
        for (auto c = seznam.begin(); c != seznam.end();) {
            // A closed channel gets an empty answer just to reach the removal below; posli ignores
            // it.
            std::optional<Vystup> v = c->odpovidac.zivy() ? bezpecne(c->zkus) : std::optional<Vystup>(Vystup{});
            if (v) {
                c->odpovidac.posli(*v);
                c = seznam.erase(c);
                --pocet_;
            } else {
                ++c;
            }
        }
        if (seznam.empty())
            cekajici_.erase(it);
    }
}

void Cekarna::hlidej()
{
    const qint64 ted = hodiny_.ms();
    for (auto it = cekajici_.begin(); it != cekajici_.end();) {
        auto &seznam = it->second;
        for (auto c = seznam.begin(); c != seznam.end();) {
            if (!c->odpovidac.zivy()) {
                c = seznam.erase(c);
                // The count has to follow each removal, or the timer would not stop.
                --pocet_;
            } else if (c->doMs <= ted) {
                c->odpovidac.posli(bezpecne(c->naKonec));
                c = seznam.erase(c);
                --pocet_;
            } else {
                ++c;
            }
        }
        it = seznam.empty() ? cekajici_.erase(it) : std::next(it);
    }
    if (pocet_ == 0)
        hlidac_.stop();
}

void Cekarna::uvolniVse()
{
    for (auto &[klic, seznam] : cekajici_)
        for (auto &c : seznam)
            c.odpovidac.posli(bezpecne(c.naKonec));
    // A pass that probud has already planned finds no key and does nothing.
    cekajici_.clear();
    pocet_ = 0;
    hlidac_.stop();
}

} // namespace hub
