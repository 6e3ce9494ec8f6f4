// Stage one: numbers, lists and fixed expressions.
#include "generation/stages.h"

namespace esp {

void sub1(SentenceContext& ctx) {}
}  // namespace esp
