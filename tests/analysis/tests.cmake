# Test sources of tests/analysis/.
list(APPEND ESPALVINO_TEST_SOURCES
)
