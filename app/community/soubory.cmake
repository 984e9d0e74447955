# Every C++ file and QML view of the folder belongs to the app; new files join by themselves.
file(GLOB community_zdroje RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS community/*.h community/*.cpp)
file(GLOB community_qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS community/*.qml)
list(APPEND APP_SOURCES ${community_zdroje})
list(APPEND APP_QML ${community_qml})
