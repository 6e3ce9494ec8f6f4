# Test sources of tests/table/.
list(APPEND ESPALVINO_TEST_SOURCES
    table/cp932_test.cpp
)
