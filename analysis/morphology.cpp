// Endings and affixes: candidate headwords of a word form.
#include "analysis/word_lookup.h"

namespace esp {

}  // namespace esp
