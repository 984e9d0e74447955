// What simulated members do among friends: they accept friend requests, match challenges and duels a real member
// sends them, and in a duel they confirm the winner the real member reported.
#include "boti.h"
#include "duely.h"
#include "pratele.h"
#include "vyzvy.h"

namespace hub {

void Boti::pozdeji(double ms, std::function<void()> prace)
{
    ukoly_.append({hodiny_.ms() + this->ms(ms), std::move(prace)});
}

void Boti::socialni(qint64 ted)
{
    QList<std::function<void()>> ted_;
    for (auto it = ukoly_.begin(); it != ukoly_.end();) {
        if (it->first <= ted) {
            ted_.append(std::move(it->second));
            it = ukoly_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &prace : ted_) // a task may plan another one
        prace();
}

void Boti::napojPratele(Pratele &pratele)
{
    pratele.priZadosti([this, &pratele](const QString &od, const QString &komu) {
        if (jeBot(komu) && !jeBot(od))
            pozdeji(ODPOVED_MS, [this, &pratele, od, komu] {
                ucty_.aktivita(komu); // answering, he was just here
                pratele.proved(komu, od, QStringLiteral("prijmout"));
            });
    });
}

void Boti::napojVyzvy(Vyzvy &vyzvy, Duely &duely)
{
    vyzvy.priVyzve([this, &vyzvy](qint64 id, const QString &komu) {
        if (jeBot(komu))
            pozdeji(ODPOVED_MS, [&vyzvy, id, komu] { vyzvy.odpovez(komu, id, QStringLiteral("prijmout")); });
    });
    duely.priVyzve([this, &duely](qint64 id, const QString &komu) {
        if (jeBot(komu))
            pozdeji(ODPOVED_MS, [&duely, id, komu] { duely.odpovez(komu, id, true); });
    });
    duely.priNavrhu([this, &duely](qint64 id, const QString &druhy) {
        if (jeBot(druhy))
            pozdeji(ODPOVED_MS, [&duely, id, druhy] {
                if (const QString vitez = duely.navrh(id); !vitez.isEmpty())
                    duely.nahlas(druhy, id, vitez);
            });
    });
}

} // namespace hub
