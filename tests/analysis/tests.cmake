# Test sources of tests/analysis/.
list(APPEND ESPALVINO_TEST_SOURCES
    analysis/affix_table_test.cpp
    analysis/conjugation_test.cpp
    analysis/rule_pass_test.cpp
    analysis/negation_test.cpp

    analysis/tokenizer_test.cpp
    analysis/word_lookup_test.cpp
    analysis/morphology_test.cpp
    analysis/add_entry_test.cpp
    analysis/overlap_elimination_test.cpp
    analysis/dictionary_matching_test.cpp
    analysis/lookup_cache_test.cpp
    analysis/compound_words_test.cpp

    analysis/predicate_composition_test.cpp
    analysis/gloss_test.cpp
    analysis/post_lookup_passes_test.cpp
    analysis/post_lookup_adjectives_test.cpp
)
