// Compounds and unknown words.
#include "analysis/compound_words.h"

namespace esp {

ComponentReading componentReading(LookupContext& ctx, std::u16string_view word)
{
    return {-1, std::u16string(word)};
}
}  // namespace esp
