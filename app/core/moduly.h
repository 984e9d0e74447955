#pragma once
// Parts of the program that pull in large libraries (sound playback with QtMultimedia, voice with GStreamer)
// are modules beside the program, loaded on their first use: the program starts, and stays small, without them.
#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace Moduly {
// The function `symbol` of the module `nazev` ("korvale_hlas"); nullptr when neither the module nor the
// function can be found, with the reason in `chyba`. A module stays loaded once loaded.
QFunctionPointer funkce(const QString &nazev, const char *symbol, QString *chyba = nullptr);
// Where modules are looked for, in order: beside the program, in ../lib/korvale, and, for a program run from
// the build tree, the build's module folder.
QStringList slozky();
} // namespace Moduly
