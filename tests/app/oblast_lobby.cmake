# Lobby tests.
korvale_test(test_lobby test_lobby.cpp)
target_compile_definitions(test_lobby PRIVATE KORVALE_DATA="${CMAKE_SOURCE_DIR}/tests/data")
korvale_test(test_lobby_panel test_lobby_panel.cpp)

# Not a test: the lobby screen in every phase as PNG files.
add_executable(korvale-snimky-lobby snimky_lobby.cpp)
target_link_libraries(korvale-snimky-lobby PRIVATE zkusebni app_sdilena)
target_compile_definitions(korvale-snimky-lobby PRIVATE KORVALE_DATA="${CMAKE_SOURCE_DIR}/tests/data")

# Against the real local hub, when it is built.
if(TARGET korvale-hub)
  korvale_test(test_lobby_hub test_lobby_hub.cpp)
  add_dependencies(test_lobby_hub korvale-hub)
  target_compile_definitions(test_lobby_hub PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()

# Not a test: a walk through the real app against a running hub, saving screenshots.
add_executable(korvale-prohlidka prohlidka.cpp)
target_link_libraries(korvale-prohlidka PRIVATE zkusebni app_sdilena)

# The play tab's match card, and end to end against the local hub.
if(TARGET korvale-hub)
  korvale_test(test_karta_zapasu test_karta_zapasu.cpp)
  add_dependencies(test_karta_zapasu korvale-hub)
  target_compile_definitions(test_karta_zapasu PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()

# The captains' draft on the play tab's match card, and end to end against the local hub.
if(TARGET korvale-hub)
  korvale_test(test_karta_draft test_karta_draft.cpp)
  add_dependencies(test_karta_draft korvale-hub)
  target_compile_definitions(test_karta_draft PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()

# The play tab's arrangement: columns, the queue's detail, the duel card, the invitation.
korvale_test(test_hrat_rozlozeni test_hrat_rozlozeni.cpp)
