# Window tests of tests/dictionary/windows/.
espalvino_window_test(registration_window_test
    ${CMAKE_CURRENT_SOURCE_DIR}/dictionary/windows/registration_window_test.cpp)
espalvino_window_test(conversion_window_test
    ${CMAKE_CURRENT_SOURCE_DIR}/dictionary/windows/conversion_window_test.cpp)
