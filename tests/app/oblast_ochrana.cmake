# What keeps the member safe on a shared machine: addresses that leave the app, the preferences file's mode.
korvale_test(test_prohlizec test_prohlizec.cpp)
set_target_properties(test_prohlizec PROPERTIES AUTOMOC ON)
target_compile_definitions(test_prohlizec PRIVATE KORVALE_SRC="${CMAKE_SOURCE_DIR}")
korvale_test(test_predvolby test_predvolby.cpp)
