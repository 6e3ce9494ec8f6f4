// Stage one: phrase building.
#include "generation/stages.h"

namespace esp {

}  // namespace esp
