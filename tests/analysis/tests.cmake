# Test sources of tests/analysis/.
list(APPEND ESPALVINO_TEST_SOURCES
    analysis/affix_table_test.cpp
)
