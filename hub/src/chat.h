#pragma once
#include "brana.h"
#include "cekarna.h"
#include "efekty.h"
#include "mistnosti.h"
#include "omezovac.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Chat rooms: the member's room list with unread counts and his pinned rooms, presence, members, reading marks,
// messages with their long-poll (cursor = revision of the room: new, changed, reacted,
// deleted or pinned messages all move it), message actions and translation of the quick phrases.
// Messages of a member whom the reader blocks go out as `skryta` without their content.
class Chat
{
public:
    static constexpr int HISTORIE = 100; // messages of a full load
    static constexpr int DELKA = 800; // longest message text
    static constexpr int ZPRAV_ZA_10S = 5; // more is flooding
    static constexpr int PIN_MAX = 6;
    static constexpr int REAKCI_MAX = 10; // distinct reactions of one member on one message

    Chat(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, Mistnosti &mistnosti, Efekty &efekty,
         int drzetS);

    // A message written by the hub itself (seed, simulated members); `cas` 0 = now.
    qint64 napis(qint64 mistnost, const QString &cislo, const QString &text, qint64 cas = 0);
    // The room flood limit of a member's messages (ZPRAV_ZA_10S): counts one more, or the refusal when he has
    // written enough for now. Every way a member writes goes through it.
    std::optional<Vystup> hlidejZaplavu(const QString &cislo);
    static QString jazykTextu(const QString &text);
    // The translator stand-in (chat_fraze.cpp): the app's quick phrases in every language, nothing else.
    struct Fraze
    {
        QStringList radek;
        QString jazyk;
    };
    static std::optional<Fraze> najdiFrazi(const QString &text, const QString &jazykPisatele = {});
    static QString prelozFrazi(const QString &text, const QString &jazyk); // "" when it cannot
    // A simulated member takes part in the newest poll or challenge of a public or clan room where he has not yet
    // (a random option; a challenge while it has room). False when there was nothing for him.
    bool zapojBota(const QString &cislo);
    // The messages of `cislo` go out again to every room's long-poll (how they read to some members changed).
    void prepisAutora(const QString &cislo);
    // A room as the member's room list shows it to that member.
    QJsonObject mistnostJson(const Mistnost &m, const QString &cislo);
    // The member's pinned rooms, in his order, without rooms he is no longer in; `nastaveno` once he chose any
    // (none too).
    struct Pripnute
    {
        QList<qint64> mistnosti;
        bool nastaveno = false;
    };
    Pripnute pripnute(const QString &cislo);

private:
    // rooms, presence, members, reading, translation (chat.cpp)
    Vystup seznam(const Pozadavek &p);
    Vystup pritomnost(const Pozadavek &p);
    Vystup clenove(const Pozadavek &p);
    Vystup precteno(const Pozadavek &p);
    Vystup preklad(const Pozadavek &p);
    void ulozPreklad(qint64 zprava, QJsonObject extra, const QString &jazyk, const QString &text);
    // the room of the request when the member may use it, else the refusal
    struct Pristup
    {
        Prihlaseny kdo;
        std::optional<Mistnost> mistnost;
        std::optional<Vystup> odmitnuti;
    };
    Pristup pristup(const Pozadavek &p);
    QJsonObject mistnostJson(const Mistnost &m, const QString &cislo, int pripnuto); // 1-based pin position, 0 = none

    // pinned rooms (chat_pripnute.cpp)
    Vystup pripni(const Pozadavek &p);

    // messages (chat_zpravy.cpp)
    void zpravy(const Pozadavek &p, Odpovidac &&o);
    QJsonObject davka(qint64 mistnost, const QString &cislo, qint64 od);
    // A page of older history: up to HISTORIE messages before the message `pred`, oldest first, and whether
    // there are more before them (`starsi`).
    QJsonObject starsi(qint64 mistnost, const QString &cislo, qint64 pred);
    Vystup posli(const Pozadavek &p);
    Vystup akce(const Pozadavek &p);
    QJsonObject zpravaJson(const QSqlQuery &q, const QString &cislo);
    void zmenena(qint64 mistnost, qint64 zprava);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Cekarna &cekarna_;
    Ucty &ucty_;
    Mistnosti &mistnosti_;
    Efekty &efekty_;
    int drzetS_;
    qint64 revize_ = 0;
    Omezovac odeslano_; // members' recent messages
};

} // namespace hub
