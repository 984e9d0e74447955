# Voice tests.
korvale_test(test_hlas test_hlas.cpp)
korvale_test(test_hlas_pruh test_hlas_pruh.cpp)
target_include_directories(test_hlas_pruh PRIVATE ${CMAKE_SOURCE_DIR}/tests/prvky)

# Janus, the local hub (in the test's process) and two media clients in a private network namespace.
if(TARGET hubcore)
  korvale_test(test_hlas_janus test_hlas_janus.cpp)
  target_link_libraries(test_hlas_janus PRIVATE hubcore)
  target_compile_definitions(test_hlas_janus PRIVATE KORVALE_SRC="${CMAKE_SOURCE_DIR}")
endif()
