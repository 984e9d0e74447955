/*
 * Serves the club feed, and the votes and comment rooms of news items. Feed rows are made on
 * reading: seznam calls dopln, which compares finished lobbies, members and news with the stored
 * keys and hands new ones to zapis; duels come to zapis directly. A row and its comment room are
 * made in one transaction. Headlines are stored in Czech and told in the asked language on the way
 * out. Feed and news share hlasuj and palce but have separate vote tables and rooms.
 */
#include "deni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <optional>

namespace hub {

namespace {
QString glyf(const QString &typ)
{
    static const QHash<QString, QString> g = {
        {QStringLiteral("vysledek"), QStringLiteral("🏁")}, {QStringLiteral("duel"), QStringLiteral("⚔")},
        {QStringLiteral("klip"), QStringLiteral("🎬")},     {QStringLiteral("novy_obcan"), QStringLiteral("🎌")},
        {QStringLiteral("turnaj"), QStringLiteral("🏆")},   {QStringLiteral("zapas_vypsan"), QStringLiteral("📋")},
        {QStringLiteral("novinka"), QStringLiteral("📣")}};
    return g.value(typ, QStringLiteral("•"));
}

// Takes an object keyed by language or a plain string. An empty text in the asked language counts
// as absent, but English is reached when the Czech value is not a string at all, so an empty Czech
// text comes back empty. With just "en" present, asking for "de" gives the English text.
QString preklad(const QJsonValue &v, const QString &jazyk = QStringLiteral("cs")) // in that language, else
{                                                                                    // Czech, English, as it is
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        const QString zJazyka = o.value(jazyk).toString();
        return zJazyka.isEmpty() ? o.value(QStringLiteral("cs")).toString(o.value(QStringLiteral("en")).toString())
                                 : zJazyka;
    }
    return v.toString();
}

// Headlines the feed makes itself: stored in the Czech form, told in the language the app asks in. Each form has
// its values as %1.. in the order of the Czech pattern's groups.
struct Sablona
{
    QRegularExpression vzor; // the stored Czech form
    QHash<QString, QString> formy; // language -> form
};

// Returned by reference to one table, so iterators from separate calls can be compared. A type's
// pattern and its cs form must change together: dopln writes with the form and titulekVJazyce
// reads back with the pattern, and stored rows that no longer match are shown in Czech.
const QHash<QString, Sablona> &sablony()
{
    static const QHash<QString, Sablona> s = {
        {QStringLiteral("vysledek"),
         {QRegularExpression(QStringLiteral("^Tým (\\S+) vyhrál (\\d+):(\\d+)$")),
          {{QStringLiteral("cs"), QStringLiteral("Tým %1 vyhrál %2:%3")},
           {QStringLiteral("en"), QStringLiteral("Team %1 won %2:%3")},
           {QStringLiteral("de"), QStringLiteral("Team %1 hat %2:%3 gewonnen")},
           {QStringLiteral("es"), QStringLiteral("El equipo %1 ganó %2:%3")},
           {QStringLiteral("fr"), QStringLiteral("L'équipe %1 a gagné %2:%3")},
           {QStringLiteral("pl"), QStringLiteral("Drużyna %1 wygrała %2:%3")},
           {QStringLiteral("uk"), QStringLiteral("Команда %1 перемогла %2:%3")}}}},
        {QStringLiteral("novy_obcan"),
         {QRegularExpression(QStringLiteral("^Nový občan: (.+)$")),
          {{QStringLiteral("cs"), QStringLiteral("Nový občan: %1")},
           {QStringLiteral("en"), QStringLiteral("New citizen: %1")},
           {QStringLiteral("de"), QStringLiteral("Neuer Bürger: %1")},
           {QStringLiteral("es"), QStringLiteral("Nuevo ciudadano: %1")},
           {QStringLiteral("fr"), QStringLiteral("Nouveau citoyen : %1")},
           {QStringLiteral("pl"), QStringLiteral("Nowy obywatel: %1")},
           {QStringLiteral("uk"), QStringLiteral("Новий громадянин: %1")}}}},
    };
    return s;
}

// The Czech form a headline is stored in.
QString ceskaForma(const QString &typ) { return sablony().value(typ).formy.value(QStringLiteral("cs")); }

// Takes the values out of the stored headline and puts them into the asked form: "Tým A vyhrál
// 3:1" with "en" captures A, 3 and 1 and gives "Team A won 3:1". An unknown type, an unknown or
// empty language, or a headline that does not match gives the stored text.
QString titulekVJazyce(const QString &typ, const QString &titulek, const QString &jazyk)
{
    const auto s = sablony().constFind(typ);
    if (s == sablony().constEnd())
        return titulek;
    const auto forma = s->formy.constFind(jazyk);
    const QRegularExpressionMatch m = s->vzor.match(titulek);
    if (forma == s->formy.constEnd() || !m.hasMatch())
        return titulek;
    QString text = *forma;
    // Group 0 is the whole match, so the values start at 1; each arg call fills the lowest marker
    // still open, which is why groups and markers must share one order.
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        text = text.arg(m.captured(i));
    return text;
}
} // namespace

Deni::Deni(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Mistnosti &mistnosti)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), mistnosti_(mistnosti)
{
    // The handlers capture this, so the object must outlive the use of these routes. Groups in a
    // path reach them as p.casti, counted from 0.
    brana.get(QStringLiteral("/hub/deni"), [this](const Pozadavek &p) { return seznam(p); });
    brana.post(QStringLiteral("/hub/deni/(\\d+)/hlas"), [this](const Pozadavek &p) { return hlas(p); });
    brana.get(QStringLiteral("/hub/novinky/prehled"), [this](const Pozadavek &p) { return novinkyPrehled(p); });
    brana.post(QStringLiteral("/hub/novinky/([^/]+)/hlas"), [this](const Pozadavek &p) { return novinkaHlas(p); });
    brana.get(QStringLiteral("/hub/novinky/([^/]+)/komentare"),
              [this](const Pozadavek &p) { return novinkaKomentare(p); });
}

qint64 Deni::zalozMistnost(const QString &nazev, const QString &ikona)
{
    return mistnosti_.zaloz(
        {0, nazev.left(80), QStringLiteral("verejna"), {}, ikona, {}, QString::fromLatin1(KATEGORIE_KOMENTARU), 0});
}

void Deni::zapis(const QString &klic, const QString &typ, const QString &titulek, const QString &text, qint64 cas)
{
    sklad_.transakce([&] {
        if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM deni WHERE klic = ?"), {klic}).toInt() > 0)
            return;
        // The room is made while the bound values are built, past the key check, so a repeated key
        // leaves no spare room. A time of 0 or less becomes the current one.
        sklad_.dotaz(QStringLiteral("INSERT INTO deni(klic, typ, titulek, text, cas, mid) VALUES(?, ?, ?, ?, ?, ?)"),
                     {klic, typ, titulek, text, cas > 0 ? cas : hodiny_.s(), zalozMistnost(titulek, glyf(typ))});
    });
}

// Keys carry their source as a prefix, such as lobby:12, which keeps equal ids from different
// tables apart. A later change to a source row does not rewrite its entry, because the key is
// already known.
void Deni::dopln()
{
    QSet<QString> zname;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT klic FROM deni"));
    while (q.next())
        zname.insert(q.value(0).toString());
    struct Nove
    {
        QString klic, typ, titulek, text;
        qint64 cas;
    };
    // New entries are gathered first and written after the loops, so no insert runs while q is
    // still walking a result.
    QList<Nove> nove;
    q = sklad_.dotaz(QStringLiteral("SELECT id, data, zmeneno FROM lobby WHERE stav = 'vysledek'"));
    while (q.next()) {
        const QString klic = QStringLiteral("lobby:%1").arg(q.value(0).toLongLong());
        if (zname.contains(klic))
            continue;
        const QJsonObject l = QJsonDocument::fromJson(q.value(1).toByteArray()).object();
        const QString vitez = l.value(QStringLiteral("vitez")).toString();
        const int mod = l.value(QStringLiteral("mod")).toInt();
        // Written in the Czech form so that titulekVJazyce can take it apart later. Both %1
        // markers take the same number, so mod 2 makes the text begin with 2v2.
        nove.append({klic, QStringLiteral("vysledek"),
                     ceskaForma(QStringLiteral("vysledek"))
                         .arg(vitez)
                         .arg(l.value(QStringLiteral("skoreA")).toInt())
                         .arg(l.value(QStringLiteral("skoreB")).toInt()),
                     QStringLiteral("%1v%1 · %2").arg(mod).arg(l.value(QStringLiteral("rezim")).toString()),
                     q.value(2).toLongLong()});
    }
    q = sklad_.dotaz(QStringLiteral("SELECT cislo, jmeno, od FROM clenove WHERE bot = 0 ORDER BY poradi"));
    while (q.next()) {
        const QString klic = QStringLiteral("obcan:") + q.value(0).toString();
        if (zname.contains(klic))
            continue;
        const QDateTime od = QDateTime::fromString(q.value(2).toString(), Qt::ISODate);
        nove.append({klic, QStringLiteral("novy_obcan"), ceskaForma(QStringLiteral("novy_obcan")).arg(q.value(1).toString()),
                     q.value(0).toString(), od.isValid() ? od.toSecsSinceEpoch() : hodiny_.s()});
    }
    q = sklad_.dotaz(QStringLiteral("SELECT id, data FROM novinky ORDER BY poradi"));
    while (q.next()) {
        const QString klic = QStringLiteral("novinka:") + q.value(0).toString();
        if (zname.contains(klic))
            continue;
        const QJsonObject n = QJsonDocument::fromJson(q.value(1).toByteArray()).object();
        const QDateTime datum = QDateTime::fromString(n.value(QStringLiteral("datum")).toString(), Qt::ISODate);
        // Title and text are kept in Czech where they have it; seznam falls back on this copy when
        // the news row is gone.
        nove.append({klic, QStringLiteral("novinka"), preklad(n.value(QStringLiteral("titulek"))),
                     preklad(n.value(QStringLiteral("text"))),
                     datum.isValid() ? datum.toSecsSinceEpoch() : hodiny_.s()});
    }
    for (const Nove &n : nove)
        zapis(n.klic, n.typ, n.titulek, n.text, n.cas);
}

int Deni::komentaru(qint64 mid)
{
    if (mid <= 0)
        return 0;
    return sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM zpravy WHERE mistnost = ? AND smazana = 0"), {mid})
        .toInt();
}

// For routes open to guests: without a token it returns an empty string and leaves odmitnuti
// unset. A token that kdo refuses sets odmitnuti, so callers must check that before they use the
// result.
QString Deni::clenTokenu(const Pozadavek &p, std::optional<Vystup> &odmitnuti)
{
    if (p.token().isEmpty())
        return {};
    const Prihlaseny k = ucty_.kdo(p);
    odmitnuti = k.odmitnuti;
    return k.cislo;
}

// Counts the thumbs of one thing in a single query and adds the vote of kdo. Votes 1, 1 and -1,
// the last by kdo, give like 2, dislike 1 and muj -1; for a guest muj is 0.
QJsonObject Deni::palce(const QString &tabulka, const QString &sloupec, const QVariant &co, const QString &kdo)
{
    // SUM over no rows is NULL, hence the COALESCE. Table and column names cannot be bound, so
    // callers pass constants. kdo is bound before co because its marker stands first in the
    // statement.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT COALESCE(SUM(hodnota > 0), 0), COALESCE(SUM(hodnota < 0), 0),"
                                              " COALESCE(SUM(CASE WHEN cislo = ? THEN hodnota END), 0)"
                                              " FROM %1 WHERE %2 = ?")
                                   .arg(tabulka, sloupec),
                               {kdo, co});
    q.next();
    return {{QStringLiteral("like"), q.value(0).toInt()},
            {QStringLiteral("dislike"), q.value(1).toInt()},
            {QStringLiteral("muj"), q.value(2).toInt()}};
}

QJsonObject Deni::hlasuj(const QString &tabulka, const QString &sloupec, const QVariant &co, const QString &kdo,
                         int hodnota)
{
    sklad_.transakce([&] {
        const QVariant byl = sklad_.hodnota(
            QStringLiteral("SELECT hodnota FROM %1 WHERE %2 = ? AND cislo = ?").arg(tabulka, sloupec), {co, kdo});
        sklad_.dotaz(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND cislo = ?").arg(tabulka, sloupec), {co, kdo});
        // The old row is deleted by now. After an old vote of 1, a new -1 is inserted but a second
        // 1 is not, which takes the vote back; without an old row byl is invalid and the vote goes
        // in.
        if (!byl.isValid() || byl.toInt() != hodnota)
            sklad_.dotaz(QStringLiteral("INSERT INTO %1(%2, cislo, hodnota) VALUES(?, ?, ?)").arg(tabulka, sloupec),
                         {co, kdo, hodnota});
    });
    return palce(tabulka, sloupec, co, kdo);
}

Vystup Deni::seznam(const Pozadavek &p)
{
    std::optional<Vystup> odmitnuti;
    const QString kdo = clenTokenu(p, odmitnuti);
    if (odmitnuti)
        return *odmitnuti;
    // Has to run before the SELECT below, or entries made now would be absent from this reply.
    dopln();
    bool cislo = false;
    int limit = p.q(QStringLiteral("limit")).toInt(&cislo);
    // A missing or non-numeric limit gives 20; a number is pulled into range, so 0 becomes 1 and
    // 500 becomes 100.
    limit = cislo ? qBound(1, limit, LIMIT_MAX) : VYCHOZI_LIMIT;
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT id, typ, titulek, text, cas, mid, klic FROM deni ORDER BY cas DESC, id DESC LIMIT ?"),
        {limit});
    const QString jazyk = p.q(QStringLiteral("jazyk"));
    std::optional<QHash<QString, QJsonObject>> novinky; // read once, when the first news row comes
    QJsonArray deni;
    while (q.next()) {
        QJsonObject o = palce(QStringLiteral("deni_hlasy"), QStringLiteral("deni"), q.value(0), kdo);
        o.insert(QStringLiteral("id"), q.value(0).toLongLong());
        const QString typ = q.value(1).toString();
        o.insert(QStringLiteral("typ"), typ);
        QString titulek = q.value(2).toString(), text = q.value(3).toString();
        if (typ == QLatin1String("novinka")) {
            // A news item is written in several languages: told in the asked one.
            if (!novinky) {
                novinky.emplace();
                QSqlQuery nq = sklad_.dotaz(QStringLiteral("SELECT id, data FROM novinky"));
                while (nq.next())
                    novinky->insert(QStringLiteral("novinka:") + nq.value(0).toString(),
                                    QJsonDocument::fromJson(nq.value(1).toByteArray()).object());
            }
            const auto n = novinky->constFind(q.value(6).toString());
            if (n != novinky->constEnd()) {
                titulek = preklad(n->value(QStringLiteral("titulek")), jazyk);
                text = preklad(n->value(QStringLiteral("text")), jazyk);
            }
        } else {
            titulek = titulekVJazyce(typ, titulek, jazyk);
        }
        o.insert(QStringLiteral("titulek"), titulek);
        o.insert(QStringLiteral("text"), text);
        o.insert(QStringLiteral("cas"), q.value(4).toLongLong());
        o.insert(QStringLiteral("mid"), q.value(5).toLongLong());
        o.insert(QStringLiteral("komentaru"), komentaru(q.value(5).toLongLong()));
        deni.append(o);
    }
    return kladne({{QStringLiteral("deni"), deni}});
}

// Voting needs a signed-in member, unlike reading the feed. A missing or non-numeric value
// converts to 0 and is refused.
Vystup Deni::hlas(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const qint64 id = p.casti.value(0).toLongLong();
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM deni WHERE id = ?"), {id}).toInt() == 0)
        return odmitni(QStringLiteral("deni_neni"), QStringLiteral("That feed item is gone."));
    const int hodnota = p.pole(QStringLiteral("hodnota")).toInt();
    if (hodnota != 1 && hodnota != -1)
        return odmitni(QStringLiteral("hodnoceni_hodnota"), QStringLiteral("The vote is 1 or -1."));
    return kladne(hlasuj(QStringLiteral("deni_hlasy"), QStringLiteral("deni"), id, k.cislo, hodnota));
}

Vystup Deni::novinkyPrehled(const Pozadavek &p)
{
    std::optional<Vystup> odmitnuti;
    const QString kdo = clenTokenu(p, odmitnuti);
    if (odmitnuti)
        return *odmitnuti;
    QJsonObject novinky;
    // The left join keeps news without a room, which then come with mid 0 and no comments; the
    // room is not made here.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT n.id, COALESCE(m.mid, 0) FROM novinky n"
                                              " LEFT JOIN novinky_mistnosti m ON m.novinka = n.id"));
    while (q.next()) {
        QJsonObject o = palce(QStringLiteral("novinky_hlasy"), QStringLiteral("novinka"), q.value(0), kdo);
        o.insert(QStringLiteral("mid"), q.value(1).toLongLong());
        o.insert(QStringLiteral("komentaru"), komentaru(q.value(1).toLongLong()));
        novinky.insert(q.value(0).toString(), o);
    }
    return kladne({{QStringLiteral("novinky"), novinky}});
}

// Works as hlas does, but the id stays text and the votes go to novinky_hlasy, apart from those of
// the feed entry.
Vystup Deni::novinkaHlas(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QString id = p.casti.value(0);
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM novinky WHERE id = ?"), {id}).toInt() == 0)
        return odmitni(QStringLiteral("novinka_neni"), QStringLiteral("No such news item."));
    const int hodnota = p.pole(QStringLiteral("hodnota")).toInt();
    if (hodnota != 1 && hodnota != -1)
        return odmitni(QStringLiteral("hodnoceni_hodnota"), QStringLiteral("The vote is 1 or -1."));
    return kladne(hlasuj(QStringLiteral("novinky_hlasy"), QStringLiteral("novinka"), id, k.cislo, hodnota));
}

// Makes the room on the first request for an item and returns the same one afterwards. It is not
// the room of the item's feed entry, which zapis makes.
Vystup Deni::novinkaKomentare(const Pozadavek &p)
{
    std::optional<Vystup> odmitnuti;
    clenTokenu(p, odmitnuti);
    if (odmitnuti)
        return *odmitnuti;
    const QString id = p.casti.value(0);
    QSqlQuery n = sklad_.dotaz(QStringLiteral("SELECT data FROM novinky WHERE id = ?"), {id});
    if (!n.next())
        return odmitni(QStringLiteral("novinka_neni"), QStringLiteral("No such news item."));
    const QJsonObject data = QJsonDocument::fromJson(n.value(0).toByteArray()).object();
    qint64 mid = 0;
    sklad_.transakce([&] {
        // No row reads as 0. Lookup and insert share a transaction, so the room and the link to it
        // are stored together.
        mid = sklad_.hodnota(QStringLiteral("SELECT mid FROM novinky_mistnosti WHERE novinka = ?"), {id}).toLongLong();
        if (mid == 0) {
            mid = zalozMistnost(preklad(data.value(QStringLiteral("titulek"))), QStringLiteral("📣"));
            sklad_.dotaz(QStringLiteral("INSERT INTO novinky_mistnosti(novinka, mid) VALUES(?, ?)"), {id, mid});
        }
    });
    return kladne({{QStringLiteral("mid"), mid}});
}

} // namespace hub
