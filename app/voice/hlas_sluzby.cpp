/*
 * Registers a hook under "hlas" that leaves the current call.
 */
#include "hlas_sluzby.h"
#include "hlas.h"
#include "../core/sluzby_domova.h"

void registrujSluzbyHlasu()
{
    SluzbyDomova::registruj({QStringLiteral("hlas"), nullptr, [] { Hlas::ja()->odejdi(); }});
}
