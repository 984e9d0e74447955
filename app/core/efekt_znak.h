#pragma once
// The glyph each effect shows: on the chat's effect tiles and in the effect that plays.
#include <QString>

// The glyph of an effect id ("◈" for ids without their own).
QString efektZnak(const QString &id);
// Plain ASCII glyphs ("GG") are drawn as gold lettering, the others as emoji.
bool znakJeText(const QString &znak);
