// The two loops every rule pass runs on: a pass visits the range one position at a time and
// tries its rules there, in order, on the table as the previous rule left it.
#pragma once

#include "table/word_table.h"

namespace esp {

// Visits i = sx, sx + 1, ... up to `bound`. The bound is taken once: joins shrink the range
// but the pass still walks to where it was told. A rule may move i (usually back to a merged
// entry); the pass then steps on from there.
template <class Rules> void forwardPass(WordTable& t, int bound, Rules&& rules)
{
    for (int i = t.sx; i <= bound; ++i) {
        rules(i);
    }
}

// Visits i = bound, bound - 1, ... down to sx, with the same conventions.
template <class Rules> void backwardPass(WordTable& t, int bound, Rules&& rules)
{
    for (int i = bound; i >= t.sx; --i) {
        rules(i);
    }
}

}  // namespace esp
