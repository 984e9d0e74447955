// What simulated members do among friends: they accept friend requests a real member sends them.
#include "boti.h"
#include "pratele.h"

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

} // namespace hub
