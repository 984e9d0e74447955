#pragma once
#include "brana.h"
#include "hlas_janus.h"
#include "hodiny.h"
#include "mistnosti.h"
#include "ucty.h"
#include "volby.h"

#include <QHash>
#include <QTimer>
#include <memory>

namespace hub {

// Voice of the chat rooms that have it: a personal Janus token per participant and the address of the room
// (/hlas/token), who is in a call (/hlas/stav) and the room's finished subtitles (/hlas/titulky). Subtitles are
// posted by a speech-to-text source (POST /hlas/titulky) and reach the people in the call as TextRoom
// announcements. Without Janus settings voice is switched off.
class Hlas
{
public:
    static constexpr int HISTORIE = 40;

    Hlas(Brana &brana, Ucty &ucty, Mistnosti &mistnosti, Hodiny &hodiny, const Volby &volby);

    static bool maHlas(const QString &typ);
    static QString janusMistnost(qint64 id) { return QStringLiteral("m%1").arg(id); }
    // The member may no longer be in the room's call: his token leaves both rooms' lists and he is kicked out.
    void odeber(qint64 mistnost, const QString &cislo);
    // A subtitle from the hub itself (the demo's speaker): stored when finished and sent into the call.
    void titulek(qint64 mistnost, QJsonObject titulek);
    // Rooms whose voice was asked for in this run, for the demo's speaker.
    QList<qint64> mistnostiSHlasem() const { return tokeny_.keys(); }
    JanusAdmin *janus() { return janus_.get(); }
    // How many are in the voice calls of all rooms, as the voice server last said (read every few seconds while
    // there is a voice server, and whenever a room's call is looked at); 0 without one.
    int vHovoru() const;

private:
    struct Pristup
    {
        QString cislo;
        qint64 mistnost = 0;
        std::optional<Vystup> odmitnuti;
    };
    Pristup pristup(const Pozadavek &p, const QString &mistnostId);
    void token(const Pozadavek &p, Odpovidac &&o);
    void stav(const Pozadavek &p, Odpovidac &&o);
    Vystup titulky(const Pozadavek &p);
    Vystup posliTitulek(const Pozadavek &p);
    void zalozMistnosti(qint64 mistnost, const QString &nazev, std::function<void(bool)> hotovo);
    void vydejToken(const Pristup &a, const QString &token, Odpovidac &kanal); // the token works: hand it out
    void spocitejHovory();
    void zrusPristup(qint64 mistnost, const QString &token, const QString &ucastnik, bool vyhodit);

    Ucty &ucty_;
    Mistnosti &mistnosti_;
    Hodiny &hodiny_;
    QString ws_, ice_;
    std::unique_ptr<JanusAdmin> janus_;
    QHash<qint64, QList<QJsonObject>> titulky_; // room -> finished subtitles, oldest first
    // A member's current voice access to one room: the Janus token and the participant id the hub chose for it.
    // The call's participants are named by these ids, never by what a client says about itself.
    struct Vstupenka
    {
        QString token, ucastnik;
    };
    QHash<qint64, QHash<QString, Vstupenka>> tokeny_; // room -> member -> his current access
    QHash<QString, QString> ucastnici_; // participant id -> member
    QHash<qint64, int> vHovoru_; // room -> how many were in its call at the last look
    QTimer pocitani_;
};

} // namespace hub
