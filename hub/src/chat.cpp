/*
 * Registers the chat routes and answers those for the room list, presence, members, reading marks
 * and translation from the database. Requests about one room start with pristup, which gives the
 * member and the room or a refusal; the others ask ucty_ for the member directly. Unread and
 * mention counts are computed at each read from the mark precteno_do, so no counter has to be kept
 * in step as messages come and go. Listing the members or marking a room as read also enters the
 * caller among its members.
 */
#include "chat.h"
#include "web.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace hub {

// The revision continues from the highest one stored, 0 for an empty table. Starting from 0 after
// a restart would give new messages revisions below the cursors that clients already hold.
Chat::Chat(Brana &b, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, Mistnosti &mistnosti, Efekty &efekty,
           int drzetS)
    : sklad_(sklad), hodiny_(hodiny), cekarna_(cekarna), ucty_(ucty), mistnosti_(mistnosti), efekty_(efekty),
      drzetS_(drzetS), revize_(sklad.hodnota(QStringLiteral("SELECT COALESCE(MAX(rev), 0) FROM zpravy")).toLongLong()),
      odeslano_(hodiny, ZPRAV_ZA_10S, 10 * 1000)
{
    b.get(QStringLiteral("/hub/mistnosti"), [this](const Pozadavek &p) { return seznam(p); });
    b.post(QStringLiteral("/hub/mistnosti/pripnute"), [this](const Pozadavek &p) { return pripni(p); });
    b.post(QStringLiteral("/hub/pritomnost"), [this](const Pozadavek &p) { return pritomnost(p); });
    // The only route here that may keep its channel and answer later. The number in the path
    // becomes casti[0], which pristup reads as the room.
    b.getDrz(QStringLiteral("/hub/mistnosti/(\\d+)/zpravy"),
             [this](const Pozadavek &p, Odpovidac &&o) { zpravy(p, std::move(o)); });
    b.post(QStringLiteral("/hub/mistnosti/(\\d+)/zpravy"), [this](const Pozadavek &p) { return posli(p); });
    b.post(QStringLiteral("/hub/mistnosti/(\\d+)/zpravy/(\\d+)"), [this](const Pozadavek &p) { return akce(p); });
    b.post(QStringLiteral("/hub/mistnosti/(\\d+)/precteno"), [this](const Pozadavek &p) { return precteno(p); });
    b.post(QStringLiteral("/hub/mistnosti/(\\d+)/preklad"), [this](const Pozadavek &p) { return preklad(p); });
    b.get(QStringLiteral("/hub/mistnosti/(\\d+)/clenove"), [this](const Pozadavek &p) { return clenove(p); });
}

// Guesses the language from letters typical of it; the first pattern that fits wins, so the order
// matters. Plain Latin letters come last because the other Latin-script languages contain them
// too: "Děkuji" is caught as cs by its ě, while "ahoj" has no such letter and gives en. Digits,
// emoji or a lone letter give an empty string.
QString Chat::jazykTextu(const QString &text)
{
    static const QList<QPair<QString, QRegularExpression>> znaky = {
        {QStringLiteral("uk"), QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))},
        {QStringLiteral("cs"), QRegularExpression(QStringLiteral("[ěščřžýůťďňĚŠČŘŽÝŮŤĎŇ]"))},
        {QStringLiteral("pl"), QRegularExpression(QStringLiteral("[ąćęłńśźżĄĆĘŁŃŚŹŻ]"))},
        {QStringLiteral("de"), QRegularExpression(QStringLiteral("[äöüßÄÖÜ]"))},
        {QStringLiteral("es"), QRegularExpression(QStringLiteral("[ñ¿¡Ñ]"))},
        {QStringLiteral("fr"), QRegularExpression(QStringLiteral("[èêçàùâîôœÈÊÇÀ]"))},
        {QStringLiteral("en"), QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))}};
    for (const auto &[jazyk, vzor] : znaky)
        if (vzor.match(text).hasMatch())
            return jazyk;
    return {};
}

// Callers must test odmitnuti first: only when it is empty is `mistnost` sure to hold a room.
Chat::Pristup Chat::pristup(const Pozadavek &p)
{
    Pristup a{ucty_.kdo(p), std::nullopt, std::nullopt};
    if (a.kdo.odmitnuti) {
        a.odmitnuti = a.kdo.odmitnuti;
        return a;
    }
    // A missing part or a number too large for qint64 becomes 0 and is looked up like any other
    // id.
    a.mistnost = mistnosti_.mistnost(p.casti.value(0).toLongLong());
    if (!a.mistnost)
        a.odmitnuti = odmitni(QStringLiteral("mistnost_neni"), QStringLiteral("This room does not exist."));
    else if (!mistnosti_.jeClen(a.mistnost->id, a.kdo.cislo))
        a.odmitnuti = odmitni(QStringLiteral("mistnost_nejsi_clen"), QStringLiteral("You are not in this room."));
    return a;
}

QJsonObject Chat::mistnostJson(const Mistnost &m, const QString &cislo)
{
    // indexOf gives -1 for a room that is not pinned, so adding 1 yields 0; the third pin has
    // index 2 and yields 3.
    return mistnostJson(m, cislo, int(pripnute(cislo).mistnosti.indexOf(m.id)) + 1);
}

// Takes the pin position ready-made so that seznam can read the pins once for the whole list.
QJsonObject Chat::mistnostJson(const Mistnost &m, const QString &cislo, int pripnuto)
{
    QSqlQuery c = sklad_.dotaz(
        QStringLiteral("SELECT ztlumena, precteno_do FROM clenstvi WHERE mistnost = ? AND cislo = ?"), {m.id, cislo});
    const bool clen = c.next();
    // Without a membership row the mark is 0, so the whole history written by others counts as
    // unread.
    const qint64 precteno = clen ? c.value(1).toLongLong() : 0;
    const QString jmeno = ucty_.jmeno(cislo);
    // One query gives both counts, leaving out the member's own and deleted messages. A mention
    // counts once per message: for Petr, "Ahoj @Petr" has instr 6, and 6 > 0 adds 1. SUM over no
    // rows is NULL, hence the COALESCE. With an empty name the search would be for a bare "@",
    // which is why `zminky` is then forced to 0.
    QSqlQuery n =
        sklad_.dotaz(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(instr(lower(text), lower(?)) > 0), 0) FROM zpravy"
                                    " WHERE mistnost = ? AND id > ? AND autor <> ? AND smazana = 0"),
                     {QLatin1Char('@') + jmeno, m.id, precteno, cislo});
    // An aggregate without GROUP BY returns exactly one row, so the result needs no test.
    n.next();
    QJsonObject o{{QStringLiteral("id"), m.id},
                  {QStringLiteral("nazev"), m.nazev},
                  {QStringLiteral("typ"), m.typ},
                  {QStringLiteral("jazyk"), m.jazyk},
                  {QStringLiteral("ikona"), m.ikona},
                  {QStringLiteral("majitel"), m.majitel},
                  {QStringLiteral("kategorie"), m.kategorie},
                  {QStringLiteral("clenu"),
                   sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM clenstvi WHERE mistnost = ?"), {m.id}).toInt()},
                  {QStringLiteral("neprectenych"), n.value(0).toInt()},
                  {QStringLiteral("zminky"), jmeno.isEmpty() ? 0 : n.value(1).toInt()},
                  {QStringLiteral("ztlumena"), clen && c.value(0).toBool()},
                  {QStringLiteral("jsem_majitel"), !m.majitel.isEmpty() && m.majitel == cislo},
                  {QStringLiteral("pripnuto"), pripnuto}};
    // The preview passes over deleted messages and authors the member blocks, and shows the newest
    // one left. When there is none, `posledni` is missing from the object.
    QSqlQuery z =
        sklad_.dotaz(QStringLiteral("SELECT z.text, c.jmeno, z.cas, z.typ, z.extra FROM zpravy z"
                                    " JOIN clenove c ON c.cislo = z.autor"
                                    " WHERE z.mistnost = ? AND z.smazana = 0"
                                    " AND z.autor NOT IN (SELECT koho FROM blokace WHERE kdo = ?)"
                                    " ORDER BY z.id DESC LIMIT 1"),
                     {m.id, cislo});
    if (z.next()) {
        QJsonObject posledni{{QStringLiteral("text"), z.value(0).toString()},
                             {QStringLiteral("autor"), z.value(1).toString()},
                             {QStringLiteral("cas"), z.value(2).toLongLong()}};
        // A sticker, GIF, poll or challenge has no text of its own: its kind (and a poll its question) says what
        // it was.
        const QString typ = z.value(3).toString();
        if (!typ.isEmpty() && typ != QLatin1String("text")) {
            posledni.insert(QStringLiteral("typ"), typ);
            if (typ == QLatin1String("anketa") && posledni.value(QStringLiteral("text")).toString().isEmpty())
                posledni.insert(QStringLiteral("text"), QJsonDocument::fromJson(z.value(4).toByteArray())
                                                            .object()
                                                            .value(QStringLiteral("otazka"))
                                                            .toString());
        }
        o.insert(QStringLiteral("posledni"), posledni);
    }
    return o;
}

Vystup Chat::seznam(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Read once before the loop; the public mistnostJson would read the pins again for each room.
    const Pripnute piny = pripnute(k.cislo);
    QJsonArray mistnosti, pripnuteJson;
    for (qint64 id : mistnosti_.mistnostiClena(k.cislo))
        if (const auto m = mistnosti_.mistnost(id))
            mistnosti.append(mistnostJson(*m, k.cislo, int(piny.mistnosti.indexOf(id)) + 1));
    for (qint64 id : piny.mistnosti)
        pripnuteJson.append(id);
    return kladne({{QStringLiteral("mistnosti"), mistnosti},
                   {QStringLiteral("pripnute"), pripnuteJson},
                   {QStringLiteral("pripnute_nastaveno"), piny.nastaveno},
                   {QStringLiteral("pin_max"), PIN_MAX}});
}

Vystup Chat::pritomnost(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    static const QStringList stavy = {QStringLiteral("online"), QStringLiteral("hraje"), QStringLiteral("vysila"),
                                      QStringLiteral("nerusit"), QStringLiteral("pryc")};
    // An unknown or missing state is stored as online rather than refused; the answer tells the
    // client which state was taken.
    const QString stav =
        stavy.contains(p.pole(QStringLiteral("stav"))) ? p.pole(QStringLiteral("stav")) : QStringLiteral("online");
    // The time is renewed even when the state stays the same. A client has to repeat the call, or
    // clenove shows the member as offline once the entry is too old.
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO pritomnost(cislo, stav, kdy) VALUES(?, ?, ?)"),
                 {k.cislo, stav, hodiny_.s()});
    return kladne({{QStringLiteral("stav"), stav}});
}

Vystup Chat::clenove(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    // Done before the query so that the caller is in the list he gets.
    mistnosti_.pridejClena(a.mistnost->id, a.kdo.cislo); // whoever opens a public room is among its members
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT c.cislo, c.jmeno, s.role, p.stav, p.kdy FROM clenstvi s"
                                    " JOIN clenove c ON c.cislo = s.cislo LEFT JOIN pritomnost p ON p.cislo = s.cislo"
                                    " WHERE s.mistnost = ? ORDER BY c.jmeno"),
                     {a.mistnost->id});
    QJsonArray v;
    // The limit itself still counts as present: if PRITOMNOST_S were 60 and the time 1000, an
    // entry from 940 would be live and one from 939 offline.
    const qint64 hranice = hodiny_.s() - Web::PRITOMNOST_S;
    while (q.next()) {
        // The LEFT JOIN keeps members who have never reported a state; their NULL reads as
        // offline.
        const bool zive = !q.value(3).isNull() && q.value(4).toLongLong() >= hranice;
        // The owner is taken from the room itself and overrides the role stored with the
        // membership.
        v.append(QJsonObject{
            {QStringLiteral("cislo"), q.value(0).toString()},
            {QStringLiteral("jmeno"), q.value(1).toString()},
            {QStringLiteral("role"),
             q.value(0).toString() == a.mistnost->majitel ? QStringLiteral("majitel") : q.value(2).toString()},
            {QStringLiteral("stav"), zive ? q.value(3).toString() : QStringLiteral("offline")}});
    }
    return kladne({{QStringLiteral("clenove"), v}});
}

Vystup Chat::precteno(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    qint64 doId = p.pole(QStringLiteral("do_id")).toLongLong();
    // A missing, unreadable or negative do_id means everything up to the newest message; an empty
    // room gives 0.
    if (doId <= 0)
        doId =
            sklad_
                .hodnota(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM zpravy WHERE mistnost = ?"), {a.mistnost->id})
                .toLongLong();
    // The UPDATE changes nothing without a membership row, so the member is entered first.
    mistnosti_.pridejClena(a.mistnost->id, a.kdo.cislo);
    // The mark moves only forward: with 120 stored, a late request for 90 leaves 120, and messages
    // already read do not turn unread again.
    sklad_.dotaz(
        QStringLiteral("UPDATE clenstvi SET precteno_do = MAX(precteno_do, ?) WHERE mistnost = ? AND cislo = ?"),
        {doId, a.mistnost->id, a.kdo.cislo});
    return kladne();
}

Vystup Chat::preklad(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    // The room is part of the condition because pristup checked only that room; the id of a
    // message elsewhere finds nothing. A deleted message gets the same refusal.
    QSqlQuery z = sklad_.dotaz(QStringLiteral("SELECT text, extra, smazana FROM zpravy WHERE id = ? AND mistnost = ?"),
                               {p.pole(QStringLiteral("zprava_id")).toLongLong(), a.mistnost->id});
    if (!z.next() || z.value(2).toBool())
        return odmitni(QStringLiteral("zprava_neni"), QStringLiteral("No such message in this room."));
    const QString jazyk = p.pole(QStringLiteral("do"));
    const QString text = prelozFrazi(z.value(0).toString(), jazyk);
    // An empty text means the phrase or the language is unknown, and nothing is saved.
    if (text.isEmpty())
        return odmitni(QStringLiteral("preklad_nedostupny"),
                       QStringLiteral("This hub translates only the quick phrases."));
    // An empty or unreadable `extra` parses to an empty object, so the first translation simply
    // starts a new one.
    ulozPreklad(p.pole(QStringLiteral("zprava_id")).toLongLong(),
                QJsonDocument::fromJson(z.value(1).toByteArray()).object(), jazyk, text);
    return kladne({{QStringLiteral("text"), text}});
}

// Adds one translation to the message's `extra` and writes the whole object back, so it must get
// the complete current content: keys missing from it would be lost. With "de" already under
// `preklady`, saving "cs" keeps both, and saving "de" again replaces it. The column rev is not
// touched, so a saved translation does not give the message a new revision.
void Chat::ulozPreklad(qint64 zprava, QJsonObject extra, const QString &jazyk, const QString &text)
{
    QJsonObject preklady = extra.value(QStringLiteral("preklady")).toObject();
    preklady.insert(jazyk, text);
    extra.insert(QStringLiteral("preklady"), preklady);
    sklad_.dotaz(QStringLiteral("UPDATE zpravy SET extra = ? WHERE id = ?"),
                 {QJsonDocument(extra).toJson(QJsonDocument::Compact), zprava});
}

} // namespace hub
