#include "udalosti.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace hub {

namespace {
QString klic(const QString &cislo) { return QStringLiteral("ud:") + cislo; }
} // namespace

Udalosti::Udalosti(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, int drzetS)
    : sklad_(sklad), hodiny_(hodiny), cekarna_(cekarna), ucty_(ucty), drzetS_(drzetS),
      posledniId_(sklad.hodnota(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM udalosti")).toLongLong()) {
  brana.getDrz(QStringLiteral("/hub/udalosti"), [this](const Pozadavek &p, Odpovidac &&o) { dotaz(p, std::move(o)); });
}

qint64 Udalosti::pridej(const QString &cislo, const QString &druh, const QJsonObject &data) {
  const qint64 id = sklad_.vloz(QStringLiteral("INSERT INTO udalosti(cislo, druh, cas, data) VALUES(?, ?, ?, ?)"),
                                {cislo, druh, hodiny_.s(), QJsonDocument(data).toJson(QJsonDocument::Compact)});
  posledniId_ = qMax(posledniId_, id);
  cekarna_.probud(klic(cislo));
  return id;
}

QJsonObject Udalosti::davka(const QString &cislo, qint64 od) {
  if (od > posledniId_) // the cursor comes from an older store: start again from now
    return okJson({{QStringLiteral("udalosti"), QJsonArray()}, {QStringLiteral("dalsi_od"), posledniId_}});
  QSqlQuery q = od > 0
      ? sklad_.dotaz(QStringLiteral("SELECT id, druh, cas, data FROM udalosti WHERE cislo = ? AND id > ? ORDER BY id LIMIT ?"),
                     {cislo, od, DAVKA})
      : sklad_.dotaz(QStringLiteral("SELECT id, druh, cas, data FROM udalosti WHERE cislo = ? AND cas >= ? ORDER BY id LIMIT ?"),
                     {cislo, hodiny_.s() - CERSTVE_S, DAVKA});
  QJsonArray seznam;
  qint64 dalsi = od;
  while (q.next()) {
    dalsi = q.value(0).toLongLong();
    seznam.append(QJsonObject{{QStringLiteral("id"), dalsi},
                              {QStringLiteral("druh"), q.value(1).toString()},
                              {QStringLiteral("cas"), q.value(2).toLongLong()},
                              {QStringLiteral("data"), QJsonDocument::fromJson(q.value(3).toByteArray()).object()}});
  }
  return okJson({{QStringLiteral("udalosti"), seznam}, {QStringLiteral("dalsi_od"), dalsi}});
}

void Udalosti::dotaz(const Pozadavek &p, Odpovidac &&o) {
  const Prihlaseny k = ucty_.kdo(p);
  if (k.odmitnuti) {
    o.posli(*k.odmitnuti);
    return;
  }
  const qint64 od = qMax<qint64>(0, p.q(QStringLiteral("od")).toLongLong());
  const QJsonObject hned = davka(k.cislo, od);
  if (!hned.value(QStringLiteral("udalosti")).toArray().isEmpty() || p.q(QStringLiteral("cekat")) != QLatin1String("1")) {
    o.posli(Vystup::json(hned));
    return;
  }
  const QString cislo = k.cislo;
  cekarna_.drzDavku(klic(cislo), std::move(o),
                    [this, cislo, od] {
                      ucty_.aktivita(cislo); // a held request counts as a living app
                      return davka(cislo, od);
                    },
                    QStringLiteral("udalosti"), hodiny_.ms() + drzetS_ * 1000);
}

void Udalosti::uklid() {
  sklad_.dotaz(QStringLiteral("DELETE FROM udalosti WHERE cas < ?"), {hodiny_.s() - DRZET_DNI * 86400});
}

} // namespace hub
