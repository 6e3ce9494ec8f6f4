# Test sources of tests/dictionary/.
list(APPEND ESPALVINO_TEST_SOURCES
)
