/*
 * Records one member's vote on another and answers with the rated player's new totals. Votes from
 * matches and from the player card share one table and are summed together, but a repeated vote is
 * treated differently: in a match it replaces the earlier one, from the card it has to wait. Each
 * check comes before the first write, so a refused vote leaves no trace.
 */
#include "hodnoceni.h"

namespace hub {

Hodnoceni::Hodnoceni(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Zapasy &zapasy)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), zapasy_(zapasy)
{
    brana.post(QStringLiteral("/hub/hrac/([^/]+)/hodnoceni"), [this](const Pozadavek &p) { return hodnot(p); });
}

Vystup Hodnoceni::hodnot(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QString koho = p.casti.value(0);
    if (!ucty_.clen(koho))
        return odmitni(QStringLiteral("pratele_neni_obcan"), QStringLiteral("No member has this number."));
    if (koho == k.cislo)
        return odmitni(QStringLiteral("hodnoceni_sam_sebe"), QStringLiteral("You cannot rate yourself."));
    // Text that is not a number becomes 0 and is refused with the other values.
    const int hodnota = p.pole(QStringLiteral("hodnota")).toInt();
    if (hodnota != 1 && hodnota != -1)
        return odmitni(QStringLiteral("hodnoceni_hodnota"), QStringLiteral("The vote is 1 or -1."));
    const QString kontext = p.pole(QStringLiteral("kontext"));
    const qint64 ted = hodiny_.s();
    qint64 zapas = 0;
    if (kontext == QLatin1String("zapas")) {
        zapas = p.pole(QStringLiteral("zapas_id")).toLongLong();
        // A missing or unreadable match id is 0 and skips the search, ending in the same refusal
        // as an unknown match.
        const auto l = zapas > 0 ? zapasy_.najdi(zapas) : std::nullopt;
        if (!l || !l->hrac(k.cislo) || !l->hrac(koho))
            return odmitni(QStringLiteral("hodnoceni_nehrali"),
                           QStringLiteral("You did not play this match together."));
        // Deleting and inserting in one transaction keeps a single vote per match: a 1 changed to
        // -1 leaves only the -1, and a failure in between cannot lose the old vote.
        sklad_.transakce([&] {
            sklad_.dotaz(
                QStringLiteral("DELETE FROM hodnoceni WHERE kdo = ? AND koho = ? AND kontext = 'zapas' AND zapas = ?"),
                {k.cislo, koho, zapas});
            sklad_.dotaz(
                QStringLiteral(
                    "INSERT INTO hodnoceni(kdo, koho, hodnota, kontext, zapas, kdy) VALUES(?, ?, ?, 'zapas', ?, ?)"),
                {k.cislo, koho, hodnota, zapas, ted});
        });
    } else if (kontext == QLatin1String("profil")) {
        // The window slides with the clock: a vote exactly 604800 seconds old no longer blocks.
        // Older card votes stay in the table and still count.
        const bool nedavno = sklad_
                                 .hodnota(QStringLiteral("SELECT COUNT(*) FROM hodnoceni WHERE kdo = ? AND koho = ?"
                                                         " AND kontext = 'profil' AND kdy > ?"),
                                          {k.cislo, koho, ted - PROFIL_ZNOVU_S})
                                 .toInt() > 0;
        if (nedavno)
            return odmitni(QStringLiteral("hodnoceni_pockej"),
                           QStringLiteral("You rated this player less than seven days ago."));
        sklad_.dotaz(
            QStringLiteral(
                "INSERT INTO hodnoceni(kdo, koho, hodnota, kontext, zapas, kdy) VALUES(?, ?, ?, 'profil', 0, ?)"),
            {k.cislo, koho, hodnota, ted});
    } else {
        return odmitni(QStringLiteral("hodnoceni_kontext"), QStringLiteral("The context is 'profil' or 'zapas'."));
    }
    // Each comparison yields 1 or 0, so the sums count votes up and votes down.
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT SUM(hodnota > 0), SUM(hodnota < 0) FROM hodnoceni WHERE koho = ?"), {koho});
    q.next();
    const int like = q.value(0).toInt(), dislike = q.value(1).toInt();
    QJsonObject o{
        {QStringLiteral("like"), like}, {QStringLiteral("dislike"), dislike}, {QStringLiteral("muj_hlas"), hodnota}};
    // Four votes show no percentage; 4 up and 1 down give 80. The threshold also rules out
    // dividing by zero.
    if (like + dislike >= REPUTACE_OD)
        o.insert(QStringLiteral("reputace"), qRound(100.0 * like / (like + dislike)));
    return kladne(o);
}

} // namespace hub
