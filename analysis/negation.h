// Settles the negation marker and the braced auxiliaries of a predicate text: with "{否定}" the
// auxiliaries and plain templates take their negative forms, otherwise the braces go.
#pragma once

#include <string>

#include "analysis/sentence_context.h"

namespace esp {

// Rewrites `text` in place; the marker itself stays for the caller to remove.
void hiteishoei(SentenceContext& ctx, std::u16string& text);

}  // namespace esp
