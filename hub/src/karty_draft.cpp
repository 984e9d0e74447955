/*
 * Runs a captains' draft as a turn machine whose state lives in the tables karty_draft and
 * karty_draft_skupiny, not in the object. A pick by a captain, by a simulated captain or by an
 * expired deadline ends in proved, which fills the team on the card, marks the group as taken,
 * passes the turn and sets the next timers. Timers exist in memory only, so both request handlers
 * first call dohon to catch up on an overdue turn. Steps that change the draft are followed by a
 * fresh nacti, because a loaded Draft is only a snapshot.
 */
#include "karty_draft.h"
#include "karty.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QTimer>

namespace hub {

namespace {
QStringList identity(const QString &seznam) { return identityKarty(seznam); }

QString druha(const QString &strana) { return strana == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a"); }

// Picks are made only while the card is in one of these two states; once it moves on, pending
// timers find this false and do nothing.
bool predZapasem(const Karty::Karta &k)
{
    return k.stav == QLatin1String("domluva") || k.stav == QLatin1String("sraz");
}
} // namespace

KartyDraft::KartyDraft(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Karty &karty)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), karty_(karty)
{
    b.get(QStringLiteral("/hub/draft"), [this](const Pozadavek &p) { return cti(p); });
    b.post(QStringLiteral("/hub/draft"), [this](const Pozadavek &p) { return vyber(p); });
}

// Each group is keyed by its first member, so a group must not be empty: {"3","9"} is stored with
// hrac_id "3" and cleni "3,9". The timers are set after the transaction because naplanuj reads the
// turn back from the table.
void KartyDraft::zacni(qint64 karta, const QList<QStringList> &skupiny)
{
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO karty_draft(karta, stav, na_tahu, tah_do, tah)"
                                    " VALUES(?, 'bezi', 'a', ?, 0)"),
                     {karta, hodiny_.ms() + TAH_S * 1000LL});
        for (int i = 0; i < skupiny.size(); ++i)
            sklad_.dotaz(QStringLiteral("INSERT INTO karty_draft_skupiny(karta, hrac_id, cleni, poradi)"
                                        " VALUES(?, ?, ?, ?)"),
                         {karta, skupiny[i].first(), skupiny[i].join(QLatin1Char(',')), i});
    });
    naplanuj(karta);
}

// Gives none for a card without a draft row. Only groups whose strana is still '' are listed, and
// their poradi order decides ties in nejvetsiVolna.
std::optional<KartyDraft::Draft> KartyDraft::nacti(qint64 karta)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT stav, na_tahu, tah_do, tah FROM karty_draft WHERE karta = ?"),
                               {karta});
    if (!q.next())
        return std::nullopt;
    Draft d{q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toInt(), {}};
    QSqlQuery s = sklad_.dotaz(QStringLiteral("SELECT hrac_id, cleni FROM karty_draft_skupiny WHERE karta = ?"
                                              " AND strana = '' ORDER BY poradi"),
                               {karta});
    while (s.next())
        d.zbyva << Skupina{s.value(0).toString(), identity(s.value(1).toString())};
    return d;
}

// With mod 5 and a team "3,9" the side has 3 places left. A missing card gives 0, so no group fits
// it.
int KartyDraft::volno(qint64 karta, const QString &strana)
{
    const auto k = karty_.karta(karta);
    if (!k)
        return 0;
    return k->mod - int(identity(strana == QLatin1String("a") ? k->tymA : k->tymB).size());
}

std::optional<KartyDraft::Skupina> KartyDraft::nejvetsiVolna(qint64 karta, const Draft &d, const QString &strana)
{
    const int mist = volno(karta, strana);
    std::optional<Skupina> v;
    // The strict comparison keeps the earliest of equal groups: for waiting sizes 1, 2, 2 and two
    // free places the first pair wins, for one free place the single.
    for (const Skupina &s : d.zbyva)
        if (s.cleni.size() <= mist && (!v || s.cleni.size() > v->cleni.size()))
            v = s;
    return v;
}

// Doesn't check that the group fits or that the draft still runs; callers do that first. The group
// goes to the side stored as on turn, whoever asked.
void KartyDraft::proved(qint64 karta, const Skupina &s)
{
    const auto k = karty_.karta(karta);
    auto d = nacti(karta);
    if (!k || !d)
        return;
    const QString strana = d->naTahu;
    const QStringList tym = identity(strana == QLatin1String("a") ? k->tymA : k->tymB) + s.cleni;
    // Both updates belong together: with only the first one stored, the players would be on a team
    // and still wait to be picked.
    sklad_.transakce([&] {
        // A column name can't be bound as a parameter, so it is put into the text, and only from
        // these two constants.
        sklad_.dotaz(QStringLiteral("UPDATE karty SET %1 = ? WHERE id = ?")
                         .arg(strana == QLatin1String("a") ? QLatin1String("tym_a") : QLatin1String("tym_b")),
                     {tym.join(QLatin1Char(',')), karta});
        sklad_.dotaz(QStringLiteral("UPDATE karty_draft_skupiny SET strana = ? WHERE karta = ? AND hrac_id = ?"),
                     {strana, karta, s.hracId});
    });
    // The other side's turn when something fits it, else this side again, else the draft is over.
    d = nacti(karta);
    QString dalsi;
    // The other side is tried first. If one pair is left, the other side has 1 place and this one
    // has 2, this side picks again; if a group of three is left instead, neither can take it and
    // the draft ends with it unplaced.
    for (const QString &kandidat : {druha(strana), strana})
        if (dalsi.isEmpty() && nejvetsiVolna(karta, *d, kandidat))
            dalsi = kandidat;
    // Raising tah is what makes a simulated captain's timer from the earlier turn void. At the end
    // na_tahu stays with the side that picked last.
    sklad_.dotaz(QStringLiteral("UPDATE karty_draft SET stav = ?, na_tahu = ?, tah_do = ?, tah = tah + 1 WHERE karta = ?"),
                 {dalsi.isEmpty() ? QStringLiteral("hotovo") : QStringLiteral("bezi"), dalsi.isEmpty() ? strana : dalsi,
                  dalsi.isEmpty() ? 0 : hodiny_.ms() + TAH_S * 1000LL, karta});
    if (!dalsi.isEmpty())
        naplanuj(karta);
}

// Does nothing before the deadline, so it may be called at any time. proved counts the next
// deadline from now, not from the missed one, so a long silence normally costs one pick rather
// than one for each 30 seconds; the loop limit is only a stop.
void KartyDraft::dohon(qint64 karta)
{
    for (int i = 0; i < 64; ++i) {
        const auto k = karty_.karta(karta);
        const auto d = nacti(karta);
        if (!k || !d || !predZapasem(*k) || d->stav != QLatin1String("bezi") || hodiny_.ms() < d->tahDo)
            return;
        const auto s = nejvetsiVolna(karta, *d, d->naTahu);
        if (!s)
            return;
        proved(karta, *s);
    }
}

// Called once per turn, from zacni and proved. The deadline timer needs no turn number: if a pick
// comes after 10 s, the next deadline is at 40 s, and the old timer firing at 30 s finds in dohon
// that it is too early.
void KartyDraft::naplanuj(qint64 karta)
{
    const auto k = karty_.karta(karta);
    const auto d = nacti(karta);
    if (!k || !d || d->stav != QLatin1String("bezi"))
        return;
    const int tah = d->tah;
    // A turn left unused is picked when its time is up, even when nobody asks.
    QTimer::singleShot(int(std::max<qint64>(0, d->tahDo - hodiny_.ms())) + 50, this, [this, karta] { dohon(karta); });
    const QString kapitan = d->naTahu == QLatin1String("a") ? k->kapitanA : k->kapitanB;
    const auto c = ucty_.clen(kapitan);
    if (!c || !c->bot)
        return;
    // Card and draft are read again because two seconds may have changed them. If the captured tah
    // is 3 and the stored one is already 4, that turn was played and this pick is dropped.
    QTimer::singleShot(BOT_TAH_MS, this, [this, karta, tah] {
        const auto k = karty_.karta(karta);
        const auto d = nacti(karta);
        if (!k || !d || !predZapasem(*k) || d->stav != QLatin1String("bezi") || d->tah != tah)
            return;
        if (const auto s = nejvetsiVolna(karta, *d, d->naTahu))
            proved(karta, *s);
    });
}

// A number without a member stands in for its own name, so the list keeps its length.
QStringList KartyDraft::jmena(const QStringList &cisla)
{
    QStringList v;
    for (const QString &c : cisla) {
        const auto clen = ucty_.clen(c);
        v << (clen ? clen->jmeno : c);
    }
    return v;
}

// Reads the card and the draft without checking them, so callers must have made sure that both
// exist.
QJsonObject KartyDraft::odpoved(qint64 karta)
{
    const auto k = karty_.karta(karta);
    const auto d = nacti(karta);
    QJsonArray zbyva;
    for (const Skupina &s : d->zbyva) {
        zbyva << QJsonObject{{QStringLiteral("hrac_id"), s.hracId},
                             {QStringLiteral("nas"), int(s.cleni.size())},
                             {QStringLiteral("jmena"), QJsonArray::fromStringList(jmena(s.cleni))}};
    }
    const bool bezi = d->stav == QLatin1String("bezi");
    // The remaining time is rounded up to whole seconds: 1001 ms gives 2, 1 ms gives 1, and 0
    // appears only when the time is up or the draft is over.
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("stav"), d->stav},
            {QStringLiteral("naTahu"), d->naTahu},
            {QStringLiteral("kapitanA"), k->kapitanA},
            {QStringLiteral("kapitanB"), k->kapitanB},
            {QStringLiteral("mod"), k->mod},
            {QStringLiteral("vahaA"), int(identity(k->tymA).size())},
            {QStringLiteral("vahaB"), int(identity(k->tymB).size())},
            {QStringLiteral("zbyva"), zbyva},
            {QStringLiteral("tahDoS"), bezi ? int(std::max<qint64>(0, (d->tahDo - hodiny_.ms() + 999) / 1000)) : 0}};
}

// Needs no sign-in. Reading can change the draft, since an overdue turn is played before the
// answer is built.
Vystup KartyDraft::cti(const Pozadavek &p)
{
    const qint64 karta = p.q(QStringLiteral("karta")).toLongLong();
    if (!karty_.karta(karta))
        return odmitni(QStringLiteral("karta_neni"), QStringLiteral("No such match card."));
    if (!nacti(karta))
        return odmitni(QStringLiteral("lobby_krok"), QStringLiteral("This card is not split by a draft."));
    dohon(karta);
    return kladne(odpoved(karta));
}

Vystup KartyDraft::vyber(const Pozadavek &p)
{
    const Prihlaseny kdo = ucty_.kdo(p);
    if (kdo.odmitnuti)
        return *kdo.odmitnuti;
    const qint64 karta = p.pole(QStringLiteral("karta")).toLongLong();
    const auto k = karty_.karta(karta);
    if (!k)
        return odmitni(QStringLiteral("karta_neni"), QStringLiteral("No such match card."));
    if (kdo.cislo != k->kapitanA && kdo.cislo != k->kapitanB)
        return odmitni(QStringLiteral("lobby_nejsi_kapitan"), QStringLiteral("Only a captain picks."));
    // Comes before the turn check, so a captain who is late finds the automatic pick already made
    // and is usually told that it's the other side's turn.
    dohon(karta);
    const auto d = nacti(karta);
    if (!d || d->stav != QLatin1String("bezi") || !predZapasem(*k))
        return odmitni(QStringLiteral("lobby_krok"), QStringLiteral("There is no draft running on this card."));
    const QString strana = kdo.cislo == k->kapitanA ? QStringLiteral("a") : QStringLiteral("b");
    if (d->naTahu != strana)
        return odmitni(QStringLiteral("lobby_neni_tvuj_tah"), QStringLiteral("It's the other captain's pick."));
    const QString hrac = p.pole(QStringLiteral("hrac"));
    // Only the group's first member matches; the id of another member of the party is answered as
    // not found.
    const auto s = std::find_if(d->zbyva.cbegin(), d->zbyva.cend(), [&](const Skupina &s) { return s.hracId == hrac; });
    if (s == d->zbyva.cend())
        return odmitni(QStringLiteral("lobby_hrac_neni"), QStringLiteral("Nobody by that id waits to be picked."));
    // volno reads the card anew, so an automatic pick made just above is already counted.
    if (s->cleni.size() > volno(karta, strana))
        return odmitni(QStringLiteral("lobby_tym_plny"), QStringLiteral("That group doesn't fit your side."));
    const Skupina vybrana = *s;
    proved(karta, vybrana);
    QJsonObject o = odpoved(karta);
    o.insert(QStringLiteral("hlaska"), QStringLiteral("Picked: %1.").arg(jmena(vybrana.cleni).join(QStringLiteral(", "))));
    o.insert(QStringLiteral("hotovo"), o.value(QStringLiteral("stav")) != QLatin1String("bezi"));
    return kladne(o);
}

} // namespace hub
