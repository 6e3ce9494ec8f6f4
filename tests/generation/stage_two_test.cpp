// Stage two, first half: interrogatives in questions, noun lists, verb chains and the phrases
// around predicates. Each case builds a table, runs one pass and compares the whole table.
#include <gtest/gtest.h>

#include <string>

#include "generation/stage_two.h"
#include "table/cp932.h"
#include "tests/generation/stage_two_cases.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

using test::runStageTwoCases;

// Only a sentence ending in a question mark is rewritten. With ? or ？, だれ becomes 誰[どれ] and the
// mark becomes か？. With 。 the table comes back exactly as given.
TEST(StageTwoInterrogatives, OnlyAQuestionRewritesItsInterrogatives)
{
    // The first and third tables differ only in ? against ？ and end in the same table, so both
    // marks are treated alike; the interrogative keeps its span, class 28 and S mark.
    runStageTwoCases(
        &StageTwo::rewriteInterrogatives,
        {
            {"kiu in a question, and the question mark reads か？",
             u"kiu venis ?",
             {{0, 1, 28, u"だれ", u"S", 10}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"?", u"-", 1}},
             {{0, 1, 28, u"誰[どれ]", u"S", 10},
              {1, 2, 30, u"来るr%6", u"-", 31},
              {2, 3, 1, u"か？", u"-", 1}}},
            {"the same words in a statement stay",
             u"kiu venis .",
             {{0, 1, 28, u"だれ", u"S", 10}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 28, u"だれ", u"S", 10}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
            {"kiuj reads as kiu; a full-width gloss of ? is fixed too",
             u"kiuj venis ?",
             {{0, 1, 28, u"だれ", u"S", 10}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"？", u"-", 1}},
             {{0, 1, 28, u"誰[どれ]", u"S", 10},
              {1, 2, 30, u"来るr%6", u"-", 31},
              {2, 3, 1, u"か？", u"-", 1}}},
        });
}

// Each case starts from one class 28 interrogative, and its reading changes with its neighbours: a
// noun, a verb, an adverb, the copula, or a preposition in front of it.
TEST(StageTwoInterrogatives, EachWordHasItsReading)
{
    // kiun before 本 joins into どの本を少年 over 0 to 3, with the second noun's class 11; before a verb
    // it is only re-read as だれ[何]. kiam becomes いつ with class 60. kiel gives どのように速く犬, class 10.
    // kia with the copula gives class 31. に (class 70) moves behind だれ. kian's group becomes
    // 少年はどんな本を読むm%3, class 8, over 2 to 5.
    runStageTwoCases(
        &StageTwo::rewriteInterrogatives,
        {
            {"kiun before a noun is which, and a second noun is joined after を",
             u"kiun libron knabo legas ?",
             {{0, 1, 28, u"だれ", u"-", 10},
              {1, 2, 10, u"本", u"n", 10},
              {2, 3, 11, u"少年", u"S", 10},
              {3, 4, 30, u"読むm%3", u"-", 31},
              {4, 5, 1, u"?", u"-", 1}},
             {{0, 3, 11, u"どの本を少年", u"S", 10},
              {3, 4, 30, u"読むm%3", u"-", 31},
              {4, 5, 1, u"か？", u"-", 1}}},
            {"kiun before a verb is whom",
             u"kiun vidas ?",
             {{0, 1, 28, u"だれ", u"-", 10}, {1, 2, 30, u"見るr%3", u"-", 31}, {2, 3, 1, u"?", u"-", 1}},
             {{0, 1, 28, u"だれ[何]", u"-", 10},
              {1, 2, 30, u"見るr%3", u"-", 31},
              {2, 3, 1, u"か？", u"-", 1}}},
            {"kiam is an adverb and joins nothing",
             u"kiam la hundo dormas ?",
             {{0, 1, 28, u"時", u"-", 0},
              {1, 3, 10, u"犬", u"S", 10},
              {3, 4, 30, u"を眠るr%3", u"-", 31},
              {4, 5, 1, u"?", u"-", 1}},
             {{0, 1, 60, u"いつ", u"-", 0},
              {1, 3, 10, u"犬", u"S", 10},
              {3, 4, 30, u"を眠るr%3", u"-", 31},
              {4, 5, 1, u"か？", u"-", 1}}},
            {"kiel takes in an adverb and a noun",
             u"kiel rapide hundo kuras ?",
             {{0, 1, 28, u"如何", u"-", 0},
              {1, 2, 60, u"速く", u"-", 0},
              {2, 3, 10, u"犬", u"S", 10},
              {3, 4, 30, u"走るr%3", u"-", 31},
              {4, 5, 1, u"?", u"-", 1}},
             {{0, 3, 10, u"どのように速く犬", u"S", 10},
              {3, 4, 30, u"走るr%3", u"-", 31},
              {4, 5, 1, u"か？", u"-", 1}}},
            {"kia before the copula",
             u"kia estas ?",
             {{0, 1, 28, u"どんな", u"-", 0}, {1, 2, 31, u"であr%3", u"-", 31}, {2, 3, 1, u"?", u"-", 1}},
             {{0, 2, 31, u"どのようであr%3", u"-", 31}, {2, 3, 1, u"か？", u"-", 1}}},
            {"a preposition follows its interrogative",
             u"al kiu vi skribas ?",
             {{0, 1, 70, u"に", u"-", 0},
              {1, 2, 28, u"だれ", u"-", 0},
              {2, 3, 20, u"あなた", u"S", 10},
              {3, 4, 30, u"書くk%3", u"-", 31},
              {4, 5, 1, u"?", u"-", 1}},
             {{0, 2, 28, u"だれに", u"-", 0},
              {2, 3, 20, u"あなた", u"S", 10},
              {3, 4, 30, u"書くk%3", u"-", 31},
              {4, 5, 1, u"か？", u"-", 1}}},
            {"kian with its noun goes in front of the predicate of the subject after it",
             u"kian libron la knabo legas ?",
             {{0, 1, 28, u"どんな", u"-", 0},
              {1, 2, 10, u"本", u"n", 10},
              {2, 4, 11, u"少年", u"S", 10},
              {4, 5, 30, u"を読むm%3", u"-", 31},
              {5, 6, 1, u"?", u"-", 1}},
             {{2, 5, 8, u"少年はどんな本を読むm%3", u"-", 10}, {5, 6, 1, u"か？", u"-", 1}}},
        });
}

// Whether kie moves turns on the mark of the noun after it: S lets it join the predicate, n leaves
// it in place.
TEST(StageTwoInterrogatives, AnInterrogativeBeforeASubjectMovesToItsPredicate)
{
    // Before a subject, 所 becomes どこで between 犬は and the verb, whose leading を is dropped; the one
    // class 8 entry spans 0 to 4 and keeps the last number 0. Before an object, only the reading
    // changes.
    runStageTwoCases(&StageTwo::rewriteInterrogatives,
                     {
                         {"kie before a subject and its predicate",
                          u"kie la hundo dormas ?",
                          {{0, 1, 28, u"所", u"-", 0},
                           {1, 3, 10, u"犬", u"S", 10},
                           {3, 4, 30, u"を眠るr%3", u"-", 31},
                           {4, 5, 1, u"?", u"-", 1}},
                          {{0, 4, 8, u"犬はどこで眠るr%3", u"-", 0}, {4, 5, 1, u"か？", u"-", 1}}},
                         {"kie before an object stays where it is",
                          u"kie la hundon dormas ?",
                          {{0, 1, 28, u"所", u"-", 0},
                           {1, 3, 10, u"犬", u"n", 10},
                           {3, 4, 30, u"を眠るr%3", u"-", 31},
                           {4, 5, 1, u"?", u"-", 1}},
                          {{0, 1, 28, u"どこで", u"-", 0},
                           {1, 3, 10, u"犬", u"n", 10},
                           {3, 4, 30, u"を眠るr%3", u"-", 31},
                           {4, 5, 1, u"か？", u"-", 1}}},
                     });
}

// Class 10 nouns separated by class 0 commas, with a final そして, join into one entry; そして reads と
// and the commas stay as ,.
TEST(StageTwoNounLists, KajJoinsNounsAndCommasExtendTheListBackwards)
{
    // When the list opens the range at 0, 犬 and its comma stay apart and 猫 to 馬 join over 2 to 7.
    // After the verb at 0, all four nouns join over 1 to 8 and keep the n mark. An adjective after
    // そして leaves the table unchanged.
    runStageTwoCases(&StageTwo::joinNounLists,
                     {
                         {"a list that opens the range keeps its first member apart",
                          u"hundo , kato , bovo kaj c^evalo .",
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 3, 10, u"猫", u"S", 10},
                           {3, 4, 0, u",", u"-", 0},
                           {4, 5, 10, u"牛", u"S", 10},
                           {5, 6, 90, u"そして", u"-", 90},
                           {6, 7, 10, u"馬", u"S", 10},
                           {7, 8, 1, u"。", u"-", 1}},
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 7, 10, u"猫,牛と馬", u"S", 10},
                           {7, 8, 1, u"。", u"-", 1}}},
                         {"a list after the verb takes in every member",
                          u"vidas hundon , katon , bovon kaj c^evalon .",
                          {{0, 1, 30, u"見るr%3", u"-", 31},
                           {1, 2, 10, u"犬", u"n", 20},
                           {2, 3, 0, u",", u"-", 0},
                           {3, 4, 10, u"猫", u"n", 20},
                           {4, 5, 0, u",", u"-", 0},
                           {5, 6, 10, u"牛", u"n", 20},
                           {6, 7, 90, u"そして", u"-", 90},
                           {7, 8, 10, u"馬", u"n", 20},
                           {8, 9, 1, u"。", u"-", 1}},
                          {{0, 1, 30, u"見るr%3", u"-", 31},
                           {1, 8, 10, u"犬,猫,牛と馬", u"n", 20},
                           {8, 9, 1, u"。", u"-", 1}}},
                         {"kaj before an adjective is no list",
                          u"hundo kaj granda .",
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 90, u"そして", u"-", 90},
                           {2, 3, 50, u"大きい", u"S", 10},
                           {3, 4, 1, u"。", u"-", 1}},
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 90, u"そして", u"-", 90},
                           {2, 3, 50, u"大きい", u"S", 10},
                           {3, 4, 1, u"。", u"-", 1}}},
                     });
}

// A verb takes a following infinitive, and a name takes a phrase set off by two commas. The copula
// (class 31) and a missing second comma both leave the table as it was.
TEST(StageTwoVerbChains, AVerbTakesItsInfinitiveAndANounItsInsertedPhrase)
{
    // The infinitive's text goes before the verb's: 食べるx%3こと欲しいr, class 30, over 0 to 2. The name,
    // both commas and the phrase join into ペトロ,私の友人, over 0 to 5, with class 19 but the S mark
    // turned to -. In the last case two entries share 3 to 4, and the one expected entry spans 0
    // to 5, the full stop included.
    runStageTwoCases(&StageTwo::joinInfinitivesAndInsertedPhrases,
                     {
                         {"a verb takes the infinitive in front",
                          u"volas mang^i .",
                          {{0, 1, 30, u"欲しいr", u"-", 31},
                           {1, 2, 36, u"食べるx%3こと", u"-", 20},
                           {2, 3, 1, u"。", u"-", 1}},
                          {{0, 2, 30, u"食べるx%3こと欲しいr", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
                         {"the copula does not",
                          u"estas mang^i .",
                          {{0, 1, 31, u"であr%3", u"-", 31},
                           {1, 2, 36, u"食べるx%3こと", u"-", 20},
                           {2, 3, 1, u"。", u"-", 1}},
                          {{0, 1, 31, u"であr%3", u"-", 31},
                           {1, 2, 36, u"食べるx%3こと", u"-", 20},
                           {2, 3, 1, u"。", u"-", 1}}},
                         {"a name with a phrase between commas, up to the predicate",
                          u"Petro , mia amiko , venis .",
                          {{0, 1, 19, u"ペトロ", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 4, 10, u"私の友人", u"S", 10},
                           {4, 5, 0, u",", u"-", 0},
                           {5, 6, 30, u"来るr%6", u"-", 31},
                           {6, 7, 1, u"。", u"-", 1}},
                          {{0, 5, 19, u"ペトロ,私の友人,", u"-", 10},
                           {5, 6, 30, u"来るr%6", u"-", 31},
                           {6, 7, 1, u"。", u"-", 1}}},
                         {"without the second comma nothing joins",
                          u"Petro , mia amiko venis .",
                          {{0, 1, 19, u"ペトロ", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 4, 10, u"私の友人", u"S", 10},
                           {4, 5, 30, u"来るr%6", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}},
                          {{0, 1, 19, u"ペトロ", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 4, 10, u"私の友人", u"S", 10},
                           {4, 5, 30, u"来るr%6", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}}},
                         // The predicate is an alternative reading of the comma's token, so the join that
                         // takes the comma takes it too: the joins stop when the range is used up.
                         {"a predicate that goes with the comma ends the joins at the range end",
                          u"Petro , amiko , .",
                          {{0, 1, 19, u"ペトロ", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 3, 10, u"友人", u"S", 10},
                           {3, 4, 0, u",", u"-", 0},
                           {3, 4, 30, u"来るr%6", u"-", 31},
                           {4, 5, 1, u"。", u"-", 1}},
                          {{0, 5, 19, u"ペトロ,友人,。", u"-", 10}}},
                     });
}

// A class 36 infinitive followed by an n noun joins only when nothing stands before it.
TEST(StageTwoVerbChains, AClauseInitialInfinitiveWithItsObjectIsANominalClause)
{
    // At 0 the pair becomes 本読むm%3こと, class 13 with the n mark, the same class and mark the
    // relative-clause rule gives, and the verb stays apart. A class 20 pronoun in front leaves the
    // whole table unchanged.
    runStageTwoCases(&StageTwo::nominaliseInfinitivePhrases,
                     {
                         {"at the clause start",
                          u"legi libron plac^as .",
                          {{0, 1, 36, u"読むm%3こと", u"-", 10},
                           {1, 2, 10, u"本", u"n", 10},
                           {2, 3, 30, u"好むm%3", u"-", 31},
                           {3, 4, 1, u"。", u"-", 1}},
                          {{0, 2, 13, u"本読むm%3こと", u"n", 10},
                           {2, 3, 30, u"好むm%3", u"-", 31},
                           {3, 4, 1, u"。", u"-", 1}}},
                         {"after a pronoun it is no clause start",
                          u"mi legi libron plac^as .",
                          {{0, 1, 20, u"私", u"S", 10},
                           {1, 2, 36, u"読むm%3こと", u"-", 10},
                           {2, 3, 10, u"本", u"n", 10},
                           {3, 4, 30, u"好むm%3", u"-", 31},
                           {4, 5, 1, u"。", u"-", 1}},
                          {{0, 1, 20, u"私", u"S", 10},
                           {1, 2, 36, u"読むm%3こと", u"-", 10},
                           {2, 3, 10, u"本", u"n", 10},
                           {3, 4, 30, u"好むm%3", u"-", 31},
                           {4, 5, 1, u"。", u"-", 1}}},
                     });
}

// In each case a word takes the phrase after it and puts that phrase in front of itself: a
// preposition-like conjunction, a verb, the copula or kiel.
TEST(StageTwoPredicatePhrases, PhrasesMoveInFrontOfTheirWord)
{
    // 以外 and its noun become 友人以外, class 64. The object 犬 joins before 見るr%3 over 1 to 3, while an
    // S noun after the verb stays. The copula, a noun and an infinitive give class 31 with は
    // added. ように gains の and (として) before the verb takes it. The adjective 重要な loses its な before
    // であr%3.
    runStageTwoCases(
        &StageTwo::attachPhrasesToPredicates,
        {
            {"a conjunction used as a preposition takes its noun",
             u"krom amiko .",
             {{0, 1, 70, u"以外", u"-", 0}, {1, 2, 10, u"友人", u"S", 10}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 64, u"友人以外", u"-", 0}, {2, 3, 1, u"。", u"-", 1}}},
            {"a verb takes its object at the clause end",
             u"mi vidas hundon .",
             {{0, 1, 20, u"私", u"S", 10},
              {1, 2, 30, u"見るr%3", u"-", 31},
              {2, 3, 10, u"犬", u"n", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 1, 20, u"私", u"S", 10}, {1, 3, 30, u"犬見るr%3", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
            {"a subject after the verb stays",
             u"venas hundo .",
             {{0, 1, 30, u"来るr%3", u"-", 31}, {1, 2, 10, u"犬", u"S", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 30, u"来るr%3", u"-", 31}, {1, 2, 10, u"犬", u"S", 20}, {2, 3, 1, u"。", u"-", 1}}},
            {"the copula opening the range with a noun and an infinitive",
             u"estas plezuro lerni .",
             {{0, 1, 31, u"であr%3", u"-", 31},
              {1, 2, 10, u"楽しみ", u"S", 20},
              {2, 3, 36, u"学ぶb%3こと", u"-", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 31, u"学ぶb%3ことは楽しみであr%3", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
            {"kiel with a noun at the clause end, then the verb takes the phrase",
             u"laboras kiel instruisto .",
             {{0, 1, 30, u"働くk%3", u"-", 31},
              {1, 2, 60, u"ように", u"-", 20},
              {2, 3, 11, u"先生", u"S", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 30, u"先生のように(として) 働くk%3", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
            {"the copula, a phrase and an adjective at the clause end",
             u"estas por mi grava .",
             {{0, 1, 31, u"であr%3", u"-", 31},
              {1, 3, 64, u"私にとって", u"-", 20},
              {3, 4, 53, u"重要な", u"S", 20},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 31, u"私にとって重要であr%3", u"-", 31}, {4, 5, 1, u"。", u"-", 1}}},
            // The noun after "ke" is visited first and forms its clause with the predicate; the
            // complementiser then finds a clause, not a noun, and waits for the later passes.
            {"after ke the subject and its predicate become a clause",
             u"mi scias ke hundo kuras .",
             {{0, 1, 20, u"私", u"S", 10},
              {1, 2, 30, u"知るr%3", u"-", 31},
              {2, 3, 98, u"と", u"-", 20},
              {3, 4, 10, u"犬", u"S", 10},
              {4, 5, 30, u"走るr%3", u"-", 31},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 1, 20, u"私", u"S", 10},
              {1, 2, 30, u"知るr%3", u"-", 31},
              {2, 3, 98, u"と", u"-", 20},
              {3, 5, 9, u"犬が走るr%3", u"-", 10},
              {5, 6, 1, u"。", u"-", 1}}},
        });
}

// The whole stage runs on one table. kion, 犬 over 1 to 3 and the verb end in one class 9 entry,
// 何を犬は食べるx%3, over 0 to 4, and ? becomes か？.
TEST(StageTwo, AQuestionThroughTheWholeStage)
{
    runStageTwoCases(&StageTwo::run,
                     {
                         {"kion with the subject after it",
                          u"kion la hundo mang^as ?",
                          {{0, 1, 28, u"何??", u"-", 10},
                           {1, 3, 10, u"犬", u"S", 10},
                           {3, 4, 30, u"食べるx%3", u"-", 31},
                           {4, 5, 1, u"?", u"-", 1}},
                          {{0, 4, 9, u"何を犬は食べるx%3", u"-", 10}, {4, 5, 1, u"か？", u"-", 1}}},
                     });
}

// Besides the table, this test checks the two dump files written through the fixture's trace. The
// first must hold the stage's labels in order, and the second the final text.
TEST(StageTwo, Sub2RunsTheStageAndWritesItsDumps)
{
    // The fixture is used directly, not through the case runner, because the trace must be opened
    // before the run and closed before the files are read.
    test::StageTwoFixture f;
    test::TempDir dir;
    // The test stops here if either file cannot be opened, since every check on the dumps below
    // would be meaningless.
    ASSERT_TRUE(f.trace.open(dir / "DumpFL.txt", dir / "DumpFL2.txt"));
    f.trace.translationTicked = true;
    // This is the same table as the first rewriteInterrogatives case. Here the whole stage runs,
    // so the interrogative ends up joined to its verb rather than only re-read.
    test::fillTable(
        f.table,
        u"kiu venis ?",
        {{0, 1, 28, u"だれ", u"S", 10}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"?", u"-", 1}});
    // The stage is built on the fixture's context and run once; the table is then checked entry by
    // entry below.
    StageTwo(f.context).run();
    // The trace is closed before the files are read back below.
    f.trace.close();

    // "kiu" before its verb at a clause start is the verb's subject; the final mark is "か?".
    EXPECT_EQ(f.table[0].entryJapanese, u"誰[どれ]!!が来るr%6");
    // Class 9 is what the clause rules give an interrogative joined to its predicate at a clause
    // start, as for kio okazis among the question-clause cases.
    EXPECT_EQ(f.table[0].wordClass, 9);
    // The mark, given at index 2, is read back at index 1 once the join has packed the table. It
    // ends as the ASCII か?, not the か？ that the interrogative rewrite alone writes.
    EXPECT_EQ(f.table[1].entryJapanese, u"か?");

    const std::string first = test::readFileBytes(dir / "DumpFL.txt");
    // at carries each match's position into the next search, so the labels must appear in this
    // order, each found at or after the start of the one before.
    std::size_t at = 0;
    for (const char* label : {"(TRANsub2 -start )",
                              "(sub2 111)",
                              "(sub2 1122 )",
                              "(sub2 xxxxx)",
                              " sub2  --- 0",
                              "( sub2 exit /////////////)"}) {
        // SCOPED_TRACE adds the label to any failure reported in this iteration.
        SCOPED_TRACE(label);
        // If a label is missing, at becomes npos, and a find from npos also returns npos, so each
        // later label fails too.
        at = first.find(label, at);
        EXPECT_NE(at, std::string::npos);
    }
    // Only the exit dump goes to the second file.
    const std::string second = test::readFileBytes(dir / "DumpFL2.txt");
    // The second file is searched in CP932 bytes, so the expected text is encoded before the
    // search.
    EXPECT_NE(second.find(toCp932(u"誰[どれ]!!が来るr%6")), std::string::npos);
    // だれ is the reading before the rewrite, so its absence shows that no text from before the
    // rewrite reached this file.
    EXPECT_EQ(second.find(toCp932(u"だれ")), std::string::npos);
}

}  // namespace
}  // namespace esp
