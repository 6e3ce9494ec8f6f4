// The one runner of the pass and stage tests: a table written out row by row, one pass (or stage
// step) run on it, and the whole table compared with the expected rows, the slots a join frees
// behind the last entry included.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/conjugation.h"
#include "analysis/sentence_context.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"

namespace esp::test {

// What every pass works on: a table and the sentence context around it.
struct PassFixture {
    WordTable table;
    Trace trace;
    RecordingReporter reporter;
    std::u16string prefix;
    std::u16string suffix;
    const ConjugationTable conjugation;
    SentenceContext context{table, trace, reporter, prefix, suffix, conjugation};
};

// A table before and after one pass. rangeEnd, when set, makes the range a part of the sentence
// (a quotation, a parenthesis, a clause before ";") that ends there; the rows after it are the
// rest of the sentence, which the pass must leave alone. prefix and suffix are the texts the pass
// is expected to leave in front of and behind the range. freed are the slots after the last
// entry as the pass leaves them: a removal takes the start, end, class and text of an entry but
// leaves its other fields behind.
struct TableCase {
    const char* name;
    std::u16string words;
    std::vector<Row> before;
    std::vector<Row> after;
    int rangeEnd = -1;
    int sx = 0;
    std::u16string prefix = {};
    std::u16string suffix = {};
    std::vector<Row> freed = {};
};

using TablePass = std::function<void(SentenceContext&)>;

// A pass of a pass class (a stage, the post-lookup passes) as a TablePass.
template <class Passes, class... Args> TablePass passOf(void (Passes::*pass)(), Args... args)
{
    return [pass, args...](SentenceContext& ctx) {
        Passes passes(ctx, args...);
        (passes.*pass)();
    };
}

inline void runTableCase(const TablePass& pass, const TableCase& c)
{
    SCOPED_TRACE(c.name);
    PassFixture f;
    fillTable(f.table, c.words, c.before);
    f.table.sx = static_cast<std::int16_t>(c.sx);
    if (c.rangeEnd >= 0) {
        f.table.ex = static_cast<std::int16_t>(c.rangeEnd);
    }
    const int last = f.table.TOP + 2;
    pass(f.context);

    WordTable expected;
    std::vector<Row> afterAndFreed = c.after;
    afterAndFreed.insert(afterAndFreed.end(), c.freed.begin(), c.freed.end());
    fillTable(expected, c.words, afterAndFreed);
    expected.TOP = static_cast<std::int16_t>(c.after.size()) - 1;
    expected.ex = expected.TOP;
    expected.shiftLimit = expected.TOP;
    expected.sx = static_cast<std::int16_t>(c.sx);
    if (c.rangeEnd >= 0) {
        const int taken = static_cast<int>(c.before.size()) - static_cast<int>(c.after.size());
        expected.ex = static_cast<std::int16_t>(c.rangeEnd - taken);
    }
    EXPECT_TRUE(sameTable(tableText(f.table, last), tableText(expected, last)));
    EXPECT_EQ(f.prefix, c.prefix);
    EXPECT_EQ(f.suffix, c.suffix);
}

inline void runTableCases(const TablePass& pass, const std::vector<TableCase>& cases)
{
    for (const TableCase& c : cases) {
        runTableCase(pass, c);
    }
}

}  // namespace esp::test
