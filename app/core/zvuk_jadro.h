#pragma once
// Sound playback on QtMultimedia, in a module of its own (korvale_zvuk) loaded with the first sound: the
// program starts without QtMultimedia and its audio libraries. `Zvuk` is the program's side of it.
#include <QUrl>
#include <functional>

struct ZvukJadro
{
    // Called on the thread that made the player; both are set.
    std::function<void()> zastaveno; // playing stopped: at the end or when stopped
    std::function<void(const QString &popis)> chyba;

    virtual ~ZvukJadro() = default;
    virtual void prehraj(const QUrl &adresa) = 0;
    virtual void zastav() = 0;
};

// The module's one entry: a new player (owned by the caller).
using NovyZvuk = ZvukJadro *(*)();
inline constexpr char kNovyZvuk[] = "korvale_novy_zvuk";
