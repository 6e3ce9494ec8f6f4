// The word-by-word gloss: each Esperanto word over its Japanese readings, in columns.
#pragma once

#include "analysis/lookup_context.h"

namespace esp {

// The gloss (taisb, after the predicate composition): repairs overlapping entries, lays out the
// gloss text and keeps a copy of the entries it was built from behind the sentence's own.
void makeGloss(LookupContext& ctx);

}  // namespace esp
