#pragma once
// The window's place and size are remembered between starts, as desktop programs do: kept when the program
// ends and used at the next start while they still fit one of the screens (a place on a screen that is gone, or
// a size below the smallest, falls back to the first-start rules or is grown to the smallest).
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

// The saved client area to use, or nothing when it does not fit any screen's available area well enough to be
// reached (a strip along its top at least 64 x 16 must lie on a screen). Too small grows to `nejmensi`, too
// large shrinks to the screen it is on.
std::optional<QRect> ulozenaPlochaOkna(const QRect &ulozena, const QList<QRect> &obrazovky, const QSize &nejmensi);

// Places the window where it was at the last end (after the first-start placement has been made), and keeps its
// place and size in the preferences when the program ends.
void obnovAPamatujOkno(QWindow &okno);
// Keeps the window's place and size in the preferences now.
void ulozOkno(const QWindow &okno);
