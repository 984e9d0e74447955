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
    if (!pockejNa([&] { return Ja::obcan() && (o.najdi("domov") || o.najdi("uvitani")); }))
        return QStringLiteral("not signed in");
    QTest::qWait(500);
    if (!o.klikni(o.najdi("uvitani") ? "hrat" : "kolejnice2"))
        return QStringLiteral("no way to the play tab");
    if (!pockejNa([&] { return o.najdi("akce_ranked_solo") != nullptr; }))
        return QStringLiteral("no ranked solo card");
    QTest::qWait(500);
    o.klikni("akce_ranked_solo");
    // The simulated members fill the lobby: the ready check opens over the app; the member confirms.
    if (!pockejNa([&] { return o.najdi("jsemTu") != nullptr; }, 60000))
        return QStringLiteral("no ready check");
    QTest::qWait(300);
    o.klikni("jsemTu");
    return {};
}
