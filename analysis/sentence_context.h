// What every pass over one sentence works with, handed over in one piece so that a pass never
// reaches for process-wide state and a test sets one up in a few lines.
#pragma once

#include <string>

#include "table/reporter.h"
#include "table/trace.h"
#include "table/word_table.h"

namespace esp {

class ConjugationTable;

struct SentenceContext {
    WordTable& table;
    Trace& trace;
    // Let the window repaint between long steps.
    Reporter& reporter;
    // Texts that generation puts in front of and behind the range it is generating.
    std::u16string& translationPrefix;
    std::u16string& translationSuffix;
    // Built once at load and shared read-only.
    const ConjugationTable& conjugation;
};

}  // namespace esp
