// The word-by-word gloss: each Esperanto word over its Japanese readings, in columns.
#pragma once

#include "analysis/lookup_context.h"

namespace esp {

// Composes the predicates, repairs overlapping entries and lays out the gloss text.
void taisb(LookupContext& ctx);

}  // namespace esp
