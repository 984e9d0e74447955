#pragma once
#include "brana.h"

namespace hub {

// What the office asks the hub and the site that nothing else here answers, answered honestly: nobody streams
// through this hub, no tournament is posted, and the wardrobe holds no skins yet.
void pridejKancelar(Brana &brana);

} // namespace hub
