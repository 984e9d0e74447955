#pragma once
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Fills an empty store with the demo community: members, news. Does nothing when members exist.
// Returns true when it seeded.
bool zasejDemo(Sklad &sklad, Hodiny &hodiny, Ucty &ucty);

} // namespace hub
