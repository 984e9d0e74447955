/*
 * Keeps a shared list of named start and stop callbacks and a count of holders; the count going
 * from 0 to 1 runs the starts, from 1 to 0 the stops.
 */
#include "sluzby_domova.h"

int SluzbyDomova::s_drzitelu = 0;

QList<SluzbyDomova::Sluzba> &SluzbyDomova::seznam()
{
    static QList<Sluzba> s;
    return s;
}

void SluzbyDomova::registruj(Sluzba s)
{
    for (Sluzba &jina : seznam()) {
        if (jina.nazev == s.nazev) {
            // Replaced in place, so the start order stays the same.
            jina = std::move(s);
            return;
        }
    }
    seznam() << std::move(s);
}

void SluzbyDomova::odregistruj(const QString &nazev)
{
    seznam().removeIf([&](const Sluzba &s) { return s.nazev == nazev; });
}

void SluzbyDomova::spustVse()
{
    if (s_drzitelu++ > 0)
        return;
    for (const Sluzba &s : seznam())
        if (s.spust)
            s.spust();
}

void SluzbyDomova::zastavVse()
{
    if (s_drzitelu == 0 || --s_drzitelu > 0)
        return;
    // A copy, so a stop callback that unregisters its service can't disturb the loop.
    const QList<Sluzba> l = seznam();
    for (const Sluzba &s : l)
        if (s.zastav)
            s.zastav();
}

bool SluzbyDomova::bezi() { return s_drzitelu > 0; }

QStringList SluzbyDomova::nazvy()
{
    QStringList n;
    for (const Sluzba &s : seznam())
        n << s.nazev;
    return n;
}
