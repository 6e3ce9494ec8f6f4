// Composing a reading's Japanese and inserting it into the table.
#include "analysis/word_lookup.h"

namespace esp {

}  // namespace esp
