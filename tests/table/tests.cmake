# Test sources of tests/table/.
list(APPEND ESPALVINO_TEST_SOURCES
    table/cp932_test.cpp
    table/letters_test.cpp
    table/text_decoder_test.cpp
    table/pass_walker_test.cpp
    table/string_utils_test.cpp
    table/trace_test.cpp
    table/word_table_test.cpp
)
