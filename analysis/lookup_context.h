// What the lookup phase of one sentence works with beyond the sentence context: the dictionary
// it searches, the affix table of the morphology, and where the gloss goes.
#pragma once

#include <string>
#include <vector>

#include "analysis/affix_table.h"
#include "analysis/lookup_cache.h"
#include "analysis/sentence_context.h"
#include "dictionary/dictionary.h"

namespace esp {

// What a lookup left to the unknown-word reading: the words a user may want to register, and how
// much of a text the dictionary and the morphology read.
struct UnknownWordLog {
    // Tokens with at least one letter.
    long long wordTokens = 0;
    // Each token read only as an unknown word, as written, in the order met.
    std::vector<std::u16string> unknownWords;
};

struct LookupContext {
    SentenceContext& sentence;
    // Slot 0 is searched; a dictionary that is not open finds nothing.
    Dictionary& dictionary;
    const AffixTable& affixTable;
    // The word-by-word gloss of the sentence, and the last entry it was built from (the
    // registration window collects unknown words from the copy of the entries behind it).
    std::u16string& glossText;
    int& lastGlossEntry;
    // Kept only when someone asks (the unknown-word report).
    UnknownWordLog* unknownLog = nullptr;
    // Results kept from earlier sentences; without it every word form is searched afresh.
    LookupCache* cache = nullptr;
};

}  // namespace esp
