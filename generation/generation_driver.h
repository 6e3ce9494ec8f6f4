// Generation of one range of the sentence (a quotation, a parenthesis, a clause before ";" or the
// whole sentence) into one entry holding its Japanese.
#pragma once

#include <string_view>

#include "analysis/sentence_context.h"

namespace esp {

// Generates sx to ex; afterwards entry sx holds the range's translation.
void TRANmain(SentenceContext& ctx, std::u16string_view label);

// Takes entry k out of the sentence and puts its text at the end of the translation prefix.
void addtop(SentenceContext& ctx, int k);

}  // namespace esp
