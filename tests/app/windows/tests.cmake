# Window tests of tests/app/windows/.
espalvino_window_test(main_window_test ${CMAKE_CURRENT_SOURCE_DIR}/app/windows/main_window_test.cpp)
espalvino_window_test(startup_test ${CMAKE_CURRENT_SOURCE_DIR}/app/windows/startup_test.cpp)
espalvino_window_test(viewers_test ${CMAKE_CURRENT_SOURCE_DIR}/app/windows/viewers_test.cpp)
