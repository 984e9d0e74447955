# What keeps the member safe: addresses that leave the app, remote pictures under their cap, the preferences file's mode.
korvale_test(test_prohlizec test_prohlizec.cpp test_obrazky_sit.cpp)
set_target_properties(test_prohlizec PROPERTIES AUTOMOC ON)
target_compile_definitions(test_prohlizec PRIVATE KORVALE_SRC="${CMAKE_SOURCE_DIR}")
korvale_test(test_predvolby test_predvolby.cpp)
