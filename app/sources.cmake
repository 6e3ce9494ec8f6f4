# Engine sources of app/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    app/dictionary_lifecycle.cpp
    app/paths.cpp
    app/source_input.cpp
    app/sentence_extraction.cpp
    app/translation_run.cpp
    app/text_tools.cpp

    app/sentence_translator.cpp
    app/translation_driver.cpp
    app/batch_translation.cpp
    app/bilingual_file.cpp
    app/tmx.cpp
    app/user_data.cpp
)
