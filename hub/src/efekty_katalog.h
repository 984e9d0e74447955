#pragma once
#include <QList>
#include <QString>

namespace hub {

// One of the club's full-screen effects: names, price in sakura (0 = free), how long it plays, the pitch of its
// chime, and whether its preview picture is still being made.
struct Efekt
{
    const char *id, *cs, *en;
    int cenaSakura = 0;
    int delkaMs = 2600;
    double tonHz = 523.25;
    bool vyrobit = false;

    QString nazev(const QString &jazyk) const; // Czech for "cs", else English
};

// The effects in the order the catalogue lists them.
const QList<Efekt> &katalogEfektu();
const Efekt *najdiEfekt(const QString &id); // nullptr when the club has no such effect

} // namespace hub
