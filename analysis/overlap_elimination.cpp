// One reading per stretch of the sentence.
#include "analysis/word_lookup.h"

namespace esp {

}  // namespace esp
