#pragma once
#include "hodiny.h"

#include <QHash>
#include <QList>
#include <QString>

namespace hub {

// At most `kolik` events per key within a sliding window of `oknoMs` (flood limits of requests). Keys that have
// had no event for a whole window are forgotten as new events come in, so memory stays bounded by recent use.
class Omezovac
{
public:
    Omezovac(Hodiny &hodiny, int kolik, qint64 oknoMs) : hodiny_(hodiny), kolik_(kolik), oknoMs_(oknoMs) { }

    bool plno(const QString &klic); // the key has used up its events for now
    void zapis(const QString &klic); // one event of the key now
    // `plno` or else `zapis`: true when the event was let through.
    bool pust(const QString &klic);
    int zaS(const QString &klic); // seconds until the key may have another event (0 = now)
    void zapomen(const QString &klic) { udalosti_.remove(klic); }

private:
    QList<qint64> &cerstve(const QString &klic);

    Hodiny &hodiny_;
    int kolik_;
    qint64 oknoMs_;
    QHash<QString, QList<qint64>> udalosti_;
    qint64 uklizeno_ = 0;
};

} // namespace hub
