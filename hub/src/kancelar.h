#pragma once
#include "brana.h"

namespace hub {

// What the office asks the hub that nothing else here answers yet, answered honestly: no tournament is posted.
void pridejKancelar(Brana &brana);

} // namespace hub
