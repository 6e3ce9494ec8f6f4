// One reading per stretch: which of the competing readings survive.
#include <gtest/gtest.h>

#include <string>

#include "analysis/lookup_internal.h"
#include "tests/analysis/lookup_rows.h"
#include "tests/support/lookup_fixture.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::Row;

// The table as the lookup leaves it before the choice: TOP is the number of entries.
std::string choose(std::u16string_view words, std::initializer_list<Row> rows)
{
    // A fresh fixture for each call keeps table state from leaking from one row into the next.
    test::LookupFixture f;
    test::fillTable(f.table, words, rows);
    f.table.TOP = static_cast<std::int16_t>(rows.size());
    f.table.ex = f.table.TOP;
    f.table.shiftLimit = f.table.TOP;
    chkDelnew(f.sentence);
    // After chkDelnew the expected texts hold one line more than TOP, for example two lines with
    // TOP=1. Printing entries 0 through TOP therefore includes the closing entry behind the kept
    // readings.
    return test::entryLines(f.table, f.table.TOP);
}

// In the expected texts, readings that continue the chain of spans from word 0 carry m=1; the
// crossing [1,3) bc does not. A reading that reaches no further, such as [2,3) c behind ab and bc,
// goes. When the chain goes on, as with ab, bc and cd over four words, bc goes and ab and cd cover
// the sentence.
TEST(OverlapElimination, Spans)
{
    // A reading with condition "=" or "*" wins over an unmarked one of the same span. An "="
    // reading over [0,2) also removes [0,2) 語 and the crossing [1,3) bc; after it, [3,4) d is kept
    // without a mark. A class 30 reading with no verb form comes out as class 36.
    const struct {
        const char* name;
        std::u16string_view words;
        std::initializer_list<Row> rows;
        std::string kept;
    } rows[] = {
        {"words inside an expression go",
         u"a b c d",
         {{0, 3, 10, u"句"}, {1, 2, 10, u"b"}, {2, 3, 10, u"c"}, {3, 4, 10, u"d"}},
         "[0,3) 10 句 m=1\n[3,4) 10 d m=1\nTOP=1 ex=1\n"},
        {"shorter alternative goes",
         u"a b c",
         {{0, 2, 10, u"ab"}, {0, 1, 10, u"a"}, {2, 3, 10, u"c"}},
         "[0,2) 10 ab m=1\n[2,3) 10 c m=1\nTOP=1 ex=1\n"},
        {"crossing readings both stay",
         u"a b c",
         {{0, 2, 10, u"ab"}, {1, 3, 10, u"bc"}},
         "[0,2) 10 ab m=1\n[1,3) 10 bc\nTOP=1 ex=1\n"},
        {"a reading that reaches no further goes",
         u"a b c",
         {{0, 2, 10, u"ab"}, {1, 3, 10, u"bc"}, {2, 3, 10, u"c"}},
         "[0,2) 10 ab m=1\n[1,3) 10 bc\nTOP=1 ex=1\n"},
        {"a crossing reading goes when the chain goes on",
         u"a b c d",
         {{0, 2, 10, u"ab"}, {1, 3, 10, u"bc"}, {2, 4, 10, u"cd"}},
         "[0,2) 10 ab m=1\n[2,4) 10 cd m=1\nTOP=1 ex=1\n"},
        {"same span: the first stays",
         u"a",
         {{0, 1, 10, u"一"}, {0, 1, 10, u"二"}, {0, 1, 10, u"三"}},
         "[0,1) 10 一 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"expression reading wins",
         u"a b",
         {{0, 1, 10, u"一"}, {0, 1, 30, u"二", {}, 0, 11, u"="}, {1, 2, 10, u"b"}},
         "[0,1) 30 二 vf=11 m=1 cond==\n[1,2) 10 b m=1\nTOP=1 ex=1\n"},
        {"gap word wins too",
         u"a b",
         {{0, 1, 10, u"一"}, {0, 1, 70, u"二", {}, 0, 0, u"*"}, {1, 2, 10, u"b"}},
         "[0,1) 70 二 m=1 cond=*\n[1,2) 10 b m=1\nTOP=1 ex=1\n"},
        {"an expression takes the words inside its span",
         u"a b c d",
         {{0, 2, 30, u"式", {}, 0, 11, u"="}, {0, 2, 10, u"語"}, {1, 3, 10, u"bc"}, {3, 4, 10, u"d"}},
         "[0,2) 30 式 vf=11 m=1 cond==\n[3,4) 10 d\nTOP=1 ex=1\n"},
        {"a verb without an ending is in its dictionary form",
         u"a b",
         {{0, 1, 30, u"走r"}, {1, 2, 30, u"走r", {}, 0, 11}},
         "[0,1) 36 走r m=1\n[1,2) 30 走r vf=11 m=1\nTOP=1 ex=1\n"},
    };
    // When one word has one kept reading, as with the three same-span readings of "a", a blank
    // class 1 entry at [1,1) is expected after it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(choose(row.words, row.rows), row.kept);
    }
}

// A condition names a class before the reading ("50-") or after it ("10+"), and "5x-" matches the
// class 53 before it as a group. Among readings of one span, the one whose condition holds stays
// and an unmarked one beats a failing one. A lone reading, or a span where every condition fails,
// keeps its first reading.
TEST(OverlapElimination, Conditions)
{
    const struct {
        const char* name;
        std::u16string_view words;
        std::initializer_list<Row> rows;
        std::string kept;
    } rows[] = {
        {"preceding class decides",
         u"a b",
         {{0, 1, 50, u"形"}, {1, 2, 10, u"一", {}, 0, 0, u"10-"}, {1, 2, 10, u"二", {}, 0, 0, u"50-"}},
         "[0,1) 50 形 m=1\n[1,2) 10 二 m=1 cond=50-\nTOP=1 ex=1\n"},
        {"preceding class group decides",
         u"a b",
         {{0, 1, 53, u"形"}, {1, 2, 10, u"一", {}, 0, 0, u"10-"}, {1, 2, 10, u"二", {}, 0, 0, u"5x-"}},
         "[0,1) 53 形 m=1\n[1,2) 10 二 m=1 cond=5x-\nTOP=1 ex=1\n"},
        {"following class met",
         u"a b",
         {{0, 1, 10, u"一", {}, 0, 0, u"10+"}, {0, 1, 10, u"二"}, {1, 2, 10, u"名"}},
         "[0,1) 10 一 m=1 cond=10+\n[1,2) 10 名 m=1\nTOP=1 ex=1\n"},
        {"following class missed",
         u"a b",
         {{0, 1, 10, u"一", {}, 0, 0, u"10+"}, {0, 1, 10, u"二"}, {1, 2, 31, u"であr", {}, 0, 11}},
         "[0,1) 10 二 m=1\n[1,2) 31 であr vf=11 m=1\nTOP=1 ex=1\n"},
        {"a single reading keeps a failing condition",
         u"a b",
         {{0, 1, 10, u"一", {}, 0, 0, u"10+"}, {1, 2, 31, u"であr", {}, 0, 11}},
         "[0,1) 10 一 m=1 cond=10+\n[1,2) 31 であr vf=11 m=1\nTOP=1 ex=1\n"},
        {"all failing: the first stays",
         u"a b",
         {{0, 1, 10, u"一", {}, 0, 0, u"10+"},
          {0, 1, 10, u"二", {}, 0, 0, u"12+"},
          {1, 2, 31, u"であr", {}, 0, 11}},
         "[0,1) 10 一 m=1 cond=10+\n[1,2) 31 であr vf=11 m=1\nTOP=1 ex=1\n"},
        {"the noun after an adjective counts",
         u"a b c",
         {{0, 1, 10, u"一", {}, 0, 0, u"11+"}, {0, 1, 10, u"二"}, {1, 2, 50, u"形"}, {2, 3, 11, u"人"}},
         "[0,1) 10 一 m=1 cond=11+\n[1,2) 50 形 m=1\n[2,3) 11 人 m=1\nTOP=2 ex=2\n"},
        {"an adjective at the end has no noun after it",
         u"a b",
         {{0, 1, 11, u"一", {}, 0, 0, u"11+"}, {0, 1, 10, u"二"}, {1, 2, 50, u"形"}},
         "[0,1) 10 二 m=1\n[1,2) 50 形 m=1\nTOP=1 ex=1\n"},
        {"failed before unmarked",
         u"a b",
         {{0, 1, 60, u"副"}, {1, 2, 10, u"一", {}, 0, 0, u"50-"}, {1, 2, 10, u"二"}},
         "[0,1) 60 副 m=1\n[1,2) 10 二 m=1\nTOP=1 ex=1\n"},
    };
    // In "the noun after an adjective counts", 11+ on the first word is met by the class 11 noun
    // beyond the class 50 adjective, and TOP ends at 2 for three entries. With the adjective last,
    // the condition fails and the unmarked 二 stays.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(choose(row.words, row.rows), row.kept);
    }
}

TEST(OverlapElimination, TableEnd)
{
    const struct {
        const char* name;
        std::u16string_view words;
        std::initializer_list<Row> rows;
        std::string kept;
    } rows[] = {
        {"full stop ends the sentence",
         u"a .",
         {{0, 1, 10, u"一"}, {1, 2, 2, u"."}},
         "[0,1) 10 一 m=1\n[1,2) 1 . m=1\nTOP=1 ex=1\n"},
        {"question mark in a text",
         u"a b",
         {{0, 1, 10, u"一"}, {1, 2, 19, u"か？"}},
         "[0,1) 10 一 m=1\n[1,2) 1 か？ m=1\nTOP=1 ex=1\n"},
        {"a marker keeps its class",
         u"a .",
         {{0, 1, 10, u"一"}, {1, 2, 2, u"??"}},
         "[0,1) 10 一 m=1\n[1,2) 2 ?? m=1\nTOP=1 ex=1\n"},
        {"a word keeps its class",
         u"a b",
         {{0, 1, 10, u"一"}, {1, 2, 12, u"犬"}},
         "[0,1) 10 一 m=1\n[1,2) 12 犬 m=1\nTOP=1 ex=1\n"},
        {"single entry gets a blank end",
         u"a",
         {{0, 1, 10, u"一"}},
         "[0,1) 10 一 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(choose(row.words, row.rows), row.kept);
    }
}

// With an empty sentence, chkDelnew is expected to leave both counters at zero instead of adding a
// blank closing entry.
TEST(OverlapElimination, SentenceWithoutTokens)
{
    test::LookupFixture f;
    f.table.clearForSentence();
    f.table.TOP = 0;
    f.table.ex = 0;
    f.table.shiftLimit = 0;
    chkDelnew(f.sentence);
    EXPECT_EQ(f.table.TOP, 0);
    EXPECT_EQ(f.table.ex, 0);
}

}  // namespace
}  // namespace esp
