list(APPEND APP_SOURCES events/udalosti.h events/udalosti.cpp)
list(APPEND APP_QML events/PasUdalosti.qml)
