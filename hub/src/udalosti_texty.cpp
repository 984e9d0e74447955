/*
 * Picks a row by its key and a column by the language's position in EmailPrihlaseni::JAZYKY, then
 * fills in the placeholders. A new language therefore needs a text in each row, at the same
 * position as in that list.
 */
#include "udalosti_texty.h"
#include "email.h"

namespace hub {

namespace {
// Per line, the texts in the order of the app's languages (EmailPrihlaseni::JAZYKY: cs pl de es fr uk en).

struct Radek
{
    const char *klic;
    const char *texty[7];
};

const Radek RADKY[] = {
    {"pratele_zadost",
     {"{j} tě žádá o přátelství.", "{j} zaprasza cię do znajomych.", "{j} möchte mit dir befreundet sein.",
      "{j} quiere ser tu amigo.", "{j} veut devenir ton ami.", "{j} хоче додати тебе в друзі.",
      "{j} wants to be your friend."}},
    {"pratele_prijato",
     {"{j} přijal(a) tvou žádost o přátelství.", "{j} przyjął(-ęła) twoje zaproszenie do znajomych.",
      "{j} hat deine Freundschaftsanfrage angenommen.", "{j} aceptó tu solicitud de amistad.",
      "{j} a accepté ta demande d'ami.", "{j} прийняв(ла) твій запит у друзі.", "{j} accepted your friend request."}},
    {"vyzva",
     {"{j} tě vyzývá na zápas {m}v{m}.", "{j} wyzywa cię na mecz {m}v{m}.",
      "{j} fordert dich zu einem {m}v{m}-Match heraus.", "{j} te reta a un partido {m}v{m}.",
      "{j} te défie en match {m}v{m}.", "{j} викликає тебе на матч {m}v{m}.",
      "{j} challenges you to a {m}v{m} match."}},
    {"vyzva_prijata",
     {"{j} přijal(a) tvou výzvu {m}v{m}.", "{j} przyjął(-ęła) twoje wyzwanie {m}v{m}.",
      "{j} hat deine {m}v{m}-Herausforderung angenommen.", "{j} aceptó tu reto {m}v{m}.",
      "{j} a accepté ton défi {m}v{m}.", "{j} прийняв(ла) твій виклик {m}v{m}.",
      "{j} accepted your {m}v{m} challenge."}},
    {"vyzva_odmitnuta",
     {"{j} odmítl(a) tvou výzvu {m}v{m}.", "{j} odrzucił(a) twoje wyzwanie {m}v{m}.",
      "{j} hat deine {m}v{m}-Herausforderung abgelehnt.", "{j} rechazó tu reto {m}v{m}.",
      "{j} a refusé ton défi {m}v{m}.", "{j} відхилив(ла) твій виклик {m}v{m}.",
      "{j} declined your {m}v{m} challenge."}},
};
} // namespace

QString textUdalosti(const QString &klic, const QString &jazyk, const QString &jmeno, int mod)
{
    const qsizetype j = EmailPrihlaseni::JAZYKY.indexOf(jazyk);
    // A language outside the list has index -1, which must not reach the array, so the column of
    // "en" stands in for it.
    const qsizetype sloupec = j < 0 ? EmailPrihlaseni::JAZYKY.indexOf(QStringLiteral("en")) : j;
    // The name goes in last, so a member called "{m}" keeps his name as it is. "vyzva" in "en"
    // with the name Eva and mod 2 gives "Eva challenges you to a 2v2 match."; the friend lines
    // have no {m}, so their mod of 0 never shows.
    for (const Radek &r : RADKY)
        if (klic == QLatin1String(r.klic))
            return QString::fromUtf8(r.texty[sloupec])
                .replace(QLatin1String("{m}"), QString::number(mod))
                .replace(QLatin1String("{j}"), jmeno);
    return {};
}

} // namespace hub
