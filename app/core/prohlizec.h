#pragma once
// Opens addresses in the system browser (or the program registered for them). Failures are reported, never
// thrown; screens decide what to show.
#include <QString>

class Prohlizec
{
public:
    static bool otevri(const QString &adresa);
};
