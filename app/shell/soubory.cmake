# The shell above the features: start, the root view, the home shell with its tabs, the desktop frame and top
# bar, and the wiring between the features.
list(APPEND APP_SOURCES
  shell/start.h shell/start.cpp
  shell/stopa_startu.h shell/stopa_startu.cpp
  shell/kvapp_stav.h shell/kvapp_stav.cpp
  shell/domov_stav.h shell/domov_stav.cpp
  shell/propojeni.h shell/propojeni.cpp
  shell/kod_ostrova.h shell/kod_ostrova.cpp
)
list(APPEND APP_QML
  shell/Okno.qml
  shell/TmaveOkno.qml
  shell/KvApp.qml
  shell/Domov.qml
  shell/CilNavigace.qml
  shell/DesktopRam.qml
  shell/HorniPas.qml
  shell/KodOstrovaBlok.qml
  shell/KodMapyPruh.qml
  shell/ZmenaUctu.qml
  shell/TabChatMisto.qml
)
