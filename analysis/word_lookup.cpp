// The lookup phase and the word lookup loop.
#include "analysis/word_lookup.h"

namespace esp {

}  // namespace esp
