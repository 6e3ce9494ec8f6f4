// Stage two: question clauses and first clauses.
#include "generation/stages.h"

namespace esp {

}  // namespace esp
