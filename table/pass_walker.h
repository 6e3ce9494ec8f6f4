// The two loops every rule pass runs on: a pass visits its positions one at a time and tries its
// rules there, in order, on the table as the previous rule left it.
#pragma once

#include "table/word_table.h"

namespace esp {

// Visits i = first, first + 1, ... up to `bound`. The bound is taken once: joins shrink the range
// but the pass still walks to where it was told. A rule may move i (usually back to a merged
// entry); the pass then steps on from there. No rule fires past the end of a range that is only
// part of the sentence: the entries there belong to the rest of it.
template <class Rules> void forwardPass(const WordTable& t, int first, int bound, Rules&& rules)
{
    for (int i = first; i <= bound; ++i) {
        if (!t.isBeyondRange(i)) {
            rules(i);
        }
    }
}

// Visits i = bound, bound - 1, ... down to `last`, with the same conventions.
template <class Rules> void backwardPass(const WordTable& t, int bound, int last, Rules&& rules)
{
    for (int i = bound; i >= last; --i) {
        if (!t.isBeyondRange(i)) {
            rules(i);
        }
    }
}

}  // namespace esp
