/*
 * Stores friendships, requests and blocks in SQL tables and answers for them over HTTP and to
 * other services. A friendship is two rows, one in each direction, which `spratel` writes and
 * `rozdel` deletes together, so a lookup needs to read just one side. Requests and blocks are
 * single rows with a direction. `proved` decides and writes within one transaction and runs the
 * callbacks after it. The handlers that act for a member first resolve him through `ucty_.kdo` and
 * pass on its refusal.
 */
#include "pratele.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace hub {

// The limiter counts in memory, so a restart of the program starts every pair at zero again.
Pratele::Pratele(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), udalosti_(udalosti), zadosti_(hodiny, ZADOSTI_ZA_HODINU, 3600 * 1000)
{
    brana.get(QStringLiteral("/hub/pratele"), [this](const Pozadavek &p) { return seznam(p); });
    brana.post(QStringLiteral("/hub/pratele"), [this](const Pozadavek &p) { return akce(p); });
    brana.get(QStringLiteral("/hub/hraci"), [this](const Pozadavek &p) { return hraci(p); });
    brana.post(QStringLiteral("/hub/nastaveni"), [this](const Pozadavek &p) { return nastaveni(p); });
}

// Runs a query with one placeholder, bound to `cislo`, and collects its first column as text. The
// SQL goes in as it is, so callers pass fixed strings.
QStringList Pratele::sloupec(const QString &sql, const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(sql, {cislo});
    QStringList v;
    while (q.next())
        v.append(q.value(0).toString());
    return v;
}

QStringList Pratele::pratele(const QString &cislo)
{
    // Friendships made within the same second are ordered by number, which keeps the list stable
    // between calls.
    return sloupec(QStringLiteral("SELECT pritel FROM pratelstvi WHERE cislo = ? ORDER BY od, pritel"), cislo);
}

QStringList Pratele::prichozi(const QString &cislo)
{
    return sloupec(QStringLiteral("SELECT od FROM zadosti_pratel WHERE komu = ? ORDER BY kdy, od"), cislo);
}

bool Pratele::jsouPratele(const QString &a, const QString &b)
{
    return sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM pratelstvi WHERE cislo = ? AND pritel = ?"), {a, b})
               .toInt() > 0;
}

bool Pratele::blokuje(const QString &kdo, const QString &koho)
{
    return sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM blokace WHERE kdo = ? AND koho = ?"), {kdo, koho})
               .toInt() > 0;
}

bool Pratele::blokovano(const QString &a, const QString &b) { return blokuje(a, b) || blokuje(b, a); }

bool Pratele::ukazujeAktivitu(const QString &cislo)
{
    const QVariant v = sklad_.hodnota(QStringLiteral("SELECT ukaz_aktivitu FROM clenove WHERE cislo = ?"), {cislo});
    // With no value to read, activity counts as shown; hiding it takes a stored 0.
    return !v.isValid() || v.toBool();
}

void Pratele::nastavUkazAktivitu(const QString &cislo, bool ukaz)
{
    sklad_.dotaz(QStringLiteral("UPDATE clenove SET ukaz_aktivitu = ? WHERE cislo = ?"), {ukaz ? 1 : 0, cislo});
}

// Takes the later of two sources: the last request, kept in milliseconds, and the presence
// heartbeat, compared in seconds. A request at 100500 ms counts as second 100; with a heartbeat at
// 130 and the clock at 150 the answer is 20.
std::optional<qint64> Pratele::aktivitaPredS(const QString &cislo)
{
    if (!ukazujeAktivitu(cislo))
        return std::nullopt;
    qint64 naposledy = ucty_.posledniAktivitaMs(cislo) / 1000;
    const QVariant p = sklad_.hodnota(QStringLiteral("SELECT kdy FROM pritomnost WHERE cislo = ?"), {cislo});
    if (p.isValid())
        naposledy = qMax(naposledy, p.toLongLong());
    // Hidden and never seen give the same empty answer, so a caller cannot tell them apart.
    if (naposledy <= 0)
        return std::nullopt;
    // A stored time ahead of the clock gives 0 instead of a negative age.
    return qMax<qint64>(0, hodiny_.s() - naposledy);
}

// Both directions get the same time, so the two members see the friendship start at once. Requests
// are deleted in both directions because either of the two may have asked.
void Pratele::spratel(const QString &a, const QString &b)
{
    const qint64 ted = hodiny_.s();
    sklad_.dotaz(QStringLiteral("INSERT OR IGNORE INTO pratelstvi(cislo, pritel, od) VALUES(?, ?, ?), (?, ?, ?)"),
                 {a, b, ted, b, a, ted});
    sklad_.dotaz(QStringLiteral("DELETE FROM zadosti_pratel WHERE (od = ? AND komu = ?) OR (od = ? AND komu = ?)"),
                 {a, b, b, a});
}

// Leaves the blocks alone. Deleting rows that do not exist changes nothing, so `blok` calls this
// without first asking whether there was a friendship or a request.
void Pratele::rozdel(const QString &a, const QString &b)
{
    sklad_.dotaz(
        QStringLiteral("DELETE FROM pratelstvi WHERE (cislo = ? AND pritel = ?) OR (cislo = ? AND pritel = ?)"),
        {a, b, b, a});
    sklad_.dotaz(QStringLiteral("DELETE FROM zadosti_pratel WHERE (od = ? AND komu = ?) OR (od = ? AND komu = ?)"),
                 {a, b, b, a});
}

// The action and both members are checked before the transaction opens. Inside it each refusal is
// chosen before its branch has written anything, so a refused action leaves no half-done rows. The
// result leaves the lambda through `odmitnuti`, and success is the empty optional.
std::optional<Vystup> Pratele::proved(const QString &kdo, const QString &koho, const QString &akce)
{
    static const QStringList akce_ = {QStringLiteral("zadost"), QStringLiteral("prijmout"), QStringLiteral("odmitnout"),
                                      QStringLiteral("zrusit"), QStringLiteral("blok"),     QStringLiteral("odblok")};
    if (!akce_.contains(akce))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown action."));
    if (koho.isEmpty() || !ucty_.clen(koho))
        return odmitni(QStringLiteral("pratele_neni_obcan"), QStringLiteral("No member has this number."));
    if (koho == kdo)
        return odmitni(QStringLiteral("pratele_sam_sebe"), QStringLiteral("That is you."));
    const qint64 ted = hodiny_.s();
    std::optional<Vystup> odmitnuti;
    bool zadost = false;
    sklad_.transakce([&] {
        const auto zadostOd = [&](const QString &od, const QString &komu) {
            return sklad_
                       .hodnota(QStringLiteral("SELECT COUNT(*) FROM zadosti_pratel WHERE od = ? AND komu = ?"),
                                {od, komu})
                       .toInt() > 0;
        };
        // The order of the tests matters. A block outranks everything, a request from the other
        // side turns into a friendship, and a repeated request succeeds silently. The limiter
        // comes last because `pust` uses up one event, so only requests that would really be new
        // are counted.
        if (akce == QLatin1String("zadost")) {
            if (blokovano(kdo, koho))
                odmitnuti = odmitni(QStringLiteral("pratele_blok"), QStringLiteral("One of you blocks the other."));
            else if (jsouPratele(kdo, koho))
                odmitnuti = odmitni(QStringLiteral("pratele_uz"), QStringLiteral("You are friends already."));
            else if (zadostOd(koho, kdo)) // he asked first: this answers him
                spratel(kdo, koho);
            else if (zadostOd(kdo, koho)) { // asked already: no second event
            } else if (!zadosti_.pust(kdo + QLatin1Char('>') + koho)) {
                // The key has a direction: A asking B does not use up what B may ask A. Asking and
                // withdrawing three times within an hour makes the fourth request a 429, since
                // `zrusit` gives no event back.
                odmitnuti = mocCasto(zadosti_.zaS(kdo + QLatin1Char('>') + koho),
                                     QStringLiteral("You have asked this member often enough for now."));
            } else {
                sklad_.dotaz(QStringLiteral("INSERT INTO zadosti_pratel(od, komu, kdy) VALUES(?, ?, ?)"),
                             {kdo, koho, ted});
                udalosti_.pridejSTitulkem(koho, QStringLiteral("pratele_zadost"), {{QStringLiteral("od"), kdo}},
                                          QStringLiteral("pratele_zadost"), kdo);
                zadost = true;
            }
        } else if (akce == QLatin1String("prijmout")) {
            // Accepting needs a request from the other member to this one; his own outgoing
            // request does not count, so nobody can befriend himself to someone by accepting.
            if (!zadostOd(koho, kdo))
                odmitnuti = odmitni(QStringLiteral("pratele_zadna_zadost"), QStringLiteral("No such request."));
            else {
                spratel(kdo, koho);
                udalosti_.pridejSTitulkem(koho, QStringLiteral("pratele_prijato"), {{QStringLiteral("od"), kdo}},
                                          QStringLiteral("pratele_prijato"), kdo);
            }
        } else if (akce == QLatin1String("odmitnout")) {
            // The row to delete is the one the other member sent, hence `koho` before `kdo`. The
            // sender gets no event about the refusal.
            if (!zadostOd(koho, kdo))
                odmitnuti = odmitni(QStringLiteral("pratele_zadna_zadost"), QStringLiteral("No such request."));
            else
                sklad_.dotaz(QStringLiteral("DELETE FROM zadosti_pratel WHERE od = ? AND komu = ?"), {koho, kdo});
        } else if (akce == QLatin1String("zrusit")) { // withdraw my request or end the friendship
            // An incoming request alone is not enough here; that one is answered with `odmitnout`.
            // The check is needed because `rozdel` would otherwise delete the other member's
            // request too.
            if (!zadostOd(kdo, koho) && !jsouPratele(kdo, koho))
                odmitnuti = odmitni(QStringLiteral("pratele_zadna_zadost"),
                                    QStringLiteral("Neither a friend nor a request of yours."));
            else
                rozdel(kdo, koho);
        } else if (akce == QLatin1String("blok")) {
            // Ending the friendship and storing the block share the transaction, so no reader
            // finds a friend who is also blocked halfway through. The block is stored for one
            // direction only; `blokovano` makes it work both ways.
            rozdel(kdo, koho);
            sklad_.dotaz(QStringLiteral("INSERT OR IGNORE INTO blokace(kdo, koho, kdy) VALUES(?, ?, ?)"),
                         {kdo, koho, ted});
        } else { // odblok
            // Removes only the block this member set; one set by the other stays in force. The
            // former friendship does not come back, and unblocking someone who was not blocked
            // also succeeds.
            sklad_.dotaz(QStringLiteral("DELETE FROM blokace WHERE kdo = ? AND koho = ?"), {kdo, koho});
        }
    });
    // Runs after the transaction, so a callback that answers at once by calling `proved` starts a
    // transaction of its own instead of nesting in this one.
    if (zadost && priZadosti_)
        priZadosti_(kdo, koho);
    // Also runs when the block was there already or there was none to remove, so the callback must
    // cope with repeats.
    if (!odmitnuti && (akce == QLatin1String("blok") || akce == QLatin1String("odblok")) && priBlokaci_)
        priBlokaci_(kdo, koho);
    return odmitnuti;
}

Vystup Pratele::seznam(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QStringList pratele = this->pratele(k.cislo);
    // A friend missing from this object hides his activity or was never seen; a 0 means he was
    // seen just now.
    QJsonObject aktivita;
    for (const QString &c : pratele)
        if (const auto s = aktivitaPredS(c))
            aktivita.insert(c, *s);
    return kladne({{QStringLiteral("pratele"), QJsonArray::fromStringList(pratele)},
                   {QStringLiteral("zadosti_prichozi"), QJsonArray::fromStringList(prichozi(k.cislo))},
                   {QStringLiteral("zadosti_odchozi"),
                    QJsonArray::fromStringList(sloupec(
                        QStringLiteral("SELECT komu FROM zadosti_pratel WHERE od = ? ORDER BY kdy, komu"), k.cislo))},
                   {QStringLiteral("blokuji"),
                    QJsonArray::fromStringList(
                        sloupec(QStringLiteral("SELECT koho FROM blokace WHERE kdo = ? ORDER BY kdy, koho"), k.cislo))},
                   {QStringLiteral("aktivita_pred_s"), aktivita},
                   {QStringLiteral("ukaz_aktivitu"), ukazujeAktivitu(k.cislo)}});
}

Vystup Pratele::akce(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // The number is trimmed and put in upper case, so it may be typed in small letters. The action
    // must match exactly.
    if (const auto o =
            proved(k.cislo, p.pole(QStringLiteral("koho")).trimmed().toUpper(), p.pole(QStringLiteral("akce"))))
        return *o;
    return kladne();
}

// Works without signing in. A text shorter than two characters gives an empty list, not a refusal.
Vystup Pratele::hraci(const Pozadavek &p)
{
    const QString q = p.q(QStringLiteral("q")).trimmed();
    QJsonArray hraci;
    if (q.size() >= 2) {
        QString vzor = q;
        // The backslash is escaped first; done later, it would double the backslashes added for
        // `%` and `_`. The text `a_b` becomes `a\_b` and matches only a real underscore.
        vzor.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        // names first that start with the text, then the others; a number matches from its start
        QSqlQuery r = sklad_.dotaz(
            QStringLiteral("SELECT cislo, jmeno FROM clenove WHERE lower(jmeno) LIKE lower(?) ESCAPE '\\'"
                           " OR upper(cislo) LIKE upper(?) ESCAPE '\\'"
                           " ORDER BY lower(jmeno) LIKE lower(?) ESCAPE '\\' DESC, poradi LIMIT ?"),
            {QLatin1Char('%') + vzor + QLatin1Char('%'), vzor + QLatin1Char('%'), vzor + QLatin1Char('%'), HRACU_MAX});
        while (r.next())
            hraci.append(QJsonObject{{QStringLiteral("cislo"), r.value(0).toString()},
                                     {QStringLiteral("jmeno"), r.value(1).toString()}});
    }
    return kladne({{QStringLiteral("hraci"), hraci}});
}

Vystup Pratele::nastaveni(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Read straight from the JSON body because the type matters: the text "true" or the number 1
    // is refused, and so is a missing field.
    const QJsonValue v = p.json.value(QStringLiteral("ukaz_aktivitu"));
    if (!v.isBool())
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`ukaz_aktivitu` is true or false."));
    nastavUkazAktivitu(k.cislo, v.toBool());
    return kladne({{QStringLiteral("ukaz_aktivitu"), v.toBool()}});
}

} // namespace hub
