// Predicate composition.
#include "analysis/predicate_composition.h"

namespace esp {

void joshiNew(SentenceContext& ctx) {}
}  // namespace esp
