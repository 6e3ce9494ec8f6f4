# Test sources of tests/dictionary/.
list(APPEND ESPALVINO_TEST_SOURCES
    dictionary/dictionary_format_test.cpp
    dictionary/dictionary_test.cpp
    dictionary/dictionary_writer_test.cpp
    dictionary/conversion_test.cpp
    dictionary/registration_test.cpp
    dictionary/dictionary_text_parts_test.cpp
    dictionary/function_words_test.cpp
)
