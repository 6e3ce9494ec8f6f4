// The word-by-word gloss.
#include "analysis/gloss.h"

namespace esp {

void taisb(LookupContext& ctx) {}
}  // namespace esp
