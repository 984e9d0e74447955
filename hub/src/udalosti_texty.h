#pragma once
#include <QString>

namespace hub {

// Lines for the personal events the app has no title of its own for (friend requests and friends' match
// challenges), in each of the app's languages: `klic` names the line, {j} becomes the other member's name and
// {m} the players per side. An unknown language gives English; an unknown line the empty string.
QString textUdalosti(const QString &klic, const QString &jazyk, const QString &jmeno, int mod = 0);

} // namespace hub
