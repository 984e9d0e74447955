list(APPEND APP_SOURCES
  play/hrat_api.h play/hrat_api.cpp
  play/fronta.h play/fronta.cpp
  play/fronta_sdilene.h play/fronta_sdilene.cpp
  play/tab_hrat.h play/tab_hrat.cpp
)
list(APPEND APP_QML play/TabHrat.qml play/KartaRezimu.qml)
