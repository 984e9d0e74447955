#pragma once
// The services that live while the member is inside the app (chat state, event long-poll, hooks, ...). Each
// feature registers how its services start and stop. A home shell holds them while it is up: the first holder
// starts them in registration order, the last one to let go stops them in the same order. A home shell rebuilt
// (a language change) is up before the old one goes, so the services run on through the change.
#include <QList>
#include <QString>
#include <functional>

class SluzbyDomova
{
public:
    struct Sluzba
    {
        QString nazev;
        std::function<void()> spust;
        std::function<void()> zastav;
    };
    // A service of that name is registered once; a second registration replaces the first.
    static void registruj(Sluzba s);
    static void odregistruj(const QString &nazev);
    // A holder more; the first starts the services.
    static void spustVse();
    // A holder less; the last stops them.
    static void zastavVse();
    static bool bezi();
    static int drzitelu() { return s_drzitelu; }
    static QStringList nazvy();

private:
    static QList<Sluzba> &seznam();
    static int s_drzitelu;
};
