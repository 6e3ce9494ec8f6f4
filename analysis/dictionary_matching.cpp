// Dictionary entries and expression templates matched against the sentence.
#include "analysis/word_lookup.h"

namespace esp {

}  // namespace esp
