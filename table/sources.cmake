# Engine sources of table/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    table/cp932.cpp
    table/letters.cpp
    table/reporter.cpp
    table/string_utils.cpp
    table/text_decoder.cpp
    table/trace.cpp
    table/unicode.cpp
    table/word_table.cpp
)
