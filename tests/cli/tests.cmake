# Test sources of tests/cli/.
list(APPEND ESPALVINO_TEST_SOURCES
    cli/cli_test.cpp
    cli/lookup_commands_test.cpp
    cli/text_commands_test.cpp
    cli/dictionary_commands_test.cpp

    cli/analysis_commands_test.cpp
    cli/translate_commands_test.cpp
    cli/unknowns_command_test.cpp
)
