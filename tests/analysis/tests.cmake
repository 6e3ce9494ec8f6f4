# Test sources of tests/analysis/.
list(APPEND ESPALVINO_TEST_SOURCES
    analysis/affix_table_test.cpp
    analysis/conjugation_test.cpp
    analysis/rule_pass_test.cpp
)
