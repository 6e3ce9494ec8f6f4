// Cuts a sentence into tokens: words, numbers, punctuation marks, runs of dashes and full stops,
// the elided article and "'s".
#pragma once

#include <string_view>

#include "table/word_table.h"

namespace esp {

// Repairs the sentence's typographic habits, clears the table of the previous sentence and fills
// the tokens.
void splitSentence(WordTable& t, std::u16string_view sentence);

}  // namespace esp
