#pragma once
// Alerts for a found match: a sound and a desktop notification whose click brings the member to the play tab.
// The notification service is set up lazily; every failure is swallowed and the app works without it.
#include <QString>
#include <functional>
#include <memory>

// The operating system's notification service as the alerts need it.
class SluzbaUpozorneni
{
public:
    virtual ~SluzbaUpozorneni() = default;
    // Sets the service up with a click callback; false when it is not usable.
    virtual bool inicializuj(std::function<void()> naKlik) = 0;
    virtual void ukaz(const QString &titulek, const QString &text) = 0;
    virtual void zrus() = 0;
};

void upozorniZapasNalezen(int sekund);
void upozorneniZrus();
bool upozorneniPovoleni();
void upozorneniNaKlik(std::function<void()> handler);

// The platform's service (the real one by default); a test or another platform may hand in its own. Resets
// the "initialised/failed" state.
void nastavSluzbuUpozorneni(std::unique_ptr<SluzbaUpozorneni> sluzba);
std::unique_ptr<SluzbaUpozorneni> vychoziSluzbaUpozorneni();
// How often the alert sound was started this run (the sound itself may fail silently).
int upozorneniPocetZvuku();
