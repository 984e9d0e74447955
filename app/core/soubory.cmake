list(APPEND APP_SOURCES
  core/adresy.h core/adresy.cpp
  core/moduly.h core/moduly.cpp
  core/zvuk.h core/zvuk.cpp core/zvuk_jadro.h
  core/predvolby.h core/predvolby.cpp
  core/json_cteni.h core/json_cteni.cpp
  core/prenos.h core/prenos.cpp core/na_pozadi.h
  core/api.h core/api.cpp core/api_web.cpp
  core/slova.h core/slova.cpp core/prekladac.h core/prekladac.cpp
  core/ja.h core/ja.cpp
  core/trezor.h core/trezor.cpp
  core/aplikace.h core/aplikace.cpp
  core/navigace.h core/navigace.cpp
  core/odkazy.h core/odkazy.cpp
  core/relace.h core/relace.cpp
  core/pauza.h core/pauza.cpp
  core/sluzby_domova.h core/sluzby_domova.cpp
  core/tab.h
  core/udalost.h core/udalost.cpp
  core/dlouhy_dotaz.h core/dlouhy_dotaz.cpp
  core/hub_klient.h core/hub_klient.cpp
  core/jmena_hracu.h
  core/prohlizec.h core/prohlizec.cpp
  core/obrazky_sit.h core/obrazky_sit.cpp
  core/soukroma_slozka.h core/soukroma_slozka.cpp
  core/email_prihlaseni.h core/email_prihlaseni.cpp
  core/prihlaseni_stav.h core/prihlaseni_stav.cpp
  core/karta_obcana.h core/karta_obcana.cpp
  core/uvitani_adresy.h core/uvitani_adresy.cpp
  core/zebricky_pravidla.h core/zebricky_pravidla.cpp
  core/efekt_znak.h core/efekt_znak.cpp
)
list(APPEND APP_QML
  core/Tema.qml
  core/Polozka.qml
  core/ZpravaPruh.qml
  core/VolbaJazyka.qml
  core/KartaJazyka.qml
  core/Prihlaseni.qml
  core/KartaObcana.qml
  core/KartaObcanaDialog.qml
  core/PrihlaseniEmail.qml
  core/Pole.qml
  core/Uvitani.qml
  core/Zamek.qml
  core/Zamceno.qml
  core/ProObcany.qml
  core/ProObcanyKarta.qml
  core/ObcanskyZamek.qml
)
# The sheet that asks before a member's link leaves the app.
list(APPEND APP_QML core/PotvrzeniOdkazu.qml)
list(APPEND APP_QML_SINGLETONS core/Tema.qml)
file(GLOB KV_IKONY RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS core/ikony/*.svg)
list(APPEND APP_RESOURCES ${KV_IKONY})

# Shared screen elements live in their own folder with their own list.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/core/prvky/soubory.cmake)
  include(core/prvky/soubory.cmake)
endif()
