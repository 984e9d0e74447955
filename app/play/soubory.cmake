list(APPEND APP_SOURCES
  play/hrat_api.h play/hrat_api.cpp
  play/fronta.h play/fronta.cpp
  play/fronta_sdilene.h play/fronta_sdilene.cpp
  play/tab_hrat.h play/tab_hrat.cpp
  play/lobby_hrac.h play/lobby_hrac.cpp
  play/pripraven.h play/pripraven.cpp
)
list(APPEND APP_QML play/TabHrat.qml play/KartaRezimu.qml play/PripravenVrstva.qml play/PripravenObrazovka.qml)
