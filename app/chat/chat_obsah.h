#pragma once
// The pieces inside message text and the rules around them: club emoji codes (":kv_…:"), effect codes
// (":efekt:id:"), mentions ("@name"), the open mention while typing and its suggestions, the one-line preview,
// the rich text of a message (built only from escaped text) and the numbers of polls and challenges.
#include "chat_zaznamy.h"

#include <QRegularExpression>
#include <QSet>
#include <optional>

const QRegularExpression &regKvEmoji(); // whole match = the code
const QRegularExpression &regEfekt(); // group 1 = the effect id
const QRegularExpression &regZminka(); // group 2 = the mention
const QRegularExpression &regOdkaz(); // whole match = a web address (trailing punctuation still to trim)

// The fallback glyph of a club emoji code, and of a club reaction code.
QString glyfEmoji(const QString &kod);
QString glyfReakce(const QString &kod);

// The text typed after an "@" that is still open at the caret (possibly empty), or none.
std::optional<QString> rozepsanaZminka(const QString &text, int kurzor);

// Up to 6 members to suggest for the query: prefix matches first, then online, then friends, then by name.
QList<Clen> kandidatiZminky(const QList<Clen> &clenove, const QString &dotaz, const QString &ja,
                            const QSet<QString> &kamaradi);

struct UpravaTextu
{
    QString text;
    int kurzor = 0;
};
// The chosen member put in place of the open mention before the caret, followed by one space.
std::optional<UpravaTextu> dosadZminku(const QString &text, int kurzor, const Clen &clen);
// An "@" appended to start a mention (with a space before it when needed); the caret at the end.
UpravaTextu vlozZminku(const QString &text);
bool maZminku(const QString &text);

// The one-line preview: effect codes as "✨ name", club emoji as their glyphs, white space squeezed.
// `nazevEfektu` gives an effect's name by id ("" when unknown).
QString nahledZpravy(const QString &text, const std::function<QString(const QString &)> &nazevEfektu);

// A club emoji in rich text: its picture when it has one, else its glyph.
struct ObrazekEmoji
{
    QString url; // http(s) only; empty for the glyph
};
// Rich text of a message: the text escaped, mentions gold and bold, web addresses as links, club emoji as
// inline pictures (sized from the font size) or glyphs in a gold-tinted box. `obrazek` gives the picture address of a code ("" for none).
QString textSEmoji(const QString &text, qreal velikost, const std::function<QString(const QString &)> &obrazek);
bool potrebujeBohatyText(const QString &text);

// Shares of a poll's options in whole percent (rounded); all 0 without votes.
QList<int> podilyAnkety(const Anketa &a);
qint64 hlasuAnkety(const Anketa &a);
// When a challenge is: "in {n} h" (hours rounded up) while ahead, its clock time once past.
QString kdyVyzvy(qint64 kdy, qint64 ted);
