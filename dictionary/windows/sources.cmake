# Window sources of dictionary/windows/, built into the desktop program's window library.
list(APPEND ESPALVINO_WINDOW_SOURCES
    ${CMAKE_SOURCE_DIR}/dictionary/windows/registration_window.cpp
    ${CMAKE_SOURCE_DIR}/dictionary/windows/conversion_window.cpp
)
