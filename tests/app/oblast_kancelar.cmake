# The office: its rules and data, and its screens (against a scripted server and the real local hub).
korvale_test(test_kancelar test_kancelar.cpp)
if(TARGET korvale-hub)
  korvale_test(test_kancelar_obrazovka test_kancelar_obrazovka.cpp)
  add_dependencies(test_kancelar_obrazovka korvale-hub)
  target_compile_definitions(test_kancelar_obrazovka PRIVATE KORVALE_HUB_BIN="$<TARGET_FILE:korvale-hub>")
endif()
