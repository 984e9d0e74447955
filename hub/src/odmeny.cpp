/*
 * Serves the member's streak, book of merits, bug reports, device pairing and account deletion.
 * The constructor binds each address to a handler, which reads and writes the shared database and
 * returns a finished reply. Streak and book take a number or name from the query and need no
 * sign-in; reports, issuing a code and deletion first ask ucty_ who is calling. Pairing spans two
 * requests: a signed-in device gets a code, and another device trades it for a session.
 */
#include "odmeny.h"
#include "katalog.h"

#include <QJsonArray>
#include <QSet>

namespace hub {

// The handlers capture this, so the object must outlive any request that brana passes on.
Odmeny::Odmeny(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), chybyParovani_(hodiny, PAROVANI_CHYB_ZA_MINUTU, 60 * 1000)
{
    brana.get(QStringLiteral("/hub/streak"), [this](const Pozadavek &p) { return streak(p); });
    brana.get(QStringLiteral("/hub/kniha"), [this](const Pozadavek &p) { return kniha(p); });
    brana.post(QStringLiteral("/hub/bug"), [this](const Pozadavek &p) { return bug(p); });
    brana.post(QStringLiteral("/hub/parovani"), [this](const Pozadavek &p) { return parovani(p); });
    brana.post(QStringLiteral("/hub/parovani/prevzit"), [this](const Pozadavek &p) { return prevzit(p); });
    brana.post(QStringLiteral("/hub/ucet-smazat"), [this](const Pozadavek &p) { return smazat(p); });
}

// Division in C++ rounds toward zero, so negative values are shifted first to round down. Second 0
// is day 0 and week 0; Monday 5 January 1970 is day 4, gives d = 7 and opens week 1.
qint64 Odmeny::tyden(qint64 s)
{
    // 1 January 1970 was a Thursday: three days on, weeks start on Mondays.
    const qint64 den = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    const qint64 d = den + 3;
    return d >= 0 ? d / 7 : (d - 6) / 7;
}

// Several matches in one week count once, and moments after tedS are ignored. With matches in
// weeks 6, 8 and 9 and week 10 now, counting starts at 9 and stops at the gap in 7: two weeks,
// tentoTyden false.
Odmeny::Serie Odmeny::serie(const QList<qint64> &odS, qint64 tedS)
{
    QSet<qint64> tydny;
    for (qint64 s : odS)
        if (s <= tedS)
            tydny.insert(tyden(s));
    Serie v;
    const qint64 ted = tyden(tedS);
    v.tentoTyden = tydny.contains(ted);
    for (qint64 w = v.tentoTyden ? ted : ted - 1; tydny.contains(w); --w)
        ++v.tydnu;
    return v;
}

// A number matches in any letter case, a name only exactly. If several members fit, the lowest
// poradi wins; an empty result means nobody was found.
QString Odmeny::cisloZ(const QString &kdo)
{
    const QString t = kdo.trimmed();
    if (t.isEmpty())
        return {};
    const QVariant c = sklad_.hodnota(
        QStringLiteral("SELECT cislo FROM clenove WHERE upper(cislo) = upper(?) OR jmeno = ? ORDER BY poradi LIMIT 1"),
        {t, t});
    return c.isValid() ? c.toString() : QString();
}

// Only lobbies with a final result count, and their last change stands for the time of the match.
Vystup Odmeny::streak(const Pozadavek &p)
{
    const QString cislo = cisloZ(p.q(QStringLiteral("kdo")));
    if (cislo.isEmpty())
        return odmitni(QStringLiteral("karta_hrace_nic"), QStringLiteral("No member of that number or name."));
    QList<qint64> kdy;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT l.zmeneno FROM lobby_hraci h JOIN lobby l ON l.id = h.lobby"
                                              " WHERE h.cislo = ? AND l.stav = 'vysledek'"),
                               {cislo});
    while (q.next())
        kdy.append(q.value(0).toLongLong());
    const Serie s = serie(kdy, hodiny_.s());
    return kladne({{QStringLiteral("tydnu_po_sobe"), s.tydnu}, {QStringLiteral("tento_tyden"), s.tentoTyden}});
}

// Lists the newest KNIHA_MAX finished matches. The points shown come from the current rate table,
// not from a stored payment.
Vystup Odmeny::kniha(const Pozadavek &p)
{
    const QString cislo = cisloZ(p.q(QStringLiteral("obcan")));
    if (cislo.isEmpty())
        return odmitni(QStringLiteral("karta_hrace_nic"), QStringLiteral("No member of that number or name."));
    const QJsonObject sazby = katalog::sazby();
    QJsonArray zaznamy;
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT l.id, l.zmeneno, l.data FROM lobby_hraci h JOIN lobby l ON l.id = h.lobby"
                       " WHERE h.cislo = ? AND l.stav = 'vysledek' ORDER BY l.zmeneno DESC, l.id DESC LIMIT ?"),
        {cislo, KNIHA_MAX});
    while (q.next())
        zaznamy.append(QJsonObject{{QStringLiteral("zapas"), q.value(0).toLongLong()},
                                   {QStringLiteral("kdy"), q.value(1).toLongLong()},
                                   {QStringLiteral("druh"), QStringLiteral("ucast")},
                                   {QStringLiteral("body"), sazby.value(QStringLiteral("ucast")).toInt()}});
    // If the account cannot be loaded, the reply carries the default values of Clen instead of
    // failing.
    const Clen c = ucty_.clen(cislo).value_or(Clen{});
    return kladne({{QStringLiteral("obcan"), cislo},
                   {QStringLiteral("jmeno"), c.jmeno},
                   {QStringLiteral("sakura"), c.sakura},
                   {QStringLiteral("zaznamy"), zaznamy}});
}

Vystup Odmeny::bug(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Trimmed before measuring, so surrounding spaces do not help a report reach five characters.
    const QString text = p.pole(QStringLiteral("text")).trimmed();
    if (text.size() < 5)
        return odmitni(QStringLiteral("bug_hint"), QStringLiteral("Describe the fault in a few words."));
    if (text.size() > BUG_MAX)
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("A report has at most 1000 characters."));
    // The limit covers the last 86400 seconds, not a calendar day. With five stored reports in
    // that span the sixth is refused; refused ones are not stored and do not count.
    const qint64 ted = hodiny_.s();
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM bugy WHERE cislo = ? AND kdy > ?"), {k.cislo, ted - 86400})
            .toInt() >= BUGU_ZA_DEN)
        return odmitni(QStringLiteral("moc_casto"), QStringLiteral("Too many reports today."));
    sklad_.vloz(QStringLiteral("INSERT INTO bugy(cislo, text, kdy) VALUES(?, ?, ?)"), {k.cislo, text, ted});
    return kladne({{QStringLiteral("hlaska"), QStringLiteral("Thank you, the report is with the team.")}});
}

// Issues a fresh code and thereby cancels the member's earlier one.
Vystup Odmeny::parovani(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // No 0/O or 1/I: the code is read off one screen and typed on another.
    static const QString abeceda = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    const QString hex = Ucty::nahodnyHex(8);
    QString kod;
    // Two hex digits make one character. The alphabet has 32 characters and 256 is a multiple of
    // 32, so the modulo favours none of them. The pair "2a" is 42, and 42 % 32 = 10 picks L.
    for (int i = 0; i < 8; ++i)
        kod.append(abeceda.at(hex.mid(i * 2, 2).toInt(nullptr, 16) % abeceda.size()));
    const qint64 ted = hodiny_.s();
    // Removes this member's old code and anybody's expired ones before the insert. Only the hash
    // is stored; the readable code exists in the reply alone.
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("DELETE FROM parovani WHERE cislo = ? OR plati_do < ?"), {k.cislo, ted});
        sklad_.dotaz(QStringLiteral("INSERT INTO parovani(hash, cislo, plati_do) VALUES(?, ?, ?)"),
                     {Ucty::hash(kod), k.cislo, ted + PAROVANI_S});
    });
    return kladne({{QStringLiteral("kod_parovani"), kod}, {QStringLiteral("plati_s"), PAROVANI_S}});
}

// Works without a sign-in, since the new device has no session yet; a valid token only adds a
// second key for counting errors.
Vystup Odmeny::prevzit(const Pozadavek &p)
{
    // Guessing is slowed down per address and, when the device is signed in already, per member.
    QStringList klice{QStringLiteral("a:") + p.odkud.toString()};
    if (const auto kdo = ucty_.over(p.token()))
        klice.append(QStringLiteral("c:") + *kdo);
    // The longest wait among the keys applies, so either the address or the member can block the
    // attempt.
    int zaS = 0;
    for (const QString &k : klice)
        zaS = qMax(zaS, chybyParovani_.zaS(k));
    if (zaS > 0)
        return mocCasto(zaS, QStringLiteral("Too many wrong codes; try again in a minute."));
    // Brings typed input to the form that was hashed on issue: "abcd efgh" becomes "ABCDEFGH".
    const QString kod = p.pole(QStringLiteral("kod")).trimmed().toUpper().remove(QLatin1Char(' '));
    const QString h = Ucty::hash(kod);
    const QVariant cislo =
        sklad_.hodnota(QStringLiteral("SELECT cislo FROM parovani WHERE hash = ? AND plati_do >= ?"), {h, hodiny_.s()});
    // A wrong, expired or empty code counts against each key.
    if (kod.isEmpty() || !cislo.isValid()) {
        for (const QString &k : klice)
            chybyParovani_.zapis(k);
        return odmitni(QStringLiteral("kod_spatny"), QStringLiteral("The code is wrong or no longer valid."));
    }
    // The code is deleted before the session is issued, so it cannot be traded again later.
    sklad_.dotaz(QStringLiteral("DELETE FROM parovani WHERE hash = ?"), {h});
    return kladne({{QStringLiteral("token"), ucty_.vydejToken(cislo.toString())}, {QStringLiteral("cislo"), cislo.toString()}});
}

Vystup Odmeny::smazat(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // The word must match exactly, in capitals and without extra spaces.
    if (p.pole(QStringLiteral("potvrzeni")) != QLatin1String("SMAZAT"))
        return odmitni(QStringLiteral("smazat_potvrd"), QStringLiteral("Send `potvrzeni` = \"SMAZAT\"."));
    sklad_.transakce([&] {
        // Table names cannot be bound as parameters, so they come from this fixed list, while the
        // number is bound.
        for (const char *tabulka : {"relace", "web_relace", "parovani", "fronta", "pritomnost", "bugy"})
            sklad_.dotaz(QStringLiteral("DELETE FROM %1 WHERE cislo = ?").arg(QLatin1String(tabulka)), {k.cislo});
        // These tables link two members, so the number is bound once for each side.
        for (const char *sql : {"DELETE FROM zadosti_pratel WHERE od = ? OR komu = ?",
                                "DELETE FROM pratelstvi WHERE cislo = ? OR pritel = ?",
                                "DELETE FROM blokace WHERE kdo = ? OR koho = ?"})
            sklad_.dotaz(QString::fromLatin1(sql), {k.cislo, k.cislo});
        // The number stays taken (matches and messages point at it); what identified the person goes.
        sklad_.dotaz(QStringLiteral("UPDATE clenove SET jmeno = ?, email = NULL, demo = 0, skin = '' WHERE cislo = ?"),
                     {QStringLiteral("—"), k.cislo});
    });
    // Told only after the transaction, so the listener finds the account already emptied. Calling
    // an unset std::function would throw, hence the test.
    if (priSmazani_)
        priSmazani_(k.cislo);
    return kladne();
}

} // namespace hub
