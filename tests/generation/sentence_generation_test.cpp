// The generation phase of a sentence: the scan of quotations, parentheses and ";" clauses with a
// stand-in for the range generation, its closing entry and leading items, and the finishing of
// the text with the markers taken out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/conjugation.h"
#include "generation/sentence_generation.h"
#include "table/unicode.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"
#include "tests/support/table_runner.h"

namespace esp {
namespace {

using test::fillTable;
using test::Row;

// Generates a range by writing its texts in brackets into its first entry, as one entry over the
// whole span, and records which range it was given.
RangeGenerator bracketRanges(std::vector<std::string>& calls)
{
    // The lambda holds calls by reference, so the vector must outlive every call of the returned
    // generator; runScanCases keeps it in scope for the whole generateSentence call.
    return [&calls](SentenceContext& ctx, std::u16string_view label) {
        WordTable& t = ctx.table;
        // Each call is recorded as the label, then the range's first and last entry as they stand
        // before the collapse, e.g. "引用符 0..2". Earlier ranges are already collapsed, so later
        // indices count in the shrunken table: the second quotation of the first case reads 1..3,
        // not 3..5.
        calls.push_back(utf16ToUtf8(label) + " " + std::to_string(t.sx) + ".." + std::to_string(t.ex));
        std::u16string text;
        for (int k = t.sx; k <= t.ex; ++k) {
            text += t[k].entryJapanese;
        }
        // The last entry's end is kept before the discards, so the one surviving entry still
        // reaches to the end of the whole span.
        const std::int16_t end = t[t.ex].entryEnd;
        // Each discard of sx + 1 pulls the following entries down by one. The loop ends only
        // because discard lowers ex, leaving sx as the single entry.
        while (t.ex > t.sx) {
            t.discard(t.sx + 1);
        }
        t[t.sx].entryJapanese = u"[" + text + u"]";
        t[t.sx].entryEnd = end;
        // TOP and shiftLimit follow the shrunken table, so whatever the scan does after this range
        // sees the later entries at their new places.
        t.TOP = static_cast<std::int16_t>(lastRealEntry(t));
        t.shiftLimit = t.TOP;
    };
}

using GenerationFixture = test::PassFixture;

// One scan case: the source words and table rows to fill, the generator calls expected in their
// order, and the finished text expected once the markers are taken out.
struct ScanCase {
    const char* name;
    std::u16string words;
    std::vector<Row> entries;
    std::vector<std::string> calls;
    std::u16string translation;
};

// Every case gets a fresh fixture, so nothing one case leaves in the table or context reaches the
// next.
void runScanCases(const std::vector<ScanCase>& cases)
{
    for (const ScanCase& row : cases) {
        SCOPED_TRACE(row.name);
        GenerationFixture f;
        fillTable(f.table, row.words, row.entries);
        std::vector<std::string> calls;
        // The recorder writes into this local calls vector, which is compared below with the order
        // the case expects.
        std::u16string translation = generateSentence(f.context, bracketRanges(calls));
        // finishTranslation gets the fixture's conjugation data, so conjugation codes in the
        // glosses are resolved as well as markers removed.
        finishTranslation(translation, f.conjugation);
        EXPECT_EQ(calls, row.calls);
        // Both sides are converted to UTF-8 before comparing, so a failure prints readable text.
        EXPECT_EQ(utf16ToUtf8(translation), utf16ToUtf8(row.translation));
    }
}

// Worked on the first case: the two quotations collapse one after the other into entries 0 and 1,
// then the final range 0..2 wraps them with the full stop, giving [["A"]["B"]。]. The other cases
// show four more results. The inner pair of a quotation and a parenthesis goes first. A
// parenthesis opened inside a quotation is left open when the quotation ends. An unclosed
// quotation, or nested parentheses, yield a single range. An empty quotation still gets a range.
TEST(SentenceGeneration, QuotationsAndParentheses)
{
    runScanCases({
        {"two quotations in a row",
         u"\" a \" \" b \" .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"\""},
          {3, 4, 0, u"\""},
          {4, 5, 10, u"B"},
          {5, 6, 0, u"\""},
          {6, 7, 1, u"。"}},
         {"引用符 0..2", "引用符 1..3", "最終 0..2"},
         u"[[\"A\"][\"B\"]。]"},
        {"a parenthesis inside a quotation leaves it open",
         u"\" a ( b ) c \" .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u")"},
          {5, 6, 10, u"C"},
          {6, 7, 0, u"\""},
          {7, 8, 1, u"。"}},
         {"括弧 2..4", "引用符 0..4", "最終 0..1"},
         u"[[\"A[(B)]C\"]。]"},
        {"a quotation inside a parenthesis",
         u"( a \" b \" c ) .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"\""},
          {3, 4, 10, u"B"},
          {4, 5, 0, u"\""},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"引用符 2..4", "括弧 0..4", "最終 0..1"},
         u"[[(A[\"B\"]C)]。]"},
        {"a parenthesis opened inside a quotation ends with it",
         u"\" a ( b \" c ) .",
         {{0, 1, 0, u"\""},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u"\""},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"引用符 0..4", "最終 0..3"},
         u"[[\"A(B\"]C)。]"},
        {"a quotation mark that is never closed",
         u"\" a .",
         {{0, 1, 0, u"\""}, {1, 2, 10, u"A"}, {2, 3, 1, u"。"}},
         {"最終 0..2"},
         u"[\"A。]"},
        {"an empty quotation",
         u"a \" \" b .",
         {{0, 1, 10, u"A"}, {1, 2, 0, u"\""}, {2, 3, 0, u"\""}, {3, 4, 10, u"B"}, {4, 5, 1, u"。"}},
         {"引用符 1..2", "最終 0..3"},
         u"[A[\"\"]B。]"},
        {"nested parentheses close at the first closing one",
         u"( a ( b ) c ) .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"A"},
          {2, 3, 0, u"("},
          {3, 4, 10, u"B"},
          {4, 5, 0, u")"},
          {5, 6, 10, u"C"},
          {6, 7, 0, u")"},
          {7, 8, 1, u"。"}},
         {"括弧 0..4", "最終 0..3"},
         u"[[(A(B)]C)。]"},
    });
}

// Each ";" closes a range that starts at the sentence start, not at the previous ";", so the
// clauses nest. First 0..1 brackets "A;", then 0..2 takes that entry together with "B;", giving
// [[[A;]B;]C。]. A ";" that is the last entry is treated as the closing entry instead.
TEST(SentenceGeneration, ClausesEndedBySemicolons)
{
    runScanCases({
        {"every clause from the start of the sentence",
         u"a ; b ; c .",
         {{0, 1, 10, u"A"},
          {1, 2, 0, u";"},
          {2, 3, 10, u"B"},
          {3, 4, 0, u";"},
          {4, 5, 10, u"C"},
          {5, 6, 1, u"。"}},
         {"コロン 0..1", "コロン 0..2", "最終 0..2"},
         u"[[[A;]B;]C。]"},
        {"a ';' as the last entry ends no clause",
         u"a b ;",
         {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 1, u";"}},
         {"最終 0..2"},
         u"[AB;]"},
    });
}

// The final range always ends at the closing entry. Without a final mark a terminator is added
// after the words, so three words give 0..3. A class-0 mark in that place is used as it is. An
// empty class-1 entry after a class-0 mark is dropped, leaving 0..3 out of five entries.
TEST(SentenceGeneration, ClosingEntry)
{
    runScanCases({
        {"a sentence without a final mark gets a terminator",
         u"mi vidas hundon",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"見る"}, {2, 3, 10, u"犬を"}},
         {"最終 0..3"},
         u"[私見る犬を]"},
        {"a final mark becomes the terminator",
         u"mi vidas hundon !",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"見る"}, {2, 3, 10, u"犬を"}, {3, 4, 0, u"!"}},
         {"最終 0..3"},
         u"[私見る犬を!]"},
        {"an empty terminator after a class-0 mark is dropped",
         u"a b c \" .",
         {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 10, u"C"}, {3, 4, 0, u"\""}, {4, 5, 1, u""}},
         {"最終 0..3"},
         u"[ABC\"]"},
        {"two entries are left as they are",
         u"saluton !",
         {{0, 1, 60, u"こんにちは"}, {1, 2, 0, u"!"}},
         {"最終 0..1"},
         u"[こんにちは!]"},
    });
}

// Leading items leave the table before the final range, which then starts at 0 on the words after
// them. Their text goes in front of the bracketed sentence. The expected texts show two spaces
// after a class-17 word or a number with its full stop, and one space after a letter with a
// parenthesis. Several items are taken one after another, and a number without its full stop stays
// in the sentence.
TEST(SentenceGeneration, LeadingItemsStandInFront)
{
    runScanCases({
        {"a class-17 word",
         u"nu mi iras .",
         {{0, 1, 17, u"さて"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 1, u"。"}},
         {"最終 0..2"},
         u"さて  [私行く。]"},
        {"list numbering",
         u"1 . mi iras .",
         {{0, 1, 56, u"1"}, {1, 2, 0, u"."}, {2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1, u"。"}},
         {"最終 0..2"},
         u"1.  [私行く。]"},
        {"a letter in parentheses",
         u"( a ) mi iras .",
         {{0, 1, 0, u"("},
          {1, 2, 10, u"a"},
          {2, 3, 0, u")"},
          {3, 4, 20, u"私"},
          {4, 5, 30, u"行く"},
          {5, 6, 1, u"。"}},
         {"最終 0..2"},
         u"(a) [私行く。]"},
        {"a letter with a parenthesis",
         u"a ) mi iras .",
         {{0, 1, 10, u"a"}, {1, 2, 0, u")"}, {2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1, u"。"}},
         {"最終 0..2"},
         u"a) [私行く。]"},
        {"each item on what the one before left",
         u"nu 1 . mi iras .",
         {{0, 1, 17, u"さて"},
          {1, 2, 56, u"1"},
          {2, 3, 0, u"."},
          {3, 4, 20, u"私"},
          {4, 5, 30, u"行く"},
          {5, 6, 1, u"。"}},
         {"最終 0..2"},
         u"さて 1.  [私行く。]"},
        {"a number without its full stop stays",
         u"1 mi iras .",
         {{0, 1, 56, u"1"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 1, u"。"}},
         {"最終 0..3"},
         u"[1私行く。]"},
    });
}

// Only 私は書く。 may remain: the (DEL) entry, the ?u and !! markers and the brace marker all go, and
// the k%3 code in the verb is conjugated.
TEST(SentenceGeneration, ConjugatesAndTakesOutMarkers)
{
    runScanCases({
        {"codes resolved, markers gone",
         u"mi ne skribas .",
         {{0, 1, 20, u"私は?u"}, {1, 2, 60, u"(DEL)"}, {2, 3, 30, u"書k%3{否定}!!"}, {3, 4, 1, u"。"}},
         {"最終 0..3"},
         u"[私は書く。]"},
    });
}

// Slots 3 and 4 lie past the last real entry and hold stale values. generateSentence must leave
// their end, clause mark, case mark and condition cleared.
TEST(SentenceGeneration, NothingOfTheLastSlotsShowsThrough)
{
    GenerationFixture f;
    fillTable(f.table, u"a b .", {{0, 1, 10, u"A"}, {1, 2, 10, u"B"}, {2, 3, 1, u"。"}});
    // Stale entries written past the sentence; only their being overwritten is checked.
    f.table[3] = Entry{5, 6, 30, 11, 31, 0, u"old", u"10-", u"S"};
    f.table[4] = Entry{6, 7, 10, 0, 20, 0, u"old", u"", u"n"};
    std::vector<std::string> calls;
    generateSentence(f.context, bracketRanges(calls));
    for (int k : {3, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.table[k].entryEnd, 0);
        EXPECT_EQ(f.table[k].clauseMark, 0);
        EXPECT_EQ(f.table[k].caseMark, u"");
        EXPECT_EQ(f.table[k].entryCondition, u"");
    }
}

// removeWorkingMarkers is run alone here, on text with no table around it.
TEST(WorkingMarkers, NeverReachATranslation)
{
    // Each row gives the case name, the raw text, and the text expected after the markers are
    // removed.
    const struct {
        const char* name;
        std::u16string text;
        std::u16string expected;
    } rows[] = {
        {"question and negation", u"行きますか{疑問}{否定}", u"行きますか"},
        {"braces left by a question mark", u"｛{疑問}｝", u""},
        {"particle markers", u"犬??は!!を?u＠", u"犬はを"},
        {"insertion point and that-mark", u"見?>た?T", u"見た"},
        {"negation in parentheses and deletion", u"(否定)走る(DEL)(DEL)", u"走る"},
        {"a marker made of the pieces of two", u"?(DEL)u犬", u"犬"},
        {"affix glosses and the wave dash stay", u"<他動詞>開ける～まで", u"<他動詞>開ける～まで"},
        {"a single question mark stays", u"本当か?", u"本当か?"},
    };
    // The row "a marker made of the pieces of two" expects 犬, so taking out (DEL) must not leave a
    // ?u behind: the ? and u it separated are removed as well.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::u16string text = row.text;
        removeWorkingMarkers(text);
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.expected));
    }
}

// Collects what the run shows after each sentence.
}  // namespace
}  // namespace esp
