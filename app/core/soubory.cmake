list(APPEND APP_SOURCES
  core/adresy.h core/adresy.cpp
  core/predvolby.h core/predvolby.cpp
  core/prenos.h core/prenos.cpp
  core/api.h core/api.cpp core/api_web.cpp
  core/slova.h core/slova.cpp core/prekladac.h core/prekladac.cpp
  core/ja.h core/ja.cpp
  core/trezor.h core/trezor.cpp
  core/aplikace.h core/aplikace.cpp
  core/navigace.h core/navigace.cpp
  core/odkazy.h core/odkazy.cpp
  core/relace.h core/relace.cpp
  core/kvapp_stav.h core/kvapp_stav.cpp
  core/start.h core/start.cpp
)
list(APPEND APP_QML
  core/Tema.qml
  core/Okno.qml
  core/KvApp.qml
  core/ZpravaPruh.qml
  core/VolbaJazyka.qml
  core/KartaJazyka.qml
  core/Prihlaseni.qml
  core/Domov.qml
  core/Uvitani.qml
  core/ZlatyKnoflik.qml
  core/Zamek.qml
  core/Zamceno.qml
  core/ProObcany.qml
  core/ProObcanyKarta.qml
  core/ObcanskyZamek.qml
)
list(APPEND APP_QML_SINGLETONS core/Tema.qml)
list(APPEND APP_RESOURCES core/ikony/zamek.svg)

# Shared screen elements live in their own folder with their own list.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/core/prvky/soubory.cmake)
  include(core/prvky/soubory.cmake)
endif()
