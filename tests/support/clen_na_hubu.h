#pragma once
// A clean profile and a seeded local hub of its own, with the first demo member signed in and messages caught:
// the start of the play tab's end-to-end tests.
#include "core/ja.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "pomocnici.h"

struct ClenNaHubu
{
    CisteProstredi prostredi;
    ZachytZprav zpravy;
    MistniHub hub;
    QString token; // empty when the hub did not start or the sign-in failed

    // `volby` come after the demo seed and the hub's own simulated members turned off.
    explicit ClenNaHubu(const QStringList &volby = {}) : hub(QStringList{"--seed", "demo", "--no-bots"} + volby)
    {
        S::nastavJazykZvolen(true);
        if (hub.adresa.isEmpty())
            return;
        hub.nastavAdresy();
        Ja::odhlas();
        const QString t = hub.token(0);
        if (!t.isEmpty() && pockej(prihlasTokenem(t)).isEmpty())
            token = t;
    }
    bool prihlasen() const { return !token.isEmpty(); }
};
