# Test sources of tests/app/.
list(APPEND ESPALVINO_TEST_SOURCES
)
