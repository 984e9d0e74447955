#pragma once
#include "brana.h"
#include "chat.h"
#include "hodiny.h"
#include "mistnosti.h"
#include "omezovac.h"
#include "sklad.h"
#include "ucty.h"

#include <QDateTime>

namespace hub {

// The live tab's hub side: the Square ("/chat?kategorie=namesti": the public room's latest messages; citizens
// write under their name, visitors as "Host-…"), and the clip arena: "/klipy" (the board, best first, and the
// week's counts against the announcement thresholds), "/duel" (two clips to compare), "/hlas" (a citizen's vote,
// once per pair shown to him by "/duel" and never on his own clip, moves Elo) and "/klip" (a citizen submits a clip link of a known platform).
class Zive
{
public:
    static constexpr int NAMESTI_ZPRAV = 30;
    static constexpr int TEXT_MAX = 300;
    static constexpr int HOSTU_ZA_MINUTU = 6; // a visitor's messages in the Square per minute (by address)
    static constexpr int PRAH_KLIPU = 5; // a week is announced from this many clips ...
    static constexpr int PRAH_SOUBOJU = 10; // ... and this many battles
    static constexpr int KLIPU_ZA_DEN = 3; // submissions of one member per day
    static constexpr int ELO_K = 32;
    static constexpr int PODANYCH_PARU = 10; // the latest pairs shown to a member that he may judge

    Zive(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Chat &chat);

    static bool platformaKlipu(const QString &odkaz); // an https link of a known clip platform
    static QPair<int, int> elo(int vitez, int porazeny); // both ratings after one battle
    static QString tydenText(qint64 s); // "2026-W51"

    // Demo data: a few clips on the board.
    static void zasejDemo(Sklad &sklad, Hodiny &hodiny, const QStringList &cisla);

private:
    Vystup namesti(const Pozadavek &p);
    Vystup napisNaNamesti(const Pozadavek &p);
    Vystup klipy(const Pozadavek &p);
    Vystup duel(const Pozadavek &p);
    Vystup hlas(const Pozadavek &p);
    Vystup klip(const Pozadavek &p);
    qint64 mistnostNamesti();
    QJsonObject klipJson(const QSqlQuery &q); // a row of KLIP_SLOUPCE
    qint64 zacatekTydne();

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    Chat &chat_;
    Omezovac hoste_; // visitors' recent messages by address
    QHash<QString, QList<QPair<qint64, qint64>>> podano_; // member -> pairs (smaller id first) shown to him
};

} // namespace hub
