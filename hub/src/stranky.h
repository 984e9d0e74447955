#pragma once
#include "brana.h"
#include "ucty.h"

namespace hub {

// The site's pages that the app opens as gates and world rooms. One template serves them all: it names the page's
// path, the language and in-app marker it was asked with, and the member its sign-on cookie belongs to. A few
// pages exist for trying the web window: one that goes back to the web office, one with pop-up links, one that
// asks for the microphone.
class Stranky
{
public:
    Stranky(Brana &brana, Ucty &ucty);

    static const QStringList &cesty(); // every page path of the template

private:
    Vystup stranka(const Pozadavek &p, const QString &obsah = {});
    QString clenZCookie(const Pozadavek &p);

    Ucty &ucty_;
};

} // namespace hub
