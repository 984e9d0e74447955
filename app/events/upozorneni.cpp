/*
 * Plays the found-match sound and shows the notification, with all state in one object that lives
 * for the whole run. The service is set up on first need, and either outcome is remembered until
 * another service is handed in. The sound comes first and does not depend on that setup.
 */
#include "upozorneni.h"
#include "../core/slova.h"

#include "../core/zvuk.h"

#include <QUrl>

namespace {
struct Stav
{
    std::unique_ptr<SluzbaUpozorneni> sluzba;
    bool inicializovano = false;
    bool selhalo = false;
    std::function<void()> naKlik;
    int zvuku = 0;
};

Stav &stav()
{
    static Stav s;
    return s;
}

void zahraj()
{
    ++stav().zvuku;
    static Zvuk *prehravac = new Zvuk;
    prehravac->prehraj(QUrl(QStringLiteral("qrc:/Korvale/events/zvuk/match_found.mp3")));
}
} // namespace

void nastavSluzbuUpozorneni(std::unique_ptr<SluzbaUpozorneni> sluzba)
{
    stav().sluzba = std::move(sluzba);
    stav().inicializovano = false;
    stav().selhalo = false;
}

bool upozorneniPovoleni()
{
    Stav &s = stav();
    if (s.inicializovano)
        return true;
    if (s.selhalo)
        return false;
    if (!s.sluzba)
        s.sluzba = vychoziSluzbaUpozorneni();
    // The handler is looked up at the moment of the click, so it can be set or changed after the
    // service is ready.
    const bool ok = s.sluzba && s.sluzba->inicializuj([] {
        if (stav().naKlik)
            stav().naKlik();
    });
    s.inicializovano = ok;
    // Remembering the failure spares later alerts another setup attempt, which may block.
    s.selhalo = !ok;
    return ok;
}

void upozorniZapasNalezen(int sekund)
{
    zahraj();
    if (!upozorneniPovoleni())
        return;
    // A missing or negative time is shown as 60 seconds; 1 and above are shown as given.
    const QString text =
        S::t(QStringLiteral("p_notif_text")).replace(QLatin1String("{n}"), QString::number(sekund < 1 ? 60 : sekund));
    stav().sluzba->ukaz(S::t(QStringLiteral("p_notif_titul")), text);
}

void upozorneniZrus()
{
    if (stav().inicializovano)
        stav().sluzba->zrus();
}

void upozorneniNaKlik(std::function<void()> handler) { stav().naKlik = std::move(handler); }

int upozorneniPocetZvuku() { return stav().zvuku; }
