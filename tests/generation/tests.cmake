# Test sources of tests/generation/.
list(APPEND ESPALVINO_TEST_SOURCES
)
