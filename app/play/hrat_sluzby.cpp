/*
 * Registers a home service whose callback closes the ready check.
 */
#include "hrat_sluzby.h"
#include "pripraven.h"
#include "../core/sluzby_domova.h"

void registrujSluzbyHry()
{
    SluzbyDomova::registruj({QStringLiteral("ready_check"), nullptr, [] { ReadyCheck::ja()->zavri(); }});
}
