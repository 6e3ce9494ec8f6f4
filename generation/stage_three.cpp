// Stage three: clause formation.
#include "generation/stages.h"

namespace esp {

void sub3(SentenceContext& ctx) {}
}  // namespace esp
