// Comparatives, articles and single-word rules after the lookup, each pass on a table built for
// it, every firing case beside its nearest neighbour that must not fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/conjugation.h"
#include "analysis/post_lookup_passes.h"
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

// Wraps the member pass with passOf and runs every case through runTableCases. Each case holds the
// sentence, the input rows and the rows expected after the pass.
void runCases(Pass pass, const std::vector<Case>& cases)
{
    test::runTableCases(test::passOf(pass), cases);
}

// A comparative carries verb form 2. Two equal comparatives joined by class 90 と fold into one
// class 60 reading over [0,5), だんだん大きく. Unequal or lone comparatives only lose form 2 and keep
// their text.
TEST(Keiyoushi, Comparatives)
{
    // A pair "the X , the Y" becomes two class 60 readings with form 4, each spanning its article
    // and word. より is dropped from an adjective such as より大きい but kept in the adverb より多く, and a
    // class 10 second half, 多数, turns into より多く. Without a second half nothing changes, not even
    // form 2.
    runCases(
        &PostLookupPasses::Keiyoushi,
        {
            {"pli granda kaj pli granda: more and more",
             u"pli granda kaj pli granda",
             {{0, 2, 50, u"より大きい", u"", 0, 2}, {2, 3, 90, u"と"}, {3, 5, 50, u"より大きい", u"", 0, 2}},
             {{0, 5, 60, u"だんだん大きく"}}},
            {"two different comparatives are not doubled",
             u"pli granda kaj pli bela",
             {{0, 2, 50, u"より大きい", u"", 0, 2}, {2, 3, 90, u"と"}, {3, 5, 53, u"より綺麗な", u"", 0, 2}},
             {{0, 2, 50, u"より大きい"}, {2, 3, 90, u"と"}, {3, 5, 53, u"より綺麗な"}}},
            {"a lone comparative loses its form, not its text",
             u"pli granda hundo",
             {{0, 2, 50, u"より大きい", u"", 0, 2}, {2, 3, 10, u"犬"}},
             {{0, 2, 50, u"より大きい"}, {2, 3, 10, u"犬"}}},
            {"the bigger, the better",
             u"the bigger , the better",
             {{0, 1, 80, u""},
              {1, 2, 50, u"より大きい", u"", 0, 2},
              {2, 3, 9, u","},
              {3, 4, 80, u""},
              {4, 5, 50, u"より良い", u"", 0, 2}},
             {{0, 2, 60, u"大きく", u"", 0, 4}, {2, 3, 9, u","}, {3, 5, 60, u"良く", u"", 0, 4}}},
            {"the more, the better",
             u"the more , the better",
             {{0, 1, 80, u""},
              {1, 2, 60, u"より多く", u"", 0, 2},
              {2, 3, 9, u","},
              {3, 4, 80, u""},
              {4, 5, 50, u"より良い", u"", 0, 2}},
             {{0, 2, 60, u"より多く", u"", 0, 4}, {2, 3, 9, u","}, {3, 5, 60, u"良く", u"", 0, 4}}},
            {"the bigger, the more",
             u"the bigger , the more",
             {{0, 1, 80, u""},
              {1, 2, 50, u"より大きい", u"", 0, 2},
              {2, 3, 9, u","},
              {3, 4, 80, u""},
              {4, 5, 10, u"多数"}},
             {{0, 2, 60, u"大きく", u"", 0, 4}, {2, 3, 9, u","}, {3, 5, 60, u"より多く", u"", 0, 4}}},
            {"the bigger dog: no second half",
             u"the bigger dog",
             {{0, 1, 80, u""}, {1, 2, 50, u"より大きい", u"", 0, 2}, {2, 3, 10, u"犬"}},
             {{0, 1, 80, u""}, {1, 2, 50, u"より大きい"}, {2, 3, 10, u"犬"}}},
        });
}

TEST(Keiyoushi, ThatAfterAVerb)
{
    // The verb gloss 思w?T lets the following それ become an empty class 29 subordinator. 食べx has no
    // such ending, so それ stays a class 20 pronoun.
    runCases(&PostLookupPasses::Keiyoushi,
             {
                 {"a verb that may take a clause",
                  u"think that he comes",
                  {{0, 1, 30, u"思w?T"}, {1, 2, 20, u"それ"}, {2, 3, 20, u"彼"}, {3, 4, 30, u"来r"}},
                  {{0, 1, 30, u"思w?T"}, {1, 2, 29, u""}, {2, 3, 20, u"彼"}, {3, 4, 30, u"来r"}}},
                 {"a verb that may not",
                  u"eat that bread",
                  {{0, 1, 30, u"食べx"}, {1, 2, 20, u"それ"}, {2, 3, 10, u"パン"}, {3, 4, 30, u"来r"}},
                  {{0, 1, 30, u"食べx"}, {1, 2, 20, u"それ"}, {2, 3, 10, u"パン"}, {3, 4, 30, u"来r"}}},
             });
}

// A class 80 determiner is joined in front of every reading of the next word, so one entry per
// reading remains over [0,2). After その a comparative stays apart, while 私の goes into one over
// [0,3) and form 2 is kept.
TEST(Kanshi, DeterminersGoIntoTheNextWord)
{
    runCases(&PostLookupPasses::Kanshi,
             {
                 {"la before both readings of a word",
                  u"la ruga floro",
                  {{0, 1, 80, u"その"}, {1, 2, 10, u"赤"}, {1, 2, 50, u"赤い"}, {2, 3, 10, u"花"}},
                  {{0, 2, 10, u"その赤"}, {0, 2, 50, u"その赤い"}, {2, 3, 10, u"花"}}},
                 {"la before a comparative stays apart",
                  u"la pli granda",
                  {{0, 1, 80, u"その"}, {1, 3, 50, u"より大きい", u"", 0, 2}},
                  {{0, 1, 80, u"その"}, {1, 3, 50, u"より大きい", u"", 0, 2}}},
                 // The determiner's entry goes; its slot keeps the form of the entry shifted into it.
                 {"la before a noun and a comparative reading of the same word",
                  u"la pli",
                  {{0, 1, 80, u"その"}, {1, 2, 10, u"多数"}, {1, 2, 60, u"より多く", u"", 0, 2}},
                  {{0, 2, 10, u"その多数"}, {1, 2, 60, u"より多く", u"", 0, 2}},
                  -1,
                  0,
                  {},
                  {},
                  {{0, 0, 0, u"", u"", 0, 2}}},
                 {"another determiner goes into a comparative too",
                  u"mia pli granda",
                  {{0, 1, 80, u"私の"}, {1, 3, 50, u"より大きい", u"", 0, 2}},
                  {{0, 3, 50, u"私のより大きい", u"", 0, 2}},
                  -1,
                  0,
                  {},
                  {},
                  {{0, 0, 0, u"", u"", 0, 2}}},
                 {"a determiner before a verb stays",
                  u"la estas",
                  {{0, 1, 80, u"その"}, {1, 2, 31, u"で{ある}"}},
                  {{0, 1, 80, u"その"}, {1, 2, 31, u"で{ある}"}}},
                 {"her between a verb and a noun is a possessive",
                  u"saw her dog",
                  {{0, 1, 30, u"見x%6"}, {1, 2, 21, u"彼女"}, {2, 3, 10, u"犬"}},
                  {{0, 1, 30, u"見x%6"}, {1, 3, 10, u"彼女の犬"}}},
                 {"not after a verb text with a marker",
                  u"saw her dog",
                  {{0, 1, 30, u"見x??%6"}, {1, 2, 21, u"彼女"}, {2, 3, 10, u"犬"}},
                  {{0, 1, 30, u"見x??%6"}, {1, 2, 21, u"彼女"}, {2, 3, 10, u"犬"}}},
                 {"her at the end is the object",
                  u"saw her",
                  {{0, 1, 30, u"見x%6"}, {1, 2, 21, u"彼女"}},
                  {{0, 1, 30, u"見x%6"}, {1, 2, 21, u"彼女"}}},
             });
}

// For the word "that", two class 29 readings reduce to the one whose text is という. A class 29
// reading beside a pronoun stays as it is, and so does the same pair on tiu.
TEST(Kobetsu, OneSubordinatorReadingOfThat)
{
    runCases(&PostLookupPasses::kobetsu,
             {
                 {"two subordinator readings",
                  u"that",
                  {{0, 1, 29, u""}, {0, 1, 29, u"という"}},
                  {{0, 1, 29, u"という"}}},
                 {"a subordinator and a pronoun",
                  u"that",
                  {{0, 1, 29, u""}, {0, 1, 20, u"それ"}},
                  {{0, 1, 29, u""}, {0, 1, 20, u"それ"}}},
                 {"another word",
                  u"tiu",
                  {{0, 1, 29, u""}, {0, 1, 29, u"という"}},
                  {{0, 1, 29, u""}, {0, 1, 29, u"という"}}},
             });
}

}  // namespace
}  // namespace esp
