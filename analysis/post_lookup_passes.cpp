// Class conversion and deletions after the lookup.
#include "analysis/post_lookup_passes.h"

namespace esp {

void Espjishohiku2(SentenceContext& ctx) {}
}  // namespace esp
