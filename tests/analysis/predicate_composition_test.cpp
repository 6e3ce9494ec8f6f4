// Predicate composition: the copula with its participle, the lone copula, verb endings, "ne" on
// either side, infinitives used as nouns and adverbial participles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/conjugation.h"
#include "analysis/predicate_composition.h"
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

void runCases(const std::vector<Case>& cases)
{
    test::runTableCases([](SentenceContext& ctx) { joshiNew(ctx); }, cases);
}

// Copula 31 "であr" with its form; participle reading "作r" (make) with its participle form.
TEST(PredicateComposition, CopulaWithParticiple)
{
    // In each case the copula entry and the participle entry merge into one entry that spans both,
    // along with any "ne" or adverbs between them. The merged entry takes class 30 and form -1,
    // and the adverbs' readings go in front in order. A "ne" before or after the copula gives the
    // same entry. With three adverbs nothing merges: the copula alone is rewritten and the
    // participle's class becomes 55. A copula with form 10 gives class 36 with こと at the end.
    runCases({
        {"estas farata",
         u"estas farata",
         {{0, 1, 31, u"であr", u"", 0, 11}, {1, 2, 30, u"作r", u"", 0, 21}},
         {{0, 2, 30, u"作r%8されて{いる}", u"", 0, -1}}},
        {"estis farata: past copula",
         u"estis farata",
         {{0, 1, 31, u"であr", u"", 0, 12}, {1, 2, 30, u"作r", u"", 0, 21}},
         {{0, 2, 30, u"作r%5{いた}", u"", 0, -1}}},
        {"estu farata: volitive copula",
         u"estu farata",
         {{0, 1, 31, u"であr", u"", 0, 15}, {1, 2, 30, u"作r", u"", 0, 21}},
         {{0, 2, 30, u"作r%2しつつあれ", u"", 0, -1}}},
        {"estos farata: future mood word",
         u"estos farata",
         {{0, 1, 31, u"であr", u"", 0, 13}, {1, 2, 30, u"作r", u"", 0, 21}},
         {{0, 2, 30, u"作r%8されて{いる}だろう", u"", 0, -1}}},
        {"estus faranta: conditional mood word",
         u"estus faranta",
         {{0, 1, 31, u"であr", u"", 0, 14}, {1, 2, 30, u"作r", u"", 0, 31}},
         {{0, 2, 30, u"作r%5{いる}なら", u"", 0, -1}}},
        {"ne estas farata",
         u"ne estas farata",
         {{0, 1, 60, u"ない"}, {1, 2, 31, u"であr", u"", 0, 11}, {2, 3, 30, u"作r", u"", 0, 21}},
         {{0, 3, 30, u"作r%8されていない", u"", 0, -1}}},
        {"estas ne farata: the same entry",
         u"estas ne farata",
         {{0, 1, 31, u"であr", u"", 0, 11}, {1, 2, 60, u"ない"}, {2, 3, 30, u"作r", u"", 0, 21}},
         {{0, 3, 30, u"作r%8されていない", u"", 0, -1}}},
        {"estas tre rapide farata: both adverbs go into the participle",
         u"estas tre rapide farata",
         {{0, 1, 31, u"であr", u"", 0, 11},
          {1, 2, 60, u"とても"},
          {2, 3, 60, u"速く"},
          {3, 4, 30, u"作r", u"", 0, 21}},
         {{0, 4, 30, u"とても速く作r%8されて{いる}", u"", 0, -1}}},
        {"three adverbs: only two are passed over",
         u"estas tre tre rapide farata",
         {{0, 1, 31, u"であr", u"", 0, 11},
          {1, 2, 60, u"とても"},
          {2, 3, 60, u"とても"},
          {3, 4, 60, u"速く"},
          {4, 5, 30, u"作r", u"", 0, 21}},
         {{0, 1, 31, u"で{ある}", u"", 0, 11},
          {1, 2, 60, u"とても"},
          {2, 3, 60, u"とても"},
          {3, 4, 60, u"速く"},
          {4, 5, 55, u"作r%8れて{いる}", u"", 0, 21}}},
        {"esti farata: used as a noun",
         u"esti farata",
         {{0, 1, 31, u"であr", u"", 0, 10}, {1, 2, 30, u"作r", u"", 0, 21}},
         {{0, 2, 36, u"作r%8されて{いる}こと", u"", 0, -1}}},
        {"ne estu farota: no stray code in the negated volitive",
         u"ne estu farota",
         {{0, 1, 60, u"ない"}, {1, 2, 31, u"であr", u"", 0, 15}, {2, 3, 30, u"作r", u"", 0, 23}},
         {{0, 3, 30, u"作r%8れようとしていろ", u"", 0, -1}}},
        {"estas neniam farata: a negating adverb keeps its reading, not its marker",
         u"estas neniam farata",
         {{0, 1, 31, u"であr", u"", 0, 11}, {1, 2, 60, u"決して{否定}"}, {2, 3, 30, u"作r", u"", 0, 21}},
         {{0, 3, 30, u"決して作r%8されていない", u"", 0, -1}}},
    });
}

// The copula stands alone here because the next entry is no participle, so its "であr" reading is
// replaced by a finished reading that depends on its form.
TEST(PredicateComposition, LoneCopula)
{
    // A "ne" on either side joins the copula into one entry that keeps the copula's class and
    // form; nothing is set to -1. With form 15 the reading depends on the entry before: 私達, 彼, a
    // class 10 noun and no entry at all each give a different reading. The last case shows that a
    // class 13 entry with form 10 is still rewritten.
    runCases({
        {"estas bona",
         u"estas bona",
         {{0, 1, 31, u"であr", u"", 0, 11}, {1, 2, 50, u"良い"}},
         {{0, 1, 31, u"で{ある}", u"", 0, 11}, {1, 2, 50, u"良い"}}},
        {"estis bona",
         u"estis bona",
         {{0, 1, 31, u"であr", u"", 0, 12}, {1, 2, 50, u"良い"}},
         {{0, 1, 31, u"で{あった}", u"", 0, 12}, {1, 2, 50, u"良い"}}},
        {"ne estas bona",
         u"ne estas bona",
         {{0, 1, 60, u"ない"}, {1, 2, 31, u"であr", u"", 0, 11}, {2, 3, 50, u"良い"}},
         {{0, 2, 31, u"でない", u"", 0, 11}, {2, 3, 50, u"良い"}}},
        {"estas ne bona",
         u"estas ne bona",
         {{0, 1, 31, u"であr", u"", 0, 11}, {1, 2, 60, u"ない"}, {2, 3, 50, u"良い"}},
         {{0, 2, 31, u"でない", u"", 0, 11}, {2, 3, 50, u"良い"}}},
        {"estu at the start",
         u"estu",
         {{0, 1, 31, u"であr", u"", 0, 15}},
         {{0, 1, 31, u"で{あれ}", u"", 0, 15}}},
        {"ni estu",
         u"ni estu",
         {{0, 1, 20, u"私達"}, {1, 2, 31, u"であr", u"", 0, 15}},
         {{0, 1, 20, u"私達"}, {1, 2, 31, u"あろう", u"", 0, 15}}},
        {"li estu",
         u"li estu",
         {{0, 1, 20, u"彼"}, {1, 2, 31, u"であr", u"", 0, 15}},
         {{0, 1, 20, u"彼"}, {1, 2, 31, u"あらせよう", u"", 0, 15}}},
        {"mi ne estu",
         u"mi ne estu",
         {{0, 1, 20, u"私"}, {1, 2, 60, u"ない"}, {2, 3, 31, u"であr", u"", 0, 15}},
         {{0, 1, 20, u"私"}, {1, 3, 31, u"でないでいよう", u"", 0, 15}}},
        {"li ne estu",
         u"li ne estu",
         {{0, 1, 20, u"彼"}, {1, 2, 60, u"ない"}, {2, 3, 31, u"であr", u"", 0, 15}},
         {{0, 1, 20, u"彼"}, {1, 3, 31, u"でいないにしよう", u"", 0, 15}}},
        {"hundo ne estu: not a pronoun",
         u"hundo ne estu",
         {{0, 1, 10, u"犬"}, {1, 2, 60, u"ない"}, {2, 3, 31, u"であr", u"", 0, 15}},
         {{0, 1, 10, u"犬"}, {1, 3, 31, u"であるな", u"", 0, 15}}},
        {"ne estis",
         u"ne estis",
         {{0, 1, 60, u"ない"}, {1, 2, 31, u"であr", u"", 0, 12}},
         {{0, 2, 31, u"でなかった", u"", 0, 12}}},
        {"Esti: the word, whatever its class",
         u"Esti",
         {{0, 1, 13, u"であること", u"", 0, 10}},
         {{0, 1, 13, u"で{ある}", u"", 0, 10}}},
    });
}

// Verb reading "作r" with the form of its ending.
TEST(PredicateComposition, VerbEndings)
{
    // A bare verb keeps its class and form and gets an ending after the "%". A "ne" before it is
    // merged into a two-entry span. A "ne" after it is absorbed but leaves the reading as it was.
    // Form 0 turns class 30 into 36 and adds こと. Negated "あr" becomes just "ない". A leading {否定}
    // marker is dropped, and an entry with form -1 and a "%" in its reading is not touched.
    runCases({
        {"faris", u"faris", {{0, 1, 30, u"作r", u"", 0, 12}}, {{0, 1, 30, u"作r%6", u"", 0, 12}}},
        {"ne faris",
         u"ne faris",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 12}},
         {{0, 2, 30, u"作r%7なかった", u"", 0, 12}}},
        {"faras", u"faras", {{0, 1, 30, u"作r", u"", 0, 11}}, {{0, 1, 30, u"作r%3", u"", 0, 11}}},
        {"ne faras",
         u"ne faras",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 11}},
         {{0, 2, 30, u"作r%7ない", u"", 0, 11}}},
        {"faros", u"faros", {{0, 1, 30, u"作r", u"", 0, 13}}, {{0, 1, 30, u"作r%3だろう", u"", 0, 13}}},
        {"farus", u"farus", {{0, 1, 30, u"作r", u"", 0, 14}}, {{0, 1, 30, u"作r%3だろう", u"", 0, 14}}},
        {"faras ne: only the ne is absorbed",
         u"faras ne",
         {{0, 1, 30, u"作r", u"", 0, 11}, {1, 2, 60, u"ない"}},
         {{0, 2, 30, u"作r", u"", 0, 11}}},
        {"a verb without a form is a noun",
         u"fari",
         {{0, 1, 30, u"作r", u"", 0, 0}},
         {{0, 1, 36, u"作r%3こと", u"", 0, 0}}},
        {"ne havas: the negative of ある is ない",
         u"ne havas",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"あr", u"", 0, 11}},
         {{0, 2, 30, u"ない", u"", 0, 11}}},
        {"a verb marker is cut",
         u"malfaras",
         {{0, 1, 30, u"{否定}作r", u"", 0, 11}},
         {{0, 1, 30, u"作r%3", u"", 0, 11}}},
        {"an already composed predicate is left",
         u"farata",
         {{0, 1, 30, u"作r%5{いる}", u"", 0, -1}},
         {{0, 1, 30, u"作r%5{いる}", u"", 0, -1}}},
    });
}

// A verb with form 15 is rewritten according to what comes before it, not by itself alone.
TEST(PredicateComposition, Volitive)
{
    // With no entry before, or an article and noun before, the verb gets one ending. 私達 gets
    // another and 彼 a third. In the "ni c^iuj" case, 私達 still counts when a class 55 entry sits
    // between it and the verb. A "ne" between subject and verb merges only with the verb; the
    // subject stays its own entry.
    runCases({
        {"faru at the start",
         u"faru",
         {{0, 1, 30, u"作r", u"", 0, 15}},
         {{0, 1, 30, u"作r%5下さい", u"", 0, 15}}},
        {"ne faru at the start",
         u"ne faru",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 15}},
         {{0, 2, 30, u"作r%7ないで下さい", u"", 0, 15}}},
        {"ni faru",
         u"ni faru",
         {{0, 1, 20, u"私達"}, {1, 2, 30, u"作r", u"", 0, 15}},
         {{0, 1, 20, u"私達"}, {1, 2, 30, u"作r%0う", u"", 0, 15}}},
        {"ni ne faru",
         u"ni ne faru",
         {{0, 1, 20, u"私達"}, {1, 2, 60, u"ない"}, {2, 3, 30, u"作r", u"", 0, 15}},
         {{0, 1, 20, u"私達"}, {1, 3, 30, u"作r%7ないでいよう", u"", 0, 15}}},
        {"li faru",
         u"li faru",
         {{0, 1, 20, u"彼"}, {1, 2, 30, u"作r", u"", 0, 15}},
         {{0, 1, 20, u"彼"}, {1, 2, 30, u"作r%9せよう", u"", 0, 15}}},
        {"li ne faru",
         u"li ne faru",
         {{0, 1, 20, u"彼"}, {1, 2, 60, u"ない"}, {2, 3, 30, u"作r", u"", 0, 15}},
         {{0, 1, 20, u"彼"}, {1, 3, 30, u"作r%9せないよう", u"", 0, 15}}},
        {"ni cxiuj faru: mi or ni two entries back",
         u"ni c^iuj faru",
         {{0, 1, 20, u"私達"}, {1, 2, 55, u"皆"}, {2, 3, 30, u"作r", u"", 0, 15}},
         {{0, 1, 20, u"私達"}, {1, 2, 55, u"皆"}, {2, 3, 30, u"作r%0う", u"", 0, 15}}},
        {"la hundo faru: a request",
         u"la hundo faru",
         {{0, 1, 80, u"その"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"作r", u"", 0, 15}},
         {{0, 1, 80, u"その"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"作r%5下さい", u"", 0, 15}}},
    });
}

// Without a copula, a participle becomes class 55 and keeps its form, so it reads as an adjective.
TEST(PredicateComposition, ParticiplesWithoutCopula)
{
    // A leading を is dropped only when no "ne" comes before: in "ne farata" the reading keeps
    // "を作r". A "ne" merges into a two-entry span and turns the ending into a negative one.
    runCases({
        {"farata: an adjective, without its object particle",
         u"farata",
         {{0, 1, 30, u"を作r", u"", 0, 21}},
         {{0, 1, 55, u"作r%8れて{いる}", u"", 0, 21}}},
        {"ne farata keeps the passive",
         u"ne farata",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"を作r", u"", 0, 21}},
         {{0, 2, 55, u"を作r%8れていない", u"", 0, 21}}},
        {"farita", u"farita", {{0, 1, 30, u"作r", u"", 0, 22}}, {{0, 1, 55, u"作r%8れた", u"", 0, 22}}},
        {"ne farita keeps the passive",
         u"ne farita",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 22}},
         {{0, 2, 55, u"作r%8れていなかった", u"", 0, 22}}},
        {"ne farota keeps the passive and the negation",
         u"ne farota",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 23}},
         {{0, 2, 55, u"作r%8れようとしていない", u"", 0, 23}}},
        {"faranta", u"faranta", {{0, 1, 30, u"作r", u"", 0, 31}}, {{0, 1, 55, u"作r%5{いる}", u"", 0, 31}}},
        {"ne faranta keeps the negation",
         u"ne faranta",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 31}},
         {{0, 2, 55, u"作r%5いない", u"", 0, 31}}},
        {"ne farinta",
         u"ne farinta",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 32}},
         {{0, 2, 55, u"作r%5いない", u"", 0, 32}}},
        {"faronta",
         u"faronta",
         {{0, 1, 30, u"作r", u"", 0, 33}},
         {{0, 1, 55, u"作r%0うとして{いる}", u"", 0, 33}}},
    });
}

// Class 36 and class 37 entries are finished here even when no copula or verb ending comes into
// play.
TEST(PredicateComposition, InfinitivesAndAdverbialParticiples)
{
    // A class 36 reading without "%" that already ends in こと is left as it is; "読m" gets "%3こと". A
    // class 37 entry merges with a class 60 entry before it only when that entry reads {否定}. The
    // ending after the "%" is then replaced; "とても" before it changes nothing.
    runCases({
        {"an infinitive used as a noun gets こと", u"legi", {{0, 1, 36, u"読m"}}, {{0, 1, 36, u"読m%3こと"}}},
        {"one that already has it is left", u"legi", {{0, 1, 36, u"読むこと"}}, {{0, 1, 36, u"読むこと"}}},
        // "ne" keeps its marker in the joined text; the marker is resolved with the others.
        {"ne parolante: without speaking",
         u"ne parolante",
         {{0, 1, 60, u"{否定}"}, {1, 2, 37, u"話s%5"}},
         {{0, 2, 37, u"{否定}話s%7ないで"}}},
        {"ne farite: without being made",
         u"ne farite",
         {{0, 1, 60, u"{否定}"}, {1, 2, 37, u"作r%8れて"}},
         {{0, 2, 37, u"{否定}作r%7ないで"}}},
        {"parolante alone", u"parolante", {{0, 1, 37, u"話s%5"}}, {{0, 1, 37, u"話s%5"}}},
        {"after a word that does not negate",
         u"tre parolante",
         {{0, 1, 60, u"とても"}, {1, 2, 37, u"話s%5"}},
         {{0, 1, 60, u"とても"}, {1, 2, 37, u"話s%5"}}},
    });
}

}  // namespace
}  // namespace esp
