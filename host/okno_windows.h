#pragma once
// Windows-only services of the program behind a plain C++ interface: no Qt and no Windows headers here, window
// handles travel as void* (an HWND). The implementation is built only on Windows.
#include <optional>

namespace OknoWin {

// Attaches to the console of the process that started us; without one, and under a debugger, opens a new
// console. Standard output and error go to that console unless they were already redirected.
void prilepKonzoli();

// COM for the apartment-threaded model on this (the UI) thread; ukonciCom undoes a successful zacniCom.
bool zacniCom();
void ukonciCom();

// The member's app mode from the registry ("AppsUseLightTheme"): true light, false dark, nothing when the
// value cannot be read.
std::optional<bool> svetlyRezim();

// Dark or light title bar through the desktop window manager.
bool nastavTmavyRam(void *okno, bool tmavy);

// Follows the app mode: dark title bar when the apps use the dark mode; unchanged when it cannot be read.
void pouzijMotiv(void *okno);

// Non-client DPI scaling (User32 "EnableNonClientDpiScaling", looked up at run time; false when missing).
// Only takes effect while the window is being created (WM_NCCREATE).
bool zapniDpiRamecku(void *okno);

// Keeps a shown window invisible (cloaked) while it draws, or reveals it.
bool zahal(void *okno, bool skryt);

// Looks at one window message (a MSG*) before the toolkit handles it: switches on non-client DPI scaling
// when a framed window is created and applies the theme again when the app mode or the colourisation
// changes. It never consumes the message.
void sledujZpravu(const void *zprava);

} // namespace OknoWin
