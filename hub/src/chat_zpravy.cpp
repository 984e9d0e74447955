// Messages of a room: the long-poll, sending and the message actions.
#include "chat.h"
#include "chat_obsah.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace hub {

namespace {
// The first placeholder is the reader's number, for the block check, so each query built on this
// must bind it before its own values. zpravaJson() reads the columns by position: a new one
// belongs at the end, or the indexes there shift.
const QString SLOUPCE =
    QStringLiteral("SELECT z.id, z.autor, COALESCE(c.jmeno, ''), z.text, z.jazyk, z.cas, z.odpoved_na, z.typ,"
                   " z.extra, z.pripnuta, z.smazana,"
                   " EXISTS(SELECT 1 FROM blokace b WHERE b.kdo = ? AND b.koho = z.autor)"
                   " FROM zpravy z LEFT JOIN clenove c ON c.cislo = z.autor");
// The name under which the long-polls of a room wait, such as "room:12". Waiting and waking must
// use the same one, or a change would not reach the waiting members.
QString klic(qint64 mistnost) { return QStringLiteral("room:%1").arg(mistnost); }

// The media fields of a message and what each may hold: addresses only on http(s), sizes only whole pixels.
// Checked when a message comes in and again when it goes out (older stores may hold anything).
const char *const MEDIA[] = {"media_url", "nahled_url", "sirka", "vyska"};

bool jeRozmer(QLatin1String klic) { return klic == QLatin1String("sirka") || klic == QLatin1String("vyska"); }

// A size must be a JSON number from 0 to 65535 without a fraction: 640 passes, 640.5 and the
// string "640" do not. An address is a string of at most 2048 characters.
bool platneMedium(QLatin1String klic, const QJsonValue &v)
{
    if (jeRozmer(klic))
        return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 65535 && v.toDouble() == std::floor(v.toDouble());
    if (!v.isString() || v.toString().size() > 2048)
        return false;
    const QUrl u(v.toString(), QUrl::StrictMode);
    return u.isValid() && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http")) &&
        !u.host().isEmpty();
}

// Counts per value of one column for a message, and the values the member chose.
std::pair<QJsonObject, QJsonArray> pocty(Sklad &sklad, const QString &tabulka, const QString &sloupec, qint64 zprava,
                                         const QString &cislo)
{
    // Table and column names can't be bound as values, so they are put into the SQL text; pass
    // only constants from the code here. SUM(cislo = ?) counts the member's own rows in each
    // group.
    QSqlQuery q = sklad.dotaz(QStringLiteral("SELECT %2, COUNT(*), SUM(cislo = ?) FROM %1 WHERE zprava = ? GROUP BY %2")
                                  .arg(tabulka, sloupec),
                              {cislo, zprava});
    QJsonObject vse;
    QJsonArray moje;
    while (q.next()) {
        vse.insert(q.value(0).toString(), q.value(1).toInt());
        // The chosen value keeps its database type, so a poll option stays a number and can be
        // read with toInt(), while the keys of the counts are strings.
        if (q.value(2).toInt() > 0)
            moje.append(QJsonValue::fromVariant(q.value(0)));
    }
    return {vse, moje};
}
} // namespace

// Builds one message as the reader `cislo` sees it: his own reactions, his vote and his blocks
// shape the result, so it can't be shared between readers. The query must stand on a row with the
// columns of SLOUPCE.
QJsonObject Chat::zpravaJson(const QSqlQuery &q, const QString &cislo)
{
    const qint64 id = q.value(0).toLongLong();
    const bool smazana = q.value(10).toBool();
    // Written by someone the reader blocks: only the placeholder goes out, none of the content.
    const bool skryta = !smazana && q.value(11).toBool();
    // A deleted message and one from a blocked author are emptied the same way. With `text` and
    // `extra` blank, the media, sticker, translations and emoji codes below drop out by
    // themselves.
    const bool bezObsahu = smazana || skryta;
    const QString text = bezObsahu ? QString() : q.value(3).toString();
    const QString typ = q.value(7).toString();
    const QJsonObject extra =
        bezObsahu ? QJsonObject() : QJsonDocument::fromJson(q.value(8).toByteArray()).object();
    const auto [reakce, moje] = pocty(sklad_, QStringLiteral("reakce"), QStringLiteral("emoji"), id, cislo);
    // Lists the club emoji codes found in the text, repeats included: "gg :kv_gg: :kv_gg:" gives
    // two entries. The pattern does not check that a code exists.
    QJsonArray emojiKv;
    auto it = QRegularExpression(QStringLiteral(":kv_[a-z0-9_]+:")).globalMatch(text);
    while (it.hasNext())
        emojiKv.append(it.next().captured(0));
    QJsonObject o{
        {QStringLiteral("id"), id},
        {QStringLiteral("autor"),
         QJsonObject{{QStringLiteral("cislo"), q.value(1).toString()},
                     {QStringLiteral("jmeno"), q.value(2).toString()}}},
        {QStringLiteral("text"), text},
        {QStringLiteral("jazyk"), bezObsahu ? QString() : q.value(4).toString()},
        {QStringLiteral("cas"), q.value(5).toLongLong()},
        {QStringLiteral("odpoved_na"), q.value(6).toLongLong()},
        {QStringLiteral("typ"), typ},
        {QStringLiteral("reakce"), reakce},
        {QStringLiteral("moje_reakce"), moje},
        {QStringLiteral("pripnuta"), q.value(9).toBool()},
        {QStringLiteral("smazana"), smazana},
        {QStringLiteral("skryta"), skryta},
        {QStringLiteral("preklady"), extra.value(QStringLiteral("preklady")).toObject()},
        {QStringLiteral("emoji_kv"), emojiKv}};
    for (const char *k : MEDIA)
        if (extra.contains(QLatin1String(k)) && platneMedium(QLatin1String(k), extra.value(QLatin1String(k))))
            o.insert(QLatin1String(k), extra.value(QLatin1String(k)));
    if (extra.value(QLatin1String("nalepka_id")).isString())
        o.insert(QStringLiteral("nalepka_id"), extra.value(QLatin1String("nalepka_id")));
    // Poll and challenge details are added below this point, so placeholders go out without them,
    // the votes included.
    if (bezObsahu)
        return o;
    if (typ == QLatin1String("anketa")) {
        QJsonObject anketa{{QStringLiteral("otazka"), extra.value(QStringLiteral("otazka"))},
                           {QStringLiteral("moznosti"), extra.value(QStringLiteral("moznosti"))}};
        // The counts are keyed by option index, such as {"0": 3, "2": 1}; an option nobody chose
        // has no entry. `muj_hlas` is left out until the reader has voted, because 0 is a real
        // option.
        const auto [hlasy, muj] = pocty(sklad_, QStringLiteral("ankety"), QStringLiteral("moznost"), id, cislo);
        if (!muj.isEmpty())
            anketa.insert(QStringLiteral("muj_hlas"), muj[0].toInt());
        anketa.insert(QStringLiteral("hlasy"), hlasy);
        o.insert(QStringLiteral("anketa"), anketa);
    } else if (typ == QLatin1String("vyzva")) {
        // The state is worked out from the list at each read and not stored: with a capacity of 5,
        // the fifth sign-up makes it `plna` and one withdrawal makes it `otevrena` again.
        const QJsonArray prihlaseni = extra.value(QStringLiteral("prihlaseni")).toArray();
        o.insert(QStringLiteral("vyzva"),
                 QJsonObject{{QStringLiteral("rezim"), extra.value(QStringLiteral("rezim"))},
                             {QStringLiteral("kdy"), extra.value(QStringLiteral("kdy"))},
                             {QStringLiteral("kapacita"), extra.value(QStringLiteral("kapacita"))},
                             {QStringLiteral("prihlaseni"), prihlaseni},
                             {QStringLiteral("stav"),
                              prihlaseni.size() >= extra.value(QStringLiteral("kapacita")).toInt()
                                  ? QStringLiteral("plna")
                                  : QStringLiteral("otevrena")},
                             {QStringLiteral("zapas_mistnost"), 0}});
    }
    return o;
}

// One batch for the long-poll. The cursor `od` is a revision, not a message id, so an old message
// that changes comes again: if message 5 gets revision 42, a reader at 41 receives it once more
// and has to replace his copy by id.
QJsonObject Chat::davka(qint64 mistnost, const QString &cislo, qint64 od)
{
    // Without a cursor the reader gets the newest HISTORIE messages: the inner query takes them
    // from the end, the outer one turns them back to ascending id.
    QSqlQuery q = od > 0 ? sklad_.dotaz(SLOUPCE + QStringLiteral(" WHERE z.mistnost = ? AND z.rev > ? ORDER BY z.id"),
                                        {cislo, mistnost, od})
                         : sklad_.dotaz(QStringLiteral("SELECT * FROM (") + SLOUPCE +
                                            QStringLiteral(" WHERE z.mistnost = ? ORDER BY z.id DESC LIMIT ?) ORDER BY 1"),
                                        {cislo, mistnost, HISTORIE});
    QJsonArray seznam;
    while (q.next())
        seznam.append(zpravaJson(q, cislo));
    // The next cursor is the room's highest revision, not that of the last row, since rows are
    // ordered by id and an older message may hold the newest revision. qMax keeps the cursor from
    // moving backwards.
    const qint64 posledni =
        sklad_.hodnota(QStringLiteral("SELECT COALESCE(MAX(rev), 0) FROM zpravy WHERE mistnost = ?"), {mistnost})
            .toLongLong();
    return okJson({{QStringLiteral("zpravy"), seznam}, {QStringLiteral("dalsi_od"), qMax(od, posledni)}});
}

// One page of messages with an id below `pred`, oldest first. It returns no `dalsi_od`, as paging
// goes by id and has nothing to do with revisions.
QJsonObject Chat::starsi(qint64 mistnost, const QString &cislo, qint64 pred)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT * FROM (") + SLOUPCE +
                                   QStringLiteral(" WHERE z.mistnost = ? AND z.id < ? ORDER BY z.id DESC LIMIT ?) ORDER BY 1"),
                               {cislo, mistnost, pred, HISTORIE});
    QJsonArray seznam;
    qint64 nejstarsi = pred;
    while (q.next()) {
        const QJsonObject z = zpravaJson(q, cislo);
        nejstarsi = qMin(nejstarsi, z.value(QStringLiteral("id")).toInteger());
        seznam.append(z);
    }
    // Tells whether another page exists by looking below the oldest id just returned: for a page
    // of 41 to 60 it counts ids under 41. An empty page means there is nothing older.
    const bool dalsi =
        !seznam.isEmpty() &&
        sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM zpravy WHERE mistnost = ? AND id < ?"), {mistnost, nejstarsi})
                .toLongLong() > 0;
    return okJson({{QStringLiteral("zpravy"), seznam}, {QStringLiteral("starsi"), dalsi}});
}

// Answers in one of three ways: a page of older history, a batch at once, or a held request that
// is answered later. Access to the room is checked before any of them.
void Chat::zpravy(const Pozadavek &p, Odpovidac &&o)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return o.posli(*a.odmitnuti);
    const qint64 id = a.mistnost->id, od = qMax<qint64>(0, p.q(QStringLiteral("od")).toLongLong());
    const QString cislo = a.kdo.cislo;
    // Older history as the member scrolls up: answered at once, the long-poll's cursor untouched.
    if (const qint64 pred = p.q(QStringLiteral("pred")).toLongLong(); pred > 0)
        return o.posli(Vystup::json(starsi(id, cislo, pred)));
    const QJsonObject hned = davka(id, cislo, od);
    // Waiting makes sense only when there is nothing new and the client asked for it with
    // `cekat=1`; otherwise even an empty batch goes out now.
    if (!hned.value(QStringLiteral("zpravy")).toArray().isEmpty() || p.q(QStringLiteral("cekat")) != QLatin1String("1"))
        return o.posli(Vystup::json(hned));
    // The responder is moved away here and must not be used afterwards. The callback captures its
    // values by copy because it runs after this method has returned, and it builds the batch again
    // from the same cursor. The hold time is in seconds, the deadline in milliseconds.
    cekarna_.drzDavku(
        klic(id), std::move(o), [this, id, cislo, od] { return davka(id, cislo, od); }, QStringLiteral("zpravy"),
        hodiny_.ms() + drzetS_ * 1000);
}

// Writes a message directly, without the access, flood and content checks of posli(), so the
// caller answers for those. A `cas` of 0 or less means now.
qint64 Chat::napis(qint64 mistnost, const QString &cislo, const QString &text, qint64 cas)
{
    const qint64 id = sklad_.vloz(
        QStringLiteral("INSERT INTO zpravy(mistnost, autor, text, jazyk, cas, rev) VALUES(?, ?, ?, ?, ?, ?)"),
        {mistnost, cislo, text, jazykTextu(text), cas > 0 ? cas : hodiny_.s(), ++revize_});
    mistnosti_.pridejClena(mistnost, cislo);
    // Woken only after the insert, so that the batches built for waiting readers already find the
    // new row.
    cekarna_.probud(klic(mistnost));
    return id;
}

// Sends all messages of an author out again, for instance when the name joined to them has
// changed: readers take the name from the message, so the old ones need a new revision.
void Chat::prepisAutora(const QString &cislo)
{
    QList<qint64> mistnosti;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT DISTINCT mistnost FROM zpravy WHERE autor = ?"), {cislo});
    while (q.next())
        mistnosti.append(q.value(0).toLongLong());
    if (mistnosti.isEmpty())
        return;
    // One new revision serves all his messages, since it is above every cursor handed out so far.
    // The rooms were collected first so that each is woken just once.
    sklad_.dotaz(QStringLiteral("UPDATE zpravy SET rev = ? WHERE autor = ?"), {++revize_, cislo});
    for (qint64 m : mistnosti)
        cekarna_.probud(klic(m));
}

// Has to follow every visible change to a stored message. The new revision lifts the message above
// the readers' cursors, and the wake-up comes second so that they find it.
void Chat::zmenena(qint64 mistnost, qint64 zprava)
{
    sklad_.dotaz(QStringLiteral("UPDATE zpravy SET rev = ? WHERE id = ?"), {++revize_, zprava});
    cekarna_.probud(klic(mistnost));
}

// Checks the message by its kind and gathers the kind's own fields in `extra`, then applies the
// flood limit, stores the row and wakes the room. Nothing is written before all the checks have
// passed.
Vystup Chat::posli(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Mistnost &m = *a.mistnost;
    const bool verejna = m.typ == QLatin1String("verejna");
    const QString typ =
        p.pole(QStringLiteral("typ")).isEmpty() ? QStringLiteral("text") : p.pole(QStringLiteral("typ"));
    // Trimmed before it is cut, so leading spaces don't use up the length. The text is stored with
    // other kinds too, but only a plain text message must not be empty.
    const QString text = p.pole(QStringLiteral("text")).trimmed().left(DELKA);
    QJsonObject extra;
    auto chybi = [&](const char *pole) {
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`%1` is missing.").arg(QLatin1String(pole)));
    };
    if (typ == QLatin1String("text")) {
        if (text.isEmpty())
            return odmitni(QStringLiteral("mistnost_prazdna"), QStringLiteral("The message is empty."));
    } else if (typ == QLatin1String("gif") || typ == QLatin1String("obrazek") || typ == QLatin1String("klip")) {
        if (p.pole(QStringLiteral("media_url")).isEmpty())
            return chybi("media_url");
        // Only the fields of MEDIA are copied, so other keys in the request don't reach the store.
        // Sizes and preview may be missing, but a bad one refuses the whole message.
        for (const char *k : MEDIA) {
            if (!p.json.contains(QLatin1String(k)))
                continue;
            if (!platneMedium(QLatin1String(k), p.json.value(QLatin1String(k))))
                return odmitni(QStringLiteral("akce_neznama"),
                               QStringLiteral("`%1` must be %2.")
                                   .arg(QLatin1String(k),
                                        jeRozmer(QLatin1String(k)) ? QStringLiteral("a whole number of pixels")
                                                                   : QStringLiteral("an http(s) address")));
            extra.insert(QLatin1String(k), p.json.value(QLatin1String(k)));
        }
    } else if (typ == QLatin1String("nalepka")) {
        if (p.pole(QStringLiteral("nalepka_id")).isEmpty())
            return chybi("nalepka_id");
        extra.insert(QStringLiteral("nalepka_id"), p.pole(QStringLiteral("nalepka_id")));
    } else if (typ == QLatin1String("anketa") || typ == QLatin1String("vyzva")) {
        if (verejna)
            return odmitni(QStringLiteral("mistnost_verejna"), QStringLiteral("Not in a public room."));
        if (typ == QLatin1String("anketa")) {
            // Blank options and values that aren't strings are dropped before counting: ["A", " ",
            // "B"] is a valid poll with two options. Votes refer to positions in this cleaned
            // list, so it must not be reordered later.
            QJsonArray moznosti;
            for (const QJsonValue &v : p.json.value(QStringLiteral("moznosti")).toArray())
                if (!v.toString().trimmed().isEmpty())
                    moznosti.append(v.toString().trimmed().left(100));
            if (p.pole(QStringLiteral("otazka")).trimmed().isEmpty() || moznosti.size() < 2 || moznosti.size() > 10)
                return odmitni(QStringLiteral("anketa_moznosti"),
                               QStringLiteral("A poll needs a question and 2 to 10 options."));
            extra = {{QStringLiteral("otazka"), p.pole(QStringLiteral("otazka")).trimmed().left(200)},
                     {QStringLiteral("moznosti"), moznosti}};
        } else {
            // Text that isn't a number turns into 0, so it fails the same range checks as a
            // missing field: capacity 2 to 50, time above 0.
            const int kapacita = p.pole(QStringLiteral("kapacita")).toInt();
            if (p.pole(QStringLiteral("rezim")).isEmpty() || p.pole(QStringLiteral("kdy")).toLongLong() <= 0 ||
                kapacita < 2 || kapacita > 50)
                return chybi("rezim, kdy, kapacita");
            extra = {{QStringLiteral("rezim"), p.pole(QStringLiteral("rezim"))},
                     {QStringLiteral("kdy"), p.pole(QStringLiteral("kdy")).toLongLong()},
                     {QStringLiteral("kapacita"), kapacita},
                     {QStringLiteral("prihlaseni"), QJsonArray()}};
        }
    } else {
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown message kind: ") + typ);
    }
    // Asked only after the content checks, so a message refused for its content does not reach the
    // limiter.
    if (const auto pomalu = hlidejZaplavu(a.kdo.cislo))
        return *pomalu;
    // A reply to a message that isn't in this room loses the link and goes out as an ordinary
    // message; the sender gets no error.
    qint64 odpovedNa = p.pole(QStringLiteral("odpoved_na")).toLongLong();
    if (odpovedNa > 0 &&
        sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM zpravy WHERE id = ? AND mistnost = ?"), {odpovedNa, m.id})
                .toInt() == 0)
        odpovedNa = 0;
    // A quick phrase is in the language it was sent in, and goes out translated when asked.
    const auto fraze = typ == QLatin1String("text") ? najdiFrazi(text, p.q(QStringLiteral("jazyk"))) : std::nullopt;
    // The translation is stored with the message: "ROTACE" with `prelozit_do` "en" saves {"en":
    // "ROTATE"}. An unknown language gives an empty translation, and then nothing is added.
    const QString doJazyka = p.pole(QStringLiteral("prelozit_do"));
    if (fraze && !doJazyka.isEmpty() && !prelozFrazi(text, doJazyka).isEmpty())
        extra.insert(QStringLiteral("preklady"), QJsonObject{{doJazyka, prelozFrazi(text, doJazyka)}});
    // A recognised phrase brings its own language; for other text it is determined by
    // jazykTextu(). The incremented revision is what puts the row above the readers' cursors.
    const qint64 id =
        sklad_.vloz(QStringLiteral("INSERT INTO zpravy(mistnost, autor, text, jazyk, cas, odpoved_na, typ, extra, rev)"
                                   " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {m.id, a.kdo.cislo, text, fraze ? fraze->jazyk : jazykTextu(text), hodiny_.s(), odpovedNa, typ,
                     QJsonDocument(extra).toJson(QJsonDocument::Compact), ++revize_});
    mistnosti_.pridejClena(m.id, a.kdo.cislo);
    cekarna_.probud(klic(m.id));
    QJsonObject odpoved{{QStringLiteral("id"), id}};
    // Effects come from plain text only and are asked for after the insert, because they need the
    // message id. Their outcome just adds fields to the reply; the message is stored either way.
    if (typ == QLatin1String("text"))
        if (const auto efekt = efekty_.zeZpravy(p, a.kdo.cislo, m, text, id)) {
            odpoved.insert(QStringLiteral("efekt_stav"), efekt->stav);
            odpoved.insert(QStringLiteral("dalsi_mozny_za_s"), efekt->dalsiZaS);
        }
    return kladne(odpoved);
}

// An empty result means the member may go on; otherwise it holds the refusal to send back.
std::optional<Vystup> Chat::hlidejZaplavu(const QString &cislo)
{
    if (!odeslano_.pust(cislo))
        return odmitni(QStringLiteral("mistnost_pomalu"), QStringLiteral("Slow down a little."));
    return std::nullopt;
}

// Makes the bot act on the newest message where it still can, and stops after one. False means
// that none of the messages looked at had room for it.
bool Chat::zapojBota(const QString &cislo)
{
    // Polls the bot has voted in are excluded here. Sign-ups to a challenge live in `extra` and
    // not in `ankety`, so those are checked in the loop.
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT z.id, z.mistnost, z.typ, z.extra FROM zpravy z JOIN mistnosti m ON m.id = z.mistnost"
                       " WHERE m.typ IN ('verejna', 'klan') AND z.typ IN ('anketa', 'vyzva') AND z.smazana = 0"
                       " AND NOT EXISTS(SELECT 1 FROM ankety a WHERE a.zprava = z.id AND a.cislo = ?)"
                       " ORDER BY z.id DESC LIMIT 5"),
        {cislo});
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong(), mistnost = q.value(1).toLongLong();
        QJsonObject extra = QJsonDocument::fromJson(q.value(3).toByteArray()).object();
        if (q.value(2).toString() == QLatin1String("anketa")) {
            // The draw gives 0 to moznosti - 1, which are the valid option indexes; with no
            // options there is nothing to draw from.
            const int moznosti = int(extra.value(QStringLiteral("moznosti")).toArray().size());
            if (moznosti < 1)
                continue;
            sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO ankety(zprava, cislo, moznost) VALUES(?, ?, ?)"),
                         {id, cislo, int(QRandomGenerator::global()->bounded(moznosti))});
        } else {
            // Skips a challenge the bot has joined or that is full, by the same capacity rule that
            // akce() applies to members.
            QJsonArray prihlaseni = extra.value(QStringLiteral("prihlaseni")).toArray();
            if (prihlaseni.contains(QJsonValue(cislo)) ||
                prihlaseni.size() >= extra.value(QStringLiteral("kapacita")).toInt())
                continue;
            prihlaseni.append(cislo);
            extra.insert(QStringLiteral("prihlaseni"), prihlaseni);
            sklad_.dotaz(QStringLiteral("UPDATE zpravy SET extra = ? WHERE id = ?"),
                         {QJsonDocument(extra).toJson(QJsonDocument::Compact), id});
        }
        zmenena(mistnost, id);
        return true;
    }
    return false;
}

// Carries out one action on a message. Branches that change what readers see run on to the shared
// zmenena() at the end; refusals and reports return earlier and wake nobody.
Vystup Chat::akce(const Pozadavek &p)
{
    const Pristup a = pristup(p);
    if (a.odmitnuti)
        return *a.odmitnuti;
    const Mistnost &m = *a.mistnost;
    const QString &cislo = a.kdo.cislo;
    // The room is part of the condition because access was checked for that room only; an id from
    // another room counts as not found. A missing id in the path becomes 0 and ends the same way.
    QSqlQuery z = sklad_.dotaz(QStringLiteral("SELECT autor, typ, extra FROM zpravy WHERE id = ? AND mistnost = ?"),
                               {p.casti.value(1).toLongLong(), m.id});
    if (!z.next())
        return odmitni(QStringLiteral("zprava_neni"), QStringLiteral("No such message in this room."));
    const qint64 id = p.casti.value(1).toLongLong();
    const QString autor = z.value(0).toString(), typ = z.value(1).toString();
    QJsonObject extra = QJsonDocument::fromJson(z.value(2).toByteArray()).object();
    const QString akce = p.pole(QStringLiteral("akce"));
    if (akce == QLatin1String("reakce")) {
        const QString emoji = p.pole(QStringLiteral("emoji"));
        if (emoji.isEmpty() || emoji.size() > 32)
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`emoji` is missing."));
        if (!ObsahChatu::znamaReakce(emoji))
            return odmitni(QStringLiteral("reakce_emoji"),
                           QStringLiteral("A reaction is an emoji or one of the club's own emoji."));
        // The action is a toggle: sending the same emoji a second time removes it. Different emoji
        // from one member are separate rows.
        const bool uz =
            sklad_
                .hodnota(QStringLiteral("SELECT COUNT(*) FROM reakce WHERE zprava = ? AND cislo = ? AND emoji = ?"),
                         {id, cislo, emoji})
                .toInt() > 0;
        // Taking one back is always possible; a new one only while the member has fewer than REAKCI_MAX here.
        if (!uz && sklad_
                           .hodnota(QStringLiteral("SELECT COUNT(*) FROM reakce WHERE zprava = ? AND cislo = ?"),
                                    {id, cislo})
                           .toInt() >= REAKCI_MAX)
            return odmitni(QStringLiteral("reakce_emoji"),
                           QStringLiteral("At most %1 reactions of yours on one message.").arg(REAKCI_MAX));
        sklad_.dotaz(uz ? QStringLiteral("DELETE FROM reakce WHERE zprava = ? AND cislo = ? AND emoji = ?")
                        : QStringLiteral("INSERT INTO reakce(zprava, cislo, emoji) VALUES(?, ?, ?)"),
                     {id, cislo, emoji});
    } else if (akce == QLatin1String("smazat") || akce == QLatin1String("pripnout") ||
               akce == QLatin1String("odepnout")) {
        // In the other rooms both the author and the room's owner may delete, pin and unpin.
        if (m.typ == QLatin1String("verejna"))
            return odmitni(QStringLiteral("mistnost_verejna"), QStringLiteral("Not in a public room."));
        if (autor != cislo && m.majitel != cislo)
            return odmitni(QStringLiteral("mistnost_jen_majitel"),
                           QStringLiteral("Only the author or the room owner may do this."));
        // Deleting only marks the row, so it still goes out in batches and readers learn that it
        // is gone. The pin is cleared with it, so a placeholder doesn't stay pinned.
        if (akce == QLatin1String("smazat"))
            sklad_.dotaz(QStringLiteral("UPDATE zpravy SET smazana = 1, pripnuta = 0 WHERE id = ?"), {id});
        else
            sklad_.dotaz(QStringLiteral("UPDATE zpravy SET pripnuta = ? WHERE id = ?"),
                         {akce == QLatin1String("pripnout") ? 1 : 0, id});
    } else if (akce == QLatin1String("nahlasit")) {
        // A report changes nothing in the message, so it returns here without a new revision and
        // the room isn't woken.
        sklad_.dotaz(QStringLiteral("INSERT INTO nahlaseni(zprava, cislo, duvod, kdy) VALUES(?, ?, ?, ?)"),
                     {id, cislo, p.pole(QStringLiteral("duvod")).left(500), hodiny_.s()});
        return kladne();
    } else if (akce == QLatin1String("hlas") && typ == QLatin1String("anketa")) {
        // A missing field is turned into -1, since reading it as a number would give 0 and count
        // as a vote for the first option. With three options, 0 to 2 are accepted.
        const int moznost = p.json.contains(QStringLiteral("moznost")) ? p.pole(QStringLiteral("moznost")).toInt() : -1;
        if (moznost < 0 || moznost >= extra.value(QStringLiteral("moznosti")).toArray().size())
            return odmitni(QStringLiteral("anketa_moznosti"), QStringLiteral("No such option."));
        sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO ankety(zprava, cislo, moznost) VALUES(?, ?, ?)"),
                     {id, cislo, moznost});
    } else if ((akce == QLatin1String("prihlasit") || akce == QLatin1String("odhlasit")) &&
               typ == QLatin1String("vyzva")) {
        QJsonArray prihlaseni = extra.value(QStringLiteral("prihlaseni")).toArray();
        // Repeating a sign-up or a withdrawal is no error: the list stays as it is and the reply
        // is positive. Thus a member already signed up isn't told that the challenge is full.
        const bool uz = prihlaseni.contains(QJsonValue(cislo));
        if (akce == QLatin1String("prihlasit") && !uz) {
            if (prihlaseni.size() >= extra.value(QStringLiteral("kapacita")).toInt())
                return odmitni(QStringLiteral("vyzva_plna"), QStringLiteral("The challenge is full."));
            prihlaseni.append(cislo);
        } else if (akce == QLatin1String("odhlasit") && uz) {
            // The index steps back after a removal because the following entries move down by one;
            // otherwise the next one would be skipped.
            for (int i = 0; i < prihlaseni.size(); ++i)
                if (prihlaseni[i].toString() == cislo)
                    prihlaseni.removeAt(i--);
        }
        extra.insert(QStringLiteral("prihlaseni"), prihlaseni);
        sklad_.dotaz(QStringLiteral("UPDATE zpravy SET extra = ? WHERE id = ?"),
                     {QJsonDocument(extra).toJson(QJsonDocument::Compact), id});
    } else {
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown action: ") + akce);
    }
    // Reached only by actions that were carried out; without it the change would be stored, but
    // readers past the message's old revision would not receive it.
    zmenena(m.id, id);
    return kladne();
}

} // namespace hub
