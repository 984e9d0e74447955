#pragma once
// The web engine behind the embedded web window: prepared before the application object (the engine asks for
// that), without its sandbox when the program runs as root and without the GPU, and loaded only when the window is
// first built. Switched off by the setting KORVALE_BEZ_WEBU=1: gates then open in the system browser.

// Before the application object. True when the engine may be used.
bool pripravWebJadro();
// After it: tells the app whether the window can be used.
void ohlasWebJadro(bool spusteno);
