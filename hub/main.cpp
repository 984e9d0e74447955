#include "hub.h"
#include "sklad.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("korvale-hub"));
  const hub::CteniVoleb cteni = hub::prectiVolby(QCoreApplication::arguments());
  if (!cteni.volby) {
    std::fputs(cteni.text.toUtf8().constData(), cteni.navrat == 0 ? stdout : stderr);
    return cteni.navrat;
  }
  std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
  std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
  try {
    hub::Hub h(*cteni.volby);
    if (!h.start())
      return 1;
    return app.exec();
  } catch (const hub::ChybaSkladu &e) {
    std::fprintf(stderr, "korvale-hub: store failed: %s\n", e.what());
    return 1;
  }
}
