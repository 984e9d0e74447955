#pragma once
#include "fronta.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"
#include "zapasy.h"

#include <QTimer>
#include <QList>
#include <functional>

namespace hub {

class Duely;
class Pratele;
class Vyzvy;

// Simulated members. They fill a queue in which a real member waits, confirm ready checks
// (one of them sometimes too late, so a refill round happens), vote, pick as captains, choose
// sides and maps, confirm the PIN, record a result for the real members to confirm or dispute,
// and write a few lines in match rooms. Their delays shrink with the tempo.
class Boti : public QObject
{
public:
    static constexpr int POCET = 24;
    static constexpr int ZAPAS_S = 120; // how long the simulated match runs before a bot records it
    static constexpr int CEKAJI_S = 30; // bots leave a queue where nobody real waits after this
    using Pis = std::function<void(qint64 mistnost, const QString &cislo, const QString &text)>;

    Boti(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Fronta &fronta, Zapasy &zapasy, double tempo, double pozde);
    void napojChat(Pis pis) { pis_ = std::move(pis); }
    void krok();
    QStringList cisla() const { return boti_; }
    bool jeBot(const QString &cislo) const { return boti_.contains(cislo); }

    // Among friends, match challenges and duels (boti_socialni.cpp): a simulated member accepts what a real
    // member sends him after a short while and, in a duel, reports the result.
    static constexpr int ODPOVED_MS = 1500; // how long a bot thinks before he answers (at tempo 1)
    void napojPratele(Pratele &pratele);
    void napojVyzvy(Vyzvy &vyzvy, Duely &duely);

private:
    void zajistiBoty();
    void doplnFrontu(qint64 ted);
    bool hrajVLobby(const Lobby &l, qint64 ted); // true when a bot acted
    void povidej(const Lobby &l, qint64 ted);
    bool jeCas(qint64 lobby, const QString &klic, qint64 ted, int odMs, int doMs);
    qint64 ms(double ms) const { return qint64(ms / tempo_); }
    std::optional<QString> volnyBot();
    void pritomnost(qint64 ted);
    void pozdeji(double ms, std::function<void()> prace); // runs in a later step
    void socialni(qint64 ted);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Fronta &fronta_;
    Zapasy &zapasy_;
    double tempo_, pozde_;
    Pis pis_;
    QStringList boti_;
    QHash<qint64, QHash<QString, qint64>> plan_; // lobby -> step -> when
    QHash<qint64, QString> pozdni_; // lobby -> the bot that misses its ready check
    QHash<int, qint64> dalsiPrichod_; // size -> when the next bot joins
    qint64 posledniPritomnost_ = 0;
    QTimer casovac_;
    QList<QPair<qint64, std::function<void()>>> ukoly_; // when (ms) -> what a bot does then
};

} // namespace hub
