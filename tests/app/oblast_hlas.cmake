# Voice tests.
korvale_test(test_hlas test_hlas.cpp)
korvale_test(test_hlas_pruh test_hlas_pruh.cpp)
target_include_directories(test_hlas_pruh PRIVATE ${CMAKE_SOURCE_DIR}/tests/prvky)
