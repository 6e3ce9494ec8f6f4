// The passes between lookup and generation: class conversion, deletion of competing readings,
// comparatives, articles and single-word rules.
#pragma once

#include "analysis/sentence_context.h"

namespace esp {

void Espjishohiku2(SentenceContext& ctx);

}  // namespace esp
