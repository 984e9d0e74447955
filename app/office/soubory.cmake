# Every C++ file and QML view of the folder belongs to the app; new files join by themselves.
file(GLOB office_zdroje RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS office/*.h office/*.cpp)
file(GLOB office_qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS office/*.qml)
list(APPEND APP_SOURCES ${office_zdroje})
list(APPEND APP_QML ${office_qml})
