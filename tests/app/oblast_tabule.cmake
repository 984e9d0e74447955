# The match board, tournaments, the season and the rates; end to end against the local hub when it is built.
if(TARGET korvale-hub)
  korvale_test(test_tabule test_tabule.cpp)
  add_dependencies(test_tabule korvale-hub)
  target_compile_definitions(test_tabule PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()
