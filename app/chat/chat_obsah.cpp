/*
 * Finds the codes, mentions and web addresses inside message text and turns them into a preview,
 * rich text or typing help. nahledZpravy() and textSEmoji() work alike: they gather the matches as
 * pieces with a start and an end, sort them by start, and walk the text once, copying what lies
 * between. textSEmoji() escapes the message text it puts into the HTML, and so depends on
 * kusTextu() for every stretch it copies. While a mention is typed, rozepsanaZminka() gives the
 * query, kandidatiZminky() ranks the members and dosadZminku() puts the chosen one in. The rest
 * computes poll shares and challenge times.
 */
#include "chat_obsah.h"
#include "chat_data.h"
#include "../core/slova.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

const QRegularExpression &regKvEmoji()
{
    static const QRegularExpression r(QStringLiteral(":(kv_[a-z0-9_]{1,30}):"));
    return r;
}

const QRegularExpression &regEfekt()
{
    static const QRegularExpression r(QStringLiteral(":efekt:([a-z0-9_]{1,40}):"));
    return r;
}

const QRegularExpression &regZminka()
{
    // The "@" counts only at the start or after white space, so "ana@domena" holds no mention.
    // That white space is part of the whole match, which is why callers that need the position
    // take group 2.
    static const QRegularExpression r(QStringLiteral("(^|\\s)(@[^\\s@]{1,32})"));
    return r;
}

const QRegularExpression &regOdkaz()
{
    static const QRegularExpression r(QStringLiteral("https?://[^\\s<>\"'`]+"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

namespace {
// A link ends before the punctuation that closes the sentence around it.
qsizetype konecOdkazu(const QString &text, qsizetype zacatek, qsizetype konec)
{
    static const QString zaver = QStringLiteral(".,;:!?)]}");
    // An address followed by ")." loses both characters. They are not lost from the message:
    // textSEmoji() goes on from the shortened end and shows them as plain text.
    while (konec > zacatek && zaver.contains(text.at(konec - 1)))
        --konec;
    return konec;
}
} // namespace

QString glyfEmoji(const QString &kod)
{
    static const QHash<QString, QString> glyfy = {
        {":kv_gg:", "GG"},    {":kv_gold:", "◈"},  {":kv_ace:", "ACE"}, {":kv_koi:", "🐟"},  {":kv_nyra:", "🌸"},
        {":kv_sakura:", "🌸"}, {":kv_bomba:", "💣"}, {":kv_klid:", "✌"},  {":kv_ohen:", "🔥"}, {":kv_srdce:", "❤"}};
    // An unknown code still gets a glyph, so callers need no check for an empty result.
    return glyfy.value(kod, QStringLiteral("◈"));
}

QString glyfReakce(const QString &kod)
{
    static const QHash<QString, QString> glyfy = {{":kv_gold:", "◈"}, {":nyra:", "🌸"}, {":koi:", "🐟"}};
    return glyfy.value(kod, QStringLiteral("◈"));
}

// "ahoj @pe" with the caret at 8 gives "pe", and "ahoj @" at 6 gives an empty query, which still
// means an open mention. "a@b" gives none because a letter precedes the "@", and "@petr ahoj" with
// the caret at the end gives none because a space has closed the mention.
std::optional<QString> rozepsanaZminka(const QString &text, int kurzor)
{
    if (kurzor <= 0 || kurzor > text.size())
        return std::nullopt;
    const QString pred = text.left(kurzor);
    const qsizetype zavinac = pred.lastIndexOf(QLatin1Char('@'));
    if (zavinac < 0)
        return std::nullopt;
    if (zavinac > 0 && pred.at(zavinac - 1) != QLatin1Char(' ') && pred.at(zavinac - 1) != QLatin1Char('\n'))
        return std::nullopt;
    const QString zbytek = pred.mid(zavinac + 1);
    if (zbytek.contains(QLatin1Char(' ')) || zbytek.contains(QLatin1Char('\n')))
        return std::nullopt;
    return zbytek;
}

QList<Clen> kandidatiZminky(const QList<Clen> &clenove, const QString &dotaz, const QString &ja,
                            const QSet<QString> &kamaradi)
{
    const QString q = dotaz.trimmed().toLower();
    struct Kandidat
    {
        Clen clen;
        bool predpona, online, kamarad;
        QString klic;
    };
    QList<Kandidat> v;
    for (const Clen &c : clenove) {
        // The member typing is left out. An empty number is never taken for their own, so members
        // without a number stay in.
        if (!c.cislo.isEmpty() && c.cislo == ja)
            continue;
        const QString jmeno = c.jmeno.toLower(), cislo = c.cislo.toLower();
        // With an empty query everyone counts as a prefix match, so the order rests on the
        // remaining rules.
        bool predpona = true;
        if (!q.isEmpty()) {
            predpona = jmeno.startsWith(q) || cislo.startsWith(q);
            if (!predpona && !jmeno.contains(q) && !cislo.contains(q))
                continue;
        }
        v.append({c, predpona, !c.stav.isEmpty() && c.stav != QLatin1String("offline"), kamaradi.contains(c.cislo),
                  jmeno.isEmpty() ? cislo : jmeno});
    }
    // Each rule decides only when those before it tie: for the query "an", Anna offline comes
    // before Jana online. Members equal in everything keep the order they were given in.
    std::stable_sort(v.begin(), v.end(), [](const Kandidat &a, const Kandidat &b) {
        if (a.predpona != b.predpona)
            return a.predpona;
        if (a.online != b.online)
            return a.online;
        if (a.kamarad != b.kamarad)
            return a.kamarad;
        return a.klic < b.klic;
    });
    QList<Clen> vysledek;
    for (qsizetype i = 0; i < v.size() && i < 6; ++i)
        vysledek << v.at(i).clen;
    return vysledek;
}

// For "ahoj @pe" with the caret at 8 and a member named Petr, the "@" is at 5 and the inserted
// "@Petr " has 6 characters, so the caret ends at 11. Text behind the caret is kept. Whether the
// mention is still open is not checked again here; rozepsanaZminka() decides that.
std::optional<UpravaTextu> dosadZminku(const QString &text, int kurzor, const Clen &clen)
{
    kurzor = std::clamp(kurzor, 0, int(text.size()));
    const qsizetype zavinac = text.left(kurzor).lastIndexOf(QLatin1Char('@'));
    if (zavinac < 0)
        return std::nullopt;
    const QString vlozeno = QLatin1Char('@') + (clen.jmeno.isEmpty() ? clen.cislo : clen.jmeno) + QLatin1Char(' ');
    return UpravaTextu{text.left(zavinac) + vlozeno + text.mid(kurzor), int(zavinac + vlozeno.size())};
}

UpravaTextu vlozZminku(const QString &text)
{
    // An empty text becomes "@" with the caret at 1, and "ahoj" becomes "ahoj @" with the caret at
    // 6. The space is needed for the mention to be recognised.
    const QString novy =
        text + (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')) ? QStringLiteral(" @") : QStringLiteral("@"));
    return {novy, int(novy.size())};
}

bool maZminku(const QString &text) { return regZminka().match(text).hasMatch(); }

QString nahledZpravy(const QString &text, const std::function<QString(const QString &)> &nazevEfektu)
{
    if (text.isEmpty())
        return {};
    QString v;
    qsizetype od = 0;
    // Effect codes and emoji codes do not overlap (an effect id has no "kv_" colon form), so one walk does.
    struct Kus
    {
        qsizetype zacatek, konec;
        QString za;
    };
    QList<Kus> kusy;
    for (auto it = regEfekt().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The name lookup may be missing altogether; then, as for an unknown effect, the general
        // translated word is used.
        QString nazev = nazevEfektu ? nazevEfektu(m.captured(1)).trimmed() : QString();
        if (nazev.isEmpty())
            nazev = S::t(QStringLiteral("nahled_efekt"));
        kusy.append({m.capturedStart(), m.capturedEnd(), QStringLiteral("✨ ") + nazev});
    }
    for (auto it = regKvEmoji().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        kusy.append({m.capturedStart(), m.capturedEnd(), glyfEmoji(m.captured(0))});
    }
    std::sort(kusy.begin(), kusy.end(), [](const Kus &a, const Kus &b) { return a.zacatek < b.zacatek; });
    for (const Kus &k : kusy) {
        // `od` is the end of the last piece drawn, and a piece starting before it is dropped. In
        // ":efekt:kv_x:" both patterns match, but the emoji starts inside the effect code, so only
        // the effect is shown.
        if (k.zacatek < od)
            continue;
        v += text.mid(od, k.zacatek - od) + k.za;
        od = k.konec;
    }
    v += text.mid(od);
    static const QRegularExpression mezery(QStringLiteral("\\s{2,}"));
    return v.replace(mezery, QStringLiteral(" ")).trimmed();
}

// Uses the same patterns as textSEmoji(), and the two must stay in step: a new kind of piece drawn
// there needs a test here as well.
bool potrebujeBohatyText(const QString &text)
{
    return regKvEmoji().match(text).hasMatch() || regZminka().match(text).hasMatch() ||
        regOdkaz().match(text).hasMatch();
}

namespace {
// Escaping comes first. In the other order the line break tags would be escaped too and show up as
// text.
QString kusTextu(const QString &t) { return t.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")); }

bool jeWebAdresa(const QString &a)
{
    const QUrl u(a, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http")) &&
        !u.host().isEmpty();
}
} // namespace

QString textSEmoji(const QString &text, qreal velikost, const std::function<QString(const QString &)> &obrazek)
{
    // A missing font size falls back to 13.5, so the sizes computed below stay sensible.
    if (velikost <= 0)
        velikost = 13.5;
    enum class Druh { emoji, zminka, odkaz };
    struct Kus
    {
        qsizetype zacatek, konec;
        Druh druh;
        QString co;
    };
    QList<Kus> kusy;
    for (auto it = regKvEmoji().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        kusy.append({m.capturedStart(), m.capturedEnd(), Druh::emoji, m.captured(0)});
    }
    for (auto it = regZminka().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Group 2 leaves the white space before the "@" outside the piece, so it is copied like
        // any other text.
        kusy.append({m.capturedStart(2), m.capturedEnd(2), Druh::zminka, m.captured(2)});
    }
    for (auto it = regOdkaz().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype konec = konecOdkazu(text, m.capturedStart(), m.capturedEnd());
        const QString adresa = text.mid(m.capturedStart(), konec - m.capturedStart());
        // An address that does not pass the check is not added as a piece, so it appears as
        // ordinary escaped text.
        if (jeWebAdresa(adresa))
            kusy.append({m.capturedStart(), konec, Druh::odkaz, adresa});
    }
    std::stable_sort(kusy.begin(), kusy.end(), [](const Kus &a, const Kus &b) { return a.zacatek < b.zacatek; });
    QString html;
    qsizetype od = 0;
    for (const Kus &k : kusy) {
        if (k.zacatek < od)
            continue; // overlaps the previous piece: drawn once, by whichever started first
        html += kusTextu(text.mid(od, k.zacatek - od));
        if (k.druh == Druh::odkaz) {
            // The address as written is the link's target: the member's confirmation opens it (as a web
            // address only), the text shows it escaped.
            html += QStringLiteral("<a href=\"%1\" style=\"color:#E8CFA0\">%2</a>")
                        .arg(QUrl(k.co).toString(QUrl::FullyEncoded).toHtmlEscaped(), kusTextu(k.co));
        } else if (k.druh == Druh::zminka) {
            html += QStringLiteral("<span style=\"color:#C5A059; font-weight:bold\">%1</span>").arg(kusTextu(k.co));
        } else if (const QString url = obrazek ? obrazek(k.co) : QString(); jeWebAdresa(url)) {
            // At a font size of 13.5 the picture is 19.5 rounded to 20 pixels wide and high.
            const int s = int(std::lround(velikost + 6));
            html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" style=\"vertical-align:middle\"/>")
                        .arg(QUrl(url).toString(QUrl::FullyEncoded).toHtmlEscaped())
                        .arg(s);
        } else {
            // Without a usable picture address the glyph is drawn a little smaller than the text,
            // 11 px at size 13.5, and never below 6 px.
            html += QStringLiteral("<span style=\"background-color:#33C5A059; color:#E8C987; font-size:%1px\">"
                                   "&nbsp;%2&nbsp;</span>")
                        .arg(std::max(6.0, velikost - 2.5))
                        .arg(kusTextu(glyfEmoji(k.co)));
        }
        od = k.konec;
    }
    return html + kusTextu(text.mid(od));
}

qint64 hlasuAnkety(const Anketa &a)
{
    qint64 n = 0;
    for (qint64 h : a.hlasy)
        n += h;
    return n;
}

// Each share is rounded by itself, so the sum need not be 100: votes 1, 1, 1 give 33, 33, 33, and
// votes 1, 1, 6 give 13, 13, 75. Without votes the division is skipped.
QList<int> podilyAnkety(const Anketa &a)
{
    const qint64 celkem = hlasuAnkety(a);
    QList<int> v;
    for (int i = 0; i < a.moznosti.size(); ++i)
        v << (celkem > 0 ? int(std::lround(100.0 * a.hlasy.value(i) / celkem)) : 0);
    return v;
}

QString kdyVyzvy(qint64 kdy, qint64 ted)
{
    if (kdy <= ted)
        return hodina(kdy);
    // Adding 3599 before the whole-number division rounds up: 1 second and 3600 seconds ahead both
    // give 1 hour, 3601 seconds give 2.
    return S::t(QStringLiteral("chat_kdy_za_h"))
        .replace(QLatin1String("{n}"), QString::number((kdy - ted + 3599) / 3600));
}
