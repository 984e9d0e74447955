/*
 * Runs SQL over a single named SQLite connection and turns its failures into ChybaSkladu. Opening
 * a store sets the connection up and then brings its schema to the newest version, so a
 * constructed Sklad is ready for queries. One-off statements are prepared on each call, while
 * Pripraveny keeps its statement for reuse; both bind and execute through the same helper.
 * Transactions may nest, but only the outermost one begins, commits or rolls back.
 */
#include "sklad.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace hub {

namespace {
// Qt keeps connections in a registry by name, and adding a name again replaces the earlier one.
// The counter gives each store in the process its own: hub-0, hub-1 and so on.
QAtomicInt pocitadlo;

[[noreturn]] void selhani(const QString &co, const QSqlError &e)
{
    throw ChybaSkladu((co + QStringLiteral(": ") + e.text()).toStdString());
}

// Values go to the placeholders by position, the first to the first `?`. An invalid QVariant is
// the way to store NULL, for instance in a column that is UNIQUE but optional.
void navazASpust(QSqlQuery &q, const QString &sql, const QVariantList &hodnoty)
{
    for (int i = 0; i < hodnoty.size(); ++i) { // an empty text is stored as '', only an invalid value as NULL
        const QVariant &v = hodnoty[i];
        q.bindValue(i, v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v);
    }
    if (!q.exec())
        selhani(QStringLiteral("exec ") + sql, q.lastError());
}
} // namespace

Sklad::Sklad(const QString &cesta) : jmeno_(QStringLiteral("hub-%1").arg(pocitadlo.fetchAndAddRelaxed(1)))
{
    if (cesta != QLatin1String(":memory:")) {
        // A folder made here is the hub's own (0700); one that exists already keeps its mode.
        const QString slozka = QFileInfo(cesta).absolutePath();
        if (!QDir(slozka).exists()) {
            QDir().mkpath(slozka);
            QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), jmeno_);
    db_.setDatabaseName(cesta);
    if (!db_.open())
        selhani(QStringLiteral("cannot open ") + cesta, db_.lastError());
    // SQLite has this off by default for each connection and ignores a change inside a
    // transaction, so it is set on every open and before migruj starts its own.
    dotaz(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (cesta != QLatin1String(":memory:")) {
        QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner); // its -wal and -shm take the mode too
        // The journal mode can't be switched to WAL inside a transaction either. With WAL, NORMAL
        // skips the sync at each commit: a power cut may lose the last commits but doesn't damage
        // the database.
        dotaz(QStringLiteral("PRAGMA journal_mode = WAL"));
        dotaz(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    migruj();
}

Sklad::~Sklad()
{
    // The handle has to be let go before removeDatabase, which complains while a copy of the
    // connection is in use. Queries and Pripraveny objects made on this store should be gone by
    // now for the same reason.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(jmeno_);
}

QSqlQuery Sklad::dotaz(const QString &sql, const QVariantList &hodnoty)
{
    // The query comes back standing before its first row, so callers call next() before reading.
    // Being forward-only, it keeps no rows already passed and can't go back to them.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        selhani(QStringLiteral("prepare ") + sql, q.lastError());
    navazASpust(q, sql, hodnoty);
    return q;
}

QSqlQuery &Pripraveny::spust(const QVariantList &hodnoty)
{
    // Prepared on the first run, not in the constructor, so an error in the SQL shows up only
    // here.
    if (!q_) {
        q_.emplace(sklad_.db_);
        q_->setForwardOnly(true);
        if (!q_->prepare(sql_)) {
            const QSqlError e = q_->lastError();
            // The error is copied first because it goes away with the query. Emptying `q_` makes
            // the next call prepare again instead of running a statement that never compiled.
            q_.reset();
            selhani(QStringLiteral("prepare ") + sql_, e);
        }
    }
    // Ends the previous run even if its rows weren't all read; an unfinished SELECT would keep its
    // read lock. The prepared statement itself stays.
    q_->finish();
    navazASpust(*q_, sql_, hodnoty);
    return *q_;
}

QVariant Sklad::hodnota(const QString &sql, const QVariantList &hodnoty)
{
    // No row gives an invalid QVariant, which toInt() and toLongLong() turn into 0, so a caller
    // who must tell a missing row from a stored 0 has to check isValid().
    QSqlQuery q = dotaz(sql, hodnoty);
    return q.next() ? q.value(0) : QVariant();
}

qint64 Sklad::vloz(const QString &sql, const QVariantList &hodnoty)
{
    return dotaz(sql, hodnoty).lastInsertId().toLongLong();
}

void Sklad::transakce(const std::function<void()> &prace)
{
    // An inner call has no rollback point of its own. If the outer work catches an exception from
    // it and carries on, what the inner part had already written is committed with the rest.
    if (hloubkaTransakce_ > 0) { // nested: part of the outer one
        prace();
        return;
    }
    if (!db_.transaction())
        selhani(QStringLiteral("begin"), db_.lastError());
    ++hloubkaTransakce_;
    try {
        prace();
    } catch (...) {
        // The depth returns to 0 before the exception leaves, or the next call would take itself
        // for a nested one and run without a transaction.
        --hloubkaTransakce_;
        db_.rollback();
        // Raised after the rollback, and once per outermost transaction however deep the exception
        // began. A cache can compare it with the value it saw earlier.
        ++zruseni_;
        throw;
    }
    --hloubkaTransakce_;
    if (!db_.commit())
        selhani(QStringLiteral("commit"), db_.lastError());
}

// SQLite keeps this number in the database file and starts it at 0, which is what makes a new
// store run the schema from the first step.
int Sklad::verze() { return hodnota(QStringLiteral("PRAGMA user_version")).toInt(); }

void Sklad::migruj()
{
    const auto &kroky = krokySchematu();
    // A store whose version is equal to or above the number of steps skips the loop and is left as
    // it is.
    for (int v = verze(); v < kroky.size(); ++v) {
        transakce([&] {
            for (const QString &sql : kroky[v])
                dotaz(sql);
            dotaz(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        });
    }
}

} // namespace hub
