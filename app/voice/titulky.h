#pragma once
// Live subtitles of a voice room: one subtitle as read from the server, the running and finished lists, and the
// line a subtitle view draws for it.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

struct Titulek
{
    QString od; // speaker identity on the media server
    QString jmeno; // speaker's display name
    QString jazykPuvodni; // language code of what was said
    QString textPuvodni; // what was said
    QHash<QString, QString> preklady; // language code -> translation
    bool konec = false; // finished utterance; otherwise a running partial text

    static Titulek z(const QJsonObject &o);
    bool operator==(const Titulek &) const = default;
};

// The subtitles of one room: running utterances per speaker (in the order speakers started) and the finished
// ones, oldest first, at most `kHistorie`.
class SeznamTitulku
{
public:
    static constexpr int kHistorie = 40;

    // Takes a subtitle; false when it was blank and changed nothing.
    bool prijmi(const Titulek &t);
    // Puts finished subtitles from the server before everything held; false when none were finished.
    bool predradHistorii(const QList<Titulek> &starsi);
    void vymaz();

    bool prazdny() const { return m_rozpracovane.isEmpty() && m_historie.isEmpty(); }
    const QList<Titulek> &historie() const { return m_historie; }
    const QList<Titulek> &rozpracovane() const { return m_rozpracovane; }
    // What a view of `n` lines shows: the last n finished, then every running one, and of that the last n.
    QList<Titulek> proObrazovku(int n) const;

private:
    void orizni();
    QList<Titulek> m_rozpracovane; // at most one per speaker
    QList<Titulek> m_historie;
};

// One drawn line: the speaker, a language tag when the member reads the original in a foreign language, the text.
struct RadekTitulku
{
    QString jmeno, stitek, text;
    bool konec = false;
    // The line as styled text (every part escaped): "<b>name: </b>[EN] text".
    QString styl() const;
};
RadekTitulku radekTitulku(const Titulek &t, const QString &jazyk);
