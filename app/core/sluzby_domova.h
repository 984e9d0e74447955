#pragma once
// The services that live while the member is inside the app (chat state, event long-poll, hooks, ...). Each
// feature registers how its services start and stop; the home shell starts them in registration order when it
// appears and stops them in the same order when it goes.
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
    static void spustVse();
    static void zastavVse();
    static bool bezi();
    static QStringList nazvy();

private:
    static QList<Sluzba> &seznam();
    static bool s_bezi;
};
