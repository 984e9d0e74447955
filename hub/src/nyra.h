#pragma once
#include <QString>

namespace hub {

// The guide's answer from a small built-in knowledge of the club's rules (written in English): the first topic
// whose keywords the question mentions, in any of the members' languages; an honest "I don't know" otherwise.
// Every answer starts with the guide's tag, which the app strips.
QString nyraOdpoved(const QString &otazka, const QString &jazyk);

} // namespace hub
