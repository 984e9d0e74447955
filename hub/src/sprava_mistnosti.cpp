/*
 * Answers the room requests members post: creating a room, entering with a code, acting inside a
 * room and blocking a member. Each handler asks ucty_.kdo who is calling, returns the ready
 * refusal if there is one, and checks the input before anything is written. novyKod and vstup meet
 * in the pozvanky table: the first stores a hash with an expiry time, the second finds it again
 * and marks it used. Writes that belong together run inside sklad_.transakce.
 */
#include "sprava_mistnosti.h"

#include <QRandomGenerator>

namespace hub {

namespace {
// The type verejna is not listed, so zaloz cannot create a public room, though akce handles rooms
// of that type.
const QStringList TYPY = {QStringLiteral("soukroma"), QStringLiteral("pozvanka"), QStringLiteral("klan")};
const QStringList JAZYKY = {QStringLiteral("cs"), QStringLiteral("pl"), QStringLiteral("de"), QStringLiteral("es"),
                            QStringLiteral("fr"), QStringLiteral("uk"), QStringLiteral("en")};
// Letters and digits that cannot be mistaken for one another when copied by hand.
constexpr char ZNAKY[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
} // namespace

SpravaMistnosti::SpravaMistnosti(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti, Chat &chat,
                                 Pratele &pratele)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), mistnosti_(mistnosti), chat_(chat), pratele_(pratele)
{
    // The handlers hold this, so the object must live as long as b may call them.
    b.post(QStringLiteral("/hub/blokace"), [this](const Pozadavek &p) { return blokace(p); });
    b.post(QStringLiteral("/hub/mistnosti"), [this](const Pozadavek &p) { return zaloz(p); });
    b.post(QStringLiteral("/hub/mistnosti/vstup"), [this](const Pozadavek &p) { return vstup(p); });
    b.post(QStringLiteral("/hub/mistnosti/(\\d+)/clenove"), [this](const Pozadavek &p) { return akce(p); });
}

QString SpravaMistnosti::novyKod(qint64 mistnost, const QString &kdo)
{
    QString kod;
    // sizeof counts the closing zero byte of ZNAKY, hence 33 - 1 = 32 and an index from 0 to 31.
    // Eight picks give 32^8, about 1.1 trillion possible codes.
    for (int i = 0; i < 8; ++i)
        kod += QLatin1Char(ZNAKY[QRandomGenerator::system()->bounded(int(sizeof(ZNAKY) - 1))]);
    // Only the hash is stored, so the returned text is the one chance to show the code. The expiry
    // is an absolute second: now plus 86400.
    sklad_.dotaz(QStringLiteral("INSERT INTO pozvanky(hash, mistnost, kdo, plati_do) VALUES(?, ?, ?, ?)"),
                 {Ucty::hash(kod), mistnost, kdo, hodiny_.s() + KOD_PLATI_S});
    return kod;
}

Vystup SpravaMistnosti::zaloz(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Whitespace is trimmed and collapsed before the length check, so a name made of spaces counts
    // as 0 characters and is refused.
    const QString nazev = p.pole(QStringLiteral("nazev")).simplified();
    if (nazev.size() < 2 || nazev.size() > 32)
        return odmitni(QStringLiteral("mistnost_nazev"), QStringLiteral("A room name has 2 to 32 characters."));
    const QString typ = p.pole(QStringLiteral("typ"));
    if (!TYPY.contains(typ))
        return odmitni(QStringLiteral("mistnost_typ"), QStringLiteral("Unknown kind of room."));
    const QString jazyk =
        JAZYKY.contains(p.pole(QStringLiteral("jazyk"))) ? p.pole(QStringLiteral("jazyk")) : QStringLiteral("en");
    QString ikona = p.pole(QStringLiteral("ikona")).trimmed();
    if (ikona.isEmpty() || ikona.size() > 8)
        ikona = QStringLiteral("💬");
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM mistnosti WHERE majitel = ?"), {k.cislo}).toInt() >=
        VLASTNICH_MAX)
        return odmitni(QStringLiteral("mistnost_limit"), QStringLiteral("You have the most rooms you can have."));
    qint64 id = 0;
    // The owner's membership needs the new room's id, so the room goes in first; one transaction
    // covers both, so that no room is left without its owner inside.
    sklad_.transakce([&] {
        id = mistnosti_.zaloz({0, nazev, typ, jazyk, ikona, k.cislo, {}, 0});
        mistnosti_.pridejClena(id, k.cislo, QStringLiteral("majitel"));
    });
    return kladne({{QStringLiteral("mistnost"), chat_.mistnostJson(*mistnosti_.mistnost(id), k.cislo)}});
}

Vystup SpravaMistnosti::vstup(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Codes are issued in upper case and looked up by hash, which needs the exact text, so stray
    // spaces and lower case are evened out first.
    const QString kod = p.pole(QStringLiteral("kod")).trimmed().toUpper();
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT mistnost, plati_do, pouzita FROM pozvanky WHERE hash = ?"),
                               {Ucty::hash(kod)});
    if (kod.isEmpty() || !q.next())
        return odmitni(QStringLiteral("pozvanka_neplatna"), QStringLiteral("That invite isn't valid any more."));
    const qint64 mistnost = q.value(0).toLongLong();
    if (mistnosti_.jeClen(mistnost, k.cislo)) // already inside: the code stays for someone else
        return kladne({{QStringLiteral("mistnost"), mistnost}});
    if (q.value(2).toBool())
        return odmitni(QStringLiteral("kod_pouzity"), QStringLiteral("That code has already been used."));
    const auto m = mistnosti_.mistnost(mistnost);
    // The second plati_do itself is still valid: a code made at second 1000 works up to and
    // including 87400.
    if (q.value(1).toLongLong() < hodiny_.s() || !m)
        return odmitni(QStringLiteral("pozvanka_neplatna"), QStringLiteral("That invite isn't valid any more."));
    if (pratele_.blokovano(m->majitel, k.cislo))
        return odmitni(QStringLiteral("mistnost_blok"), QStringLiteral("You can't get into this room."));
    // The code is spent only after every refusal above, so a blocked member's try does not use it
    // up.
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("UPDATE pozvanky SET pouzita = 1 WHERE hash = ?"), {Ucty::hash(kod)});
        mistnosti_.pridejClena(mistnost, k.cislo);
    });
    return kladne({{QStringLiteral("mistnost"), mistnost}});
}

void SpravaMistnosti::zavri(qint64 mistnost)
{
    // Invites go together with the room, so a code still in someone's hands finds no row in vstup
    // and is refused as not valid.
    sklad_.transakce([&] {
        for (const QString &c : mistnosti_.clenove(mistnost))
            mistnosti_.odeberClena(mistnost, c);
        for (const char *sql : {"DELETE FROM pozvanky WHERE mistnost = ?", "DELETE FROM mistnosti WHERE id = ?"})
            sklad_.dotaz(QLatin1String(sql), {mistnost});
    });
}

Vystup SpravaMistnosti::akce(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const auto m = mistnosti_.mistnost(p.casti.value(0).toLongLong());
    if (!m)
        return odmitni(QStringLiteral("mistnost_neni"), QStringLiteral("This room does not exist."));
    if (!mistnosti_.jeClen(m->id, k.cislo))
        return odmitni(QStringLiteral("mistnost_nejsi_clen"), QStringLiteral("You are not in this room."));
    const QString akce = p.pole(QStringLiteral("akce"));
    const QString obcan = p.pole(QStringLiteral("obcan"));
    const bool majitel = !m->majitel.isEmpty() && m->majitel == k.cislo;
    const bool verejna = m->typ == QLatin1String("verejna");
    // Muting is handled ahead of the public-room refusal, so it works there too. UPDATE changes
    // only a row that exists, which is why pridejClena comes first.
    if (akce == QLatin1String("ztlumit") || akce == QLatin1String("odtlumit")) {
        mistnosti_.pridejClena(m->id, k.cislo);
        sklad_.dotaz(QStringLiteral("UPDATE clenstvi SET ztlumena = ? WHERE mistnost = ? AND cislo = ?"),
                     {akce == QLatin1String("ztlumit") ? 1 : 0, m->id, k.cislo});
        return kladne();
    }
    static const QStringList zname = {QStringLiteral("opustit"), QStringLiteral("pozvat"), QStringLiteral("odebrat"),
                                      QStringLiteral("pozvanka_odkaz")};
    if (!zname.contains(akce))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown action: ") + akce);
    if (verejna)
        return odmitni(QStringLiteral("mistnost_verejna"), QStringLiteral("Not in a public room."));
    // Leaving must stay ahead of the owner-only test, or ordinary members could not leave a
    // private room.
    if (akce == QLatin1String("opustit")) {
        if (majitel)
            zavri(m->id);
        else
            mistnosti_.odeberClena(m->id, k.cislo);
        return kladne();
    }
    // For a caller who is not the owner, pozvat is refused in a soukroma room but goes on in a
    // pozvanka or klan room, while odebrat is refused in all of them.
    const bool jenMajitel = akce == QLatin1String("odebrat") || m->typ == QLatin1String("soukroma");
    if (jenMajitel && !majitel)
        return odmitni(QStringLiteral("mistnost_jen_majitel"), QStringLiteral("Only the room owner can do that."));
    if (akce == QLatin1String("pozvanka_odkaz"))
        return kladne({{QStringLiteral("kod"), novyKod(m->id, k.cislo)}, {QStringLiteral("odkaz"), QString()}});
    if (obcan.isEmpty() || !ucty_.clen(obcan))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("No such member."));
    if (akce == QLatin1String("pozvat")) {
        // A friend of the caller may still have a block with the owner, so both pairs are checked.
        // Whoever passes is added at once, without a code.
        if (pratele_.blokovano(m->majitel, obcan) || pratele_.blokovano(k.cislo, obcan))
            return odmitni(QStringLiteral("mistnost_blok"), QStringLiteral("This member can't get into the room."));
        if (!pratele_.jsouPratele(k.cislo, obcan))
            return odmitni(QStringLiteral("mistnost_pratele"), QStringLiteral("You can invite your friends only."));
        mistnosti_.pridejClena(m->id, obcan);
        return kladne();
    }
    // The owner gets out through opustit, which closes the room; removing him here would leave it
    // standing with its majitel no longer a member.
    if (obcan == k.cislo || obcan == m->majitel)
        return odmitni(QStringLiteral("mistnost_jen_majitel"), QStringLiteral("The owner cannot be removed."));
    mistnosti_.odeberClena(m->id, obcan);
    return kladne();
}

Vystup SpravaMistnosti::blokace(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    if (p.pole(QStringLiteral("akce")) != QLatin1String("blokovat"))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown action."));
    // An empty result from proved means success; a refusal goes out unchanged.
    if (const auto odmitnuti = pratele_.proved(k.cislo, p.pole(QStringLiteral("obcan")), QStringLiteral("blok")))
        return *odmitnuti;
    return kladne();
}

} // namespace hub
