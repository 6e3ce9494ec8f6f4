# Engine sources of table/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    table/cp932.cpp
    table/reporter.cpp
    table/string_utils.cpp
    table/trace.cpp
    table/unicode.cpp
    table/word_table.cpp
)
