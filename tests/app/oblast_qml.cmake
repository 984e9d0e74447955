# Checks over the app's QML: the rules of text formats, pictures and links read from the sources, hub text with
# markup on real screens, and Qt's own linter.
korvale_test(test_qml_kontrola test_qml_kontrola.cpp qml_pravidla.h)
target_compile_definitions(test_qml_kontrola PRIVATE KORVALE_APP_SRC="${CMAKE_SOURCE_DIR}/app")
korvale_test(test_cizi_text test_cizi_text.cpp)

# qmllint over every QML file of the module; any warning or unused import fails (see qmllint.cmake).
add_test(NAME QmlLint.BezVarovani
         COMMAND ${CMAKE_COMMAND} -DBIN=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/qmllint.cmake)
