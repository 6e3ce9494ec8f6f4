# Engine sources of generation/.
list(APPEND ESPALVINO_ENGINE_SOURCES
)
