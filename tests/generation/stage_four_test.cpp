// Stage four: each case builds the table stage three leaves, runs one pass and compares the
// whole table, a firing case beside the nearest one that must not fire.
#include <gtest/gtest.h>

#include <string>

#include "generation/stage_four.h"
#include "table/cp932.h"
#include "table/unicode.h"
#include "tests/generation/stage_pass_cases.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

using test::runPassCases;

// A gloss with ～ is split at its first ～: the part before goes in front of the clause and the rest
// behind it. So もし～なら around 彼が来る gives もし彼が来るなら over 0..3 with class 7, while the last column
// stays 93. A gloss without ～ goes wholly behind. With ～ならば～ the front is empty and the second ～
// stays in the tail. Nothing changes before a class-20 noun, and a class-94 conjunction gives
// class 6.
TEST(StageFourConjunctions, ConjunctionsGoBehindTheirClause)
{
    // The verb cases run through the same pass. A class-30 entry takes an n-case noun and an
    // adverb after it into its own gloss in the order adverb, object, verb, giving 速く本を読む over
    // 0..3. An S-case noun after it stays unjoined, and so does the object of a class-31 entry.
    runPassCases(
        &StageFour::joinConjunctionsWithClauses,
        {
            {"a gloss A～B wraps the clause",
             u"se li venos .",
             {{0, 1, 93, u"もし～なら", u"-", 93},
              {1, 3, 9, u"彼が来る", u"-", 10},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 7, u"もし彼が来るなら", u"-", 93}, {3, 4, 1, u"。", u"-", 1}}},
            {"a gloss without ～ follows the clause",
             u"c^ar li venos .",
             {{0, 1, 93, u"から", u"-", 93}, {1, 3, 9, u"彼が来る", u"-", 10}, {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 7, u"彼が来るから", u"-", 93}, {3, 4, 1, u"。", u"-", 1}}},
            {"only the first ～ splits the gloss",
             u"se li venos .",
             {{0, 1, 93, u"～ならば～", u"-", 93},
              {1, 3, 9, u"彼が来る", u"-", 10},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 7, u"彼が来るならば～", u"-", 93}, {3, 4, 1, u"。", u"-", 1}}},
            {"a conjunction before a noun stays",
             u"c^ar li .",
             {{0, 1, 93, u"もし～なら", u"-", 93}, {1, 2, 20, u"彼", u"S", 10}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 93, u"もし～なら", u"-", 93}, {1, 2, 20, u"彼", u"S", 10}, {2, 3, 1, u"。", u"-", 1}}},
            {"the first of a paired conjunction",
             u"ju pli li legas .",
             {{0, 1, 94, u"ほど", u"-", 94}, {1, 4, 9, u"彼が読む", u"-", 10}, {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 6, u"彼が読むほど", u"-", 94}, {4, 5, 1, u"。", u"-", 1}}},
            {"a verb takes its object and the adverb after it",
             u"legas libron rapide .",
             {{0, 1, 30, u"読む", u"-", 31},
              {1, 2, 10, u"本を", u"n", 20},
              {2, 3, 60, u"速く", u"-", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 30, u"速く本を読む", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
            {"a verb takes its object without an adverb",
             u"legas libron .",
             {{0, 1, 30, u"読む", u"-", 31}, {1, 2, 10, u"本を", u"n", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 30, u"本を読む", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
            {"a subject after the verb stays",
             u"venas printempo .",
             {{0, 1, 30, u"来る", u"-", 31}, {1, 2, 10, u"春", u"S", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 30, u"来る", u"-", 31}, {1, 2, 10, u"春", u"S", 20}, {2, 3, 1, u"。", u"-", 1}}},
            {"the copula does not take an object here",
             u"estas libron .",
             {{0, 1, 31, u"である", u"-", 31}, {1, 2, 10, u"本を", u"n", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 31, u"である", u"-", 31}, {1, 2, 10, u"本を", u"n", 20}, {2, 3, 1, u"。", u"-", 1}}},
        });
}

// Two class-7 clauses merge into one entry over both spans, carrying the second's last two columns
// (S, 10). A class-9 clause after them takes both in, so three entries become one class-9 entry
// over 0..6. A class-7 clause after a class-9 one moves its text in front: 雨が降るから私は残る. Two class-9
// clauses keep their order and carry the second's columns. A class-9 clause before a class-6 one
// stays apart.
TEST(StageFourAdjacentClauses, NeighbouringClausesBecomeOne)
{
    runPassCases(
        &StageFour::joinAdjacentClauses,
        {
            {"two subordinate clauses: the second's attributes",
             u"c^ar pluvas kaj c^ar malvarmas .",
             {{0, 2, 7, u"雨が降るから", u"-", 93},
              {2, 5, 7, u"寒いので", u"S", 10},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 5, 7, u"雨が降るから寒いので", u"S", 10}, {5, 6, 1, u"。", u"-", 1}}},
            {"two subordinate clauses and the main clause after them",
             u"c^ar pluvas c^ar malvarmas mi restas .",
             {{0, 2, 7, u"雨が降るから", u"-", 93},
              {2, 4, 7, u"寒いので", u"-", 93},
              {4, 6, 9, u"私は残る", u"-", 10},
              {6, 7, 1, u"。", u"-", 1}},
             {{0, 6, 9, u"雨が降るから寒いので私は残る", u"-", 10}, {6, 7, 1, u"。", u"-", 1}}},
            {"a subordinate clause after the main clause comes first",
             u"mi restas c^ar pluvas .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 4, 7, u"雨が降るから", u"-", 93},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 9, u"雨が降るから私は残る", u"-", 10}, {4, 5, 1, u"。", u"-", 1}}},
            {"two main clauses in their order, with the second's attributes",
             u"mi restas li iras .",
             {{0, 2, 9, u"私は残る", u"S", 10}, {2, 4, 9, u"彼は行く", u"-", 20}, {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 9, u"私は残る彼は行く", u"-", 20}, {4, 5, 1, u"。", u"-", 1}}},
            {"a clause before a paired-conjunction clause stays",
             u"mi restas ju pli li iras .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 6, 6, u"彼が行くほど", u"-", 94},
              {6, 7, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 6, 6, u"彼が行くほど", u"-", 94},
              {6, 7, 1, u"。", u"-", 1}}},
        });
}

// A class-19 name with case n before a class-30 predicate becomes the subject: は goes between them
// and the pair becomes one class-9 entry. A class-10 noun already ending in を keeps its text and
// takes no particle. A class-30 predicate after a class-93 conjunction becomes class 9 on its own,
// keeping its last column 31, but not after a class-70 preposition.
TEST(StageFourLastClauses, LooseWordsGoIntoTheirClause)
{
    // A noun before the terminator goes in front of a class-64 phrase, or in front of a class-30
    // predicate with は added. A class-64 phrase before the terminator goes in front of the noun
    // before it, and a noun after a class-64 phrase moves in front of it wherever it stands. A
    // class-36 infinitive ending the clause goes in front of its noun. A phrase after a noun takes
    // that noun only when the noun opens the clause; after 赤い 犬 nothing moves.
    runPassCases(
        &StageFour::closeLastClauses,
        {
            {"a name and its predicate: the name is the subject",
             u"Petron venis .",
             {{0, 1, 19, u"ペトロ", u"n", 10}, {1, 2, 30, u"来た", u"-", 31}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"ペトロは来た", u"-", 10}, {2, 3, 1, u"。", u"-", 1}}},
            {"a common noun in the accusative keeps its case and takes no particle",
             u"libron venis .",
             {{0, 1, 10, u"本を", u"n", 10}, {1, 2, 30, u"来た", u"-", 31}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"本を来た", u"-", 10}, {2, 3, 1, u"。", u"-", 1}}},
            {"a predicate ending its clause after a subordinating conjunction is a clause",
             u"mi restas c^ar pluvas .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 93, u"から", u"-", 93},
              {3, 4, 30, u"雨が降る", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 93, u"から", u"-", 93},
              {3, 4, 9, u"雨が降る", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}}},
            {"not after a preposition",
             u"mi restas por pluvas .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 70, u"ために", u"-", 20},
              {3, 4, 30, u"雨が降る", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 70, u"ために", u"-", 20},
              {3, 4, 30, u"雨が降る", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}}},
            {"a noun before the terminator goes in front of its phrase",
             u"en parko hundo .",
             {{0, 2, 64, u"公園で", u"-", 20}, {2, 3, 10, u"犬", u"S", 20}, {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 64, u"犬公園で", u"-", 20}, {3, 4, 1, u"。", u"-", 1}}},
            {"a phrase before the terminator goes in front of its noun",
             u"rug^an hundon en parko .",
             {{0, 1, 50, u"赤い", u"S", 10},
              {1, 2, 10, u"犬", u"n", 20},
              {2, 4, 64, u"公園で", u"-", 20},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 1, 50, u"赤い", u"S", 10}, {1, 4, 10, u"公園で犬", u"n", 20}, {4, 5, 1, u"。", u"-", 1}}},
            {"a noun before the terminator goes in front of its predicate",
             u"vidis hundon .",
             {{0, 1, 30, u"見た", u"-", 31}, {1, 2, 10, u"犬", u"S", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 30, u"犬は見た", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
            {"a noun after a phrase goes in front of it anywhere",
             u"hodiau^ en parko hundo kuras .",
             {{0, 1, 60, u"今日", u"-", 10},
              {1, 3, 64, u"公園で", u"-", 10},
              {3, 4, 10, u"犬", u"S", 10},
              {4, 5, 30, u"走る", u"-", 31},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 1, 60, u"今日", u"-", 10},
              {1, 4, 64, u"犬公園で", u"-", 10},
              {4, 5, 30, u"走る", u"-", 31},
              {5, 6, 1, u"。", u"-", 1}}},
            {"an infinitive ending the clause goes in front of its noun",
             u"tempo legi .",
             {{0, 1, 10, u"時間", u"S", 10}, {1, 2, 36, u"読む", u"-", 10}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 10, u"読む時間", u"S", 10}, {2, 3, 1, u"。", u"-", 1}}},
            {"a phrase after a clause-initial noun",
             u"hundo en parko nun .",
             {{0, 1, 10, u"犬", u"S", 10},
              {1, 3, 64, u"公園で", u"-", 10},
              {3, 4, 60, u"今", u"-", 10},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 3, 10, u"公園で犬", u"S", 10}, {3, 4, 60, u"今", u"-", 10}, {4, 5, 1, u"。", u"-", 1}}},
            {"not after a noun that does not open the clause",
             u"rug^a hundo en parko nun .",
             {{0, 1, 50, u"赤い", u"S", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 4, 64, u"公園で", u"-", 10},
              {4, 5, 60, u"今", u"-", 10},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 1, 50, u"赤い", u"S", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 4, 64, u"公園で", u"-", 10},
              {4, 5, 60, u"今", u"-", 10},
              {5, 6, 1, u"。", u"-", 1}}},
        });
}

// A class-93 conjunction before its class-9 clause moves behind it, and the merged entry keeps the
// clause's class and columns. A clause, a class-92 conjunction and a clause join in order into one
// class-9 entry. Two class-9 clauses join in order with the merged entry carrying S and 10. In the
// negation case {ある} after {否定} becomes ない while {否定} stays, and {いる} in the other clause only
// loses its braces.
TEST(StageFourLastJoins, ClausesJoinAndNegationSettles)
{
    // In the ";" case only the range before ";" is worked. Its three clauses and conjunction
    // become one entry over 0..6, and 雨で{ある} settles to である. The entries after ";" keep {いる} and
    // {否定}で{ある} as they were, so the walk past the shrunken range end must not reach them.
    runPassCases(
        &StageFour::joinLastClausesAndSettleNegation,
        {
            {"a subordinating conjunction still before its clause follows it; the clause heads",
             u"c^ar pluvas .",
             {{0, 1, 93, u"から", u"-", 93}, {1, 3, 9, u"雨が降る", u"S", 10}, {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 9, u"雨が降るから", u"S", 10}, {3, 4, 1, u"。", u"-", 1}}},
            {"clause, clause conjunction, clause",
             u"mi restas kaj li iras .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 92, u"そして", u"-", 92},
              {3, 5, 9, u"彼は行く", u"S", 10},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 5, 9, u"私は残るそして彼は行く", u"-", 10}, {5, 6, 1, u"。", u"-", 1}}},
            {"two clauses in their order, with the first's attributes",
             u"mi restas li iras .",
             {{0, 2, 9, u"私は残る", u"-", 10}, {2, 4, 9, u"彼は行く", u"S", 20}, {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 9, u"私は残る彼は行く", u"S", 10}, {4, 5, 1, u"。", u"-", 1}}},
            {"the marker turns the auxiliaries negative; elsewhere the braces go",
             u"li ne estas hejme kaj mi dormas .",
             {{0, 4, 9, u"彼は家にい{否定}{ある}", u"-", 10},
              {4, 5, 90, u"そして", u"-", 90},
              {5, 7, 9, u"私は眠って{いる}", u"-", 10},
              {7, 8, 1, u"。", u"-", 1}},
             {{0, 4, 9, u"彼は家にい{否定}ない", u"-", 10},
              {4, 5, 90, u"そして", u"-", 90},
              {5, 7, 9, u"私は眠っている", u"-", 10},
              {7, 8, 1, u"。", u"-", 1}}},
            // Two joins shrink the range by two; the walk goes on to its old bound, where the
            // rest of the sentence waits for its own range.
            {"a clause before \";\": the walk past its shrunken end touches nothing",
             u"mi restas kaj li iras pluvas ; mi dormas ne .",
             {{0, 2, 9, u"私は残る", u"-", 10},
              {2, 3, 92, u"そして", u"-", 92},
              {3, 5, 9, u"彼は行く", u"-", 10},
              {5, 6, 9, u"雨で{ある}", u"-", 10},
              {6, 7, 1, u";", u"-", 1},
              {7, 9, 9, u"私は眠って{いる}", u"-", 10},
              {9, 10, 9, u"{否定}で{ある}", u"-", 10},
              {10, 11, 1, u"。", u"-", 1}},
             {{0, 6, 9, u"私は残るそして彼は行く雨である", u"-", 10},
              {6, 7, 1, u";", u"-", 1},
              {7, 9, 9, u"私は眠って{いる}", u"-", 10},
              {9, 10, 9, u"{否定}で{ある}", u"-", 10},
              {10, 11, 1, u"。", u"-", 1}},
             4},
        });
}

TEST(StageFourFinalStrip, APredicateAloneLosesItsObjectParticle)
{
    runPassCases(
        &StageFour::stripLonePredicate,
        {
            {"predicate and terminator",
             u"legu !",
             {{0, 1, 30, u"を読め", u"-", 31}, {1, 2, 1, u"！", u"-", 1}},
             {{0, 1, 30, u"読め", u"-", 31}, {1, 2, 1, u"！", u"-", 1}}},
            {"a particle marker goes the same way",
             u"legu !",
             {{0, 1, 30, u"に??読め", u"-", 31}, {1, 2, 1, u"！", u"-", 1}},
             {{0, 1, 30, u"読め", u"-", 31}, {1, 2, 1, u"！", u"-", 1}}},
            {"a predicate with more after it keeps it",
             u"legu nun !",
             {{0, 1, 30, u"を読め", u"-", 31}, {1, 2, 60, u"今", u"-", 20}, {2, 3, 1, u"！", u"-", 1}},
             {{0, 1, 30, u"を読め", u"-", 31}, {1, 2, 60, u"今", u"-", 20}, {2, 3, 1, u"！", u"-", 1}}},
            {"a clause entry is not a predicate",
             u"legu !",
             {{0, 1, 9, u"を読め", u"-", 10}, {1, 2, 1, u"！", u"-", 1}},
             {{0, 1, 9, u"を読め", u"-", 10}, {1, 2, 1, u"！", u"-", 1}}},
        });
}

// The whole stage on "if he is not coming, I stay": the conditional wraps its clause, the main
// clause follows, and the negation reaches the auxiliary.
TEST(StageFour, AConditionalSentenceBecomesOneClause)
{
    // The fixture table holds four entries in the shape stage three leaves, and run drives every
    // pass of the stage in turn.
    test::StageFixture f;
    test::fillTable(f.table,
                    u"se li ne venas mi restas .",
                    {{0, 1, 93, u"もし～なら", u"-", 93},
                     {1, 4, 9, u"彼が来て{いる}{否定}", u"-", 10},
                     {4, 6, 9, u"私は残る", u"-", 10},
                     {6, 7, 1, u"。", u"-", 1}});
    StageFour(f.context).run();

    // The expected table is built from the same words so the rows compare entry by entry. The ～ of
    // the conditional splits around the negated clause, {いる} before {否定} becomes いない with {否定}
    // kept, and the main clause follows.
    WordTable expected;
    test::fillTable(
        expected,
        u"se li ne venas mi restas .",
        {{0, 6, 9, u"もし彼が来ていない{否定}なら私は残る", u"-", 10}, {6, 7, 1, u"。", u"-", 1}});
    // Both tables are rendered by tableText with the same argument and compared through sameTable.
    EXPECT_TRUE(test::sameTable(test::tableText(f.table, 5), test::tableText(expected, 5)));
}

// With the trace opened and translationTicked set, a run writes its progress labels to the first
// dump file in CP932.
TEST(StageFour, WritesItsDumps)
{
    test::TempDir dir;
    test::StageFixture f;
    // ASSERT stops the test on a failed open, before run would write anything.
    ASSERT_TRUE(f.trace.open(dir / "DumpFL.txt", dir / "DumpFL2.txt"));
    f.trace.translationTicked = true;
    test::fillTable(f.table, u"legu !", {{0, 1, 30, u"を読め", u"-", 31}, {1, 2, 1, u"！", u"-", 1}});
    StageFour(f.context).run();
    // The trace is closed before the files are read, so their contents are complete.
    f.trace.close();

    // The first dump is decoded from CP932 before the labels are searched for.
    const std::u16string first = fromCp932(test::readFileBytes(dir / "DumpFL.txt"));
    std::size_t at = 0;
    // Each label is searched from where the previous one was found, so the labels must appear in
    // this order. Once one is missing, find from npos also fails for every later label.
    for (const std::u16string_view label :
         {u"(== sub4 start)", u"(sub4 9 )", u"(hiteishoei out)", u"(sub4 exit======)"}) {
        SCOPED_TRACE(utf16ToUtf8(label));
        at = first.find(label, at);
        EXPECT_NE(at, std::u16string::npos);
    }
    // Only the first three stages' exits go to the second file.
    EXPECT_EQ(test::readFileBytes(dir / "DumpFL2.txt"), "");
}

}  // namespace
}  // namespace esp
