# Engine sources of analysis/.
list(APPEND ESPALVINO_ENGINE_SOURCES
    analysis/affix_table.cpp
    analysis/conjugation.cpp
    analysis/negation.cpp

    analysis/tokenizer.cpp
    analysis/word_lookup.cpp
    analysis/morphology.cpp
    analysis/add_entry.cpp
    analysis/overlap_elimination.cpp
    analysis/dictionary_matching.cpp
    analysis/lookup_cache.cpp
    analysis/compound_words.cpp

    analysis/predicate_composition.cpp
    analysis/gloss.cpp
    analysis/post_lookup_passes.cpp
    analysis/post_lookup_adjectives.cpp
)
