list(APPEND APP_SOURCES
  events/udalosti_sluzby.h events/udalosti_sluzby.cpp
  events/efekty.h events/efekty.cpp
  events/udalosti.h events/udalosti.cpp
  events/upozorneni.h events/upozorneni.cpp
  events/notif_stub.cpp
)
if(CMAKE_SYSTEM_NAME MATCHES "Linux|FreeBSD")
  list(APPEND APP_SOURCES events/notif_nativni.h events/notif_nativni.cpp)
endif()
list(APPEND APP_QML events/PasUdalosti.qml events/EfektPrekryv.qml events/PanelNastaveniEfektu.qml)
list(APPEND APP_RESOURCES events/zvuk/match_found.mp3)
