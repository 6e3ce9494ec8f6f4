# Test sources of tests/generation/.
list(APPEND ESPALVINO_TEST_SOURCES
    generation/generation_driver_test.cpp
    generation/sentence_generation_test.cpp

    generation/stage_one_test.cpp
    generation/stage_one_phrases_test.cpp

    generation/stage_two_test.cpp
    generation/stage_two_questions_test.cpp

    generation/stage_three_test.cpp
    generation/stage_four_test.cpp
)
