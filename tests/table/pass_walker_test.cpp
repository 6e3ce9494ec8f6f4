// The pass loops: where they start, that the bound is read once, and that a rule may move back.
#include <gtest/gtest.h>

#include <vector>

#include "table/pass_walker.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::fillTable;

TEST(PassWalker, ForwardPassKeepsItsBoundWhileJoinsShrinkTheRange)
{
    WordTable t;
    fillTable(t, u"a b c d e", {{0, 1, 80}, {1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 5, 1}});
    t.sx = 1;
    std::vector<int> visited;
    forwardPass(t, t.sx, t.ex - 1, [&](int& i) {
        visited.push_back(i);
        if (i == 1) {
            t.join(i, Order::AsIs, Head::Right);
        }
    });
    // Starts at sx; after the join the range is one shorter but the pass still reaches 3.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.ex, 3);
}

TEST(PassWalker, ARuleMayMoveThePositionBack)
{
    WordTable t;
    fillTable(t, u"a b c d", {{0, 1, 10}, {1, 2, 10}, {2, 3, 10}, {3, 4, 1}});
    std::vector<int> visited;
    bool movedBack = false;
    forwardPass(t, 0, 2, [&](int& i) {
        visited.push_back(i);
        if (i == 2 && !movedBack) {
            movedBack = true;
            i = 0;  // the pass steps on to 1
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, 2}));
}

TEST(PassWalker, BackwardPassRunsDownToSx)
{
    WordTable t;
    fillTable(t, u"a b c d", {{0, 1, 10}, {1, 2, 10}, {2, 3, 10}, {3, 4, 1}});
    t.sx = 1;
    std::vector<int> visited;
    backwardPass(t, t.ex, t.sx, [&](int& i) { visited.push_back(i); });
    EXPECT_EQ(visited, (std::vector<int>{3, 2, 1}));
}

TEST(PassWalker, NoRuleFiresPastThePartOfTheSentenceBeingGenerated)
{
    WordTable t;
    fillTable(t, u"a b c d e", {{0, 1, 10}, {1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 5, 1}});
    // A quotation from 0 to 2; entries 3 and 4 are the rest of the sentence.
    t.ex = 2;
    std::vector<int> visited;
    forwardPass(t, 0, 4, [&](int& i) { visited.push_back(i); });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    visited.clear();
    backwardPass(t, 4, 0, [&](int& i) { visited.push_back(i); });
    EXPECT_EQ(visited, (std::vector<int>{2, 1, 0}));
    // The whole sentence: the pass walks to its bound even past ex, as the bound was read once.
    t.ex = t.TOP = 2;
    visited.clear();
    forwardPass(t, 0, 4, [&](int& i) { visited.push_back(i); });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace esp
