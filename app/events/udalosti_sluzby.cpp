#include "udalosti_sluzby.h"
#include "efekty.h"
#include "udalosti.h"
#include "upozorneni.h"
#include "../core/aplikace.h"
#include "../core/sluzby_domova.h"
#include "../core/tab.h"

void registrujSluzbyUdalosti()
{
    // A click on a found-match notification brings the play tab to the front; a screen that is about to need
    // notifications gets the permission asked for.
    SluzbyDomova::registruj({QStringLiteral("upozorneni"),
                             [] {
                                 upozorneniNaKlik([] { Aplikace::ja()->setChciTab(Tab::Hrat); });
                                 // A lambda cannot be a unique connection: connect once per process.
                                 static QMetaObject::Connection povoleni;
                                 if (!povoleni)
                                     povoleni = QObject::connect(Aplikace::ja(), &Aplikace::chciUpozorneni,
                                                                 Aplikace::ja(), [] { upozorneniPovoleni(); });
                             },
                             nullptr});
    // Effects sent to the member wait in the queue until the overlay plays them.
    SluzbyDomova::registruj({QStringLiteral("efekty"),
                             [] { Udalosti::efektHook = [](const QJsonObject &d) { EfektyFronta::ja()->pridej(d); }; },
                             [] { Udalosti::efektHook = nullptr; }});
    SluzbyDomova::registruj(
        {QStringLiteral("udalosti"), [] { Udalosti::ja()->start(); }, [] { Udalosti::ja()->stop(); }});
}
