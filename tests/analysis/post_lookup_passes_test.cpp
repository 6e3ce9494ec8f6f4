// Class conversion and deletions after the lookup: each pass on a table built for it, every firing
// case beside its nearest neighbour that must not fire, and the series over a table with the
// gloss's copy of the entries behind it.
#include "analysis/post_lookup_passes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/conjugation.h"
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

using Case = test::TableCase;

using Pass = void (PostLookupPasses::*)();

// The member pass is wrapped by passOf, and every case is run through runTableCases.
void runCases(Pass pass, const std::vector<Case>& cases)
{
    test::runTableCases(test::passOf(pass), cases);
}

// Marker for readings the deletion passes are expected to remove. SakujoA removes it in a
// reading's text or condition, and SakujoTB in the text of class 60 readings.
const std::u16string kDel = u"(DEL)";

// A gloss "A/B" offers two verbs. After a class 31 copula, even with an adverb between, the first
// stays, as 書k. After anything else, or at the start of the sentence, the second stays, 描k.
TEST(Hinconv, VerbGlossesWithAlternatives)
{
    // A gloss "A(B)" keeps A before a noun object or before an adverb that a word follows. It
    // takes B before a full stop, before a last adverb, or for class 35 after an article, giving
    // 持っている.
    runCases(&PostLookupPasses::Hinconv,
             {
                 {"after a copula the first",
                  u"estas skribi",
                  {{0, 1, 31, u"で{ある}"}, {1, 2, 30, u"書k/描k"}},
                  {{0, 1, 31, u"で{ある}"}, {1, 2, 30, u"書k"}}},
                 {"after anything else the second",
                  u"hundo skribi",
                  {{0, 1, 10, u"犬"}, {1, 2, 30, u"書k/描k"}},
                  {{0, 1, 10, u"犬"}, {1, 2, 30, u"描k"}}},
                 {"an adverb between copula and verb",
                  u"estas bone skribi",
                  {{0, 1, 31, u"で{ある}"}, {1, 2, 60, u"よく"}, {2, 3, 30, u"書k/描k"}},
                  {{0, 1, 31, u"で{ある}"}, {1, 2, 60, u"よく"}, {2, 3, 30, u"書k"}}},
                 {"at the start the second", u"skribi", {{0, 1, 30, u"書k/描k"}}, {{0, 1, 30, u"描k"}}},
                 {"A(B) before an object keeps A",
                  u"havas hundon",
                  {{0, 1, 30, u"持t(持っている)"}, {1, 2, 10, u"犬"}},
                  {{0, 1, 30, u"持t"}, {1, 2, 10, u"犬"}}},
                 {"A(B) standing alone takes B",
                  u"havas .",
                  {{0, 1, 30, u"持t(持っている)"}, {1, 2, 1, u"。"}},
                  {{0, 1, 30, u"持っている"}, {1, 2, 1, u"。"}}},
                 {"A(B) before an adverb and a word keeps A",
                  u"havas multe da",
                  {{0, 1, 30, u"持t(持っている)"}, {1, 2, 60, u"多く"}, {2, 3, 10, u"物"}},
                  {{0, 1, 30, u"持t"}, {1, 2, 60, u"多く"}, {2, 3, 10, u"物"}}},
                 {"A(B) before a last adverb takes B",
                  u"havas multe",
                  {{0, 1, 30, u"持t(持っている)"}, {1, 2, 60, u"多く"}},
                  {{0, 1, 30, u"持っている"}, {1, 2, 60, u"多く"}}},
                 {"class 35 after an article takes B",
                  u"la havas hundon",
                  {{0, 1, 80, u"その"}, {1, 2, 35, u"持t(持っている)"}, {2, 3, 10, u"犬"}},
                  {{0, 1, 80, u"その"}, {1, 2, 35, u"持っている"}, {2, 3, 10, u"犬"}}},
             });
}

// Two class 56 numbers around a class 0 colon become one class 14 clock time, 10時30分 over [0,3),
// or class 52 before a noun. A three-digit hour such as 100 leaves the rows alone. A class 70 で
// before a day becomes に whether or not the day joins its month; 日 without a number does not join.
TEST(Hinconv, ClockTimesAndDates)
{
    // A date needs the class 52 day, the [1,3) reading and the class 16 month: 5日 and 5月 join as
    // 5月5日 over [0,3). A comma and a class 56 number put the year in front, 2020年,5月5日 over [0,5),
    // unless the number's text is empty. The rows of "not a month name" differ from the first date
    // only in the [1,3) text, 家の instead of 5月の, and every row is left.
    runCases(
        &PostLookupPasses::Hinconv,
        {
            {"hour and minutes",
             u"10 : 30",
             {{0, 1, 56, u"10"}, {1, 2, 0, u":"}, {2, 3, 56, u"30"}},
             {{0, 3, 14, u"10時30分"}}},
            {"a clock time before a noun is an attribute",
             u"10 : 30 trajno",
             {{0, 1, 56, u"10"}, {1, 2, 0, u":"}, {2, 3, 56, u"30"}, {3, 4, 10, u"列車"}},
             {{0, 3, 52, u"10時30分"}, {3, 4, 10, u"列車"}}},
            {"three digits are no clock time",
             u"100 : 30",
             {{0, 1, 56, u"100"}, {1, 2, 0, u":"}, {2, 3, 56, u"30"}},
             {{0, 1, 56, u"100"}, {1, 2, 0, u":"}, {2, 3, 56, u"30"}}},
            {"a day and its month",
             u"5a de majo",
             {{0, 1, 52, u"5日"}, {1, 3, 10, u"5月の"}, {2, 3, 16, u"5月"}},
             {{0, 3, 16, u"5月5日"}}},
            {"with a year after a comma",
             u"5a de majo , 2020",
             {{0, 1, 52, u"5日"},
              {1, 3, 10, u"5月の"},
              {2, 3, 16, u"5月"},
              {3, 4, 9, u","},
              {4, 5, 56, u"2020"}},
             {{0, 5, 16, u"2020年,5月5日"}}},
            {"an empty text is no year",
             u"5a de majo , 2020",
             {{0, 1, 52, u"5日"}, {1, 3, 10, u"5月の"}, {2, 3, 16, u"5月"}, {3, 4, 9, u","}, {4, 5, 56, u""}},
             {{0, 3, 16, u"5月5日"}, {3, 4, 9, u","}, {4, 5, 56, u""}}},
            {"en before a date is に",
             u"en 5a de majo",
             {{0, 1, 70, u"で"}, {1, 2, 52, u"5日"}, {2, 4, 10, u"5月の"}, {3, 4, 16, u"5月"}},
             {{0, 1, 70, u"に"}, {1, 4, 16, u"5月5日"}}},
            {"a day of no number is left, but en still is に",
             u"en unua de majo",
             {{0, 1, 70, u"で"}, {1, 2, 52, u"日"}, {2, 4, 10, u"5月の"}, {3, 4, 16, u"5月"}},
             {{0, 1, 70, u"に"}, {1, 2, 52, u"日"}, {2, 4, 10, u"5月の"}, {3, 4, 16, u"5月"}}},
            {"not a month name",
             u"5a de domo",
             {{0, 1, 52, u"5日"}, {1, 3, 10, u"家の"}, {2, 3, 16, u"5月"}},
             {{0, 1, 52, u"5日"}, {1, 3, 10, u"家の"}, {2, 3, 16, u"5月"}}},
        });
}

// それ after an adjective becomes an empty class 29 subordinator. Before a noun and a full stop it
// joins the noun as あの犬 over [0,2); before a noun and a verb it stays.
TEST(Hinconv, ThatCopulaAndPassive)
{
    // A class 30 であr becomes class 31 at the start and class 32 after a noun. With form 11 and a
    // following ない it also takes that word, giving であrない over [1,3). A form of 1100 comes out as
    // 11. A form 4 verb after an article becomes class 33, with %8れた added to 書k, or the bracketed
    // 書かr with %6; without an article it stays class 30.
    runCases(
        &PostLookupPasses::Hinconv,
        {
            {"that after an adjective opens a clause",
             u"so big that",
             {{0, 1, 60, u"そんなに"}, {1, 2, 50, u"大きい"}, {2, 3, 20, u"それ"}},
             {{0, 1, 60, u"そんなに"}, {1, 2, 50, u"大きい"}, {2, 3, 29, u""}}},
            {"that before a noun at the end is あの",
             u"that dog .",
             {{0, 1, 20, u"それ"}, {1, 2, 10, u"犬"}, {2, 3, 1, u"。"}},
             {{0, 2, 10, u"あの犬"}, {2, 3, 1, u"。"}}},
            {"that before a noun and a verb is left",
             u"that dog runs",
             {{0, 1, 20, u"それ"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走r"}},
             {{0, 1, 20, u"それ"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走r"}}},
            {"estas first is the copula",
             u"estas hundo",
             {{0, 1, 30, u"であr"}, {1, 2, 10, u"犬"}},
             {{0, 1, 31, u"であr"}, {1, 2, 10, u"犬"}}},
            {"estas in place",
             u"hundo estas",
             {{0, 1, 10, u"犬"}, {1, 2, 30, u"であr"}},
             {{0, 1, 10, u"犬"}, {1, 2, 32, u"であr"}}},
            {"estas ne takes the ne",
             u"hundo estas ne bona",
             {{0, 1, 10, u"犬"}, {1, 2, 30, u"であr", u"", 0, 11}, {2, 3, 60, u"ない"}, {3, 4, 50, u"良い"}},
             {{0, 1, 10, u"犬"}, {1, 3, 32, u"であrない"}, {3, 4, 50, u"良い"}}},
            {"a form in the hundreds",
             u"skribas",
             {{0, 1, 30, u"書k", u"", 0, 1100}},
             {{0, 1, 30, u"書k", u"", 0, 11}}},
            {"a possible passive after an article",
             u"la skribita",
             {{0, 1, 80, u"その"}, {1, 2, 30, u"書k", u"", 0, 4}},
             {{0, 1, 80, u"その"}, {1, 2, 33, u"書k%8れた", u"", 0, 4}}},
            {"its passive gloss in brackets",
             u"la skribita",
             {{0, 1, 80, u"その"}, {1, 2, 30, u"書k(書かr)", u"", 0, 4}},
             {{0, 1, 80, u"その"}, {1, 2, 33, u"書かr%6", u"", 0, 4}}},
            {"no article, no passive",
             u"hundo skribita",
             {{0, 1, 10, u"犬"}, {1, 2, 30, u"書k", u"", 0, 4}},
             {{0, 1, 10, u"犬"}, {1, 2, 30, u"書k", u"", 0, 4}}},
        });
}

// A longer reading removes the one-word readings inside its span: 今から over [0,2) removes から and 今.
// A split part marked "=" at the start of the span survives, but one at [1,2) still goes. A
// one-word reading removes nothing.
TEST(SakujoA, ReadingsInsideLongerOnes)
{
    // どうぞ removes the class 30 reading of the same token when a verb follows, in either order, and
    // both stay at the end. Of two nouns on one token, the form 1 noun goes beside a form 9 one,
    // whichever comes first. The freed slot then expects form 1 in the first case and 9 in the
    // second, the form that stood in the second slot before the removal.
    runCases(&PostLookupPasses::SakujoA,
             {
                 {"the words of a longer reading lose their own",
                  u"ekde nun",
                  {{0, 2, 60, u"今から"}, {0, 1, 70, u"から"}, {1, 2, 60, u"今"}},
                  {{0, 2, 60, u"今から"}}},
                 {"the first part of a split expression stays",
                  u"ekde nun",
                  {{0, 2, 60, u"今から"}, {0, 1, 70, u"=から", u"", 0, 0, u"="}, {1, 2, 60, u"今"}},
                  {{0, 2, 60, u"今から"}, {0, 1, 70, u"=から", u"", 0, 0, u"="}}},
                 {"a one-word reading leaves its neighbours",
                  u"ekde nun",
                  {{0, 1, 70, u"から"}, {1, 2, 60, u"今"}},
                  {{0, 1, 70, u"から"}, {1, 2, 60, u"今"}}},
                 {"please before a verb: its own verb reading goes",
                  u"please come",
                  {{0, 1, 60, u"どうぞ"}, {0, 1, 30, u"喜ばs"}, {1, 2, 30, u"来r"}},
                  {{0, 1, 60, u"どうぞ"}, {1, 2, 30, u"来r"}}},
                 {"please after its verb reading",
                  u"please come",
                  {{0, 1, 30, u"喜ばs"}, {0, 1, 60, u"どうぞ"}, {1, 2, 30, u"来r"}},
                  {{0, 1, 60, u"どうぞ"}, {1, 2, 30, u"来r"}}},
                 {"please at the end keeps both",
                  u"please",
                  {{0, 1, 60, u"どうぞ"}, {0, 1, 30, u"喜ばs"}},
                  {{0, 1, 60, u"どうぞ"}, {0, 1, 30, u"喜ばs"}}},
                 // The removed reading leaves its form behind in the slot it frees.
                 {"a form-9 noun pushes out the form-1 noun",
                  u"domo",
                  {{0, 1, 10, u"家", u"", 0, 9}, {0, 1, 10, u"家庭", u"", 0, 1}},
                  {{0, 1, 10, u"家", u"", 0, 9}},
                  -1,
                  0,
                  {},
                  {},
                  {{0, 0, 0, u"", u"", 0, 1}}},
                 {"a form-9 noun after the form-1 noun",
                  u"domo",
                  {{0, 1, 10, u"家庭", u"", 0, 1}, {0, 1, 10, u"家", u"", 0, 9}},
                  {{0, 1, 10, u"家", u"", 0, 9}},
                  -1,
                  0,
                  {},
                  {},
                  {{0, 0, 0, u"", u"", 0, 9}}},
                 {"two form-1 nouns stay",
                  u"domo",
                  {{0, 1, 10, u"家", u"", 0, 1}, {0, 1, 10, u"家庭", u"", 0, 1}},
                  {{0, 1, 10, u"家", u"", 0, 1}, {0, 1, 10, u"家庭", u"", 0, 1}}},
                 {"a split part inside the reading before it still goes",
                  u"ekde nun",
                  {{0, 2, 60, u"今から"}, {1, 2, 60, u"=今", u"", 0, 0, u"="}},
                  {{0, 2, 60, u"今から"}}},
             });
}

// Consecutive readings marked with kDel go together, whether the marker is in the condition or in
// the text and whatever their class, as the class 10 and class 50 pair shows.
TEST(SakujoA, MarkedReadingsIntensifiersAndAdjectives)
{
    // A class 61 intensifier before a class 50 adjective drops its own other readings and joins
    // the adjective, giving とても大きい over [0,2); with form 2 it only drops the other readings.
    // Before a noun or at the end it stays. A token read as both noun and adjective keeps only the
    // adjective before a noun, and both readings at the end.
    runCases(&PostLookupPasses::SakujoA,
             {
                 {"two readings marked in their condition in a row both go",
                  u"a b c",
                  {{0, 1, 10, u"A", u"", 0, 0, kDel}, {1, 2, 10, u"B", u"", 0, 0, kDel}, {2, 3, 10, u"C"}},
                  {{2, 3, 10, u"C"}}},
                 {"two readings marked in their text in a row both go",
                  u"a b c",
                  {{0, 1, 10, u"A"}, {1, 2, 10, kDel}, {2, 3, 50, kDel}, {3, 4, 10, u"C"}},
                  {{0, 1, 10, u"A"}, {3, 4, 10, u"C"}}},
                 {"an intensifier takes its adjective",
                  u"tre granda",
                  {{0, 1, 61, u"とても"}, {1, 2, 50, u"大きい"}},
                  {{0, 2, 50, u"とても大きい"}}},
                 {"its other readings go first",
                  u"tre granda",
                  {{0, 1, 61, u"とても"}, {0, 1, 10, u"多"}, {1, 2, 50, u"大きい"}},
                  {{0, 2, 50, u"とても大きい"}}},
                 {"a comparative intensifier loses its alternatives but stays apart",
                  u"pli granda",
                  {{0, 1, 61, u"より", u"", 0, 2}, {0, 1, 10, u"多"}, {1, 2, 50, u"大きい"}},
                  {{0, 1, 61, u"より", u"", 0, 2}, {1, 2, 50, u"大きい"}}},
                 {"an intensifier before a noun stays",
                  u"tre hundo",
                  {{0, 1, 61, u"とても"}, {1, 2, 10, u"犬"}},
                  {{0, 1, 61, u"とても"}, {1, 2, 10, u"犬"}}},
                 {"an intensifier at the end stays",
                  u"tre",
                  {{0, 1, 61, u"とても"}, {0, 1, 50, u"多い"}},
                  {{0, 1, 61, u"とても"}, {0, 1, 50, u"多い"}}},
                 {"noun or adjective before a noun: the adjective",
                  u"ruga floro",
                  {{0, 1, 10, u"赤"}, {0, 1, 50, u"赤い"}, {1, 2, 10, u"花"}},
                  {{0, 1, 50, u"赤い"}, {1, 2, 10, u"花"}}},
                 {"noun or adjective at the end: both",
                  u"ruga",
                  {{0, 1, 10, u"赤"}, {0, 1, 50, u"赤い"}},
                  {{0, 1, 10, u"赤"}, {0, 1, 50, u"赤い"}}},
             });
}

// A sentence end closes each table: the forward searches for alternatives stop before the last
// entry.
TEST(SakujoTB, ExpressionReadings)
{
    // With condition "<", a noun expression after a class 20 pronoun yields to the verb reading
    // inside it; after the class 19 name it stays and the readings inside go. A verb expression
    // after an article or after の goes beside a noun reading unless its form is 4. Three-word and
    // two-word noun expressions push out the readings inside, a two-word adverb one does not.
    // Readings of one token whose conditions share a letter key, b0+ and b1+ or b0- and b1-, lose
    // the 0 one; b0+ and c1+ both stay.
    runCases(
        &PostLookupPasses::SakujoTB,
        {
            {"adverbs marked for deletion go, two in a row too",
             u"a b c",
             {{0, 1, 60, kDel}, {1, 2, 60, kDel}, {2, 3, 10, u"C"}},
             {{2, 3, 10, u"C"}}},
            {"other classes are not this pass's",
             u"a b",
             {{0, 1, 10, kDel}, {1, 2, 10, u"B"}},
             {{0, 1, 10, kDel}, {1, 2, 10, u"B"}}},
            {"a split part yields to a verb reading",
             u"iri .",
             {{0, 1, 30, u"=行k", u"", 0, 0, u"="}, {0, 1, 30, u"行k"}, {1, 2, 1, u"。"}},
             {{0, 1, 30, u"行k"}, {1, 2, 1, u"。"}}},
            {"without the verb reading it stays",
             u"iri .",
             {{0, 1, 30, u"=行k", u"", 0, 0, u"="}, {0, 1, 10, u"行き"}, {1, 2, 1, u"。"}},
             {{0, 1, 30, u"=行k", u"", 0, 0, u"="}, {0, 1, 10, u"行き"}, {1, 2, 1, u"。"}}},
            {"a noun expression after a pronoun yields to a verb",
             u"mi amas vin .",
             {{0, 1, 20, u"私"},
              {1, 3, 10, u"愛", u"", 0, 0, u"<"},
              {1, 2, 30, u"愛すS"},
              {2, 3, 21, u"あなた"},
              {3, 4, 1, u"。"}},
             {{0, 1, 20, u"私"}, {1, 2, 30, u"愛すS"}, {2, 3, 21, u"あなた"}, {3, 4, 1, u"。"}}},
            {"not after a noun",
             u"Petro amas vin .",
             {{0, 1, 19, u"Petro"},
              {1, 3, 10, u"愛", u"", 0, 0, u"<"},
              {1, 2, 30, u"愛すS"},
              {2, 3, 21, u"あなた"},
              {3, 4, 1, u"。"}},
             {{0, 1, 19, u"Petro"}, {1, 3, 10, u"愛", u"", 0, 0, u"<"}, {3, 4, 1, u"。"}}},
            {"a verb expression after an article is none",
             u"la amo .",
             {{0, 1, 80, u"その"},
              {1, 2, 30, u"愛すS", u"", 0, 0, u"<"},
              {1, 2, 10, u"愛"},
              {2, 3, 1, u"。"}},
             {{0, 1, 80, u"その"}, {1, 2, 10, u"愛"}, {2, 3, 1, u"。"}}},
            {"one that may be passive stays",
             u"la amo .",
             {{0, 1, 80, u"その"},
              {1, 2, 30, u"愛すS", u"", 0, 4, u"<"},
              {1, 2, 10, u"愛"},
              {2, 3, 1, u"。"}},
             {{0, 1, 80, u"その"},
              {1, 2, 30, u"愛すS", u"", 0, 4, u"<"},
              {1, 2, 10, u"愛"},
              {2, 3, 1, u"。"}}},
            {"after 's where a noun reading exists",
             u"John 's love .",
             {{0, 1, 19, u"John"},
              {1, 2, 0, u"の"},
              {2, 3, 30, u"愛すS", u"", 0, 0, u"<"},
              {2, 3, 10, u"愛"},
              {3, 4, 1, u"。"}},
             {{0, 1, 19, u"John"}, {1, 2, 0, u"の"}, {2, 3, 10, u"愛"}, {3, 4, 1, u"。"}}},
            {"three words push out the readings inside",
             u"de tempo al tempo .",
             {{0, 4, 60, u"時々", u"", 0, 0, u"<"},
              {0, 1, 70, u"の"},
              {1, 2, 10, u"時"},
              {2, 4, 60, u"時に"},
              {4, 5, 1, u"。"}},
             {{0, 4, 60, u"時々", u"", 0, 0, u"<"}, {4, 5, 1, u"。"}}},
            {"a two-word noun expression too",
             u"akvo fali .",
             {{0, 2, 10, u"滝", u"", 0, 0, u"<"}, {0, 1, 10, u"水"}, {1, 2, 30, u"落ちx"}, {2, 3, 1, u"。"}},
             {{0, 2, 10, u"滝", u"", 0, 0, u"<"}, {2, 3, 1, u"。"}}},
            {"a two-word adverb expression does not",
             u"tute ne .",
             {{0, 2, 60, u"全く", u"", 0, 0, u"<"},
              {0, 1, 60, u"全て"},
              {1, 2, 60, u"ない"},
              {2, 3, 1, u"。"}},
             {{0, 2, 60, u"全く", u"", 0, 0, u"<"},
              {0, 1, 60, u"全て"},
              {1, 2, 60, u"ない"},
              {2, 3, 1, u"。"}}},
            {"a one-word reading with a condition leaves its neighbours",
             u"a b .",
             {{0, 1, 10, u"A", u"", 0, 0, u"<"}, {1, 2, 10, u"B"}, {2, 3, 1, u"。"}},
             {{0, 1, 10, u"A", u"", 0, 0, u"<"}, {1, 2, 10, u"B"}, {2, 3, 1, u"。"}}},
            {"a reading with a partner goes",
             u"a .",
             {{0, 1, 10, u"A", u"", 0, 0, u"b0+"}, {0, 1, 10, u"B", u"", 0, 0, u"b1+"}, {1, 2, 1, u"。"}},
             {{0, 1, 10, u"B", u"", 0, 0, u"b1+"}, {1, 2, 1, u"。"}}},
            {"a partner after a minus",
             u"a .",
             {{0, 1, 10, u"A", u"", 0, 0, u"b0-"}, {0, 1, 10, u"B", u"", 0, 0, u"b1-"}, {1, 2, 1, u"。"}},
             {{0, 1, 10, u"B", u"", 0, 0, u"b1-"}, {1, 2, 1, u"。"}}},
            {"a pair key that differs is no partner",
             u"a .",
             {{0, 1, 10, u"A", u"", 0, 0, u"b0+"}, {0, 1, 10, u"B", u"", 0, 0, u"c1+"}, {1, 2, 1, u"。"}},
             {{0, 1, 10, u"A", u"", 0, 0, u"b0+"}, {0, 1, 10, u"B", u"", 0, 0, u"c1+"}, {1, 2, 1, u"。"}}},
            {"the last entry is never looked at",
             u"a",
             {{0, 1, 10, u"A"}, {0, 1, 10, u"B", u"", 0, 0, u"b1+"}, {0, 1, 10, u"C", u"", 0, 0, u"b0+"}},
             {{0, 1, 10, u"A"}, {0, 1, 10, u"B", u"", 0, 0, u"b1+"}, {0, 1, 10, u"C", u"", 0, 0, u"b0+"}}},
        });
}

// TB2 removes a reading that starts inside the one before it and ends where that one ends; [1,2) B
// under [0,3) ABC stays because it ends earlier. After [1,3) BC goes, [2,3) C moves up into its
// place and is not checked against ABC, so it stays although it meets the same rule.
TEST(SakujoTB, LeftoversEndingWithTheReadingBefore)
{
    runCases(&PostLookupPasses::TB2,
             {
                 {"a reading starting inside the one before and ending with it goes",
                  u"a b",
                  {{0, 2, 10, u"AB"}, {1, 2, 10, u"B"}},
                  {{0, 2, 10, u"AB"}}},
                 {"one that ends earlier stays",
                  u"a b c",
                  {{0, 3, 10, u"ABC"}, {1, 2, 10, u"B"}},
                  {{0, 3, 10, u"ABC"}, {1, 2, 10, u"B"}}},
                 {"the entry that moves up is not looked at",
                  u"a b c",
                  {{0, 3, 10, u"ABC"}, {1, 3, 10, u"BC"}, {2, 3, 10, u"C"}},
                  {{0, 3, 10, u"ABC"}, {2, 3, 10, u"C"}}},
             });
}

// Runs the whole series on a table whose live entries are followed, further on, by the gloss's
// copy of them. It checks that the removals shift only the live part.
TEST(Espjishohiku2, RemovalsLeaveTheGlossCopyAndTheClosingEntryInPlace)
{
    Fixture f;
    // The lookup's shift limit still points where the table ended before overlap elimination;
    // the gloss copied the entries behind ex.
    fillTable(
        f.table,
        u"ekde nun hundo",
        {{0, 2, 60, u"今から"}, {0, 1, 70, u"から"}, {1, 2, 60, u"今"}, {2, 3, 10, u"犬"}, {3, 4, 1, u""}});
    // The copy repeats the five live rows. It is written field by field from index ex+2 and read
    // back from index 6.
    const std::vector<Row> copy = {
        {0, 2, 60, u"今から"}, {0, 1, 70, u"から"}, {1, 2, 60, u"今"}, {2, 3, 10, u"犬"}, {3, 4, 1, u""}};
    for (int i = 0; i < static_cast<int>(copy.size()); ++i) {
        // The read-back below at index 6 takes ex+2 to be 6 here.
        Entry& e = f.table[f.table.ex + 2 + i];
        e.entryStart = static_cast<std::int16_t>(copy[i].start);
        e.entryEnd = static_cast<std::int16_t>(copy[i].end);
        e.wordClass = static_cast<std::int16_t>(copy[i].wordClass);
        e.entryJapanese = copy[i].ja;
    }
    // 12 lies past index 10, the last copy slot (6 + 4), so the copy is inside the range the
    // shifts may reach and must still come out unchanged.
    f.table.shiftLimit = 12;
    // Afterwards から and 今 inside 今から are expected gone, leaving 今から, 犬 and the class 1 closing
    // entry [3,4).
    Espjishohiku2(f.context);

    WordTable expected;
    fillTable(expected, u"ekde nun hundo", {{0, 2, 60, u"今から"}, {2, 3, 10, u"犬"}, {3, 4, 1, u""}});
    // Both tables are rendered as text up to their own TOP and compared in that form.
    EXPECT_TRUE(sameTable(tableText(f.table, f.table.TOP), tableText(expected, expected.TOP)));
    // Each copy row must still sit, unshifted, where it was written.
    for (int i = 0; i < static_cast<int>(copy.size()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.table[6 + i].entryStart, copy[i].start);
        EXPECT_EQ(f.table[6 + i].entryEnd, copy[i].end);
        EXPECT_EQ(f.table[6 + i].wordClass, copy[i].wordClass);
        EXPECT_EQ(f.table[6 + i].entryJapanese, copy[i].ja);
    }
    // Nothing between the live entries and the copy.
    for (int i = f.table.TOP + 1; i < 6; ++i) {
        // The slots just past TOP, up to where the copy starts, are expected to be emptied, with
        // entryEnd 0.
        EXPECT_EQ(f.table[i].entryEnd, 0) << i;
    }
}

}  // namespace
}  // namespace esp
