/*
 * Drives the simulated members from one repeating timer. Each step first tops up or thins the
 * queue, then lets at most one bot act in each running lobby, or chat where none acted, and
 * finally refreshes presence and runs the social part. Delays are not slept through: the first
 * time a step is seen, a random due time is stored per lobby and key, and later steps compare the
 * clock with it. Plans of lobbies that are no longer running are dropped in the same pass.
 */
#include "boti.h"
#include "katalog.h"

#include <QRandomGenerator>

namespace hub {

namespace {
// Both ends are included, so a list index needs size - 1 as its upper end and a list that is not
// empty.
int nahodne(int od, int po) { return od + int(QRandomGenerator::global()->bounded(quint32(po - od + 1))); }

QString kodVysledku()
{
    static const char znaky[] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
    QString k = QString::number(nahodne(10, 99)) + QLatin1Char('-');
    // Gives two digits, then two groups of four characters, split by dashes. The array's size
    // counts the closing zero, so size - 2 is the last usable index.
    for (int i = 0; i < 9; ++i)
        k += i == 4 ? QLatin1Char('-') : QLatin1Char(znaky[nahodne(0, int(sizeof znaky) - 2)]);
    return k;
}
} // namespace

Boti::Boti(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Fronta &fronta, Zapasy &zapasy, double tempo, double pozde)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), fronta_(fronta), zapasy_(zapasy), tempo_(tempo), pozde_(pozde)
{
    zajistiBoty();
    // The tempo must be above zero, as it divides here and in the delays. Tempo 1 gives 250 ms and
    // tempo 10 gives 25 ms; tempo 50 would give 5 ms and is held at 20.
    casovac_.setInterval(qBound(20, int(250 / tempo_), 250));
    connect(&casovac_, &QTimer::timeout, this, [this] { krok(); });
    casovac_.start();
}

void Boti::zajistiBoty()
{
    // Bots already stored are taken over first and only the shortfall is created: with 20 found,
    // four more are made, with skins bot_21 to bot_24.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT cislo FROM clenove WHERE bot = 1 ORDER BY poradi"));
    while (q.next())
        boti_.append(q.value(0).toString());
    const QStringList jmena = katalog::jmenaBotu();
    for (int i = int(boti_.size()); i < POCET; ++i) {
        const int rating = nahodne(900, 1650);
        const QString c = ucty_.zalozClena(jmena.value(i % jmena.size()), {}, true, false,
                                           katalog::rankPodleRatingu(rating), nahodne(0, 300), rating);
        sklad_.dotaz(QStringLiteral("UPDATE clenove SET skin = ? WHERE cislo = ?"),
                     {QStringLiteral("bot_%1").arg(i + 1), c});
        boti_.append(c);
    }
}

std::optional<QString> Boti::volnyBot()
{
    QStringList volni;
    for (const QString &b : boti_)
        if (!fronta_.zaznam(b) && !zapasy_.jeVLobby(b))
            volni.append(b);
    if (volni.isEmpty())
        return std::nullopt;
    return volni[nahodne(0, int(volni.size()) - 1)];
}

// The first call for a key only draws the due time and answers false; redrawing on each call would
// keep moving it. Once due, it stays true until the lobby's plan is dropped. At tempo 2 a range of
// 1000 to 6000 ms becomes 500 to 3000.
bool Boti::jeCas(qint64 lobby, const QString &klic, qint64 ted, int odMs, int doMs)
{
    auto &plan = plan_[lobby];
    auto it = plan.find(klic);
    if (it == plan.end()) {
        plan.insert(klic, ted + ms(nahodne(odMs, doMs)));
        return false;
    }
    return ted >= it.value();
}

void Boti::krok()
{
    const qint64 ted = hodiny_.ms();
    doplnFrontu(ted);
    const QList<qint64> bezici = zapasy_.bezici();
    for (qint64 id : bezici) {
        // Looked up again by id, because an action in an earlier lobby may have ended this one
        // since the list was taken.
        const Lobby *l = zapasy_.bezici(id);
        if (!l)
            continue;
        const Lobby kopie = *l; // an action may finish and drop the lobby
        if (!hrajVLobby(kopie, ted))
            povidej(kopie, ted);
    }
    for (auto it = plan_.begin(); it != plan_.end();)
        it = bezici.contains(it.key()) ? std::next(it) : plan_.erase(it);
    for (auto it = pozdni_.begin(); it != pozdni_.end();)
        it = bezici.contains(it.key()) ? std::next(it) : pozdni_.erase(it);
    pritomnost(ted);
    socialni(ted);
}

void Boti::doplnFrontu(qint64 ted)
{
    const QList<ZaznamFronty> fronta = fronta_.cekajici();
    const QSet<QString> boti(boti_.begin(), boti_.end());
    // The first real member found for a size decides the mode its bots join with; challenge
    // entries are passed over.
    QHash<int, QString> lidskaFronta; // size -> the mode a real member waits for
    for (const ZaznamFronty &z : fronta)
        if (!z.vyzva() && !boti.contains(z.cislo) && !lidskaFronta.contains(z.mod))
            lidskaFronta.insert(z.mod, z.rezim);
    QSet<int> cekajiNaNahradu; // sizes whose ready check may need a spare
    for (qint64 id : zapasy_.bezici())
        if (const Lobby *l = zapasy_.bezici(id);
            l && (l->stav == QLatin1String("pripraven") || l->stav == QLatin1String("pin")))
            cekajiNaNahradu.insert(l->mod);

    for (auto it = lidskaFronta.begin(); it != lidskaFronta.end(); ++it) {
        // A size not seen before has due time 0, so its first bot joins at once and the next ones
        // 400 to 1200 ms apart at tempo 1.
        if (ted < dalsiPrichod_.value(it.key()))
            continue;
        dalsiPrichod_[it.key()] = ted + ms(nahodne(400, 1200));
        if (const auto b = volnyBot())
            fronta_.pridej({*b, it.value(), {}, {}, {}, it.key(), 1});
    }
    // One bot waiting in a size is enough as its spare, so another is added only when the queue
    // read at the start held none.
    for (int mod : cekajiNaNahradu) {
        bool nahradnik = false;
        for (const ZaznamFronty &z : fronta)
            nahradnik |= z.mod == mod && boti.contains(z.cislo);
        if (!nahradnik)
            if (const auto b = volnyBot())
                fronta_.pridej(
                    {*b, mod == 5 ? QStringLiteral("ranked_solo") : QStringLiteral("arena"), {}, {}, {}, mod, 1});
    }
    // The loop runs over the local list, so removing entries from the queue does not disturb it.
    // Queue times are in seconds, hence the factor 1000.
    for (const ZaznamFronty &z : fronta) // nobody real to play with: go home after a while
        if (boti.contains(z.cislo) && !lidskaFronta.contains(z.mod) && !cekajiNaNahradu.contains(z.mod) &&
            ted - z.kdy * 1000 > ms(CEKAJI_S * 1000.0))
            fronta_.odeber(z.cislo);
}

bool Boti::hrajVLobby(const Lobby &l, qint64 ted)
{
    // The late bot is drawn once per lobby, in the first round. An empty string records that
    // nobody is late, which keeps later steps from drawing again; a chance of 0 never picks one
    // and 1 picks one whenever a bot takes part.
    if (l.stav == QLatin1String("pripraven") && l.kolo == 1 && !pozdni_.contains(l.id)) {
        QStringList boti;
        for (const LobbyHrac *h : l.aktivni())
            if (h->bot)
                boti.append(h->cislo);
        pozdni_.insert(l.id,
                       !boti.isEmpty() && QRandomGenerator::global()->generateDouble() < pozde_
                           ? boti[nahodne(0, int(boti.size()) - 1)]
                           : QString());
    }
    // Only the first active bot records the result, so the bots do not report several different
    // ones.
    const LobbyHrac *zapisovatel = nullptr;
    for (const LobbyHrac *h : l.aktivni())
        if (h->bot && !zapisovatel)
            zapisovatel = h;
    for (const LobbyHrac *h : l.aktivni()) {
        if (!h->bot)
            continue;
        // The state is part of the key, so each phase gets its own delay for each bot.
        const QString k = h->cislo + QLatin1Char(':') + l.stav;
        QString druh;
        QJsonObject telo;
        if (l.stav == QLatin1String("pripraven") && !h->pripraven && pozdni_.value(l.id) != h->cislo) {
            if (jeCas(l.id, k, ted, 300, 2500))
                druh = QStringLiteral("pripraven");
        } else if (l.stav == QLatin1String("hlasovani") && h->hlas.isEmpty()) {
            if (jeCas(l.id, k, ted, 1000, 6000)) {
                // The repeated entry is a weight: captains get two votes in five, each other
                // choice one in five.
                static const QStringList hlasy = {QStringLiteral("kapitani"), QStringLiteral("kapitani"),
                                                  QStringLiteral("rating"), QStringLiteral("nahodne"),
                                                  QStringLiteral("sami")};
                druh = QStringLiteral("hlas");
                telo.insert(QStringLiteral("volba"), hlasy[nahodne(0, int(hlasy.size()) - 1)]);
            }
        } else if (l.stav == QLatin1String("draft") && h->kapitan == l.naTahu() && !l.naVyber().isEmpty()) {
            // The turn number gives each pick a new delay; without it a captain's second pick
            // would find the first one's passed time and come at once.
            if (jeCas(l.id, k + QString::number(l.tah), ted, 1500, 5000)) {
                druh = QStringLiteral("vyber");
                telo.insert(QStringLiteral("hrac"), l.naVyber().first());
            }
        } else if (l.stav == QLatin1String("sami") && h->tym.isEmpty()) {
            if (jeCas(l.id, k, ted, 1000, 8000)) {
                druh = QStringLiteral("strana");
                // Joins the smaller side, and side a on a tie: 2 against 3 gives a, 3 against 2
                // gives b. With one action per step, the next bot counts the sides afresh.
                telo.insert(QStringLiteral("tym"),
                            l.vTymu(QStringLiteral("a")) <= l.vTymu(QStringLiteral("b")) ? QStringLiteral("a")
                                                                                         : QStringLiteral("b"));
            }
        } else if (l.stav == QLatin1String("mapa") && l.mapa.isEmpty() && h->mapa.isEmpty()) {
            if (jeCas(l.id, k, ted, 1000, 6000)) {
                druh = QStringLiteral("mapa");
                telo.insert(QStringLiteral("mapa"), katalog::mapy()[nahodne(0, int(katalog::mapy().size()) - 1)].klic);
            }
        } else if (l.stav == QLatin1String("pin") && !h->potvrdil) {
            if (jeCas(l.id, k, ted, 2000, 10000))
                druh = QStringLiteral("potvrdit");
        } else if (l.stav == QLatin1String("zapas") && h == zapisovatel) {
            // At tempo 1 the result comes 120 to 140 seconds after the bots first see the match
            // running.
            if (jeCas(l.id, k, ted, ZAPAS_S * 1000, ZAPAS_S * 1000 + 20000)) {
                druh = QStringLiteral("vysledek");
                telo.insert(QStringLiteral("kod_vysledku"), kodVysledku());
                telo.insert(QStringLiteral("vitez"), nahodne(0, 1) ? QStringLiteral("A") : QStringLiteral("B"));
            }
        }
        if (!druh.isEmpty()) {
            zapasy_.akce(l.id, h->cislo, druh, telo);
            // Stops after one action, since the copied lobby no longer shows the state that action
            // left behind.
            return true;
        }
    }
    return false;
}

void Boti::povidej(const Lobby &l, qint64 ted)
{
    if (!pis_ || l.mistnostZapas == 0 || (l.stav != QLatin1String("pin") && l.stav != QLatin1String("zapas")))
        return;
    QList<const LobbyHrac *> boti;
    for (const LobbyHrac *h : l.aktivni())
        if (h->bot)
            boti.append(h);
    if (boti.isEmpty())
        return;
    for (int i = 0; i < 3; ++i) { // three lines per match
        // All three times are drawn on the first pass: at tempo 1 after 3 to 15, 18 to 35 and 33
        // to 55 seconds.
        const QString k = QStringLiteral("chat:%1").arg(i);
        if (plan_.value(l.id).value(k) == -1 || !jeCas(l.id, k, ted, 3000 + i * 15000, 15000 + i * 20000))
            continue;
        // The value -1 marks the line as said; the past due time alone would let it be repeated in
        // each later step.
        plan_[l.id][k] = -1;
        const LobbyHrac *b = boti[nahodne(0, int(boti.size()) - 1)];
        const QStringList vety = katalog::botiVeta();
        // The second line goes to the speaker's own team room, the other two to the shared match
        // room.
        const qint64 mistnost = i == 1 ? (b->tym == QLatin1String("a") ? l.mistnostA : l.mistnostB) : l.mistnostZapas;
        pis_(mistnost, b->cislo, vety[nahodne(0, int(vety.size()) - 1)]);
        return;
    }
}

void Boti::pritomnost(qint64 ted)
{
    // Counted in clock time, not shortened by the tempo.
    if (ted - posledniPritomnost_ < 30000)
        return;
    posledniPritomnost_ = ted;
    sklad_.transakce([&] {
        for (const QString &b : boti_) {
            const bool hraje = zapasy_.jeVLobby(b);
            // Idle bots get no write, so their last presence row simply ages. Being in a lobby
            // takes precedence over waiting in the queue.
            if (hraje || fronta_.zaznam(b))
                sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO pritomnost(cislo, stav, kdy) VALUES(?, ?, ?)"),
                             {b, hraje ? QStringLiteral("hraje") : QStringLiteral("online"), ted / 1000});
        }
    });
}

} // namespace hub
