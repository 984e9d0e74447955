#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

namespace hub {

struct ChybaSkladu : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The hub's SQLite store: one connection, schema migrations, small query helpers.
// Every failure throws ChybaSkladu; the request dispatcher turns it into a refusal.
class Sklad
{
public:
    explicit Sklad(const QString &cesta);
    ~Sklad();
    Sklad(const Sklad &) = delete;
    Sklad &operator=(const Sklad &) = delete;

    QSqlQuery dotaz(const QString &sql, const QVariantList &hodnoty = {});
    QVariant hodnota(const QString &sql, const QVariantList &hodnoty = {}); // first column of the first row
    qint64 vloz(const QString &sql, const QVariantList &hodnoty = {}); // last inserted row id
    void transakce(const std::function<void()> &prace);
    int verze();
    quint64 zruseni() const
    {
        return zruseni_;
    } // transactions rolled back so far (memory caches drop what they took in)

private:
    friend class Pripraveny;
    void migruj();
    QString jmeno_;
    QSqlDatabase db_;
    int hloubkaTransakce_ = 0;
    quint64 zruseni_ = 0;
};

// A statement of a hot path, prepared once and run again and again with new values. Each run ends the
// previous one, so its rows are read before the next run.
class Pripraveny
{
public:
    Pripraveny(Sklad &sklad, QString sql) : sklad_(sklad), sql_(std::move(sql)) { }
    QSqlQuery &spust(const QVariantList &hodnoty = {});

private:
    Sklad &sklad_;
    QString sql_;
    std::optional<QSqlQuery> q_;
};

// Schema steps: step i brings the store from version i to i + 1.
const QList<QStringList> &krokySchematu();

} // namespace hub
