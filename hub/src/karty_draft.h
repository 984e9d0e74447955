#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

#include <QObject>

namespace hub {

class Karty;

// The captains' draft of a card split by "draft": the players not yet on a side wait in groups (a member alone, or
// a party that plays together); the captains take turns picking a group that fits their side's free places.
// "/draft" (GET) tells the state, "/draft" (POST) picks. A turn not used in time is picked automatically (the
// largest group that fits), a simulated captain picks by himself after a moment; when no group fits either side
// the draft is over and the card's two teams stand.
class KartyDraft : public QObject
{
public:
    static constexpr int TAH_S = 30;        // a captain's time for one pick
    static constexpr int BOT_TAH_MS = 2000; // how long a simulated captain thinks

    KartyDraft(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Karty &karty);

    // Starts the draft of a card that already holds its captains: these groups wait to be picked, side "a" first.
    void zacni(qint64 karta, const QList<QStringList> &skupiny);

    struct Skupina
    {
        QString hracId;
        QStringList cleni;
    };
    struct Draft
    {
        QString stav, naTahu; // "bezi" or "hotovo"; "a" or "b"
        qint64 tahDo = 0;     // ms
        int tah = 0;          // picks made so far
        QList<Skupina> zbyva; // in the order they wait
    };

private:
    Vystup cti(const Pozadavek &p);
    Vystup vyber(const Pozadavek &p);
    std::optional<Draft> nacti(qint64 karta);
    QJsonObject odpoved(qint64 karta);
    // Turns whose time ran out are picked automatically, one after another.
    void dohon(qint64 karta);
    // Puts the group on the side on turn and hands the turn on.
    void proved(qint64 karta, const Skupina &s);
    // The largest waiting group that fits the side, else none.
    std::optional<Skupina> nejvetsiVolna(qint64 karta, const Draft &d, const QString &strana);
    int volno(qint64 karta, const QString &strana);
    void naplanuj(qint64 karta);
    QStringList jmena(const QStringList &cisla);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Karty &karty_;
};

} // namespace hub
