# Test sources of tests/app/.
list(APPEND ESPALVINO_TEST_SOURCES
    app/dictionary_lifecycle_test.cpp
    app/sentence_extraction_test.cpp
    app/source_input_test.cpp
    app/translation_run_test.cpp
    app/text_tools_test.cpp

    app/sentence_translator_test.cpp
    app/translation_driver_test.cpp
    app/batch_translation_test.cpp
    app/bilingual_file_test.cpp
    app/translation_regression_test.cpp
    app/user_data_test.cpp
)
