// The generation phase of one sentence, after the post-lookup passes, and the finishing of the
// text it gives.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analysis/sentence_context.h"
#include "generation/generation_driver.h"

namespace esp {

class ConjugationTable;

// Generates the range sx to ex with a label; TRANmain, or a stand-in in tests.
using RangeGenerator = std::function<void(SentenceContext&, std::u16string_view label)>;

// "translate start": settles the closing entry, moves leading items into the prefix, generates
// each quotation, parenthesis and clause before ";", then the whole sentence, and returns the
// prefix and entry 0's text, its conjugation codes and markers still in it.
std::u16string generateSentence(SentenceContext& ctx, const RangeGenerator& generate = TRANmain);

// The generated text as the translation box shows it: the conjugation codes resolved (cnvkatsu),
// a verb left in its bare row letter in its plain form, and no working marker left.
void finishTranslation(std::u16string& text, const ConjugationTable& conjugation);

// Removes the markers that steer the generation ("?u", "??", "!!", "{否定}", "?>", "(DEL)" and
// the like) from a finished translation. Affix glosses in "<...>" and "～" stay.
void removeWorkingMarkers(std::u16string& text);

}  // namespace esp
