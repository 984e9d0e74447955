/*
 * Runs match cards over HTTP: founding one against simulated opponents, signing and confirming the
 * result, cancelling, voting for the MVP and tipping a side. A card founded here starts as sraz,
 * goes to jednopodpis with the first captain's signature and ends as podepsana, sporna or zrusena;
 * handlers that change an existing card check that state before they write. Most handlers first go
 * through pristup(), which finds the caller and the card, and changes of the card are announced by
 * oznam(). A handler works on the Karta it loaded at the start, so the fields it sees are those
 * from before its own update.
 */
#include "karty.h"
#include "karty_draft.h"
#include "katalog.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>

namespace hub {

// Turns a stored team list into member numbers: "12, ,15" gives 12 and 15, an empty text an empty
// list. Duplicates stay in; roster() removes them.
QStringList identityKarty(const QString &seznam)
{
    QStringList v;
    for (const QString &s : seznam.split(QLatin1Char(',')))
        if (!s.trimmed().isEmpty())
            v << s.trimmed();
    return v;
}

namespace {
// kartaZRadku() reads these columns by position, from 0 for id to 15 for zrusil. A new column goes
// at the end, with its index added there.
const char *const SLOUPCE = "id, stav, pin, mod, tym_a, tym_b, kapitan_a, kapitan_b, deleni, vytvoreno, skore_a,"
                            " skore_b, vitez, mvp, podpis_kdo, zrusil";

Karty::Karta kartaZRadku(const QSqlQuery &q)
{
    Karty::Karta k;
    k.id = q.value(0).toLongLong();
    k.stav = q.value(1).toString();
    k.pin = q.value(2).toString();
    k.mod = q.value(3).toInt();
    k.tymA = q.value(4).toString();
    k.tymB = q.value(5).toString();
    k.kapitanA = q.value(6).toString();
    k.kapitanB = q.value(7).toString();
    k.deleni = q.value(8).toString();
    k.vytvoreno = q.value(9).toLongLong();
    // toInt() would turn NULL into 0, so a score not reported yet is left unset and cannot be
    // taken for a real 0.
    if (!q.value(10).isNull())
        k.skoreA = q.value(10).toInt();
    if (!q.value(11).isNull())
        k.skoreB = q.value(11).toInt();
    k.vitez = q.value(12).toString();
    k.mvp = q.value(13).toString();
    k.podpisKdo = q.value(14).toString();
    k.zrusil = q.value(15).toString();
    return k;
}

QString vitezZeSkore(int a, int b) { return a > b ? QStringLiteral("A") : b > a ? QStringLiteral("B") : QStringLiteral("REMIZA"); }

// The game's result code: two digits, then two groups of four letters or digits ("75-AB12-CD34").
bool platnyKod(const QString &kod)
{
    // Small letters and surrounding spaces pass here; podepis() trims and upper-cases the code
    // before it is saved.
    static const QRegularExpression vzor(QStringLiteral("^\\d{2}-[A-Z0-9]{4}-[A-Z0-9]{4}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return vzor.match(kod.trimmed()).hasMatch();
}

// Takes JSON numbers only, so the text "7" is refused, as are -1, 7.5 and 100. nullopt covers both
// a missing and a bad value.
std::optional<int> skore(const Pozadavek &p, const char *klic)
{
    const QJsonValue v = p.json.value(QLatin1String(klic));
    if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() > 99 || v.toDouble() != std::floor(v.toDouble()))
        return std::nullopt;
    return int(v.toDouble());
}
} // namespace

// Both teams and both captains, without repeats. This list decides who sees the PIN, cancels,
// votes and gets events, and who may not tip.
QStringList Karty::Karta::roster() const
{
    QStringList v;
    for (const QString &s : identityKarty(tymA) + identityKarty(tymB) + identityKarty(kapitanA) + identityKarty(kapitanB))
        if (!v.contains(s))
            v << s;
    return v;
}

Karty::Karty(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), udalosti_(udalosti)
{
    b.get(QStringLiteral("/hub/karta"), [this](const Pozadavek &p) { return cti(p); });
    b.post(QStringLiteral("/hub/karta"), [this](const Pozadavek &p) { return zaloz(p); });
    b.post(QStringLiteral("/hub/podpis"), [this](const Pozadavek &p) { return podepis(p); });
    b.post(QStringLiteral("/hub/potvrzeni"), [this](const Pozadavek &p) { return potvrd(p); });
    b.post(QStringLiteral("/hub/karta-zrusit"), [this](const Pozadavek &p) { return zrus(p); });
    b.get(QStringLiteral("/hub/mvp"), [this](const Pozadavek &p) { return mvp(p); });
    b.post(QStringLiteral("/hub/mvp"), [this](const Pozadavek &p) { return mvpHlas(p); });
    b.get(QStringLiteral("/hub/tip"), [this](const Pozadavek &p) { return tip(p); });
    b.post(QStringLiteral("/hub/tip"), [this](const Pozadavek &p) { return tipni(p); });
    draft_ = std::make_unique<KartyDraft>(b, sklad, hodiny, ucty, *this);
}

// Defaulted here, where karty_draft.h is included, so the KartyDraft owned by draft_ is a complete
// type when it is deleted.
Karty::~Karty() = default;

// Takes the existing bots in the order of poradi and founds the missing ones: with n = 5 and 3 in
// the table, the names at index 3 and 4 are used, wrapping round at the end of the list. Bots
// already on a card are not left out, so they can sit on several open cards at once.
QStringList Karty::boti(int n)
{
    QStringList v;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT cislo FROM clenove WHERE bot = 1 ORDER BY poradi LIMIT ?"), {n});
    while (q.next())
        v << q.value(0).toString();
    const QStringList jmena = katalog::jmenaBotu();
    for (int i = int(v.size()); i < n; ++i)
        v << ucty_.zalozClena(jmena.value(i % jmena.size()), {}, true);
    return v;
}

std::optional<Karty::Karta> Karty::karta(qint64 id)
{
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT %1 FROM karty WHERE id = ?").arg(QLatin1String(SLOUPCE)), {id});
    if (!q.next())
        return std::nullopt;
    return kartaZRadku(q);
}

// Open means domluva, sraz or jednopodpis. Teams are stored as comma-separated text, so membership
// is tested here and not in SQL, on the newest 50 open cards.
std::optional<Karty::Karta> Karty::otevrenaKarta(const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT %1 FROM karty WHERE stav IN ('domluva', 'sraz', 'jednopodpis') ORDER BY id DESC LIMIT 50")
            .arg(QLatin1String(SLOUPCE)));
    while (q.next()) {
        const Karta k = kartaZRadku(q);
        if (k.roster().contains(cislo))
            return k;
    }
    return std::nullopt;
}

// Looks back one hour (3600 s) over the newest 20 cancelled cards and skips a cancellation by the
// member himself, who knows about it.
std::optional<Karty::Karta> Karty::zrusenaNedavno(const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM karty WHERE zrusil <> '' AND zruseno > ? ORDER BY id DESC"
                                              " LIMIT 20")
                                   .arg(QLatin1String(SLOUPCE)),
                               {hodiny_.s() - 3600});
    while (q.next()) {
        const Karta k = kartaZRadku(q);
        if (k.roster().contains(cislo) && k.zrusil != cislo)
            return k;
    }
    return std::nullopt;
}

bool Karty::bot(const QString &cislo)
{
    const auto c = ucty_.clen(cislo);
    return c && c->bot;
}

// Finds the caller and the card for a handler. With prihlasit false a request without a token
// passes with an empty kdo, but a token that is sent must still be accepted. When odmitnuti is set
// there is no card, so callers test it before they use karta.
Karty::Pristup Karty::pristup(const Pozadavek &p, bool prihlasit)
{
    Pristup a;
    if (prihlasit || !p.token().isEmpty()) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti) {
            a.odmitnuti = k.odmitnuti;
            return a;
        }
        a.kdo = k.cislo;
    }
    // The card's number comes from the JSON body if there is one, else from the query. Text that
    // is not a number turns into 0 and is looked up like another id.
    const QString id = p.json.isEmpty() ? p.q(QStringLiteral("karta")) : p.pole(QStringLiteral("karta"));
    a.karta = karta(id.toLongLong());
    if (!a.karta)
        a.odmitnuti = odmitni(QStringLiteral("karta_neni"), QStringLiteral("No such match card."));
    return a;
}

// krome is left out because he caused the change and gets the answer to his own request; an empty
// krome tells the whole roster but the bots. The event carries just the id, as k may be older than
// the row.
void Karty::oznam(const Karta &k, const QString &druh, const QString &krome)
{
    for (const QString &c : k.roster())
        if (c != krome && !bot(c))
            udalosti_.pridej(c, druh, QJsonObject{{QStringLiteral("karta"), k.id}});
}

// Does not use pristup(), as the number comes in id here and not in karta. A visitor without a
// token may read the card; the scores are left out until they are set.
Vystup Karty::cti(const Pozadavek &p)
{
    QString kdo;
    if (!p.token().isEmpty()) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        kdo = k.cislo;
    }
    const auto k = karta(p.q(QStringLiteral("id")).toLongLong());
    if (!k)
        return odmitni(QStringLiteral("karta_neni"), QStringLiteral("No such match card."));
    QJsonObject o{{QStringLiteral("id"), k->id},         {QStringLiteral("stav"), k->stav},
                  {QStringLiteral("mod"), k->mod},       {QStringLiteral("tym_a"), k->tymA},
                  {QStringLiteral("tym_b"), k->tymB},    {QStringLiteral("kapitan_a"), k->kapitanA},
                  {QStringLiteral("kapitan_b"), k->kapitanB}, {QStringLiteral("deleni"), k->deleni},
                  {QStringLiteral("vitez"), k->vitez},   {QStringLiteral("mvp"), k->mvp}};
    if (k->skoreA)
        o.insert(QStringLiteral("skore_a"), *k->skoreA);
    if (k->skoreB)
        o.insert(QStringLiteral("skore_b"), *k->skoreB);
    if (!kdo.isEmpty() && k->roster().contains(kdo)) // the PIN is for the two sides only
        o.insert(QStringLiteral("pin"), k->pin);
    return kladne({{QStringLiteral("karta"), o}});
}

Vystup Karty::zaloz(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // This check keeps a member to one open card; zalozProti() does not repeat it.
    if (otevrenaKarta(k.cislo))
        return odmitni(QStringLiteral("zapas_limit"), QStringLiteral("You already have a match card in play."));
    const QString nazev = p.pole(QStringLiteral("nazev")).isEmpty() ? QStringLiteral("Scrim") : p.pole(QStringLiteral("nazev"));
    const Zalozena z = zalozProti(k.cislo, nazev, p.pole(QStringLiteral("deleni")), 5);
    return kladne({{QStringLiteral("karta"), z.karta}, {QStringLiteral("pin"), z.pin}});
}

Karty::Zalozena Karty::zalozProti(const QString &cislo, const QString &nazev, const QString &deleni, int mod)
{
    // Padded to five digits, so 42 becomes 00042.
    const QString pin = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(100000), 5, 10, QLatin1Char('0'));
    mod = qBound(1, mod, 5);
    // With mod 1 there is nobody to pick, so a draft asked for then becomes a plain match with an
    // empty deleni.
    const bool draft = deleni == QLatin1String("draft") && mod >= 2;
    // The opponents are simulated members, the first of them their captain. Split by a draft, the two captains
    // start alone and pick the others, who wait as a party of two and the rest alone.
    const QStringList souperi = boti(draft ? 2 * mod - 1 : mod);
    const QString tymB = draft ? souperi.first() : souperi.join(QLatin1Char(','));
    const qint64 id = sklad_.vloz(
        QStringLiteral("INSERT INTO karty(nazev, stav, pin, mod, tym_a, tym_b, kapitan_a, kapitan_b, deleni,"
                       " vytvoreno) VALUES(?, 'sraz', ?, ?, ?, ?, ?, ?, ?, ?)"),
        {nazev, pin, mod, cislo, tymB, cislo, souperi.first(), draft ? QStringLiteral("draft") : QString(), hodiny_.s()});
    if (draft) {
        // At mod 5 there are 9 bots: the captain, a party of 2 and 6 single players. At mod 2
        // there are 3, so no singles remain.
        QList<QStringList> skupiny{souperi.mid(1, 2)};
        for (const QString &c : souperi.mid(3))
            skupiny << QStringList{c};
        draft_->zacni(id, skupiny);
    }
    return {id, pin};
}

Vystup Karty::podepis(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Karta &k = *a.karta;
    const bool kapitan = a.kdo == k.kapitanA || a.kdo == k.kapitanB;
    if (!kapitan)
        return odmitni(QStringLiteral("podpis_kapitan"), QStringLiteral("Only a captain signs the record."));
    if (k.stav != QLatin1String("domluva") && k.stav != QLatin1String("sraz") &&
        !(k.stav == QLatin1String("jednopodpis") && k.podpisKdo != a.kdo))
        return odmitni(QStringLiteral("podpis_neprosel"), QStringLiteral("This card takes no signature now."));
    if (!platnyKod(p.pole(QStringLiteral("kod"))))
        return odmitni(QStringLiteral("kod_format"), QStringLiteral("The result code looks like 75-XXXX-YYYY."));
    const auto sa = skore(p, "skore_a"), sb = skore(p, "skore_b");
    if (!sa || !sb)
        return odmitni(QStringLiteral("skore_chybi"), QStringLiteral("Both scores are whole numbers from 0 to 99."));
    // Scores come as the signer's side sees them: "us" first.
    const int a_ = a.kdo == k.kapitanA ? *sa : *sb, b_ = a.kdo == k.kapitanA ? *sb : *sa;
    // The second captain's score is compared after the turn to side A's view: if A signed 7 and 5,
    // B must send 5 and 7. Equal scores give podepsana, a difference sporna; the first captain's
    // score and winner stay in the row.
    if (k.stav == QLatin1String("jednopodpis")) {
        const bool stejne = k.skoreA == a_ && k.skoreB == b_;
        sklad_.dotaz(QStringLiteral("UPDATE karty SET stav = ? WHERE id = ?"),
                     {stejne ? QStringLiteral("podepsana") : QStringLiteral("sporna"), k.id});
        oznam(k, QStringLiteral("karta_zmena"), a.kdo);
        return kladne();
    }
    sklad_.dotaz(QStringLiteral("UPDATE karty SET stav = 'jednopodpis', skore_a = ?, skore_b = ?, vitez = ?,"
                                " podpis_kdo = ?, podpis_kod = ? WHERE id = ?"),
                 {a_, b_, vitezZeSkore(a_, b_), a.kdo, p.pole(QStringLiteral("kod")).trimmed().toUpper(), k.id});
    oznam(k, QStringLiteral("karta_zmena"), a.kdo);
    // The simulated captain of the other side confirms what was signed.
    const QString druhy = a.kdo == k.kapitanA ? k.kapitanB : k.kapitanA;
    if (bot(druhy))
        QTimer::singleShot(POTVRZENI_MS, this, [this, id = k.id] {
            // The card may have moved on while the timer ran, so the update tests the state again.
            // For the same reason the timer keeps the id and reads the card anew.
            sklad_.dotaz(QStringLiteral("UPDATE karty SET stav = 'podepsana' WHERE id = ? AND stav = 'jednopodpis'"), {id});
            if (const auto k = karta(id))
                oznam(*k, QStringLiteral("karta_zmena"), {});
        });
    return kladne();
}

// The other way to close a signed card: the second captain agrees without sending the score again.
Vystup Karty::potvrd(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Karta &k = *a.karta;
    // Before the first signature podpisKdo is empty, so a captain gets past this and is stopped by
    // the state test below.
    if ((a.kdo != k.kapitanA && a.kdo != k.kapitanB) || a.kdo == k.podpisKdo)
        return odmitni(QStringLiteral("podpis_kapitan"), QStringLiteral("The other side's captain confirms."));
    if (k.stav != QLatin1String("jednopodpis"))
        return odmitni(QStringLiteral("podpis_neprosel"), QStringLiteral("There is nothing to confirm."));
    if (p.json.value(QStringLiteral("souhlas")) != QJsonValue(true))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`souhlas` must be true."));
    sklad_.dotaz(QStringLiteral("UPDATE karty SET stav = 'podepsana' WHERE id = ?"), {k.id});
    oznam(k, QStringLiteral("karta_zmena"), a.kdo);
    return kladne();
}

Vystup Karty::zrus(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Karta &k = *a.karta;
    if (!k.roster().contains(a.kdo))
        return odmitni(QStringLiteral("neucastnik"), QStringLiteral("Only the two sides may cancel."));
    if (k.stav != QLatin1String("domluva") && k.stav != QLatin1String("sraz"))
        return odmitni(QStringLiteral("podpis_neprosel"), QStringLiteral("This match can no longer be cancelled."));
    // zrusil and zruseno are what zrusenaNedavno() reads to tell the other players during the next
    // hour.
    sklad_.dotaz(QStringLiteral("UPDATE karty SET stav = 'zrusena', zrusil = ?, zruseno = ? WHERE id = ?"),
                 {a.kdo, hodiny_.s(), k.id});
    oznam(k, QStringLiteral("karta_zmena"), a.kdo);
    return kladne();
}

Vystup Karty::mvp(const Pozadavek &p)
{
    // Sign-in is optional here, as the count does not depend on who asks. koruna is empty until
    // dokonciMvp() has closed the vote.
    const Pristup a = pristup(p, false);
    if (a.odmitnuti)
        return *a.odmitnuti;
    QJsonObject hlasu;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT pro, COUNT(*) FROM karty_mvp WHERE karta = ? GROUP BY pro"),
                               {a.karta->id});
    while (q.next())
        hlasu.insert(q.value(0).toString(), q.value(1).toInt());
    return kladne({{QStringLiteral("koruna"), a.karta->mvp},
                   {QStringLiteral("uzavreno"), !a.karta->mvp.isEmpty()},
                   {QStringLiteral("hlasu"), hlasu}});
}

Vystup Karty::mvpHlas(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Karta &k = *a.karta;
    const QString pro = p.pole(QStringLiteral("pro"));
    if (!k.roster().contains(a.kdo))
        return odmitni(QStringLiteral("mvp_mimo_roster"), QStringLiteral("Only players of this match vote."));
    if (k.stav != QLatin1String("jednopodpis") && k.stav != QLatin1String("podepsana"))
        return odmitni(QStringLiteral("mvp_pozde"), QStringLiteral("Voting opens once the result is signed."));
    if (!k.mvp.isEmpty())
        return odmitni(QStringLiteral("mvp_pozde"), QStringLiteral("The crown has been given."));
    if (pro == a.kdo)
        return odmitni(QStringLiteral("mvp_sobe_ne"), QStringLiteral("Not for yourself."));
    if (!k.roster().contains(pro))
        return odmitni(QStringLiteral("mvp_mimo_roster"), QStringLiteral("That player wasn't in this match."));
    // With one row per card and voter, a later vote replaces the member's earlier one, as long as
    // the crown is not given.
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO karty_mvp(karta, kdo, pro, kdy) VALUES(?, ?, ?, ?)"),
                 {k.id, a.kdo, pro, hodiny_.ms()});
    // The simulated captain agrees with the first vote of a member.
    for (const QString &kapitan : {k.kapitanA, k.kapitanB})
        if (bot(kapitan) && kapitan != pro)
            sklad_.dotaz(QStringLiteral("INSERT OR IGNORE INTO karty_mvp(karta, kdo, pro, kdy) VALUES(?, ?, ?, ?)"),
                         {k.id, kapitan, pro, hodiny_.ms()});
    // The bot captains' votes must be in before this, since they count in the result.
    dokonciMvp(k);
    return kladne();
}

// In a match of one member against bots his first vote closes the voting at once.
void Karty::dokonciMvp(const Karta &k)
{
    // Voting closes once every member (not the simulated ones) of the match has voted; the most votes win, the
    // earlier vote breaks a tie.
    for (const QString &c : k.roster())
        if (!bot(c) && sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM karty_mvp WHERE karta = ? AND kdo = ?"),
                                      {k.id, c})
                               .toInt() == 0)
            return;
    // With two votes each, at 100 and 300 for one player and at 200 and 250 for the other, the
    // first one wins, because his MIN(kdy) is 100.
    const QString koruna =
        sklad_
            .hodnota(QStringLiteral("SELECT pro FROM karty_mvp WHERE karta = ? GROUP BY pro"
                                    " ORDER BY COUNT(*) DESC, MIN(kdy) ASC LIMIT 1"),
                     {k.id})
            .toString();
    sklad_.dotaz(QStringLiteral("UPDATE karty SET mvp = ? WHERE id = ?"), {koruna, k.id});
    oznam(k, QStringLiteral("karta_zmena"), {});
}

// muj_tip is empty if the caller has not tipped; the count covers the tips on the card without
// saying how they split.
Vystup Karty::tip(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    return kladne(
        {{QStringLiteral("muj_tip"),
          sklad_.hodnota(QStringLiteral("SELECT tip FROM karty_tipy WHERE karta = ? AND kdo = ?"), {a.karta->id, a.kdo})
              .toString()},
         {QStringLiteral("pocet_tipu"),
          sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM karty_tipy WHERE karta = ?"), {a.karta->id}).toInt()}});
}

Vystup Karty::tipni(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const QString t = p.pole(QStringLiteral("tip"));
    if (t != QLatin1String("A") && t != QLatin1String("B"))
        return odmitni(QStringLiteral("tip_format"), QStringLiteral("A tip is A or B."));
    if (a.karta->roster().contains(a.kdo))
        return odmitni(QStringLiteral("tip_hrac"), QStringLiteral("Players of the match don't tip."));
    // Up to this point a tip can be changed, as the insert below is meant to replace the earlier
    // row.
    if (a.karta->stav != QLatin1String("domluva") && a.karta->stav != QLatin1String("sraz"))
        return odmitni(QStringLiteral("tip_pozde"), QStringLiteral("Tips close when the match is played."));
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO karty_tipy(karta, kdo, tip) VALUES(?, ?, ?)"),
                 {a.karta->id, a.kdo, t});
    return kladne();
}

} // namespace hub
