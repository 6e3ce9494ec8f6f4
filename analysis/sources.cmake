# Engine sources of analysis/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    analysis/affix_table.cpp
    analysis/conjugation.cpp
)
