/*
 * Challenges between friends, kept as rows that start as 'ceka' and end as 'prijato', 'odmitnuto'
 * or 'vyprsela'. Creating one stores the row and an event for the challenged member; answering it
 * changes the state, creates a match card on acceptance and stores an event for the challenger.
 * Expiry has no timer here: listing and answering first mark the overdue rows, so both work with
 * current states. Answering is split in two, so that `odpovez` works from a member number alone
 * while `odpoved` adds the sign-in and the reply.
 */
#include "vyzvy.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace hub {

namespace {
// vyzvaJson reads these columns by position, so a new one belongs at the end. The query has to use
// the aliases v, a and b; the COALESCE gives an empty name when the join finds no member.
const char *const SLOUPCE_VYZVY = "v.id, v.od, v.komu, v.mod, v.vzkaz, v.stav, v.plati_do, v.karta,"
                                  " COALESCE(a.jmeno, ''), COALESCE(b.jmeno, '')";
} // namespace

Vyzvy::Vyzvy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti, Pratele &pratele)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), udalosti_(udalosti), pratele_(pratele)
{
    brana.get(QStringLiteral("/hub/vyzvy"), [this](const Pozadavek &p) { return seznam(p); });
    brana.post(QStringLiteral("/hub/vyzva"), [this](const Pozadavek &p) { return vytvor(p); });
    brana.post(QStringLiteral("/hub/vyzva-odpoved"), [this](const Pozadavek &p) { return odpoved(p); });
}

void Vyzvy::vyprs()
{
    // The limit is inclusive: a challenge valid until 1000 is already expired at second 1000. Only
    // waiting rows change, so an answered one keeps its state.
    sklad_.dotaz(QStringLiteral("UPDATE vyzvy SET stav = 'vyprsela' WHERE stav = 'ceka' AND plati_do <= ?"),
                 {hodiny_.s()});
}

QJsonObject Vyzvy::vyzvaJson(const QSqlQuery &q)
{
    QJsonObject o{
        {QStringLiteral("id"), q.value(0).toLongLong()},      {QStringLiteral("od"), q.value(1).toString()},
        {QStringLiteral("komu"), q.value(2).toString()},      {QStringLiteral("mod"), q.value(3).toInt()},
        {QStringLiteral("stav"), q.value(5).toString()},      {QStringLiteral("od_jmeno"), q.value(8).toString()},
        {QStringLiteral("komu_jmeno"), q.value(9).toString()}};
    if (!q.value(4).toString().isEmpty())
        o.insert(QStringLiteral("vzkaz"), q.value(4).toString());
    // Only a waiting challenge has time left. The clock is read again after the overdue rows were
    // marked, so a row valid until 1000 may be read at 1001; it then shows 0, not -1.
    if (q.value(5).toString() == QLatin1String("ceka"))
        o.insert(QStringLiteral("vyprsiZaS"), qMax<qint64>(0, q.value(6).toLongLong() - hodiny_.s()));
    if (q.value(7).toLongLong() > 0)
        o.insert(QStringLiteral("karta"), q.value(7).toLongLong());
    return o;
}

Vystup Vyzvy::seznam(const Pozadavek &p)
{
    const QString kdo = p.q(QStringLiteral("kdo")).trimmed().toUpper();
    if (kdo.isEmpty())
        return odmitni(QStringLiteral("pratele_neni_obcan"), QStringLiteral("`kdo` is missing."));
    vyprs();
    // A column name cannot be bound as a value, so it is put into the text; it comes only from the
    // two literals below, while the member number is bound.
    const auto nacti = [&](const char *sloupec) {
        QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM vyzvy v LEFT JOIN clenove a ON a.cislo = v.od"
                                                  " LEFT JOIN clenove b ON b.cislo = v.komu WHERE v.%2 = ?"
                                                  " ORDER BY v.id DESC LIMIT ?")
                                       .arg(QLatin1String(SLOUPCE_VYZVY), QLatin1String(sloupec)),
                                   {kdo, SEZNAM_MAX});
        QJsonArray v;
        while (q.next())
            v.append(vyzvaJson(q));
        return v;
    };
    return kladne({{QStringLiteral("prijate"), nacti("komu")}, {QStringLiteral("odeslane"), nacti("od")}});
}

Vystup Vyzvy::vytvor(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Brought to upper case before the comparison with the caller's own number, so that a number
    // typed in lower case is still recognised.
    const QString komu = p.pole(QStringLiteral("komu")).trimmed().toUpper();
    // Text that is not a number becomes 0 and is refused by the range check below.
    const int mod = p.pole(QStringLiteral("mod")).toInt();
    const QString vzkaz = p.pole(QStringLiteral("vzkaz")).trimmed();
    if (komu == k.cislo)
        return odmitni(QStringLiteral("pratele_sam_sebe"), QStringLiteral("You cannot challenge yourself."));
    if (!pratele_.jsouPratele(k.cislo, komu))
        return odmitni(QStringLiteral("vyzva_jen_pritel"), QStringLiteral("You can challenge only a friend."));
    if (mod < 1 || mod > 5)
        return odmitni(QStringLiteral("vyzva_mod"), QStringLiteral("From 1v1 to 5v5."));
    // The length is counted in UTF-16 units, so an emoji outside the basic plane takes two.
    if (vzkaz.size() > VZKAZ_MAX)
        return odmitni(QStringLiteral("vyzva_vzkaz"), QStringLiteral("The message has at most 200 characters."));
    const qint64 ted = hodiny_.s();
    qint64 id = 0;
    // The row and its event are stored in one transaction, so a failure cannot leave a challenge
    // the other member is never told of.
    sklad_.transakce([&] {
        id = sklad_.vloz(QStringLiteral("INSERT INTO vyzvy(od, komu, mod, vzkaz, stav, vytvoreno, plati_do)"
                                        " VALUES(?, ?, ?, ?, 'ceka', ?, ?)"),
                         {k.cislo, komu, mod, vzkaz, ted, ted + PLATI_S});
        QJsonObject data{{QStringLiteral("id"), id}, {QStringLiteral("od"), k.cislo}, {QStringLiteral("mod"), mod}};
        if (!vzkaz.isEmpty())
            data.insert(QStringLiteral("vzkaz"), vzkaz);
        udalosti_.pridejSTitulkem(komu, QStringLiteral("vyzva"), data, QStringLiteral("vyzva"), k.cislo, mod);
    });
    // The callback is optional and runs after the transaction, when the challenge is already
    // stored.
    if (priVyzve_)
        priVyzve_(id, komu);
    return kladne({{QStringLiteral("id"), id}});
}

// Takes `kdo` as already established and checks only that the challenge is addressed to him. A
// refusal comes back in `odmitnuti`, before anything about the challenge is changed, apart from
// the marking of overdue ones.
Vyzvy::Odpoved Vyzvy::odpovez(const QString &kdo, qint64 id, const QString &odpoved)
{
    Odpoved o;
    if (odpoved != QLatin1String("prijmout") && odpoved != QLatin1String("odmitnout")) {
        o.odmitnuti = odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Answer `prijmout` or `odmitnout`."));
        return o;
    }
    vyprs();
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT od, komu, mod, stav FROM vyzvy WHERE id = ?"), {id});
    // Someone else's challenge gets the same answer as an id that does not exist, so the reply
    // does not reveal it.
    if (!q.next() || q.value(1).toString() != kdo) {
        o.odmitnuti = odmitni(QStringLiteral("vyzva_zadna"), QStringLiteral("No such challenge for you."));
        return o;
    }
    if (q.value(3).toString() != QLatin1String("ceka")) {
        o.odmitnuti = odmitni(QStringLiteral("vyzva_zadna"), QStringLiteral("This challenge is no longer open."));
        return o;
    }
    const QString od = q.value(0).toString();
    const int mod = q.value(2).toInt();
    sklad_.transakce([&] {
        if (odpoved == QLatin1String("odmitnout")) {
            sklad_.dotaz(QStringLiteral("UPDATE vyzvy SET stav = 'odmitnuto' WHERE id = ?"), {id});
        } else {
            // bounded() gives 0 to 99999 and the padding keeps five digits: 42 becomes "00042".
            // The PIN is therefore text, since a number would lose the zeros.
            o.pin = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(100000), 5, 10, QLatin1Char('0'));
            // The challenger becomes side A and the one who accepts side B, each as captain of his
            // side. Both %1 take the same value, so mod 3 names the card "3v3".
            o.karta = sklad_.vloz(
                QStringLiteral("INSERT INTO karty(nazev, stav, pin, mod, tym_a, tym_b, kapitan_a, kapitan_b, vytvoreno)"
                               " VALUES(?, 'sraz', ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("%1v%1").arg(mod), o.pin, mod, od, kdo, od, kdo, hodiny_.s()});
            sklad_.dotaz(QStringLiteral("UPDATE vyzvy SET stav = 'prijato', karta = ? WHERE id = ?"), {o.karta, id});
        }
        // The card's id goes into the event only after an acceptance. The PIN is not part of this
        // data; it is returned to the one who accepts.
        QJsonObject data{{QStringLiteral("id"), id}, {QStringLiteral("odpoved"), odpoved}};
        if (o.karta > 0)
            data.insert(QStringLiteral("karta"), o.karta);
        udalosti_.pridejSTitulkem(od, QStringLiteral("vyzva_odpoved"), data,
                                  odpoved == QLatin1String("prijmout") ? QStringLiteral("vyzva_prijata")
                                                                       : QStringLiteral("vyzva_odmitnuta"),
                                  kdo, mod);
    });
    return o;
}

Vystup Vyzvy::odpoved(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const Odpoved o = odpovez(k.cislo, p.pole(QStringLiteral("id")).toLongLong(), p.pole(QStringLiteral("odpoved")));
    if (o.odmitnuti)
        return *o.odmitnuti;
    // Only an acceptance sets the card, so zero means a refusal, confirmed without further data.
    if (o.karta == 0)
        return kladne();
    return kladne({{QStringLiteral("karta"), o.karta}, {QStringLiteral("pin"), o.pin}});
}

} // namespace hub
