# Runs qmllint over the app's QML module (its generated lint target, with the build's import paths and
# resources) and fails on any warning or unused import. The one known gap is not ours: Debian's Qt5Compat
# package ships GraphicalEffects without its private plugins.qmltypes, which qmllint reports on every import.
#   cmake -DBIN=<build dir> -P qmllint.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BIN} --target app_qmllint
                OUTPUT_VARIABLE vystup ERROR_VARIABLE vystup RESULT_VARIABLE kod)
# Source lines in the report hold semicolons, which would split CMake lists.
string(REPLACE ";" "," text "${vystup}")
# Debian's Qt5Compat and QtWebEngine modules report their own type files on import: not findings of ours.
string(REGEX REPLACE "Warning: [^\n]*Warnings occurred while importing module \"(Qt5Compat[.]GraphicalEffects|QtWebEngine)\":[^\n]*" "" text "${text}")
string(REGEX MATCHALL "(Warning|Error|Info): [^\n]*" hlaseni "${text}")
list(FILTER hlaseni EXCLUDE REGEX "Qt5Compat[./]GraphicalEffects")
list(FILTER hlaseni EXCLUDE REGEX "/qt6/qml/QtWebChannel/plugins.qmltypes")
list(FILTER hlaseni EXCLUDE REGEX "^Info: " )
string(REGEX MATCHALL "Info: [^\n]*Unused import[^\n]*" nepouzite "${text}")
list(APPEND hlaseni ${nepouzite})
list(LENGTH hlaseni pocet)
if(pocet GREATER 0)
  message(FATAL_ERROR "qmllint: ${pocet} finding(s)\n${vystup}")
endif()
if(NOT kod EQUAL 0 AND NOT text MATCHES "Qt5Compat")
  message(FATAL_ERROR "the qmllint target failed without a finding\n${vystup}")
endif()
message(STATUS "qmllint: no findings")
