/*
 * Runs duels between two members for points, from challenge to monthly table. A row starts as ceka
 * and becomes prijata, odmitnuta or, past its deadline, vyprsela; after acceptance both sides name
 * a winner through nahlas, which holds the first vote in vysledek_navrh and ends in hotovy or
 * spor. No totals are stored: poradi adds them up from the finished duels of a month. Challenges,
 * answers and votes write the row and its events in one transaction, and the callbacks run after
 * it.
 */
#include "duely.h"
#include "deni.h"

#include <QJsonArray>

namespace hub {

namespace {
// Rows are read by position, so a new column goes at the end: duelJson uses places 0 to 7 and
// nahlas also 8 and 9.
const char *const SLOUPCE_DUELU = "id, od, komu, body, vzkaz, stav, plati_do, vitez, hlas_od, hlas_komu";
}

const QList<int> &Duely::sazky()
{
    static const QList<int> s = {10, 25, 50, 100};
    return s;
}

Duely::Duely(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti, Pratele &pratele, Deni &deni)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), udalosti_(udalosti), pratele_(pratele), deni_(deni)
{
    brana.get(QStringLiteral("/hub/duely"), [this](const Pozadavek &p) { return duely(p); });
    brana.get(QStringLiteral("/hub/duely/zebricek"), [this](const Pozadavek &p) { return zebricek(p); });
    brana.post(QStringLiteral("/hub/duely/vyzvat"), [this](const Pozadavek &p) { return vyzvat(p); });
    brana.post(QStringLiteral("/hub/duely/(\\d+)/(prijmout|odmitnout|vysledek)"),
               [this](const Pozadavek &p) { return akce(p); });
}

// The UTC month, such as 2030-01. It is stored with a challenge and compared as text, so writing
// and reading must use this same form.
QString Duely::mesic() const { return QDateTime::fromSecsSinceEpoch(hodiny_.s(), Qt::UTC).toString(u"yyyy-MM"); }

// Deadlines are applied when someone asks, so code that lists, counts or answers waiting
// challenges calls this first. Accepted duels do not expire, as the update touches just ceka rows.
void Duely::vyprs()
{
    sklad_.dotaz(QStringLiteral("UPDATE duely SET stav = 'vyprsela' WHERE stav = 'ceka' AND plati_do <= ?"),
                 {hodiny_.s()});
}

// q must select SLOUPCE_DUELU. pro_mne marks a challenge that ja still has to answer. The votes
// are left out, so a lone vote shows just as the state vysledek_navrh.
QJsonObject Duely::duelJson(const QSqlQuery &q, const QString &ja)
{
    const QString stav = q.value(5).toString();
    QJsonObject o{{QStringLiteral("id"), q.value(0).toLongLong()},
                  {QStringLiteral("od"), q.value(1).toString()},
                  {QStringLiteral("komu"), q.value(2).toString()},
                  {QStringLiteral("body"), q.value(3).toInt()},
                  {QStringLiteral("plati_do"), q.value(6).toLongLong()},
                  {QStringLiteral("stav"), stav},
                  {QStringLiteral("pro_mne"), stav == QLatin1String("ceka") && q.value(2).toString() == ja}};
    if (!q.value(4).toString().isEmpty())
        o.insert(QStringLiteral("vzkaz"), q.value(4).toString());
    if (!q.value(7).toString().isEmpty())
        o.insert(QStringLiteral("vitez"), q.value(7).toString());
    return o;
}

// A duel for 50 gives the winner +50 and the loser -50, so a table adds up to 0. It counts in the
// month of the challenge: one sent in May and finished in June stays in May.
QList<Duely::Radek> Duely::poradi(const QString &mesic)
{
    QHash<QString, Radek> radky;
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT od, komu, body, vitez FROM duely WHERE mesic = ? AND stav = 'hotovy'"), {mesic});
    while (q.next()) {
        const QString vitez = q.value(3).toString();
        const QString porazeny = vitez == q.value(0).toString() ? q.value(1).toString() : q.value(0).toString();
        Radek &v = radky[vitez];
        v.cislo = vitez;
        v.body += q.value(2).toInt();
        ++v.vyher;
        // The winner's row is finished by now; adding the loser to the hash may move entries and
        // invalidate v.
        Radek &p = radky[porazeny];
        p.cislo = porazeny;
        p.body -= q.value(2).toInt();
        ++p.proher;
    }
    QList<Radek> v = radky.values();
    // QHash has no set order, so ties are broken by wins and then by number to keep places steady
    // between calls.
    std::sort(v.begin(), v.end(), [](const Radek &a, const Radek &b) {
        if (a.body != b.body)
            return a.body > b.body;
        if (a.vyher != b.vyher)
            return a.vyher > b.vyher;
        return a.cislo < b.cislo;
    });
    return v;
}

Vystup Duely::duely(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    vyprs();
    // A challenge sent this month and still waiting is in both lists; a waiting one from last
    // month is in vyzvy alone.
    QJsonArray vyzvy, moje;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM duely WHERE stav = 'ceka' AND (od = ? OR komu = ?)"
                                              " ORDER BY id DESC")
                                   .arg(QLatin1String(SLOUPCE_DUELU)),
                               {k.cislo, k.cislo});
    while (q.next())
        vyzvy.append(duelJson(q, k.cislo));
    q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM duely WHERE mesic = ? AND (od = ? OR komu = ?) ORDER BY id DESC")
                         .arg(QLatin1String(SLOUPCE_DUELU)),
                     {mesic(), k.cislo, k.cislo});
    while (q.next())
        moje.append(duelJson(q, k.cislo));
    Radek muj;
    for (const Radek &r : poradi(mesic()))
        if (r.cislo == k.cislo)
            muj = r;
    QJsonArray sazky;
    for (int s : Duely::sazky())
        sazky.append(s);
    return kladne({{QStringLiteral("vyzvy"), vyzvy},
                   {QStringLiteral("moje"), moje},
                   {QStringLiteral("muj_mesic"),
                    QJsonObject{{QStringLiteral("body"), muj.body},
                                {QStringLiteral("vyher"), muj.vyher},
                                {QStringLiteral("proher"), muj.proher}}},
                   {QStringLiteral("sazky_bodu"), sazky}});
}

Vystup Duely::zebricek(const Pozadavek &p)
{
    QString ja;
    if (!p.token().isEmpty()) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        ja = k.cislo;
    }
    const QList<Radek> radky = poradi(mesic());
    QJsonArray top;
    for (int i = 0; i < radky.size() && i < ZEBRICEK_MAX; ++i)
        top.append(QJsonObject{{QStringLiteral("obcan"), radky[i].cislo},
                               {QStringLiteral("body"), radky[i].body},
                               {QStringLiteral("vyher"), radky[i].vyher}});
    QJsonObject o{{QStringLiteral("top"), top},
                  {QStringLiteral("mesic"), QDateTime::fromSecsSinceEpoch(hodiny_.s(), Qt::UTC).toString(u"MM/yyyy")},
                  {QStringLiteral("cena_text"), QString()}};
    // Walks the full table, not just the top part, so a member below ZEBRICEK_MAX still learns his
    // place; without a finished duel this month the field is absent.
    for (int i = 0; i < radky.size(); ++i)
        if (radky[i].cislo == ja)
            o.insert(QStringLiteral("moje_poradi"), i + 1);
    return kladne(o);
}

Vystup Duely::vyzvat(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QString souper = p.pole(QStringLiteral("souper")).trimmed().toUpper();
    const int body = p.pole(QStringLiteral("body")).toInt();
    const QString vzkaz = p.pole(QStringLiteral("vzkaz")).trimmed();
    if (souper.isEmpty() || !ucty_.clen(souper))
        return odmitni(QStringLiteral("duel_souper"), QStringLiteral("No opponent."));
    if (souper == k.cislo)
        return odmitni(QStringLiteral("duel_sam_sebe"), QStringLiteral("You cannot challenge yourself."));
    // A missing or non-numeric field gives 0, which is no stake. The refusal text repeats the
    // numbers of sazky() and must change with them.
    if (!sazky().contains(body))
        return odmitni(QStringLiteral("duel_body"), QStringLiteral("It is played for 10, 25, 50 or 100 points."));
    if (pratele_.blokovano(k.cislo, souper))
        return odmitni(QStringLiteral("pratele_blok"), QStringLiteral("One of you blocks the other."));
    if (vzkaz.size() > VZKAZ_MAX)
        return odmitni(QStringLiteral("vyzva_vzkaz"), QStringLiteral("The message has at most 200 characters."));
    // Must come before the count, or challenges past their deadline would still use up the limit.
    // The limit holds per direction: those from souper to this member are not counted.
    vyprs();
    if (sklad_
            .hodnota(QStringLiteral("SELECT COUNT(*) FROM duely WHERE od = ? AND komu = ? AND stav = 'ceka'"),
                     {k.cislo, souper})
            .toInt() >= OTEVRENYCH_MAX)
        return odmitni(QStringLiteral("duel_limit"), QStringLiteral("Three open challenges to this member already."));
    const qint64 ted = hodiny_.s();
    qint64 id = 0;
    sklad_.transakce([&] {
        id = sklad_.vloz(QStringLiteral("INSERT INTO duely(od, komu, body, vzkaz, stav, mesic, vytvoreno, plati_do)"
                                        " VALUES(?, ?, ?, ?, 'ceka', ?, ?, ?)"),
                         {k.cislo, souper, body, vzkaz, mesic(), ted, ted + PLATI_S});
        QJsonObject data{{QStringLiteral("duel"), id}, {QStringLiteral("od"), k.cislo}, {QStringLiteral("body"), body}};
        if (!vzkaz.isEmpty())
            data.insert(QStringLiteral("vzkaz"), vzkaz);
        udalosti_.pridej(souper, QStringLiteral("vyzva_duel"), data);
    });
    // Called after the transaction, so the callback finds the row stored and may answer it with
    // odpovez.
    if (priVyzve_)
        priVyzve_(id, souper);
    return kladne({{QStringLiteral("id"), id}});
}

// Returns nullopt on success, otherwise the refusal to send. The challenged member can answer
// once, as the state is then no longer ceka; expiring first makes a late answer fail on that
// check.
std::optional<Vystup> Duely::odpovez(const QString &kdo, qint64 id, bool prijmout)
{
    vyprs();
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT od, komu, stav FROM duely WHERE id = ?"), {id});
    if (!q.next())
        return odmitni(QStringLiteral("duel_neni"), QStringLiteral("No such duel."));
    if (q.value(1).toString() != kdo)
        return odmitni(QStringLiteral("duel_nejsi"), QStringLiteral("Not your duel to answer."));
    if (q.value(2).toString() != QLatin1String("ceka"))
        return odmitni(QStringLiteral("duel_stav"), QStringLiteral("Not at this stage."));
    const QString od = q.value(0).toString();
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("UPDATE duely SET stav = ? WHERE id = ?"),
                     {prijmout ? QStringLiteral("prijata") : QStringLiteral("odmitnuta"), id});
        udalosti_.pridej(od, QStringLiteral("duel_odpoved"),
                         {{QStringLiteral("duel"), id}, {QStringLiteral("prijata"), prijmout}});
    });
    return std::nullopt;
}

// Takes one side's claim of who won. With sides A and B: both name A, and the duel is hotovy with
// A; each names himself, and it is spor; with one vote missing it is vysledek_navrh. hotovy and
// spor take no further votes.
std::optional<Vystup> Duely::nahlas(const QString &kdo, qint64 id, const QString &vitezVstup)
{
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT %1 FROM duely WHERE id = ?").arg(QLatin1String(SLOUPCE_DUELU)), {id});
    if (!q.next())
        return odmitni(QStringLiteral("duel_neni"), QStringLiteral("No such duel."));
    const QString od = q.value(1).toString(), komu = q.value(2).toString(), stav = q.value(5).toString();
    const int body = q.value(3).toInt();
    if (kdo != od && kdo != komu)
        return odmitni(QStringLiteral("duel_nejsi"), QStringLiteral("Not your duel."));
    if (stav != QLatin1String("prijata") && stav != QLatin1String("vysledek_navrh"))
        return odmitni(QStringLiteral("duel_stav"), QStringLiteral("Not at this stage."));
    const QString vitez = vitezVstup.trimmed().toUpper();
    if (vitez != od && vitez != komu)
        return odmitni(QStringLiteral("duel_souper"), QStringLiteral("The winner is one of the two."));
    // The caller's vote replaces his earlier one and the other side's is kept, so a member can
    // change his claim until the other has voted. No vote yet reads as empty.
    const QString hlasOd = kdo == od ? vitez : q.value(8).toString();
    const QString hlasKomu = kdo == komu ? vitez : q.value(9).toString();
    const QString druhy = kdo == od ? komu : od;
    const bool navrh = hlasOd.isEmpty() || hlasKomu.isEmpty();
    sklad_.transakce([&] {
        if (navrh) {
            sklad_.dotaz(QStringLiteral("UPDATE duely SET hlas_od = ?, hlas_komu = ?, stav = 'vysledek_navrh'"
                                        " WHERE id = ?"),
                         {hlasOd, hlasKomu, id});
            udalosti_.pridej(druhy, QStringLiteral("duel_vysledek"), {{QStringLiteral("duel"), id}});
        } else if (hlasOd == hlasKomu) {
            sklad_.dotaz(QStringLiteral("UPDATE duely SET hlas_od = ?, hlas_komu = ?, stav = 'hotovy', vitez = ?"
                                        " WHERE id = ?"),
                         {hlasOd, hlasKomu, vitez, id});
            for (const QString &c : {od, komu})
                udalosti_.pridej(c, QStringLiteral("duel_hotovy"),
                                 {{QStringLiteral("duel"), id}, {QStringLiteral("vitez"), vitez}});
            const QString porazeny = vitez == od ? komu : od;
            // zapis opens its own transakce inside this one, so nesting must keep working. The
            // headline is told in Czech whatever language is asked, since duel has no entry in
            // sablony.
            deni_.zapis(QStringLiteral("duel:%1").arg(id), QStringLiteral("duel"),
                        QStringLiteral("%1 porazil v duelu %2").arg(ucty_.jmeno(vitez), ucty_.jmeno(porazeny)),
                        QStringLiteral("o %1 bodů").arg(body));
        } else {
            // A dispute sets no winner, so poradi leaves it out and the feed gets no entry.
            sklad_.dotaz(QStringLiteral("UPDATE duely SET hlas_od = ?, hlas_komu = ?, stav = 'spor' WHERE id = ?"),
                         {hlasOd, hlasKomu, id});
            udalosti_.pridej(druhy, QStringLiteral("duel_vysledek"), {{QStringLiteral("duel"), id}});
        }
    });
    if (navrh && priNavrhu_)
        priNavrhu_(id, druhy);
    return std::nullopt;
}

// The winner proposed so far: the vote of od if there is one, otherwise that of komu; empty with
// no votes or no such duel.
QString Duely::navrh(qint64 id)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT hlas_od, hlas_komu FROM duely WHERE id = ?"), {id});
    if (!q.next())
        return {};
    return q.value(0).toString().isEmpty() ? q.value(1).toString() : q.value(0).toString();
}

Vystup Duely::akce(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const qint64 id = p.casti.value(0).toLongLong();
    const QString co = p.casti.value(1);
    // The route admits three words, so what is neither vysledek nor prijmout is odmitnout.
    const auto o = co == QLatin1String("vysledek") ? nahlas(k.cislo, id, p.pole(QStringLiteral("vitez")))
                                                   : odpovez(k.cislo, id, co == QLatin1String("prijmout"));
    return o ? *o : kladne();
}

} // namespace hub
