#pragma once
// The command line as the program reads it before the window system is touched, so that help and mistakes are
// answered on a machine without a display (over SSH) instead of the window system aborting the start.
#include <QStringList>
#include <optional>

struct Konfigurace;

namespace Volby {

// The arguments as given, without the window system's own options (-platform, --display and the like, with
// their values): those are Qt's, which takes them out when the application is created.
QStringList bezVolebQt(const QStringList &argumenty);
QStringList zArgv(int argc, char **argv);

// For a request for help or options that could not be understood: prints the text and answers the exit code
// (0 for help, 2 for a mistake). Nothing when the program should go on.
std::optional<int> vyrid(const Konfigurace &k);

} // namespace Volby
