#pragma once
#include <QString>
#include <cstdio>

namespace hub {

// One log line on standard output, flushed at once (tests and scripts read it).
inline void zaloguj(const QString &radek)
{
    std::fprintf(stdout, "korvale-hub: %s\n", radek.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace hub
