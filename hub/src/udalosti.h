#pragma once
#include "brana.h"
#include "cekarna.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Personal events of members and the long-poll "/udalosti": events after the cursor `od`
// in ascending order with the next cursor `dalsi_od`; with `cekat=1` the request is held
// until an event arrives or the hold time runs out.
class Udalosti {
public:
  static constexpr int DAVKA = 100;          // events per answer
  static constexpr int CERSTVE_S = 600;      // a client without a cursor gets events of the last 10 minutes
  static constexpr int DRZET_DNI = 7;        // older events are removed

  Udalosti(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, int drzetS);

  qint64 pridej(const QString &cislo, const QString &druh, const QJsonObject &data);
  QJsonObject davka(const QString &cislo, qint64 od); // the reply for one request
  void uklid();

private:
  void dotaz(const Pozadavek &p, Odpovidac &&o);

  Sklad &sklad_;
  Hodiny &hodiny_;
  Cekarna &cekarna_;
  Ucty &ucty_;
  int drzetS_;
  qint64 posledniId_ = 0; // newest event id in the store
};

} // namespace hub
