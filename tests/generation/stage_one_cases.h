// What the stage-one tests share: a sentence context around a table, and a case that runs one
// pass on a table written out row by row and compares the whole table with the expected rows.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/conjugation.h"
#include "generation/stage_one.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"

namespace esp::test {

struct StageFixture {
    WordTable table;
    Trace trace;
    RecordingReporter reporter;
    std::u16string prefix;
    std::u16string suffix;
    ConjugationTable conjugation;
    SentenceContext context{table, trace, reporter, prefix, suffix, conjugation};
};

using StageOnePass = void (StageOne::*)();

struct PassCase {
    const char* name;
    std::u16string_view words;
    std::initializer_list<Row> before;
    std::initializer_list<Row> after;
};

// The table after the pass, every slot the input used, against the expected rows.
inline void checkPass(StageOnePass pass, const PassCase& row)
{
    SCOPED_TRACE(row.name);
    StageFixture actual;
    fillTable(actual.table, row.words, row.before);
    (StageOne(actual.context).*pass)();
    StageFixture expected;
    fillTable(expected.table, row.words, row.after);
    const int last = static_cast<int>(row.before.size());
    EXPECT_TRUE(sameTable(tableText(actual.table, last), tableText(expected.table, last)));
}

}  // namespace esp::test
