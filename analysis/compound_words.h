// Readings of words the dictionary and the morphology do not know as written: compounds, and the
// word itself with a class guessed from its ending.
#pragma once

#include <string>
#include <string_view>

#include "analysis/lookup_context.h"

namespace esp {

// A class code, or -1 for no reading (the text is then the word itself).
struct ComponentReading {
    int wordClass = -1;
    std::u16string text;
};

// The reading of one component of a compound, with its endings stripped.
ComponentReading componentReading(LookupContext& ctx, std::u16string_view word);

}  // namespace esp
