// The steps of the lookup phase that read the tokens of a sentence, in the order the sentence
// translator runs them; between them stand the overlap elimination (chkDelnew), the predicate
// composition (joshiNew) and the gloss (taisb). Together they were ESPjishohiku, and with the
// post-lookup passes (Espjishohiku2) the whole lookup phase, ESPDICHiku.
#pragma once

#include <string_view>

#include "analysis/lookup_context.h"

namespace esp {

// Cuts the sentence (trimmed, not blank) into tokens and starts an empty table; nothing of the
// sentence before reaches it. With a log, its word tokens are counted.
void tokenise(LookupContext& ctx, std::u16string_view sentence);

// Every reading of every token: the dictionary, the morphology, compounds, numbers and unknown
// words, as entries in order. With a log, the tokens left to the unknown-word reading go into it.
void lookUpTokens(LookupContext& ctx);

// The date and number rules over the one reading left per stretch, and a closing entry.
void applyFinalLookupRules(LookupContext& ctx);

// After the gloss: a boundary left last becomes the sentence end, which gets a token of its own.
void settleSentenceEnd(LookupContext& ctx);

}  // namespace esp
