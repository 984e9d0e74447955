# Gates, the web window's state, leaderboards and the player card.
korvale_test(test_brany test_brany.cpp)
korvale_test(test_zebricky test_zebricky.cpp)

# The web window on the real engine, under a virtual display.
find_package(Qt6 QUIET COMPONENTS WebEngineQuick)
find_program(XVFB_RUN xvfb-run)
if(TARGET Qt6::WebEngineQuick AND TARGET korvale-hub AND XVFB_RUN)
  add_executable(test_web_okno test_web_okno.cpp ${CMAKE_SOURCE_DIR}/host/web_jadro.cpp)
  set_target_properties(test_web_okno PROPERTIES CROSSCOMPILING_EMULATOR "${XVFB_RUN};-a")
  target_include_directories(test_web_okno PRIVATE ${CMAKE_SOURCE_DIR}/host)
  target_link_libraries(test_web_okno PRIVATE zkusebni app_sdilena gtest_hlavni) # the engine comes by its QML module, as in the app
  target_compile_definitions(test_web_okno PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
  add_dependencies(test_web_okno korvale-hub)
  gtest_discover_tests(test_web_okno DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()

# Not a test: the walk through the app with the web engine, for looking at the web window.
if(TARGET Qt6::WebEngineQuick AND TARGET korvale-prohlidka)
  add_executable(korvale-prohlidka-web prohlidka.cpp ${CMAKE_SOURCE_DIR}/host/web_jadro.cpp)
  target_include_directories(korvale-prohlidka-web PRIVATE ${CMAKE_SOURCE_DIR}/host)
  target_compile_definitions(korvale-prohlidka-web PRIVATE KORVALE_WEBENGINE)
  target_link_libraries(korvale-prohlidka-web PRIVATE zkusebni app_sdilena)
endif()
