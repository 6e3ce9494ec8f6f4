// Runs one pass of a generation stage on a table a test builds and compares the whole table
// afterwards, the slots freed behind the joins included.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "analysis/conjugation.h"
#include "analysis/sentence_context.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"

namespace esp::test {

struct StageFixture {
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
// rest of the sentence, which the pass must leave alone.
struct PassCase {
    const char* name;
    std::u16string words;
    std::initializer_list<Row> before;
    std::initializer_list<Row> after;
    int rangeEnd = -1;
};

template <class Stage> void runPassCases(void (Stage::*pass)(), std::initializer_list<PassCase> cases)
{
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture f;
        fillTable(f.table, c.words, c.before);
        if (c.rangeEnd >= 0) {
            f.table.ex = static_cast<std::int16_t>(c.rangeEnd);
        }
        const int last = f.table.TOP + 2;
        Stage stage(f.context);
        (stage.*pass)();

        WordTable expected;
        fillTable(expected, c.words, c.after);
        if (c.rangeEnd >= 0) {
            const int taken = static_cast<int>(c.before.size()) - static_cast<int>(c.after.size());
            expected.ex = static_cast<std::int16_t>(c.rangeEnd - taken);
        }
        EXPECT_TRUE(sameTable(tableText(f.table, last), tableText(expected, last)));
    }
}

}  // namespace esp::test
