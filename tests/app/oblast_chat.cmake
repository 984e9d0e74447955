# Chat tests.
korvale_test(test_chat_zaznamy test_chat_zaznamy.cpp)
target_compile_definitions(test_chat_zaznamy PRIVATE KORVALE_DATA="${CMAKE_SOURCE_DIR}/tests/data")
korvale_test(test_chat_data test_chat_data.cpp)
korvale_test(test_chat_mistnost test_chat_mistnost.cpp)

# The room screen against the real local hub process.
if(TARGET korvale-hub)
  korvale_test(test_chat_hub test_chat_hub.cpp)
  add_dependencies(test_chat_hub korvale-hub)
  target_compile_definitions(test_chat_hub PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
  korvale_test(test_chat_spolecne test_chat_spolecne.cpp)
  # Not a test: renders the chat screens against the local hub to PNG files for a look.
  add_executable(korvale-snimky-chat snimky_chat.cpp)
  target_link_libraries(korvale-snimky-chat PRIVATE zkusebni app appplugin)
  add_dependencies(korvale-snimky-chat korvale-hub)
  target_compile_definitions(korvale-snimky-chat PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
  add_dependencies(test_chat_spolecne korvale-hub)
  target_compile_definitions(test_chat_spolecne PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()
korvale_test(test_chat_akce test_chat_akce.cpp)
korvale_test(test_chat_obsah test_chat_obsah.cpp)
korvale_test(test_dok test_dok.cpp)
