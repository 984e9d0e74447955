#pragma once
#include "brana.h"
#include "email.h"
#include "hodiny.h"
#include "obrazky.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// The community web site's endpoints: profile for the app, sign-in pages, single sign-on,
// who is here, the public leaderboard, news, generated pictures and the AI guide.
class Web
{
public:
    Web(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, EmailPrihlaseni &email);

    static constexpr int PRITOMNOST_S = 180; // a heartbeat counts this long

private:
    Vystup meApp(const Pozadavek &p);
    Vystup uvitaniVidel(const Pozadavek &p);
    Vystup appstart(const Pozadavek &p);
    Vystup sso(const Pozadavek &p);
    Vystup odhlasit(const Pozadavek &p); // POST /hub/odhlasit {t}: the token and its site sessions end
    Vystup online();
    Vystup leaderboard();
    Vystup novinky();
    Vystup obrazek(const Pozadavek &p);
    Vystup nyra(const Pozadavek &p);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    EmailPrihlaseni &email_;
    PametObrazku obrazky_;
};

} // namespace hub
