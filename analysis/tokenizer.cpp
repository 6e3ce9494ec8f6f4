// Tokenisation of a sentence.
#include "analysis/tokenizer.h"

namespace esp {

}  // namespace esp
