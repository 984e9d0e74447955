#pragma once
// The member tabs' end-to-end cases: a fresh profile, the real local hub with the demo community (no simulated
// members) and a demo member's token; the welcome screen counts as seen.
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

struct DemoKomunita
{
    CisteProstredi p;
    MistniHub hub{{"--seed", "demo", "--no-bots"}};
    QString token;

    explicit DemoKomunita(int clen = 0)
    {
        S::nastavJazykZvolen(true);
        Predvolby::store().setValue("uvitani_ukazano", true);
        if (hub.adresa.isEmpty())
            return;
        hub.nastavAdresy();
        token = hub.token(clen);
    }
    bool pripravena() const { return !hub.adresa.isEmpty() && !token.isEmpty(); }
};

// Gives the visible item of that name the keyboard focus and presses Enter on it (a field sends, a button acts):
// unlike a click at a position, it does not depend on a long page having settled under the pointer.
inline bool stiskniEnter(OknoAplikace &okno, const QString &jmeno)
{
    QQuickItem *i = okno.najdi(jmeno);
    if (!i)
        return false;
    OknoAplikace::ukaz(i);
    i->forceActiveFocus(Qt::TabFocusReason);
    if (!i->hasActiveFocus())
        return false;
    QTest::keyClick(okno.okno(), Qt::Key_Return);
    QTest::qWait(50);
    return true;
}
