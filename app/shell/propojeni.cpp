#include "propojeni.h"
#include "../chat/chat_sluzby.h"
#include "../core/sluzby_domova.h"
#include "../events/udalosti.h"
#include "../events/udalosti_sluzby.h"
#include "../events/upozorneni.h"
#include "../play/hrat_sluzby.h"
#include "../play/pripraven.h"
#include "../voice/hlas_sluzby.h"

namespace {
QList<QMetaObject::Connection> g_spojeni;

void propojReadyCheck()
{
    Udalosti::readyCheckHook = [](const Udalost &u) { ReadyCheck::ja()->zUdalosti(u); };
    ReadyCheck *r = ReadyCheck::ja();
    g_spojeni << QObject::connect(r, &ReadyCheck::zapasNalezen, r, [](int sekund) { upozorniZapasNalezen(sekund); })
              << QObject::connect(r, &ReadyCheck::upozorneniKonci, r, [] { upozorneniZrus(); });
}

void odpojReadyCheck()
{
    Udalosti::readyCheckHook = nullptr;
    for (const QMetaObject::Connection &c : std::as_const(g_spojeni))
        QObject::disconnect(c);
    g_spojeni.clear();
}
} // namespace

void propojFunkce()
{
    // In the order the services start: the chat state, the ready check's wiring, notifications and the event
    // loop, the ready check's own close, voice.
    registrujSluzbyChatu();
    SluzbyDomova::registruj({QStringLiteral("ready_check_propojeni"), propojReadyCheck, odpojReadyCheck});
    registrujSluzbyUdalosti();
    registrujSluzbyHry();
    registrujSluzbyHlasu();
}
