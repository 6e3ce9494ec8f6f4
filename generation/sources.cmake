# Engine sources of generation/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    generation/generation_driver.cpp
    generation/sentence_generation.cpp

    generation/stage_one.cpp
    generation/stage_one_phrases.cpp

    generation/stage_two.cpp
    generation/stage_two_questions.cpp

    generation/stage_three.cpp
    generation/stage_four.cpp
)
