#pragma once
#include "brana.h"
#include "sklad.h"

namespace hub {

// Small lookups of the hub: rank names per language and citizen numbers to names.
class Prehledy {
public:
  Prehledy(Brana &brana, Sklad &sklad);

private:
  Vystup jmena(const Pozadavek &p);
  Sklad &sklad_;
};

} // namespace hub
