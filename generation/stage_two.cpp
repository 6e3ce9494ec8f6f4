// Stage two: interrogatives, lists and verb phrases.
#include "generation/stages.h"

namespace esp {

void sub2(SentenceContext& ctx) {}
}  // namespace esp
