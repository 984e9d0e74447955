#include "zasuvky.h"
#include "core/odkazy.h"
#include "jedina_instance.h"

namespace {
// Sign-in links from later starts of the program join the app's deep-link stream, next to the links that
// came on this start's command line.
void odkazy(Registrator &r)
{
    if (r.instance)
        QObject::connect(r.instance, &JedinaInstance::odkaz, Odkazy::ja(), &Odkazy::prijmi, Qt::UniqueConnection);
}

// The steps below have no set-up of their own yet: Qt provides each service directly and the unit that uses
// it (sounds, connectivity, voice rooms, sharing, opening pages, the embedded web window) brings whatever it
// must register.
void zvuk(Registrator &) { }
void pripojeni(Registrator &) { }
void webrtc(Registrator &) { }
void mistnostiMedii(Registrator &) { }
void sdileni(Registrator &) { }
void spoustecAdres(Registrator &) { }
void webovyPohled(Registrator &) { }

struct Krok
{
    const char *nazev;
    void (*zaregistruj)(Registrator &);
};

constexpr Krok kKroky[] = {
    {"odkazy", odkazy},
    {"zvuk", zvuk},
    {"pripojeni", pripojeni},
    {"webrtc", webrtc},
    {"mistnosti_medii", mistnostiMedii},
    {"sdileni", sdileni},
    {"spoustec_adres", spoustecAdres},
    {"webovy_pohled", webovyPohled},
};
} // namespace

QStringList zaregistrujZasuvky(Registrator &r)
{
    QStringList hotove;
    for (const Krok &k : kKroky) {
        k.zaregistruj(r);
        hotove << QString::fromLatin1(k.nazev);
    }
    return hotove;
}
