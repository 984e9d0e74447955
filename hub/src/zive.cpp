/*
 * Serves the Square's messages and the clip arena as request handlers that read and write through
 * `sklad_`, answering with `kladne` or `odmitni`. In the arena, control runs from `duel` to
 * `hlas`: `duel` draws two clips and notes the pair in `podano_` for a signed-in member, and
 * `hlas` accepts a vote only on a noted pair, stores it and moves both ratings by `elo`. Pairs are
 * kept with the smaller id first, in memory and in `klipy_hlasy` alike, so the order of display
 * does not matter. `podano_` lives only in memory, while votes and ratings are in the database.
 * Times are in seconds.
 */
#include "zive.h"
#include "odmeny.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrl>
#include <cmath>

namespace hub {

namespace {
// `klipJson` reads these columns by position, so a change of order here must be made there too. A
// query using them has to name the tables `k` and `c`. The last column falls back to the stored
// author when no member name is found.
const char *const KLIP_SLOUPCE = "k.id, k.nazev, k.odkaz, k.elo, k.vyher, COALESCE(c.jmeno, k.autor)";
} // namespace

Zive::Zive(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Chat &chat)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), chat_(chat), hoste_(hodiny, HOSTU_ZA_MINUTU, 60 * 1000)
{
    // The handlers capture `this`, so the object must stay alive and in place for as long as
    // `brana` may call them.
    brana.get(QStringLiteral("/hub/chat"), [this](const Pozadavek &p) { return namesti(p); });
    brana.post(QStringLiteral("/hub/chat"), [this](const Pozadavek &p) { return napisNaNamesti(p); });
    brana.get(QStringLiteral("/hub/klipy"), [this](const Pozadavek &p) { return klipy(p); });
    brana.get(QStringLiteral("/hub/duel"), [this](const Pozadavek &p) { return duel(p); });
    brana.post(QStringLiteral("/hub/hlas"), [this](const Pozadavek &p) { return hlas(p); });
    brana.post(QStringLiteral("/hub/klip"), [this](const Pozadavek &p) { return klip(p); });
}

bool Zive::platformaKlipu(const QString &odkaz)
{
    const QUrl u(odkaz.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.scheme() != QLatin1String("https") || u.host().isEmpty() || !u.userInfo().isEmpty())
        return false;
    const QString host = u.host().toLower();
    // A subdomain must end in a dot plus the known name: `clips.twitch.tv` passes, `nottwitch.tv`
    // does not.
    for (const char *p : {"youtube.com", "youtu.be", "twitch.tv", "tiktok.com", "medal.tv"})
        if (host == QLatin1String(p) || host.endsWith(QLatin1Char('.') + QLatin1String(p)))
            return true;
    return false;
}

QPair<int, int> Zive::elo(int vitez, int porazeny)
{
    // The winner's expected score: 0.5 for equal ratings, about 0.91 when the winner stood 400
    // points above the loser.
    const double ocekavani = 1.0 / (1.0 + std::pow(10.0, (porazeny - vitez) / 400.0));
    // The less expected the win, the bigger the step: equal ratings move by 16, so 1000 and 1000
    // become 1016 and 984, while a winner 400 points ahead gains 3. At 800 points ahead the
    // rounded step would be 0, so the minimum of 1 keeps each vote visible. The loser gives up
    // exactly what the winner gains, which leaves the sum unchanged.
    const int zmena = std::max(1, static_cast<int>(std::lround(ELO_K * (1.0 - ocekavani))));
    return {vitez + zmena, porazeny - zmena};
}

QString Zive::tydenText(qint64 s)
{
    int rok = 0;
    // The year must come from `weekNumber`, not from the date: 29 December 2025 already belongs to
    // week 1 of 2026 and gives "2026-W01".
    const int t = QDateTime::fromSecsSinceEpoch(s, Qt::UTC).date().weekNumber(&rok);
    return QStringLiteral("%1-W%2").arg(rok).arg(t, 2, 10, QLatin1Char('0'));
}

// Day 0 of Unix time was a Thursday, so the 3 days taken off move the start to a Monday: week 0
// begins on 29 December 1969, week 1 on 5 January 1970. The result is midnight UTC in seconds.
qint64 Zive::zacatekTydne() { return (Odmeny::tyden(hodiny_.s()) * 7 - 3) * 86400; }

qint64 Zive::mistnostNamesti()
{
    // With several such rooms the lowest id wins. With none the result converts to 0, which
    // `napisNaNamesti` refuses.
    return sklad_.hodnota(QStringLiteral("SELECT id FROM mistnosti WHERE kategorie = 'namesti' ORDER BY id LIMIT 1"))
        .toLongLong();
}

Vystup Zive::namesti(const Pozadavek &p)
{
    if (p.q(QStringLiteral("kategorie")) != QLatin1String("namesti"))
        return odmitni(QStringLiteral("mistnost_neni"), QStringLiteral("Only the Square (`kategorie=namesti`)."));
    QJsonArray zpravy;
    // The newest messages are selected by descending id, then prepended one by one, so the reply
    // runs from oldest to newest. The left join keeps messages whose author has no member row.
    QSqlQuery q = sklad_.dotaz(
        QStringLiteral("SELECT z.autor, c.jmeno, z.text, z.cas FROM zpravy z LEFT JOIN clenove c ON c.cislo = z.autor"
                       " WHERE z.mistnost = ? AND z.typ = 'text' AND z.smazana = 0 ORDER BY z.id DESC LIMIT ?"),
        {mistnostNamesti(), NAMESTI_ZPRAV});
    while (q.next()) {
        // No joined name means the author is not a known member, and the stored author text, such
        // as a visitor's "Host-…", is shown as it is.
        const bool obcan = !q.value(1).isNull();
        zpravy.prepend(QJsonObject{{QStringLiteral("autor"), obcan ? q.value(1).toString() : q.value(0).toString()},
                                   {QStringLiteral("obcan"), obcan},
                                   {QStringLiteral("text"), q.value(2).toString()},
                                   {QStringLiteral("kdy"), q.value(3).toLongLong()}});
    }
    return kladne({{QStringLiteral("zpravy"), zpravy}});
}

Vystup Zive::napisNaNamesti(const Pozadavek &p)
{
    if (p.pole(QStringLiteral("kategorie")) != QLatin1String("namesti"))
        return odmitni(QStringLiteral("mistnost_neni"), QStringLiteral("Only the Square (`kategorie=namesti`)."));
    const QString text = p.pole(QStringLiteral("text")).trimmed();
    if (text.isEmpty())
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`text` is empty."));
    // The size counts UTF-16 units after trimming, so an emoji may take two or more of the 300.
    if (text.size() > TEXT_MAX)
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("At most 300 characters."));
    const qint64 m = mistnostNamesti();
    if (m <= 0)
        return odmitni(QStringLiteral("mistnost_neni"), QStringLiteral("The Square is missing."));
    // The mere presence of a token selects the member's path. If `kdo` refuses it, the request
    // ends there and does not fall back to posting as a visitor.
    if (!p.token().isEmpty()) {
        const Prihlaseny k = ucty_.kdo(p);
        if (k.odmitnuti)
            return *k.odmitnuti;
        if (const auto pomalu = chat_.hlidejZaplavu(k.cislo))
            return *pomalu;
        chat_.napis(m, k.cislo, text);
        return kladne();
    }
    // Each visitor (by address) has a limit of his own: one cannot silence the others.
    const QString odkud = p.odkud.toString();
    if (!hoste_.pust(odkud))
        return mocCasto(hoste_.zaS(odkud), QStringLiteral("Too many messages from you, wait a minute."));
    // The name is drawn anew for each message and padded to four hex digits, 255 giving
    // "Host-00ff". It therefore neither identifies a visitor nor is unique; the limit above goes
    // by address instead.
    const QString host =
        QStringLiteral("Host-%1").arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
    // The message and the removal of the membership belong to one transaction, so they are stored
    // together.
    sklad_.transakce([&] {
        chat_.napis(m, host, text);
        // a visitor is no member of the room
        sklad_.dotaz(QStringLiteral("DELETE FROM clenstvi WHERE mistnost = ? AND cislo = ?"), {m, host});
    });
    return kladne({{QStringLiteral("autor"), host}});
}

QJsonObject Zive::klipJson(const QSqlQuery &q)
{
    // The query must already stand on a row, with the columns in the order of `KLIP_SLOUPCE`.
    return {{QStringLiteral("id"), q.value(0).toLongLong()}, {QStringLiteral("nazev"), q.value(1).toString()},
            {QStringLiteral("odkaz"), q.value(2).toString()},  {QStringLiteral("elo"), q.value(3).toInt()},
            {QStringLiteral("vyher"), q.value(4).toInt()},     {QStringLiteral("autor"), q.value(5).toString()}};
}

Vystup Zive::klipy(const Pozadavek &)
{
    QJsonArray v;
    // Equal ratings are ordered by id, so the board does not shuffle between calls.
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM klipy k LEFT JOIN clenove c ON c.cislo = k.autor"
                                              " ORDER BY k.elo DESC, k.id LIMIT 20")
                                   .arg(QLatin1String(KLIP_SLOUPCE)));
    while (q.next())
        v.append(klipJson(q));
    const qint64 od = zacatekTydne();
    const int klipu = sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy WHERE vytvoreno >= ?"), {od}).toInt();
    // Each stored vote counts as a battle: two members judging the same pair add two.
    const int souboju = sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy_hlasy WHERE kdy >= ?"), {od}).toInt();
    // Both thresholds must be met: 5 clips with 9 battles do not announce the week. The counts
    // cover the whole week, not just the 20 clips listed.
    return kladne({{QStringLiteral("klipy"), v},
                   {QStringLiteral("tyden"), tydenText(hodiny_.s())},
                   {QStringLiteral("prah"), QJsonObject{{QStringLiteral("klipu"), PRAH_KLIPU},
                                                        {QStringLiteral("souboju"), PRAH_SOUBOJU}}},
                   {QStringLiteral("vyhlasit"), klipu >= PRAH_KLIPU && souboju >= PRAH_SOUBOJU},
                   {QStringLiteral("klipu"), klipu},
                   {QStringLiteral("souboju"), souboju}});
}

Vystup Zive::duel(const Pozadavek &p)
{
    // A signed-in member is never shown his own clips, and may judge only the pairs shown to him.
    const auto cislo = p.token().isEmpty() ? std::nullopt : ucty_.over(p.token());
    QList<QJsonObject> dva;
    QList<qint64> id;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT %1 FROM klipy k LEFT JOIN clenove c ON c.cislo = k.autor"
                                              " WHERE k.autor != ? ORDER BY random() LIMIT 2")
                                   .arg(QLatin1String(KLIP_SLOUPCE)),
                               {cislo.value_or(QString())});
    while (q.next()) {
        dva.append(klipJson(q));
        id.append(q.value(0).toLongLong());
    }
    // Too few clips is a normal answer, not a refusal. Returning here also protects the reads of
    // the second element below.
    if (dva.size() < 2)
        return kladne({{QStringLiteral("pripraveno"), false},
                       {QStringLiteral("zprava"), QStringLiteral("The arena needs two clips for a battle.")}});
    if (cislo) {
        QList<QPair<qint64, qint64>> &moje = podano_[*cislo];
        // Clips 7 and 3 are noted as (3, 7), the form `hlas` looks up whichever way round the
        // client sends them.
        moje.append({qMin(id[0], id[1]), qMax(id[0], id[1])});
        // The oldest pairs drop out first: an eleventh pair makes the first one no longer open to
        // a vote.
        while (moje.size() > PODANYCH_PARU)
            moje.removeFirst();
    }
    return kladne({{QStringLiteral("pripraveno"), true}, {QStringLiteral("a"), dva[0]}, {QStringLiteral("b"), dva[1]}});
}

Vystup Zive::hlas(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    // Text that is not a number converts to 0 and is caught by the check for positive ids below.
    const qint64 a = p.pole(QStringLiteral("a")).toLongLong(), b = p.pole(QStringLiteral("b")).toLongLong();
    const qint64 vitez = p.pole(QStringLiteral("vitez")).toLongLong();
    if (a <= 0 || b <= 0 || a == b || (vitez != a && vitez != b))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`vitez` is one of `a` and `b`."));
    const qint64 porazeny = vitez == a ? b : a;
    const QVariant ev = sklad_.hodnota(QStringLiteral("SELECT elo FROM klipy WHERE id = ?"), {vitez});
    const QVariant ep = sklad_.hodnota(QStringLiteral("SELECT elo FROM klipy WHERE id = ?"), {porazeny});
    if (!ev.isValid() || !ep.isValid())
        return odmitni(QStringLiteral("zprava_neni"), QStringLiteral("No such clip."));
    const qint64 mensi = qMin(a, b), vetsi = qMax(a, b);
    // Comes before the check of shown pairs, so that a member naming his own clip gets this
    // specific reason; `duel` would not have noted such a pair for him.
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy WHERE id IN (?, ?) AND autor = ?"),
                       {a, b, k.cislo})
            .toInt() > 0)
        return odmitni(QStringLiteral("hodnoceni_sam_sebe"), QStringLiteral("Not in a battle of your own clip."));
    // `value` returns an empty list for a member without pairs and, unlike `[]`, adds no entry to
    // the hash.
    if (!podano_.value(k.cislo).contains(QPair<qint64, qint64>{mensi, vetsi}))
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Judge the pair the arena showed you."));
    // Still needed after the check above, because `duel` does not leave out judged pairs and may
    // note one again.
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy_hlasy WHERE a = ? AND b = ? AND cislo = ?"),
                       {mensi, vetsi, k.cislo})
            .toInt() > 0)
        return odmitni(QStringLiteral("mvp_hlas_dan"), QStringLiteral("You have judged this pair already."));
    const auto [novyV, novyP] = elo(ev.toInt(), ep.toInt());
    // The vote and both ratings change in one transaction, so a rating does not move without its
    // vote on record.
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("INSERT INTO klipy_hlasy(a, b, cislo, vitez, kdy) VALUES(?, ?, ?, ?, ?)"),
                     {mensi, vetsi, k.cislo, vitez, hodiny_.s()});
        sklad_.dotaz(QStringLiteral("UPDATE klipy SET elo = ?, vyher = vyher + 1 WHERE id = ?"), {novyV, vitez});
        sklad_.dotaz(QStringLiteral("UPDATE klipy SET elo = ? WHERE id = ?"), {novyP, porazeny});
    });
    // `duel` may have noted the same pair more than once, so all its copies go, not just the
    // first.
    podano_[k.cislo].removeAll(QPair<qint64, qint64>{mensi, vetsi});
    return kladne({{QStringLiteral("elo"), novyV}});
}

Vystup Zive::klip(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QString odkaz = p.pole(QStringLiteral("odkaz")).trimmed();
    if (!platformaKlipu(odkaz))
        return odmitni(QStringLiteral("klip_platformy"), QStringLiteral("A https link of YouTube, Twitch, TikTok or Medal."));
    const qint64 ted = hodiny_.s();
    // The limit covers the last 24 hours, not a calendar day: a clip exactly 86400 seconds old no
    // longer counts.
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy WHERE autor = ? AND vytvoreno > ?"),
                       {k.cislo, ted - 86400})
            .toInt() >= KLIPU_ZA_DEN)
        return odmitni(QStringLiteral("moc_casto"), QStringLiteral("Three clips a day."));
    if (sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM klipy WHERE odkaz = ?"), {odkaz}).toInt() > 0)
        return odmitni(QStringLiteral("klip_je_v_arene"), QStringLiteral("That clip is in the arena already."));
    // The title may be empty and is cut to 80 characters. The rating and wins are not given, so
    // they start from the table's defaults.
    const qint64 id = sklad_.vloz(QStringLiteral("INSERT INTO klipy(autor, nazev, odkaz, vytvoreno) VALUES(?, ?, ?, ?)"),
                                  {k.cislo, p.pole(QStringLiteral("nazev")).trimmed().left(80), odkaz, ted});
    return kladne({{QStringLiteral("id"), id}});
}

void Zive::zasejDemo(Sklad &sklad, Hodiny &hodiny, const QStringList &cisla)
{
    struct K
    {
        // An index into `cisla`, which also sets the clip's age in the insert below.
        int kdo;
        const char *nazev, *odkaz;
        int elo;
    };
    const K klipy[] = {
        {0, "1v4 clutch on Storm Pool", "https://www.youtube.com/watch?v=kv-clutch", 1064},
        {2, "Defuse with 0.2 s left", "https://clips.twitch.tv/kv-defuse", 1031},
        {4, "Triple from the tower", "https://medal.tv/clips/kv-triple", 1002},
        {6, "", "https://www.tiktok.com/@korvale/video/1", 988},
    };
    // Clips whose index lies past the end of `cisla` are skipped: with three members only those of
    // 0 and 2 go in. Ages follow the index, 0 being one hour old and 6 seven hours. The ratings
    // are written directly, with no votes behind them.
    for (const K &k : klipy)
        if (k.kdo < cisla.size())
            sklad.dotaz(QStringLiteral("INSERT INTO klipy(autor, nazev, odkaz, elo, vytvoreno) VALUES(?, ?, ?, ?, ?)"),
                        {cisla.at(k.kdo), QString::fromUtf8(k.nazev), QString::fromLatin1(k.odkaz), k.elo,
                         hodiny.s() - 3600 * (k.kdo + 1)});
}

} // namespace hub
