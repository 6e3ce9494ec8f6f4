// Runs one pass of stage two on a table a test builds and compares the whole table afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "analysis/conjugation.h"
#include "generation/stage_two.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"

namespace esp::test {

struct StageTwoFixture {
    WordTable table;
    Trace trace;
    RecordingReporter reporter;
    std::u16string prefix;
    std::u16string suffix;
    ConjugationTable conjugation;
    SentenceContext context{table, trace, reporter, prefix, suffix, conjugation};
};

using StageTwoPass = void (StageTwo::*)();

// A table before and after one pass. rangeEnd, when set, makes the range a part of the sentence
// (a quotation, a parenthesis, a clause before ";") that ends there; the rows after it are the
// rest of the sentence.
struct StageTwoCase {
    const char* name;
    std::u16string words;
    std::initializer_list<Row> before;
    std::initializer_list<Row> after;
    int rangeEnd = -1;
};

// Compares entries 0 to the old TOP + 2, so that the slots freed behind the joins are checked too.
inline void runStageTwoCases(StageTwoPass pass, std::initializer_list<StageTwoCase> cases)
{
    for (const StageTwoCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageTwoFixture f;
        fillTable(f.table, c.words, c.before);
        if (c.rangeEnd >= 0) {
            f.table.ex = static_cast<std::int16_t>(c.rangeEnd);
        }
        const int last = f.table.TOP + 2;
        StageTwo stage(f.context);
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
