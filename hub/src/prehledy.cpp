#include "prehledy.h"
#include "katalog.h"

namespace hub {

Prehledy::Prehledy(Brana &brana, Sklad &sklad) : sklad_(sklad) {
  brana.get(QStringLiteral("/hub/ranky"), [](const Pozadavek &) {
    return uspech({{QStringLiteral("ranky"), katalog::ranky()}, {QStringLiteral("alias"), katalog::aliasyRanku()}});
  });
  brana.get(QStringLiteral("/hub/jmena"), [this](const Pozadavek &p) { return jmena(p); });
}

Vystup Prehledy::jmena(const Pozadavek &p) {
  QJsonObject jmena;
  const QStringList cisla = p.q(QStringLiteral("cisla")).split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString &c : cisla.mid(0, 200)) {
    const QVariant j = sklad_.hodnota(QStringLiteral("SELECT jmeno FROM clenove WHERE cislo = ?"), {c.trimmed()});
    if (j.isValid())
      jmena.insert(c.trimmed(), j.toString());
  }
  return uspech({{QStringLiteral("jmena"), jmena}});
}

} // namespace hub
