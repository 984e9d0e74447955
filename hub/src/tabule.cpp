/*
 * Keeps a board of posted matches in two tables, vypsane_zapasy for the matches and
 * vypsane_prihlasky for the sign-ups. The routes identify the caller and hand over to vypis, which
 * posts, or prihlas, which joins and leaves; vypsane reads both tables back as JSON. Nothing is
 * deleted here when a match gets old: the queries leave it out by comparing its start with now
 * minus ZUSTAVA_S. The timer starts only in napojBoty and runs prichodBota, which signs up through
 * prihlas as a member does.
 */
#include "tabule.h"
#include "katalog.h"

#include <QRandomGenerator>

namespace hub {

namespace {
// A JSON number that is a whole number (text or fractions are not).
std::optional<qint64> cele(const QJsonValue &v)
{
    // A missing key is not a number either, so it ends here and the caller refuses it as it would
    // text.
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 5.0 survives the trip through qint64 and passes; 4.5 comes back as 4 and is rejected.
    if (d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}
} // namespace

Tabule::Tabule(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, double tempo)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty)
{
    brana.post(QStringLiteral("/hub/zapasy/vypsat"), [this](const Pozadavek &p) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        return vypis(k.cislo, p.json);
    });
    brana.post(QStringLiteral("/hub/zapasy/(\\d+)/(prihlasit|odhlasit)"), [this](const Pozadavek &p) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        return prihlas(k.cislo, p.casti.value(0).toLongLong(), p.casti.value(1) == QLatin1String("odhlasit"));
    });
    // At tempo 10 the interval is 2000 ms; at tempo 1000 it would be 20 ms and is raised to 50.
    casovac_.setInterval(qMax(50, int(PRICHOD_MS / tempo)));
    connect(&casovac_, &QTimer::timeout, this, [this] { prichodBota(); });
}

void Tabule::napojBoty(Boti boti)
{
    boti_ = std::move(boti);
    casovac_.start();
}

QJsonArray Tabule::vypsane()
{
    // A match starting at second 10000 is listed up to and including second 11800. Both queries
    // share this limit, so they cover the same matches.
    const qint64 od = hodiny_.s() - ZUSTAVA_S;
    QHash<qint64, QJsonArray> prihlaseni;
    QSqlQuery p = sklad_.dotaz(QStringLiteral("SELECT p.zapas, p.cislo FROM vypsane_prihlasky p"
                                              " JOIN vypsane_zapasy z ON z.id = p.zapas WHERE z.kdy >= ?"
                                              " ORDER BY p.kdy, p.cislo"),
                               {od});
    while (p.next()) {
        const QString cislo = p.value(1).toString();
        prihlaseni[p.value(0).toLongLong()].append(
            QJsonObject{{QStringLiteral("cislo"), cislo}, {QStringLiteral("jmeno"), ucty_.jmeno(cislo)}});
    }
    QJsonArray ven;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT id, kdo, rezim, mod, kdy, kapacita, poznamka FROM vypsane_zapasy"
                                              " WHERE kdy >= ? ORDER BY kdy, id"),
                               {od});
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const QString kdo = q.value(1).toString();
        // A match everyone has left has no entry in the hash; value() then gives an empty array
        // and the match is listed with 0 places taken.
        const QJsonArray lidi = prihlaseni.value(id);
        ven.append(QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("kdo"), kdo},
                               {QStringLiteral("kdo_jmeno"), ucty_.jmeno(kdo)},
                               {QStringLiteral("rezim"), q.value(2).toString()},
                               {QStringLiteral("mod"), q.value(3).toInt()},
                               {QStringLiteral("kdy"), q.value(4).toLongLong()},
                               {QStringLiteral("kapacita"), q.value(5).toInt()},
                               {QStringLiteral("obsazeno"), int(lidi.size())},
                               {QStringLiteral("poznamka"), q.value(6).toString()},
                               {QStringLiteral("prihlaseni"), lidi}});
    }
    return ven;
}

Vystup Tabule::vypis(const QString &kdo, const QJsonObject &telo)
{
    const auto kdy = cele(telo.value(QStringLiteral("kdy")));
    const auto kapacita = cele(telo.value(QStringLiteral("kapacita")));
    const auto mod = cele(telo.value(QStringLiteral("mod")));
    const QString rezim = telo.value(QStringLiteral("rezim")).toString();
    const QString poznamka = telo.value(QStringLiteral("poznamka")).toString().trimmed();
    const qint64 ted = hodiny_.s();
    // The minute of slack lets a start chosen as "now" pass although the request arrives a little
    // later.
    if (!kdy || *kdy < ted - 60 || *kdy > ted + NEJDAL_S)
        return odmitni(QStringLiteral("zapas_kdy"), QStringLiteral("The start must be within the next seven days."));
    if (!mod || *mod < 1 || *mod > 5)
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`mod` is the players per side, 1 to 5."));
    if (!kapacita || *kapacita < 2 || *kapacita > 20)
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`kapacita` is 2 to 20 places."));
    if (!rezim.isEmpty() && !katalog::znamyRezim(rezim))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown mode."));
    if (poznamka.size() > POZNAMKA_MAX)
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("The note is longer than 200 characters."));
    // The limit uses the board's own cutoff, so a match that began ten minutes ago still counts
    // against its poster.
    const int otevrenych =
        sklad_
            .hodnota(QStringLiteral("SELECT COUNT(*) FROM vypsane_zapasy WHERE kdo = ? AND kdy >= ?"),
                     {kdo, ted - ZUSTAVA_S})
            .toInt();
    if (otevrenych >= NEJVIC_VYPSANYCH)
        return odmitni(QStringLiteral("zapas_limit"), QStringLiteral("You already have three matches on the board."));
    qint64 id = 0;
    // The poster's sign-up needs the id of the new match, so the order is fixed, and the
    // transaction keeps the two rows together.
    sklad_.transakce([&] {
        id =
            sklad_.vloz(QStringLiteral("INSERT INTO vypsane_zapasy(kdo, rezim, mod, kdy, kapacita, poznamka, vytvoreno)"
                                       " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                        {kdo, rezim, *mod, *kdy, *kapacita, poznamka, ted});
        sklad_.dotaz(QStringLiteral("INSERT INTO vypsane_prihlasky(zapas, cislo, kdy) VALUES(?, ?, ?)"),
                     {id, kdo, ted});
    });
    return kladne({{QStringLiteral("id"), id}});
}

Vystup Tabule::prihlas(const QString &kdo, qint64 id, bool odhlasit)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT kapacita, kdy FROM vypsane_zapasy WHERE id = ?"), {id});
    if (!q.next() || q.value(1).toLongLong() < hodiny_.s() - ZUSTAVA_S)
        return odmitni(QStringLiteral("zapas_neni"), QStringLiteral("This match is no longer on the board."));
    const int kapacita = q.value(0).toInt();
    const bool uz =
        sklad_
            .hodnota(QStringLiteral("SELECT COUNT(*) FROM vypsane_prihlasky WHERE zapas = ? AND cislo = ?"), {id, kdo})
            .toInt() > 0;
    // Leaving is settled before the capacity test, so it works in a full match; without a sign-up
    // the DELETE changes nothing and the answer is still positive.
    if (odhlasit) {
        sklad_.dotaz(QStringLiteral("DELETE FROM vypsane_prihlasky WHERE zapas = ? AND cislo = ?"), {id, kdo});
        return kladne();
    }
    // This must precede the capacity test, or a member already in a full match would be refused on
    // repeating the request. It also prevents a second row.
    if (uz)
        return kladne();
    const int obsazeno =
        sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM vypsane_prihlasky WHERE zapas = ?"), {id}).toInt();
    if (obsazeno >= kapacita)
        return odmitni(QStringLiteral("zapas_plny"), QStringLiteral("This match is full."));
    sklad_.dotaz(QStringLiteral("INSERT INTO vypsane_prihlasky(zapas, cislo, kdy) VALUES(?, ?, ?)"),
                 {id, kdo, hodiny_.s()});
    return kladne();
}

void Tabule::prichodBota()
{
    if (!boti_)
        return;
    const QStringList boti = boti_();
    if (boti.isEmpty())
        return;
    QList<qint64> sMistem;
    for (const QJsonValue &v : vypsane()) {
        const QJsonObject z = v.toObject();
        // Bots are held to a stricter rule than prihlas, which still takes members during the half
        // hour after the start.
        if (z.value(QStringLiteral("obsazeno")).toInt() < z.value(QStringLiteral("kapacita")).toInt() &&
            z.value(QStringLiteral("kdy")).toInteger() > hodiny_.s())
            sMistem.append(z.value(QStringLiteral("id")).toInteger());
    }
    if (sMistem.isEmpty())
        return;
    // bounded returns a number below its limit, so the index fits the list; the early returns
    // above ensure that neither list is empty.
    auto *n = QRandomGenerator::global();
    const qint64 id = sMistem.at(int(n->bounded(sMistem.size())));
    // A bot already signed up just stays; the next step may pick another.
    prihlas(boti.at(int(n->bounded(boti.size()))), id, false);
}

void zasejTabuli(Tabule &tabule, Ucty &ucty, Hodiny &hodiny)
{
    QList<Clen> lide;
    for (const Clen &c : ucty.vsichni(true))
        if (c.demo)
            lide.append(c);
    // lide[1] and lide[2] are used below, so three demo members are the fewest that keep the
    // indexes valid.
    if (lide.size() < 3)
        return;
    const qint64 ted = hodiny.s();
    tabule.vypis(lide[1].cislo,
                 {{"rezim", "scrim"},
                  {"mod", 5},
                  {"kapacita", 10},
                  {"kdy", ted + 45 * 60},
                  {"poznamka", "Klan SEVER hledá soupeře / clan NORTH looking for an opponent"}});
    // vypsane sorts by start, so last() is the match just posted as long as no later one is on the
    // board. With the two-hour match posted first, this sign-up would go to that one instead.
    tabule.prihlas(lide[2].cislo, tabule.vypsane().last().toObject().value("id").toInteger(), false);
    tabule.vypis(lide[2].cislo, {{"rezim", "arena"}, {"mod", 2}, {"kapacita", 4}, {"kdy", ted + 2 * 3600}});
}

} // namespace hub
