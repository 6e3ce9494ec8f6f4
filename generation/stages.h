// The four generation stages, each a series of rule passes over the range sx to ex that join
// neighbouring entries in Japanese word order.
#pragma once

#include "analysis/sentence_context.h"

namespace esp {

// Numbers, lists, names, paired conjunctions and fixed words; phrase building.
void sub1(SentenceContext& ctx);
// Interrogatives, relative words, noun lists, verb phrases and question clauses.
void sub2(SentenceContext& ctx);
// Clauses from subject, object and predicate; complements and relative clauses.
void sub3(SentenceContext& ctx);
// Conjunctions with their clauses, adjacent clauses, negation of what remains.
void sub4(SentenceContext& ctx);

}  // namespace esp
