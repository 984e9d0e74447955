#pragma once
#include "brana.h"
#include "hodiny.h"
#include "pratele.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <functional>

namespace hub {

class Deni;

// One-on-one duels for points: a challenge lapses after ten minutes unless the opponent accepts; both sides
// report the winner, the same name twice finishes the duel ("hotovy"), two different names make a dispute ("spor")
// that the club decides. The winner gains the stake and the loser loses it; points add up per calendar month (UTC)
// on the ladder.
class Duely
{
public:
    static constexpr int PLATI_S = 10 * 60;
    static constexpr int OTEVRENYCH_MAX = 3; // open challenges to one opponent
    static constexpr int VZKAZ_MAX = 200;
    static constexpr int ZEBRICEK_MAX = 20;
    static const QList<int> &sazky();

    Duely(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti, Pratele &pratele, Deni &deni);

    // The same actions the requests run, for the simulated members: nothing on success, else the refusal.
    std::optional<Vystup> odpovez(const QString &kdo, qint64 id, bool prijmout);
    std::optional<Vystup> nahlas(const QString &kdo, qint64 id, const QString &vitez);
    QString mesic() const; // "yyyy-MM" of now

    QString navrh(qint64 id); // the winner one side has reported, "" when none
    // Called after a challenge was sent (id, to whom) and after one side reported (id, the other side).
    void priVyzve(std::function<void(qint64, const QString &)> f) { priVyzve_ = std::move(f); }
    void priNavrhu(std::function<void(qint64, const QString &)> f) { priNavrhu_ = std::move(f); }

private:
    Vystup duely(const Pozadavek &p);
    Vystup zebricek(const Pozadavek &p);
    Vystup vyzvat(const Pozadavek &p);
    Vystup akce(const Pozadavek &p);
    QJsonObject duelJson(const QSqlQuery &q, const QString &ja);
    void vyprs();
    struct Radek
    {
        QString cislo;
        int body = 0, vyher = 0, proher = 0;
    };
    QList<Radek> poradi(const QString &mesic); // the month's ladder, best first

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    Pratele &pratele_;
    Deni &deni_;
    std::function<void(qint64, const QString &)> priVyzve_, priNavrhu_;
};

} // namespace hub
