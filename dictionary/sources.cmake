# Engine sources of dictionary/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    dictionary/block_file.cpp
    dictionary/dictionary.cpp
    dictionary/dictionary_format.cpp
    dictionary/dictionary_writer.cpp
    dictionary/conversion.cpp
    dictionary/registration.cpp
)
