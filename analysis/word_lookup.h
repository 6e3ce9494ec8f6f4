// The lookup phase of one sentence: tokens, every reading of every token, one reading per
// stretch, the final date and number rules, the predicates and the gloss, then the post-lookup
// passes.
#pragma once

#include <string_view>

#include "analysis/lookup_context.h"

namespace esp {

// The whole lookup phase of a sentence; an empty sentence leaves the table as it was.
void ESPDICHiku(LookupContext& ctx, std::u16string_view sentence);

// The lookup phase up to the post-lookup passes: the table and the gloss as the gloss box shows
// them. False for an empty sentence, which leaves the table as it was.
bool lookupBeforePasses(LookupContext& ctx, std::u16string_view sentence);

// Tokenises the sentence, looks up every token and leaves the annotated entries 0 to TOP, the
// last one a sentence end, with the gloss built.
void ESPjishohiku(LookupContext& ctx, std::u16string_view sentence);

}  // namespace esp
