# Engine sources of app/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    app/paths.cpp
)
