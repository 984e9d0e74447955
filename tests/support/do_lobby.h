#pragma once
// The way into a lobby against the real local hub with its simulated members: the demo member signs in by the
// hub's link, opens the play tab, joins ranked solo and confirms the ready check on the real screen.
#include "shell/kvapp_stav.h"
#include "core/ja.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

// Empty when the member confirmed the ready check; otherwise what went wrong.
inline QString doLobby(const MistniHub &hub, const OknoAplikace &o)
{
    if (hub.adresa.isEmpty() || hub.odkaz.isEmpty())
        return QStringLiteral("the hub did not start or printed no sign-in link");
    hub.nastavAdresy();
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    KvAppStav::ja()->zpracujOdkaz(QUrl(hub.odkaz));
    // The navigator takes no input while a screen slides in: wait until the signed-in screen is in place.
    if (!pockejNa([&] { return Ja::obcan() && (o.najdi("domov") || o.najdi("uvitani")) && o.navigatorKlidny(); }))
        return QStringLiteral("not signed in");
    QTest::qWait(300);
    if (!pockejNa([&] {
            if (o.najdi("akce_ranked_solo"))
                return true;
            o.klikni(o.najdi("uvitani") ? "hrat" : "kolejnice2"); // again while a click is lost
            return false;
        }))
        return QStringLiteral("no way to the play tab's ranked solo card");
    QTest::qWait(500);
    // In the queue once the play tab's queue state says so (or the ready check is up already). A click lost on a
    // busy machine is repeated; one that went through is not (a second click would leave the queue).
    const auto veFronte = [&] {
        if (o.najdi("jsemTu"))
            return true;
        QQuickItem *tab = o.najdi("tabHrat");
        for (QObject *c : tab ? tab->children() : QObjectList())
            if (c->inherits("TabHratStav"))
                return c->property("vFronte").toBool();
        return false;
    };
    for (int pokus = 0; pokus < 3 && !veFronte(); ++pokus) {
        o.klikni("akce_ranked_solo");
        pockejNa(veFronte, 10000);
    }
    // The simulated members fill the lobby: the ready check opens over the app; the member confirms.
    if (!pockejNa([&] { return o.najdi("jsemTu") != nullptr; }, 60000))
        return veFronte() ? QStringLiteral("no ready check") : QStringLiteral("not in the queue");
    QTest::qWait(300);
    o.klikni("jsemTu");
    return {};
}
