#pragma once
// The program's window: titled "Korvale", placed at (10, 10), sized from the primary screen, never smaller
// than 360 x 600, and seen only once the app has drawn its first frame.
class QQuickWindow;
class QScreen;
class QWindow;

// Title, place, size and the smallest size for the given screen (nullptr: no screen, the default size).
void pripravOkno(QWindow &okno, const QScreen *obrazovka);

// Shows the window so that it draws, keeping it unseen until the first frame where the platform allows that
// (cloaked on Windows, transparent on X11), and asks for a frame even when the app is idle.
void ukazPoPrvnimSnimku(QQuickWindow &okno);

// Brings the window to the front (another start of the program reached this one).
void vyzvedni(QWindow &okno);

// Windows: watches the window messages the program answers itself (theme, non-client DPI scaling).
void sledujZpravyOkna();
