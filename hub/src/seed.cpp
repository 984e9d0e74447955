#include "seed.h"
#include "katalog.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

namespace hub {

namespace {

void zasejNovinky(Sklad &sklad, Hodiny &hodiny) {
  struct N {
    const char *id, *cs, *en, *textCs, *textEn, *obrazek;
  };
  const N novinky[] = {
      {"n1", "Scrim Party každý večer", "Scrim Party every night", "Od osmi hrajeme scrimy, přidej se z fronty.",
       "From eight we play scrims, join from the queue.", "/assets/img/news/scrim_party.webp"},
      {"n2", "Nová mapa Storm Pool", "New map: Storm Pool", "Storm Pool je v hlasování o mapě.",
       "Storm Pool is now in the map vote.", "/assets/img/news/storm_pool.webp"},
      {"n3", "Turnaj o Sakuru", "The Sakura tournament", "Přihlášky otevřeme v pátek.",
       "Sign-ups open on Friday.", "/assets/img/news/turnaj.webp"},
  };
  int poradi = 0;
  for (const N &n : novinky) {
    const QString datum = QDateTime::fromMSecsSinceEpoch(hodiny.ms(), Qt::UTC).date()
                              .addDays(poradi - 2).toString(Qt::ISODate);
    const QJsonObject o{{QStringLiteral("id"), QString::fromLatin1(n.id)},
                        {QStringLiteral("titulek"), QJsonObject{{QStringLiteral("cs"), QString::fromUtf8(n.cs)},
                                                                {QStringLiteral("en"), QString::fromUtf8(n.en)}}},
                        {QStringLiteral("text"), QJsonObject{{QStringLiteral("cs"), QString::fromUtf8(n.textCs)},
                                                             {QStringLiteral("en"), QString::fromUtf8(n.textEn)}}},
                        {QStringLiteral("obrazek"), QString::fromLatin1(n.obrazek)},
                        {QStringLiteral("datum"), datum},
                        {QStringLiteral("odkaz"), QStringLiteral("/party/")}};
    sklad.dotaz(QStringLiteral("INSERT INTO novinky(id, poradi, data) VALUES(?, ?, ?)"),
                {QString::fromLatin1(n.id), poradi++, QJsonDocument(o).toJson(QJsonDocument::Compact)});
  }
}

} // namespace

bool zasejDemo(Sklad &sklad, Hodiny &hodiny, Ucty &ucty) {
  if (sklad.hodnota(QStringLiteral("SELECT COUNT(*) FROM clenove WHERE bot = 0")).toInt() > 0)
    return false;
  sklad.transakce([&] {
    const QStringList jmena = katalog::jmenaDema();
    for (int i = 0; i < jmena.size(); ++i) {
      const int rating = 950 + 90 * i;
      const QString email = jmena[i].toLower().normalized(QString::NormalizationForm_D)
                                .remove(QRegularExpression(QStringLiteral("[^a-z]"))) + QStringLiteral("@demo.korvale");
      ucty.zalozClena(jmena[i], email, false, true, katalog::rankPodleRatingu(rating), 40 + 35 * (jmena.size() - i),
                      rating);
    }
    zasejNovinky(sklad, hodiny);
  });
  return true;
}

} // namespace hub
