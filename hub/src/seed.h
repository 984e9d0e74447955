#pragma once
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

#include <functional>

namespace hub {

class Chat;
class Mistnosti;

// The public rooms every community has; created when the store has none.
void zajistiVerejneMistnosti(Mistnosti &mistnosti, Sklad &sklad);

// Fills an empty store with the demo community: members, news, a clan room and room history.
// Does nothing when real members exist. Returns true when it seeded.
bool zasejDemo(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti, Chat &chat);

} // namespace hub
