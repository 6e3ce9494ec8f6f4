// Folds the copula, participles, "ne" and the verb endings into one predicate entry with the
// template of its Japanese ending.
#pragma once

#include "analysis/sentence_context.h"

namespace esp {

void joshiNew(SentenceContext& ctx);

}  // namespace esp
