// Stage four: joining clauses.
#include "generation/stages.h"

namespace esp {

void sub4(SentenceContext& ctx) {}
}  // namespace esp
