// The rule vocabulary: what the letters read, and that a rule stays inside a partial range.
#include <gtest/gtest.h>

#include <string>

#include "analysis/conjugation.h"
#include "analysis/rule_pass.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/table_rows.h"
#include "tests/support/table_runner.h"

namespace esp {
namespace {

using test::fillTable;
using test::sameTable;
using test::tableText;

// Runs whatever rule a test hands it at every position of the range.
class ProbePass : public RulePass {
public:
    using RulePass::c;
    using RulePass::end;
    using RulePass::g;
    using RulePass::ja;
    using RulePass::low;
    using RulePass::remove;
    using RulePass::RulePass;
    using RulePass::s;
    using RulePass::src;
    using RulePass::start;
    using RulePass::start2;
    using RulePass::strip;

    template <class Rules> void forward(Rules&& rules) { forwardPass(sx(), ex(), rules); }
};

using Fixture = test::PassFixture;

TEST(RulePass, LettersReadTheEntry)
{
    Fixture f;
    fillTable(f.table,
              u"La Hundo kuras , c^ar",
              {{0, 2, 10, u"犬", u"S"}, {2, 3, 30, u"走r%3"}, {3, 4, 0, u","}, {4, 5, 93, u"なぜなら"}});
    ProbePass p(f.context);
    EXPECT_EQ(p.src(0), u"La Hundo");
    EXPECT_EQ(p.low(0), u"la hundo");
    EXPECT_EQ(p.g(0), 1);
    EXPECT_EQ(p.g(-1), 1);  // before the table: a noun
    EXPECT_EQ(p.g(1), 3);
    EXPECT_EQ(p.s(0), u"S");
    EXPECT_TRUE(is(p.c(2), 0, 9));
    EXPECT_FALSE(is(p.c(1), 0, 9));
    EXPECT_TRUE(is(p.low(3), u"kaj", u"c^ar"));
    EXPECT_TRUE(listed(u" ktp k.a ", u"k.a"));
    EXPECT_FALSE(listed(u" ktp k.a ", u"k."));
    // Boundaries: the range start, a terminator-like class, a comma; a start after a boundary word.
    EXPECT_TRUE(p.end(0));
    EXPECT_FALSE(p.end(1));
    EXPECT_TRUE(p.end(3));
    EXPECT_TRUE(p.start(0));
    EXPECT_FALSE(p.start(1));
    EXPECT_TRUE(p.start(3));   // after the class-0 comma
    EXPECT_TRUE(p.start2(2));  // after the verb
}

// The clause tests of every rule: where a clause ends and where one starts.
TEST(RulePass, ClauseEndsAndStarts)
{
    Fixture f;
    fillTable(f.table,
              u"a b c d e f",
              {{0, 1, 10},
               {1, 2, 21},
               {2, 3, 29},
               {3, 4, 31},
               {4, 5, 93},
               {5, 6, 65},
               {6, 7, 5, u","},
               {7, 8, 9},
               {8, 9, 0, u","}});
    f.table.sx = 0;
    ProbePass p(f.context);
    const struct {
        int k;
        bool end;
        bool start;
    } rows[] = {
        {0, true, true},    // the range start
        {1, false, false},  // after a noun
        {2, false, false},  // the relative word itself
        {3, false, true},   // after a relative word
        {4, true, false},
        {5, false, true},  // after a subordinator
        {6, true, false},  // "," followed by class 9
        {7, true, false},
        {8, false, true},  // "," at the end; after a comma
        {-1, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(p.end(r.k), r.end);
        EXPECT_EQ(p.start(r.k), r.start);
    }
    // An adverb opens a clause only right after the range start.
    f.table.sx = 4;
    EXPECT_FALSE(p.start(6));
    f.table[4].wordClass = 60;
    EXPECT_TRUE(p.start(5));
    f.table.sx = 3;
    EXPECT_FALSE(p.start(5));
}

TEST(RulePass, APartialRangeEndsAtEx)
{
    Fixture f;
    // A quotation over entries 0 to 2; entries 3 and 4 are the rest of the sentence.
    fillTable(
        f.table,
        u"\" hundo \" kaj kato",
        {{0, 1, 0, u"\""}, {1, 2, 10, u"犬"}, {2, 3, 0, u"\""}, {3, 4, 90, u"と"}, {4, 5, 10, u"を猫"}});
    f.table.ex = 2;
    const std::string before = tableText(f.table, 5);
    ProbePass p(f.context);
    // Past ex the rest of the sentence reads as no entry.
    EXPECT_EQ(p.c(3), 0);
    EXPECT_EQ(p.ja(4), u"");
    EXPECT_EQ(p.low(3), u"");
    // Writes, removes and strips aimed there are dropped.
    p.c(3) = 70;
    p.ja(4) += u"も";
    p.remove(3);
    p.strip(4);
    EXPECT_TRUE(sameTable(tableText(f.table, 5), before));
    // No rule fires there either, whatever bound the pass was given.
    int visits = 0;
    p.forward([&](int& i) { ++visits; });
    EXPECT_EQ(visits, 3);
}

TEST(RulePass, TheWholeSentenceIsReadAsItIs)
{
    Fixture f;
    fillTable(f.table, u"hundo kuras", {{0, 1, 10, u"犬"}, {1, 2, 30, u"走r"}});
    ProbePass p(f.context);
    // ex is the last entry; the cleared slot after it is an ordinary empty entry.
    p.c(2) = 1;
    EXPECT_EQ(f.table[2].wordClass, 1);
    p.remove(0);
    EXPECT_EQ(f.table.TOP, 0);
    EXPECT_EQ(f.table[0].entryJapanese, u"走r");
}

}  // namespace
}  // namespace esp
