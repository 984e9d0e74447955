/*
 * Answers a member's question by looking for known word stems in it. The question is put into
 * lower case and compared with a fixed list of topics, and the first hit decides the answer.
 * Nothing is remembered between questions, so the same text gives the same reply.
 */
#include "nyra.h"

#include <QList>
#include <QStringList>

namespace hub {

namespace {
// One topic: any one of its stems found in the question selects the text.
struct Tema
{
    QStringList slova; // lower-case stems, any language the members write in
    const char *text;
};

const QList<Tema> &znalosti()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<Tema> t = {
        {{"fronta", "fronty", "queue", "kolejk", "warteschlange", "cola", "file d"},
         "Pick a mode on the Play tab and join the queue. When the lobby is full you have a short time to confirm "
         "that you are there; a missed confirmation costs a short queue penalty."},
        {{"pin", "kód ostrova", "island code", "kod ostrova", "code"},
         "After the map vote the lobby shows the island code and your match PIN. Enter the code in Fortnite "
         "(Search → Island Code), then the PIN."},
        {{"sakura", "měna", "mena", "currency", "body", "points"},
         "Sakura is the club's currency. You earn it by playing matches (more for a win), signing match cards, "
         "tipping, being voted MVP, keeping a weekly streak and reporting bugs."},
        {{"výsled", "vysled", "result", "spor", "dispute"},
         "One player of the lobby records the result code; the others confirm it or open a dispute. A disputed "
         "match is judged by the moderators."},
        {{"party", "scrim", "večer", "vecer", "evening", "19"},
         "The scrim party runs every evening from 19:00 Central European time until midnight on the club's island."},
        {{"klip", "clip", "arén", "aren", "arena"},
         "Send a YouTube, Twitch, TikTok or Medal link to the clip arena on the Live tab. Members compare two "
         "clips at a time; every vote moves the clips' Elo."},
        {{"skin", "šatník", "satnik", "wardrobe", "founder"},
         "The first citizens hold the founder right and pick a skin for their citizen card in the wardrobe."},
        {{"duel"},
         "Challenge a member to a duel from the Friends tab. Both report the winner; when you agree, the points "
         "move."},
        {{"turnaj", "tourn", "cup", "pohár", "pohar"},
         "Cups are announced on the Arena tab and the tournament page. Register a team of five and check in "
         "before the start."},
        {{"občan", "obcan", "citizen", "přihlás", "prihlas", "sign in", "účet", "ucet", "account"},
         "Sign in with Discord or your e-mail to become a citizen: you get a citizen card and may queue, vote and "
         "write in every room."},
    };
    return t;
}
} // namespace

// Stems match anywhere, even inside a longer word, so a very short new stem can catch unrelated
// questions. The question alone is lowered here; a stem with a capital letter would never match.
QString nyraOdpoved(const QString &otazka, const QString &jazyk)
{
    Q_UNUSED(jazyk) // the knowledge is written once, in English
    const QString q = otazka.toLower();
    for (const Tema &t : znalosti())
        for (const QString &s : t.slova)
            if (q.contains(s))
                return QStringLiteral("[nyra] ") + QString::fromUtf8(t.text);
    // Reached only when no stem matched, which includes an empty question.
    return QStringLiteral("[nyra] I don't know that one. Ask me about the queue, the PIN, sakura, results, the "
                          "party, clips, skins, duels, cups or becoming a citizen.");
}

} // namespace hub
