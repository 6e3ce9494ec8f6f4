// Comparatives, articles and single-word rules after the lookup.
#include "analysis/post_lookup_passes.h"

namespace esp {

}  // namespace esp
