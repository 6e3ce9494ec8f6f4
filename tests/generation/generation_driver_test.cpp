// The generation driver's own steps, each group run alone on a table built for it: every rule
// beside the nearest case where it must not fire. Then the whole driver on a quotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/conjugation.h"
#include "generation/generation_driver.h"
#include "table/string_utils.h"
#include "table/unicode.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"
#include "tests/support/table_runner.h"

namespace esp {
namespace {

using test::fillTable;
using test::Row;
using test::sameTable;
using test::tableText;

using Fixture = test::PassFixture;

// One scenario for a single driver step: the source words, the table before and after, the range
// the step works on, and what it should move into the prefix and suffix. Each Row gives an entry's
// source span, its word class and its Japanese text, optionally followed by a case mark, a second
// text and a clause number. The defaults mean a case that sets none of the later fields runs over
// the whole sentence and expects nothing to be moved out.
struct Case {
    const char* name;
    // The source sentence, not just the glosses: some steps read it, e.g. the c^i- compound and
    // the case of a final -n below.
    std::u16string words;
    std::vector<Row> input;
    std::vector<Row> expected;  // the entries afterwards; TOP and ex drop by the entries taken out
    // First entry of the range; the delimiter and leading-word cases set it to the opening mark's
    // index.
    int sx = 0;
    int ex = -1;  // -1: the last entry
    // Expected prefix and suffix after the step; left empty, they check that the step moved
    // nothing out of the table.
    std::u16string prefix = {};
    std::u16string suffix = {};
    std::vector<Row> freed = {};  // the slots after the last entry, as the step leaves them
};

using Step = void (GenerationDriver::*)();

// Runs one member step over every case through test::runTableCase, wrapping the step in a pass
// together with a fixed label.
void runCases(Step step, const std::vector<Case>& cases)
{
    for (const Case& row : cases) {
        // Every case gets the same label, so these groups test the steps with that one label; the
        // collapse test further down is where the label is varied.
        test::runTableCase(test::passOf(step, std::u16string_view(u"最終")),
                           {row.name,
                            row.words,
                            row.input,
                            row.expected,
                            row.ex,
                            row.sx,
                            row.prefix,
                            row.suffix,
                            row.freed});
    }
}

// The opening mark at sx always goes to the prefix. Its closing mark goes to the suffix only when
// a sentence mark stands just before it, and that mark's class then changes from 0 to 1. Removed
// slots shift the later entries down, but each entry keeps its source span: 犬 keeps 1-2 and moves
// to slot 0.
TEST(GenerationDriver, Delimiters)
{
    // The third case limits the range to 1..4, and the words outside it at 0 and 5 keep their
    // places and texts. In the empty-bracket cases the closing mark stays, because no sentence
    // mark comes before it.
    runCases(&GenerationDriver::takeDelimiters,
             {
                 {"parentheses around a sentence go to prefix and suffix; the mark ends the range",
                  u"( hundo . )",
                  {{0, 1, 0, u"("}, {1, 2, 10, u"犬"}, {2, 3, 0, u"。"}, {3, 4, 0, u")"}},
                  {{1, 2, 10, u"犬"}, {2, 3, 1, u"。"}},
                  0,
                  -1,
                  u"(",
                  u")"},
                 {"a closing parenthesis after a word stays in the range",
                  u"( hundo )",
                  {{0, 1, 0, u"("}, {1, 2, 10, u"犬"}, {2, 3, 0, u")"}},
                  {{1, 2, 10, u"犬"}, {2, 3, 0, u")"}},
                  0,
                  -1,
                  u"("},
                 {"a quotation inside the sentence touches nothing outside it",
                  u"diris \" jes . \" li",
                  {{0, 1, 30, u"言った"},
                   {1, 2, 0, u"\""},
                   {2, 3, 60, u"はい"},
                   {3, 4, 0, u"。"},
                   {4, 5, 0, u"\""},
                   {5, 6, 20, u"彼"}},
                  {{0, 1, 30, u"言った"}, {2, 3, 60, u"はい"}, {3, 4, 1, u"。"}, {5, 6, 20, u"彼"}},
                  1,
                  4,
                  u"\"",
                  u"\""},
                 {"an empty quotation: the word before it keeps its class and nothing is removed beyond",
                  u"a \" \" b",
                  {{0, 1, 0, u"a"}, {1, 2, 0, u"\""}, {2, 3, 0, u"\""}, {3, 4, 10, u"B"}},
                  {{0, 1, 0, u"a"}, {2, 3, 0, u"\""}, {3, 4, 10, u"B"}},
                  1,
                  2,
                  u"\""},
                 {"empty parentheses",
                  u"a ( ) b",
                  {{0, 1, 0, u"a"}, {1, 2, 0, u"("}, {2, 3, 0, u")"}, {3, 4, 10, u"B"}},
                  {{0, 1, 0, u"a"}, {2, 3, 0, u")"}, {3, 4, 10, u"B"}},
                  1,
                  2,
                  u"("},
             });
}

// A class-56 entry followed by a class-57 entry becomes one class-57 entry spanning both source
// words, with the texts joined, e.g. "10" and "000" give "10000" over 0-2. Two class-56 entries
// stay apart.
TEST(GenerationDriver, NumberPair)
{
    // The sentence mark after the pair keeps its own slot and span in both cases.
    runCases(&GenerationDriver::joinNumberPair,
             {
                 {"a number and its second part",
                  u"10 000 .",
                  {{0, 1, 56, u"10"}, {1, 2, 57, u"000"}, {2, 3, 1, u"。"}},
                  {{0, 2, 57, u"10000"}, {2, 3, 1, u"。"}}},
                 {"two whole numbers stay apart",
                  u"10 20 .",
                  {{0, 1, 56, u"10"}, {1, 2, 56, u"20"}, {2, 3, 1, u"。"}},
                  {{0, 1, 56, u"10"}, {1, 2, 56, u"20"}, {2, 3, 1, u"。"}}},
             });
}

// Covers two rewrites. First, tags on class-30 entries are turned into conjugation code, but only
// when a %-code is present, as the second and third cases show. Second, a {否定} tag moves from a
// class-60 entry to the nearest class-30 entry, with a tie going to the following verb.
TEST(GenerationDriver, VerbsAndNegation)
{
    // Negation distances: in "scias ne iras" both verbs are one slot from the tag, so the later
    // one gets it. In "iras ne hejmen ." the verb at 0 is one slot away and the one at 3 is two
    // slots away, so slot 0 gets it. The tag stays where it was if no verb is found, or if the
    // class-60 entry holds nothing but the tag; in the second case the verb that already has it is
    // not tagged twice.
    runCases(&GenerationDriver::settleVerbsAndNegation,
             {
                 {"intransitive use",
                  u"malfermig^as .",
                  {{0, 1, 30, u"開k%3<自動詞>"}, {1, 2, 1}},
                  {{0, 1, 30, u"開k%8れx%3"}, {1, 2, 1}}},
                 {"intransitive marker without a code stays",
                  u"malfermig^as .",
                  {{0, 1, 30, u"開k<自動詞>"}, {1, 2, 1}},
                  {{0, 1, 30, u"開k<自動詞>"}, {1, 2, 1}}},
                 {"the marker on a noun stays",
                  u"malfermig^o .",
                  {{0, 1, 10, u"開k%3<自動詞>"}, {1, 2, 1}},
                  {{0, 1, 10, u"開k%3<自動詞>"}, {1, 2, 1}}},
                 {"inceptive use",
                  u"ekleg^as .",
                  {{0, 1, 30, u"<開始>読m%3"}, {1, 2, 1}},
                  {{0, 1, 30, u"読m%2はじめx%3"}, {1, 2, 1}}},
                 {"continuative use of the plain form",
                  u"darleg^as .",
                  {{0, 1, 30, u"読m%3<継続>"}, {1, 2, 1}},
                  {{0, 1, 30, u"読m%2続ける"}, {1, 2, 1}}},
                 {"continuative use of the past",
                  u"darlegis .",
                  {{0, 1, 30, u"読m%6<継続>"}, {1, 2, 1}},
                  {{0, 1, 30, u"読m%6"}, {1, 2, 1}}},
                 {"bonvolu with an infinitive",
                  u"bonvolu sidi .",
                  {{0, 1, 30, u"どうか"}, {1, 2, 36, u"座r%3こと"}, {2, 3, 1}},
                  {{0, 2, 30, u"どうぞ座r%5ください"}, {2, 3, 1}}},
                 {"bonvolu before a finite verb",
                  u"bonvolu sidas .",
                  {{0, 1, 30, u"どうか"}, {1, 2, 30, u"座r%3"}, {2, 3, 1}},
                  {{0, 1, 30, u"どうか"}, {1, 2, 30, u"座r%3"}, {2, 3, 1}}},
                 {"negation halfway between two verbs goes to the following one",
                  u"scias ne iras .",
                  {{0, 1, 30, u"知r%3"}, {1, 2, 60, u"{否定}で"}, {2, 3, 30, u"行k%3"}, {3, 4, 1}},
                  {{0, 1, 30, u"知r%3"}, {1, 2, 60, u"で"}, {2, 3, 30, u"行k%3{否定}"}, {3, 4, 1}}},
                 {"negation nearer the verb before it",
                  u"iras ne hejmen .",
                  {{0, 1, 30, u"行k%3"},
                   {1, 2, 60, u"{否定}で"},
                   {2, 3, 60, u"家へ"},
                   {3, 4, 30, u"見r%3"},
                   {4, 5, 1}},
                  {{0, 1, 30, u"行k%3{否定}"},
                   {1, 2, 60, u"で"},
                   {2, 3, 60, u"家へ"},
                   {3, 4, 30, u"見r%3"},
                   {4, 5, 1}}},
                 {"a negation alone in its text stays, and the verb gets it once",
                  u"ne iras .",
                  {{0, 1, 60, u"{否定}"}, {1, 2, 30, u"行k%3{否定}"}, {2, 3, 1}},
                  {{0, 1, 60, u"{否定}"}, {1, 2, 30, u"行k%3{否定}"}, {2, 3, 1}}},
                 {"no verb: the negation stays",
                  u"ne hundo .",
                  {{0, 1, 60, u"{否定}で"}, {1, 2, 10, u"犬"}, {2, 3, 1}},
                  {{0, 1, 60, u"{否定}で"}, {1, 2, 10, u"犬"}, {2, 3, 1}}},
             });
}

// Besides conjugating class-30 entries, this step merges dates and ordinals, drops the article,
// silences some commas and re-classes accusative pronouns. Each pair checks that the rule stops at
// its nearest failing input.
TEST(GenerationDriver, PredicatesDatesAndArticles)
{
    // Worked date: "5番目", "の", "5月" and "1990" become one class-14 entry over 0-5 reading
    // 1990年5月5日. With "3" in place of the year, only 0-4 merges and the number keeps its slot. For
    // years, 1990 is accepted while 999, 22000 and empty text are not, both after a month and
    // after en.
    runCases(
        &GenerationDriver::composePredicatesAndDates,
        {
            {"a predicate is conjugated",
             u"skribas .",
             {{0, 1, 30, u"書k%3"}, {1, 2, 1}},
             {{0, 1, 30, u"書く"}, {1, 2, 1}}},
            {"a noun is not",
             u"skribo .",
             {{0, 1, 10, u"書k%3"}, {1, 2, 1}},
             {{0, 1, 10, u"書k%3"}, {1, 2, 1}}},
            {"an ordinal before a name",
             u"la 5-a Olimpiko",
             {{0, 2, 52, u"5番目"}, {2, 3, 19, u"オリンピック"}, {3, 4, 1}},
             {{0, 3, 55, u"第5回オリンピック"}, {3, 4, 1}}},
            {"a number without an ordinal ending",
             u"la 5 Olimpiko",
             {{0, 2, 52, u"5"}, {2, 3, 19, u"オリンピック"}, {3, 4, 1}},
             {{0, 2, 52, u"5"}, {2, 3, 19, u"オリンピック"}, {3, 4, 1}}},
            {"a day of a month with its year",
             u"la 5-a de majo 1990 .",
             {{0, 2, 52, u"5番目"}, {2, 3, 70, u"の"}, {3, 4, 16, u"5月"}, {4, 5, 56, u"1990"}, {5, 6, 1}},
             {{0, 5, 14, u"1990年5月5日"}, {5, 6, 1}}},
            {"a day of a month with a small number after it",
             u"la 5-an de majo 3 .",
             {{0, 2, 52, u"5番目"}, {2, 3, 70, u"の"}, {3, 4, 16, u"5月"}, {4, 5, 56, u"3"}, {5, 6, 1}},
             {{0, 4, 14, u"5月5日"}, {4, 5, 56, u"3"}, {5, 6, 1}}},
            {"a year after a month",
             u"majo 1990 .",
             {{0, 1, 16, u"5月"}, {1, 2, 56, u"1990"}, {2, 3, 1}},
             {{0, 2, 16, u"1990年5月"}, {2, 3, 1}}},
            {"three digits after a month are no year",
             u"majo 990 .",
             {{0, 1, 16, u"5月"}, {1, 2, 56, u"990"}, {2, 3, 1}},
             {{0, 1, 16, u"5月"}, {1, 2, 56, u"990"}, {2, 3, 1}}},
            {"en with a year",
             u"en 1990 .",
             {{0, 1, 70, u"で"}, {1, 2, 56, u"1990"}, {2, 3, 1}},
             {{0, 2, 64, u"1990年に"}, {2, 3, 1}}},
            {"en with 999",
             u"en 999 .",
             {{0, 1, 70, u"で"}, {1, 2, 56, u"999"}, {2, 3, 1}},
             {{0, 1, 70, u"で"}, {1, 2, 56, u"999"}, {2, 3, 1}}},
            {"en with 22000",
             u"en 22000 .",
             {{0, 1, 70, u"で"}, {1, 2, 56, u"22000"}, {2, 3, 1}},
             {{0, 1, 70, u"で"}, {1, 2, 56, u"22000"}, {2, 3, 1}}},
            {"en with a number that is not one",
             u"en x .",
             {{0, 1, 70, u"で"}, {1, 2, 56, u""}, {2, 3, 1}},
             {{0, 1, 70, u"で"}, {1, 2, 56, u""}, {2, 3, 1}}},
            {"the article joins its noun",
             u"la hundo .",
             {{0, 1, 80, u""}, {1, 2, 10, u"犬"}, {2, 3, 1}},
             {{0, 2, 10, u"犬"}, {2, 3, 1}}},
            {"an adjective with the article and nothing after it is abstract",
             u"la bona .",
             {{0, 1, 80, u""}, {1, 2, 50, u"良い"}, {2, 3, 1}},
             {{0, 2, 13, u"良い"}, {2, 3, 1}}},
            {"an adjective with the article before a noun stays an adjective",
             u"la bona hundo",
             {{0, 1, 80, u""}, {1, 2, 50, u"良い"}, {2, 3, 10, u"犬"}, {3, 4, 1}},
             {{0, 2, 50, u"良い"}, {2, 3, 10, u"犬"}, {3, 4, 1}}},
            {"c^i- compounds",
             u"c^i-tiu .",
             {{0, 1, 55, u"ここ-本"}, {1, 2, 1}},
             {{0, 1, 55, u"この本"}, {1, 2, 1}}},
            {"the gloss alone does not make one",
             u"tiu .",
             {{0, 1, 55, u"ここ-本"}, {1, 2, 1}},
             {{0, 1, 55, u"ここ-本"}, {1, 2, 1}}},
            {"a comma before a subordinator goes silent",
             u"vidas , kiam",
             {{0, 1, 30, u"見r%3"}, {1, 2, 0, u","}, {2, 3, 93, u"とき"}, {3, 4, 1}},
             {{0, 1, 30, u"見る"}, {1, 3, 93, u"とき"}, {3, 4, 1}}},
            {"a comma before a preposition goes silent",
             u"vidas , en",
             {{0, 1, 30, u"見r%3"}, {1, 2, 0, u","}, {2, 3, 70, u"で"}, {3, 4, 1}},
             {{0, 1, 30, u"見る"}, {1, 3, 70, u"で"}, {3, 4, 1}}},
            {"a comma before a noun stays",
             u"vidas , hundo",
             {{0, 1, 30, u"見r%3"}, {1, 2, 0, u","}, {2, 3, 10, u"犬"}, {3, 4, 1}},
             {{0, 1, 30, u"見る"}, {1, 2, 0, u","}, {2, 3, 10, u"犬"}, {3, 4, 1}}},
            {"an accusative pronoun is an object noun",
             u"lin .",
             {{0, 1, 21, u"彼を"}, {1, 2, 1}},
             {{0, 1, 10, u"彼を", u"n"}, {1, 2, 1}}},
        });
}

// Joins runs of entries into one. A comma goes onto a following class-29 word. A class-17 word
// goes onto the noun before it. Names are chained, with a blank only between Latin-letter names. A
// class-89 title moves behind the name. A noun list joined by commas and closed by など becomes one
// entry.
TEST(GenerationDriver, NamesAndLists)
{
    // In the last case the list starts after the class-30 entry: only 梨 and など merge, into span
    // 1-3.
    runCases(&GenerationDriver::joinNamesAndLists,
             {
                 {"a comma before a relative word",
                  u", kiu",
                  {{0, 1, 0, u","}, {1, 2, 29, u"所の"}, {2, 3, 1}},
                  {{0, 2, 29, u",所の"}, {2, 3, 1}}},
                 {"a comma before a noun",
                  u", hundo",
                  {{0, 1, 0, u","}, {1, 2, 10, u"犬"}, {2, 3, 1}},
                  {{0, 1, 0, u","}, {1, 2, 10, u"犬"}, {2, 3, 1}}},
                 {"a noun takes a class-17 word",
                  u"hundoj ktp",
                  {{0, 1, 10, u"犬"}, {1, 2, 17, u"たち"}, {2, 3, 1}},
                  {{0, 2, 10, u"犬たち"}, {2, 3, 1}}},
                 {"Latin names keep a blank",
                  u"Johano Smith",
                  {{0, 1, 19, u"Johano"}, {1, 2, 19, u"Smith"}, {2, 3, 1}},
                  {{0, 2, 19, u"Johano Smith"}, {2, 3, 1}}},
                 {"names in kana do not",
                  u"Johano Smith",
                  {{0, 1, 19, u"ヨハネ"}, {1, 2, 19, u"スミス"}, {2, 3, 1}},
                  {{0, 2, 19, u"ヨハネスミス"}, {2, 3, 1}}},
                 {"three names",
                  u"A B C",
                  {{0, 1, 19, u"A"}, {1, 2, 19, u"B"}, {2, 3, 19, u"C"}, {3, 4, 1}},
                  {{0, 3, 19, u"A B C"}, {3, 4, 1}}},
                 {"a title before a name follows it",
                  u"sinjoro Smith",
                  {{0, 1, 89, u"氏"}, {1, 2, 19, u"Smith"}, {2, 3, 1}},
                  {{0, 2, 19, u"Smith氏"}, {2, 3, 1}}},
                 {"a list closed by ktp",
                  u"pomoj , piroj ktp .",
                  {{0, 1, 10, u"りんご"},
                   {1, 2, 0, u","},
                   {2, 3, 10, u"梨"},
                   {3, 4, 10, u"など"},
                   {4, 5, 1, u"。"}},
                  {{0, 4, 10, u"りんご,梨など"}, {4, 5, 1, u"。"}}},
                 {"the list ends at a verb",
                  u"vidas piroj ktp .",
                  {{0, 1, 30, u"見る"}, {1, 2, 10, u"梨"}, {2, 3, 10, u"など"}, {3, 4, 1, u"。"}},
                  {{0, 1, 30, u"見る"}, {1, 3, 10, u"梨など"}, {3, 4, 1, u"。"}}},
             });
}

// Sets the case mark of every entry: S for a subject, n for an accusative, - otherwise, with the
// closing class-1 entry always getting -. Class-20 and class-21 pronouns become class 10 unless,
// as after an adjective, the pronoun stays class 20.
TEST(GenerationDriver, CaseMarks)
{
    // The -n test reads the source words and depends on letter case: lower-case "hundon" gets n,
    // upper-case "HUNDON" gets S. A name ending in -n is S only in first place. The number word
    // kvin gets -, while ses gets S.
    runCases(&GenerationDriver::assignCaseMarks,
             {
                 {"subject, predicate, accusative pronoun",
                  u"mi vidas lin .",
                  {{0, 1, 20, u"私"}, {1, 2, 30, u"見る"}, {2, 3, 21, u"彼を"}, {3, 4, 1}},
                  {{0, 1, 10, u"私", u"S"},
                   {1, 2, 30, u"見る", u"-"},
                   {2, 3, 10, u"彼を", u"n"},
                   {3, 4, 1, u"", u"-"}}},
                 {"a pronoun after a verb is a subject noun",
                  u"venis s^i .",
                  {{0, 1, 30, u"来た"}, {1, 2, 20, u"彼女"}, {2, 3, 1}},
                  {{0, 1, 30, u"来た", u"-"}, {1, 2, 10, u"彼女", u"S"}, {2, 3, 1, u"", u"-"}}},
                 {"after an adjective it stays a pronoun",
                  u"bela s^i .",
                  {{0, 1, 50, u"美しい"}, {1, 2, 20, u"彼女"}, {2, 3, 1}},
                  {{0, 1, 50, u"美しい", u"S"}, {1, 2, 20, u"彼女", u"S"}, {2, 3, 1, u"", u"-"}}},
                 {"nouns in -n are accusative, by the case of the letter",
                  u"hundon HUNDON .",
                  {{0, 1, 10, u"犬"}, {1, 2, 10, u"犬"}, {2, 3, 1}},
                  {{0, 1, 10, u"犬", u"n"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 1, u"", u"-"}}},
                 {"a name in -n is a subject only at the start",
                  u"Johanon Johanon .",
                  {{0, 1, 19, u"ヨハネ"}, {1, 2, 19, u"ヨハネ"}, {2, 3, 1}},
                  {{0, 1, 19, u"ヨハネ", u"S"}, {1, 2, 19, u"ヨハネ", u"n"}, {2, 3, 1, u"", u"-"}}},
                 {"kvin is no accusative, ses is a subject",
                  u"kvin ses .",
                  {{0, 1, 56, u"5"}, {1, 2, 56, u"6"}, {2, 3, 1}},
                  {{0, 1, 56, u"5", u"-"}, {1, 2, 56, u"6", u"S"}, {2, 3, 1, u"", u"-"}}},
             });
}

// Folds prepositions, brackets, quotations and conjunctions into their neighbours. A comma
// followed by a conjunction becomes one class-92 entry whose text begins with the comma, but only
// when a class-30 entry follows. For kiam and tiam, the comma must also stand far enough from the
// start: at index 2 it stays, at index 5 it merges.
TEST(GenerationDriver, ConjunctionsAfterCommas)
{
    // Some rules replace the text as well as the class: から after a comma becomes ",なぜなら", and both
    // とき and その時に become ",その時". The last case turns class 90 into 92 only because the next
    // entry's clause number is 31.
    runCases(
        &GenerationDriver::joinConjunctions,
        {
            {"a preposition before a pronoun",
             u"kun li .",
             {{0, 1, 70, u"と"}, {1, 2, 20, u"彼"}, {2, 3, 1}},
             {{0, 2, 64, u"彼と"}, {2, 3, 1}}},
            {"a parenthesis joins the word before",
             u"hundo ( katido )",
             {{0, 1, 10, u"犬"}, {1, 4, 60, u"(子猫)"}, {4, 5, 1}},
             {{0, 4, 10, u"犬(子猫)"}, {4, 5, 1}}},
            {"a quotation joins the noun before",
             u"libro \" Tero \"",
             {{0, 1, 10, u"本"}, {1, 4, 9, u"\"地球\""}, {4, 5, 1}},
             {{0, 4, 10, u"本\"地球\""}, {4, 5, 1}}},
            {"a subordinator before a noun and the end is a preposition",
             u"kiel hundo .",
             {{0, 1, 93, u"ように"}, {1, 2, 10, u"犬"}, {2, 3, 1}},
             {{0, 1, 70, u"ように"}, {1, 2, 10, u"犬"}, {2, 3, 1}}},
            {"before a noun and its verb it stays",
             u"kiam hundo venis .",
             {{0, 1, 93, u"とき"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"来た"}, {3, 4, 1}},
             {{0, 1, 93, u"とき"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"来た"}, {3, 4, 1}}},
            {", kaj before a verb opens a clause",
             u"venis , kaj iris .",
             {{0, 1, 30, u"来た"}, {1, 2, 0, u","}, {2, 3, 90, u"そして"}, {3, 4, 30, u"行った"}, {4, 5, 1}},
             {{0, 1, 30, u"来た"}, {1, 3, 92, u",そして"}, {3, 4, 30, u"行った"}, {4, 5, 1}}},
            {", kaj without a verb after it does not",
             u"hundo , kaj kato .",
             {{0, 1, 10, u"犬"}, {1, 2, 0, u","}, {2, 3, 90, u"と"}, {3, 4, 10, u"猫"}, {4, 5, 1}},
             {{0, 1, 10, u"犬"}, {1, 2, 0, u","}, {2, 3, 90, u"と"}, {3, 4, 10, u"猫"}, {4, 5, 1}}},
            {", c^ar",
             u"restis , c^ar pluvis .",
             {{0, 1, 30, u"残った"}, {1, 2, 0, u","}, {2, 3, 93, u"から"}, {3, 4, 30, u"降った"}, {4, 5, 1}},
             {{0, 1, 30, u"残った"}, {1, 3, 92, u",なぜなら"}, {3, 4, 30, u"降った"}, {4, 5, 1}}},
            {", kiam early in the sentence stays",
             u"a b , kiam venis .",
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 0, u","},
              {3, 4, 93, u"とき"},
              {4, 5, 30, u"来た"},
              {5, 6, 1}},
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 0, u","},
              {3, 4, 93, u"とき"},
              {4, 5, 30, u"来た"},
              {5, 6, 1}}},
            {", kiam after the fifth entry",
             u"a b c d e , kiam venis .",
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 10, u"C"},
              {3, 4, 10, u"D"},
              {4, 5, 10, u"E"},
              {5, 6, 0, u","},
              {6, 7, 93, u"とき"},
              {7, 8, 30, u"来た"},
              {8, 9, 1}},
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 10, u"C"},
              {3, 4, 10, u"D"},
              {4, 5, 10, u"E"},
              {5, 7, 92, u",その時"},
              {7, 8, 30, u"来た"},
              {8, 9, 1}}},
            {", tiam after the fifth entry",
             u"a b c d e , tiam venis .",
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 10, u"C"},
              {3, 4, 10, u"D"},
              {4, 5, 10, u"E"},
              {5, 6, 0, u","},
              {6, 7, 60, u"その時に"},
              {7, 8, 30, u"来た"},
              {8, 9, 1}},
             {{0, 1, 10, u"A"},
              {1, 2, 10, u"B"},
              {2, 3, 10, u"C"},
              {3, 4, 10, u"D"},
              {4, 5, 10, u"E"},
              {5, 7, 92, u",その時"},
              {7, 8, 30, u"来た"},
              {8, 9, 1}}},
            {"a comma before a complementiser",
             u"diris , ke venis .",
             {{0, 1, 30, u"言った"}, {1, 2, 0, u","}, {2, 3, 98, u"と"}, {3, 4, 30, u"来た"}, {4, 5, 1}},
             {{0, 1, 30, u"言った"}, {1, 3, 98, u",と"}, {3, 4, 30, u"来た"}, {4, 5, 1}}},
            {"a coordinating conjunction before a predicate",
             u"kaj venis .",
             {{0, 1, 90, u"そして"}, {1, 2, 30, u"来た", u"", 31}, {2, 3, 1}},
             {{0, 1, 92, u"そして"}, {1, 2, 30, u"来た", u"", 31}, {2, 3, 1}}},
        });
}

// Fills each entry's clause number. Entries before the predicate get 10, the class-30 predicate
// 31, entries after it 20, a relative word 29 and the end 1. Numbering restarts after each new
// predicate, as "kiu kuras" shows.
TEST(GenerationDriver, ClauseMarks)
{
    // The subordinator rule depends on the range length. With seven entries, a class-93 word after
    // the last predicate becomes class 70 with the longer text and number 20. With six it stays
    // 93, takes 93 as its number, and the entries after it get 10.
    runCases(
        &GenerationDriver::markClauses,
        {
            {"before and after the predicate",
             u"hundo vidas katon .",
             {{0, 1, 10}, {1, 2, 30}, {2, 3, 10}, {3, 4, 1}},
             {{0, 1, 10, u"", u"", 10},
              {1, 2, 30, u"", u"", 31},
              {2, 3, 10, u"", u"", 20},
              {3, 4, 1, u"", u"", 1}}},
            {"a relative word starts a clause",
             u"vidas hundon kiu kuras .",
             {{0, 1, 30}, {1, 2, 10}, {2, 3, 29}, {3, 4, 30}, {4, 5, 1}},
             {{0, 1, 30, u"", u"", 31},
              {1, 2, 10, u"", u"", 20},
              {2, 3, 29, u"", u"", 29},
              {3, 4, 30, u"", u"", 31},
              {4, 5, 1, u"", u"", 1}}},
            {"a subordinator after the last predicate of a long range is a preposition",
             u"li vidis min kiel amiko en domo .",
             {{0, 1, 10}, {1, 2, 30}, {2, 3, 10}, {3, 4, 93, u"ように"}, {4, 5, 10}, {5, 6, 64}, {6, 7, 1}},
             {{0, 1, 10, u"", u"", 10},
              {1, 2, 30, u"", u"", 31},
              {2, 3, 10, u"", u"", 20},
              {3, 4, 70, u"のように[として]", u"", 20},
              {4, 5, 10, u"", u"", 20},
              {5, 6, 64, u"", u"", 20},
              {6, 7, 1, u"", u"", 1}}},
            {"in a shorter range it stays",
             u"vidis min kiel amiko en .",
             {{0, 1, 30}, {1, 2, 10}, {2, 3, 93, u"ように"}, {3, 4, 10}, {4, 5, 64}, {5, 6, 1}},
             {{0, 1, 30, u"", u"", 31},
              {1, 2, 10, u"", u"", 20},
              {2, 3, 93, u"ように", u"", 93},
              {3, 4, 10, u"", u"", 10},
              {4, 5, 64, u"", u"", 10},
              {5, 6, 1, u"", u"", 1}}},
        });
}

// A class-0 comma becomes class 92 only when the predicate after it, clause number 31, lies close
// enough. In the first case it is two slots past the comma (1 to 4 around comma 2); in the second
// it is four slots past (comma 1, predicate 5), and nothing changes.
TEST(GenerationDriver, CommaClauses)
{
    // Both cases also expect the free slot after the last entry to end with case mark -; the test
    // after this group checks that the step clears an earlier value there.
    runCases(&GenerationDriver::markCommaClauses,
             {
                 {"a comma between two clauses",
                  u"li venis , s^i iris .",
                  {{0, 1, 10, u"", u"", 10},
                   {1, 2, 30, u"", u"", 31},
                   {2, 3, 0, u"", u"", 0},
                   {3, 4, 10, u"", u"", 10},
                   {4, 5, 30, u"", u"", 31},
                   {5, 6, 1, u"", u"", 1}},
                  {{0, 1, 10, u"", u"", 10},
                   {1, 2, 30, u"", u"", 31},
                   {2, 3, 92, u"", u"", 0},
                   {3, 4, 10, u"", u"", 10},
                   {4, 5, 30, u"", u"", 31},
                   {5, 6, 1, u"", u"", 1}},
                  0,
                  -1,
                  {},
                  {},
                  // The slot after the end reads as a word without a case.
                  {{0, 0, 0, u"", u"-"}}},
                 {"the predicate after the comma is too far",
                  u"li , s^i tre bele iris .",
                  {{0, 1, 10, u"", u"", 10},
                   {1, 2, 0, u"", u"", 0},
                   {2, 3, 10, u"", u"", 10},
                   {3, 4, 60, u"", u"", 10},
                   {4, 5, 60, u"", u"", 10},
                   {5, 6, 30, u"", u"", 31},
                   {6, 7, 1, u"", u"", 1}},
                  {{0, 1, 10, u"", u"", 10},
                   {1, 2, 0, u"", u"", 0},
                   {2, 3, 10, u"", u"", 10},
                   {3, 4, 60, u"", u"", 10},
                   {4, 5, 60, u"", u"", 10},
                   {5, 6, 30, u"", u"", 31},
                   {6, 7, 1, u"", u"", 1}},
                  0,
                  -1,
                  {},
                  {},
                  {{0, 0, 0, u"", u"-"}}},
             });
}

// Handles only the first entry of the sentence. A lone "pardonon" becomes the class-9 apology; sed
// with its comma, or c^ar, is taken out of the table into the prefix, and the c^ar text is
// replaced rather than copied.
TEST(GenerationDriver, LeadingWords)
{
    // In the sed case two entries leave the table, so three remain with their original spans 2-3,
    // 3-4 and 4-5.
    runCases(
        &GenerationDriver::settleLeadingWords,
        {
            {"pardonon alone",
             u"Pardonon !",
             {{0, 1, 10, u"許し"}, {1, 2, 1}},
             {{0, 1, 9, u"すみません"}, {1, 2, 1}}},
            {"pardonon in a longer sentence",
             u"pardonon al mi tion .",
             {{0, 1, 10, u"許し"}, {1, 2, 70, u"に"}, {2, 3, 20, u"私"}, {3, 4, 21, u"それを"}, {4, 5, 1}},
             {{0, 1, 10, u"許し"}, {1, 2, 70, u"に"}, {2, 3, 20, u"私"}, {3, 4, 21, u"それを"}, {4, 5, 1}}},
            {"sed with its comma goes in front",
             u"sed , mi iras .",
             {{0, 1, 92, u"しかし"}, {1, 2, 0, u","}, {2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1}},
             {{2, 3, 20, u"私"}, {3, 4, 30, u"行く"}, {4, 5, 1}},
             0,
             -1,
             u"しかし,"},
            {"c^ar opening a sentence",
             u"c^ar mi iras tien .",
             {{0, 1, 93, u"から"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 60, u"そこへ"}, {4, 5, 1}},
             {{1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 60, u"そこへ"}, {4, 5, 1}},
             0,
             -1,
             u"なぜなら"},
            {"another first word stays",
             u"hodiau^ mi iras tien .",
             {{0, 1, 60, u"今日"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 60, u"そこへ"}, {4, 5, 1}},
             {{0, 1, 60, u"今日"}, {1, 2, 20, u"私"}, {2, 3, 30, u"行く"}, {3, 4, 60, u"そこへ"}, {4, 5, 1}}},
        });
}

// Puts S into slot 2, the first slot after this two-entry table, to check that markCommaClauses
// overwrites it with - rather than leaving what was there.
TEST(GenerationDriver, CommaClausesCloseTheSlotAfterTheRange)
{
    Fixture f;
    fillTable(f.table, u"a b", {{0, 1, 10}, {1, 2, 1}});
    f.table[2].caseMark = u"S";
    GenerationDriver(f.context, u"最終").markCommaClauses();
    EXPECT_EQ(f.table[2].caseMark, u"-");
}

// Runs takeDelimiters, collapse and finish in that order on a bracketed range, once for each
// label. The label alone decides the class of the merged entry: 60, 19 or 10.
TEST(GenerationDriver, CollapseWrapsTheRangeAndKeepsTheRest)
{
    struct Row {
        const char* name;
        std::u16string label;
        int wordClass;
    };
    // Each label is paired with the class the merged entry must take.
    const Row rows[] = {
        {"parenthesis", u"括弧", 60}, {"quotation", u"引用符", 19}, {"clause", u"コロン", 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        fillTable(f.table,
                  u"a ( b c ) d .",
                  {{0, 1, 10, u"A"},
                   {1, 2, 0, u"("},
                   {2, 3, 10, u"を B"},
                   {3, 4, 30, u"C"},
                   {4, 5, 0, u")"},
                   {5, 6, 10, u"D"},
                   {6, 7, 1, u"。"}});
        // The range covers the brackets at 1 and 4, so takeDelimiters puts "(" and ")" into the
        // prefix and suffix.
        f.table.sx = 1;
        f.table.ex = 4;
        GenerationDriver driver(f.context, row.label);
        driver.takeDelimiters();
        // The expected result shows that prefix and suffix end up empty and the brackets appear
        // inside the merged entry's text, which becomes "( BC)" with the を of "を B" gone.
        driver.collapse();
        driver.finish();
        // Four entries remain, 0 to 3. The merged one spans source 1-5, so ex becomes 1 and
        // shiftLimit equals the last index, 3.
        WordTable want;
        fillTable(want,
                  u"a ( b c ) d .",
                  {{0, 1, 10, u"A"}, {1, 5, row.wordClass, u"( BC)"}, {5, 6, 10, u"D"}, {6, 7, 1, u"。"}});
        want.sx = 1;
        want.ex = 1;
        EXPECT_TRUE(sameTable(tableText(f.table, 6), tableText(want, 6)));
        EXPECT_EQ(f.table.shiftLimit, 3);
        EXPECT_EQ(f.prefix, u"");
        EXPECT_EQ(f.suffix, u"");
    }
}

// lastRealEntry returns 2, the class-1 end entry, for shiftLimit values 0, 2 and 40. The result
// does not depend on that field, and the stray entry in slot 5 beyond the empty slots is not
// counted.
TEST(GenerationDriver, LastRealEntryIgnoresShiftLimit)
{
    WordTable t;
    fillTable(t, u"a b c", {{0, 1, 10}, {1, 2, 10}, {2, 3, 1}});
    t[5].entryStart = 7;  // a copy far behind the end, after an empty slot
    t[5].entryEnd = 8;
    for (int limit : {0, 2, 40}) {
        t.shiftLimit = static_cast<std::int16_t>(limit);
        EXPECT_EQ(lastRealEntry(t), 2);
    }
}

// addtop appends entry 0's text to the existing prefix and removes the entry, so the remaining
// entries shift down.
TEST(GenerationDriver, AddtopMovesTheEntryIntoThePrefix)
{
    Fixture f;
    fillTable(
        f.table, u"sed mi iras .", {{0, 1, 92, u"しかし", u"S"}, {1, 2, 20, u"私"}, {2, 3, 30}, {3, 4, 1}});
    // A non-empty starting prefix shows that addtop appends and does not overwrite.
    f.prefix = u"x";
    addtop(f.context, 0);
    EXPECT_EQ(f.prefix, u"xしかし");
    // Token 0's text is cleared, while entry slot 0 now holds the next entry 私: tokens stay in
    // place even though entries move.
    EXPECT_EQ(f.table.token(0).tokenText, u"");
    // TOP is the last entry's index: four rows, 0 to 3, lose one, so TOP goes from 3 to 2.
    EXPECT_EQ(f.table.TOP, 2);
    EXPECT_EQ(f.table[0].entryJapanese, u"私");
    EXPECT_EQ(f.table.token(0).tokenSpareReading, u"92");  // the removal keeps an emptied reading
}

// The whole driver on a quotation inside a sentence: whatever the stages make of its words, the
// quotation becomes one name-like entry with its marks around it, the rest of the sentence
// stays, and the table end is found again.
TEST(GenerationDriver, AQuotationBecomesOneEntry)
{
    // The whole driver runs on a quotation at slots 2..5 inside a nine-entry sentence. Only the
    // outcome is checked, not the steps along the way.
    Fixture f;
    fillTable(f.table,
              u"li diris \" bone . \" al s^i .",
              {{0, 1, 20, u"彼"},
               {1, 2, 30, u"言った"},
               {2, 3, 0, u"\""},
               {3, 4, 60, u"良く"},
               {4, 5, 0, u"。"},
               {5, 6, 0, u"\""},
               {6, 7, 70, u"に"},
               {7, 8, 20, u"彼女"},
               {8, 9, 1, u"。"}});
    f.table.sx = 2;
    f.table.ex = 5;
    // The quotation label makes the merged entry class 19, as in the collapse test.
    TRANmain(f.context, u"引用符");
    const WordTable& t = f.table;
    // Four slots, 2 to 5, become one, so the nine entries 0..8 become six and both TOP and
    // shiftLimit are 5.
    EXPECT_EQ(t.TOP, 5);
    EXPECT_EQ(t.shiftLimit, 5);
    EXPECT_EQ(t[2].wordClass, 19);
    // The merged entry covers source words 2 to 6, from the opening quote up to the word after the
    // closing one.
    EXPECT_EQ(t[2].entryStart, 2);
    EXPECT_EQ(t[2].entryEnd, 6);
    // Only the quote marks at each end and the word 良く inside are checked, so the test does not
    // fix the rest of the quoted text.
    EXPECT_TRUE(t[2].entryJapanese.starts_with(u"\"")) << utf16ToUtf8(t[2].entryJapanese);
    EXPECT_TRUE(t[2].entryJapanese.ends_with(u"\"")) << utf16ToUtf8(t[2].entryJapanese);
    EXPECT_TRUE(contains(t[2].entryJapanese, u"良く")) << utf16ToUtf8(t[2].entryJapanese);
    // Entries after the quotation keep their texts and move down three slots; the final 。 stays
    // class 1.
    EXPECT_EQ(t[3].entryJapanese, u"に");
    EXPECT_EQ(t[4].entryJapanese, u"彼女");
    EXPECT_EQ(t[5].entryJapanese, u"。");
    EXPECT_EQ(t[5].wordClass, 1);
    // The quote marks sit inside the entry, not in the prefix or suffix.
    EXPECT_EQ(f.prefix, u"");
    EXPECT_EQ(f.suffix, u"");
}

}  // namespace
}  // namespace esp
