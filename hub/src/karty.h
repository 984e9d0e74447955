#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti.h"

#include <QObject>

namespace hub {

class KartyDraft;

// The identities of a comma-separated list, trimmed, empty entries dropped.
QStringList identityKarty(const QString &seznam);

// Match cards arranged outside the lobby: "/karta" reads one (the PIN for its two sides only) and makes one for a
// member, whose opponents are simulated members with a simulated captain; "/podpis" signs the result (captains,
// with the game's result code and the score), "/potvrzeni" confirms the other captain's signature, "/karta-zrusit"
// cancels the meeting (a card asked for with `deleni` "draft" gets its teams by the captains' draft); "/mvp" crowns the best player (roster members vote), "/tip" takes spectators' tips.
// The simulated captain confirms a result signed by the member's side and agrees with the member's MVP vote.
class Karty : public QObject
{
public:
    static constexpr int POTVRZENI_MS = 1500; // how long the simulated captain takes to confirm

    Karty(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti);
    ~Karty() override;

    struct Karta
    {
        qint64 id = 0;
        QString stav, pin, tymA, tymB, kapitanA, kapitanB, deleni, vitez, mvp, podpisKdo, zrusil;
        int mod = 5;
        std::optional<int> skoreA, skoreB;
        qint64 vytvoreno = 0;
        QStringList roster() const; // everyone on the card, each once
    };
    std::optional<Karta> karta(qint64 id);
    // A new card of `cislo` against simulated opponents (`mod` per side; "draft" in `deleni` starts a draft).
    struct Zalozena
    {
        qint64 karta = 0;
        QString pin;
    };
    Zalozena zalozProti(const QString &cislo, const QString &nazev, const QString &deleni, int mod);
    // The member's newest card still in play (arranged, met, or waiting for the second signature).
    std::optional<Karta> otevrenaKarta(const QString &cislo);
    // The member's newest card, when someone else cancelled it within the last hour.
    std::optional<Karta> zrusenaNedavno(const QString &cislo);

private:
    Vystup cti(const Pozadavek &p);
    Vystup zaloz(const Pozadavek &p);
    Vystup podepis(const Pozadavek &p);
    Vystup potvrd(const Pozadavek &p);
    Vystup zrus(const Pozadavek &p);
    Vystup mvp(const Pozadavek &p);
    Vystup mvpHlas(const Pozadavek &p);
    Vystup tip(const Pozadavek &p);
    Vystup tipni(const Pozadavek &p);
    // the card of the request's `karta` field (or query), with the signed-in member; else the refusal
    struct Pristup
    {
        QString kdo;
        std::optional<Karta> karta;
        std::optional<Vystup> odmitnuti;
    };
    Pristup pristup(const Pozadavek &p, bool prihlasit = true);
    void dokonciMvp(const Karta &k);
    void oznam(const Karta &k, const QString &druh, const QString &krome);
    bool bot(const QString &cislo);
    // The first n simulated members, made when there are fewer.
    QStringList boti(int n);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Udalosti &udalosti_;
    std::unique_ptr<KartyDraft> draft_;
};

} // namespace hub
