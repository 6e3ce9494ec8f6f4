# Test sources of tests/dictionary/.
list(APPEND ESPALVINO_TEST_SOURCES
    dictionary/dictionary_format_test.cpp
    dictionary/dictionary_test.cpp
)
