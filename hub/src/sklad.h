#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

namespace hub {

struct ChybaSkladu : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The hub's SQLite store: one connection, schema migrations, small query helpers.
// Every failure throws ChybaSkladu; the request dispatcher turns it into a refusal.
class Sklad {
public:
  explicit Sklad(const QString &cesta);
  ~Sklad();
  Sklad(const Sklad &) = delete;
  Sklad &operator=(const Sklad &) = delete;

  QSqlQuery dotaz(const QString &sql, const QVariantList &hodnoty = {});
  QVariant hodnota(const QString &sql, const QVariantList &hodnoty = {}); // first column of the first row
  qint64 vloz(const QString &sql, const QVariantList &hodnoty = {});      // last inserted row id
  void transakce(const std::function<void()> &prace);
  int verze();

private:
  void migruj();
  QString jmeno_;
  QSqlDatabase db_;
  int hloubkaTransakce_ = 0;
};

// Schema steps: step i brings the store from version i to i + 1.
const QList<QStringList> &krokySchematu();

} // namespace hub
