// What the lookup phase of one sentence works with beyond the sentence context: the dictionary
// it searches, the affix table of the morphology, and where the gloss goes.
#pragma once

#include <string>

#include "analysis/affix_table.h"
#include "analysis/sentence_context.h"
#include "dictionary/dictionary.h"

namespace esp {

struct LookupContext {
    SentenceContext& sentence;
    // Slot 0 is searched; a dictionary that is not open finds nothing.
    Dictionary& dictionary;
    const AffixTable& affixTable;
    // The word-by-word gloss of the sentence, and the last entry it was built from (the
    // registration window collects unknown words from the copy of the entries behind it).
    std::u16string& glossText;
    int& lastGlossEntry;
};

}  // namespace esp
