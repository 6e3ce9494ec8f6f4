// Stage two, second half: question clauses, the phrases still beside their predicate, relative
// clauses and paired conjunctions. Each case builds a table, runs one pass and compares the whole
// table.
#include <gtest/gtest.h>

#include "generation/stage_two.h"
#include "tests/generation/stage_two_cases.h"

namespace esp {
namespace {

using test::runStageTwoCases;

// Every case gives each entry as its span, its word class, its text, an S or n mark and one more
// number. A joined entry spans from its first member's start to its last member's end, and the
// entries it swallowed drop out of the expected list. These cases put an interrogative of class 28
// before two nouns and a verb.
TEST(StageTwoQuestionClauses, AnInterrogativeWithTwoNounsAndItsPredicate)
{
    runStageTwoCases(&StageTwo::buildQuestionClauses,
                     {
                         {"object then subject: the subject leads, the object's attributes stay",
                          u"kies libron la knabo legas ?",
                          {{0, 1, 28, u"誰の", u"-", 10},
                           {1, 2, 10, u"本", u"n", 10},
                           {2, 4, 11, u"少年", u"S", 10},
                           {4, 5, 30, u"読むm%3", u"-", 31},
                           {5, 6, 1, u"?", u"-", 1}},
                          {{0, 5, 10, u"少年は誰の本読むm%3", u"-", 10}, {5, 6, 1, u"?", u"-", 1}}},
                         {"two subjects: the first fills the interrogative's slot",
                          u"kiu hundo knabo vidas ?",
                          {{0, 1, 28, u"どの??が", u"-", 10},
                           {1, 2, 10, u"?u犬", u"S", 10},
                           {2, 3, 11, u"少年", u"S", 10},
                           {3, 4, 30, u"見るr%3", u"-", 31},
                           {4, 5, 1, u"?", u"-", 1}},
                          {{2, 4, 8, u"どの犬が少年は見るr%3", u"-", 10}, {4, 5, 1, u"か？", u"-", 1}}},
                         {"two subjects but no slot: only the class and the question mark change",
                          u"kiu hundo knabo vidas ?",
                          {{0, 1, 28, u"どの", u"-", 10},
                           {1, 2, 10, u"犬", u"S", 10},
                           {2, 3, 11, u"少年", u"S", 10},
                           {3, 4, 30, u"見るr%3", u"-", 31},
                           {4, 5, 1, u"?", u"-", 1}},
                          {{0, 1, 8, u"どの", u"-", 10},
                           {1, 2, 10, u"犬", u"S", 10},
                           {2, 3, 11, u"少年", u"S", 10},
                           {3, 4, 30, u"見るr%3", u"-", 31},
                           {4, 5, 1, u"か？", u"-", 1}}},
                     });
}

// The cases vary what stands before the interrogative, and whether a noun between it and the verb
// is marked S or n.
TEST(StageTwoQuestionClauses, AnInterrogativeBeforeItsPredicate)
{
    runStageTwoCases(
        &StageTwo::buildQuestionClauses,
        {
            // The question-mark fix writes a full-width mark; these two rules write an ASCII one.
            {"kio as the subject of a verb at a clause start",
             u"kio okazis ?",
             {{0, 1, 28, u"何", u"-", 10}, {1, 2, 30, u"起こるr%6", u"-", 31}, {2, 3, 1, u"?", u"-", 1}},
             {{0, 2, 9, u"何!!が起こるr%6", u"-", 10}, {2, 3, 1, u"か?", u"-", 1}}},
            {"an earlier fix of the mark is overwritten",
             u"kio okazis ?",
             {{0, 1, 28, u"何", u"-", 10}, {1, 2, 30, u"起こるr%6", u"-", 31}, {2, 3, 1, u"か？", u"-", 1}},
             {{0, 2, 9, u"何!!が起こるr%6", u"-", 10}, {2, 3, 1, u"か?", u"-", 1}}},
            {"not at a clause start the interrogative just joins its predicate",
             u"kaj kio okazis ?",
             {{0, 1, 90, u"そして", u"-", 90},
              {1, 2, 28, u"何", u"-", 10},
              {2, 3, 30, u"起こるr%6", u"-", 31},
              {3, 4, 1, u"?", u"-", 1}},
             {{0, 1, 90, u"そして", u"-", 90},
              {1, 3, 8, u"何起こるr%6", u"-", 10},
              {3, 4, 1, u"か？", u"-", 1}}},
            {"a subject between kion and the verb: kion leads",
             u"kion hundo mang^as ?",
             {{0, 1, 28, u"何??", u"-", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 3, 30, u"食べるx%3", u"-", 31},
              {3, 4, 1, u"?", u"-", 1}},
             {{0, 3, 8, u"何を犬は食べるx%3", u"-", 10}, {3, 4, 1, u"か？", u"-", 1}}},
            {"an object between kion and the verb",
             u"kion hundon mang^as ?",
             {{0, 1, 28, u"何??", u"-", 10},
              {1, 2, 10, u"犬", u"n", 10},
              {2, 3, 30, u"食べるx%3", u"-", 31},
              {3, 4, 1, u"?", u"-", 1}},
             {{0, 3, 8, u"何を犬食べるx%3", u"-", 31}, {3, 4, 1, u"か？", u"-", 1}}},
        });
}

// Here the noun follows the copula, and the outcome turns on its class: 10 for a common noun, 19
// for a name.
TEST(StageTwoQuestionClauses, AnInterrogativeThePredicateAndANoun)
{
    runStageTwoCases(&StageTwo::buildQuestionClauses,
                     {
                         {"a common noun in the accusative goes in front of the predicate",
                          u"kio estas hundon ?",
                          {{0, 1, 28, u"何??", u"-", 10},
                           {1, 2, 31, u"であr%3", u"-", 31},
                           {2, 3, 10, u"犬", u"n", 20},
                           {3, 4, 1, u"?", u"-", 1}},
                          {{0, 3, 8, u"何??犬であr%3", u"-", 10}, {3, 4, 1, u"か？", u"-", 1}}},
                         {"a name leads the whole, and the interrogative loses its slot",
                          u"kio estas Hundon ?",
                          {{0, 1, 28, u"何??", u"-", 10},
                           {1, 2, 31, u"であr%3", u"-", 31},
                           {2, 3, 19, u"ハンド", u"n", 20},
                           {3, 4, 1, u"?", u"-", 1}},
                          {{0, 3, 8, u"ハンド何であr%3", u"-", 31}, {3, 4, 1, u"か？", u"-", 1}}},
                     });
}

// The same pass also joins entries beside a predicate when there is no interrogative; these cases
// cover an infinitive, a noun, a ke clause and a preposition.
TEST(StageTwoQuestionClauses, PhrasesJoinTheirPredicates)
{
    // An infinitive (class 36) before the copula joins with は into class 9. A noun before 走るr%3
    // drops the verb's leading を and adds は. After an adjective (class 50) the table is left as it
    // was. For ke, the と entry disappears and こと is added after the clause, giving one class 30
    // entry from 1 to 5. A verb, へ (class 73) and a noun become one class 60 entry with the noun
    // first.
    runStageTwoCases(
        &StageTwo::buildQuestionClauses,
        {
            {"a clause-initial infinitive with the copula is the subject",
             u"lerni estas .",
             {{0, 1, 36, u"学ぶb%3こと", u"-", 10},
              {1, 2, 31, u"であr%3", u"-", 31},
              {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"学ぶb%3ことはであr%3", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
            {"a clause-initial noun with its predicate is a clause",
             u"hundo kuras .",
             {{0, 1, 10, u"犬", u"S", 10}, {1, 2, 30, u"を走るr%3", u"-", 31}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 9, u"犬は走るr%3", u"-", 10}, {2, 3, 1, u"。", u"-", 1}}},
            {"a noun after an adjective is no clause start",
             u"granda hundo kuras .",
             {{0, 1, 50, u"大きい", u"S", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 3, 30, u"走るr%3", u"-", 31},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 1, 50, u"大きい", u"S", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 3, 30, u"走るr%3", u"-", 31},
              {3, 4, 1, u"。", u"-", 1}}},
            {"ke with its clause becomes a こと object in front of the predicate",
             u"mi scias ke li venos .",
             {{0, 1, 20, u"私", u"S", 10},
              {1, 2, 30, u"知るr%3", u"-", 31},
              {2, 3, 98, u"と", u"-", 20},
              {3, 5, 9, u"彼が来るr%5", u"-", 10},
              {5, 6, 1, u"。", u"-", 1}},
             {{0, 1, 20, u"私", u"S", 10},
              {1, 5, 30, u"彼が来るr%5こと知るr%3", u"-", 31},
              {5, 6, 1, u"。", u"-", 1}}},
            {"a verb, a preposition and its noun become an adverbial phrase",
             u"iras al urbo .",
             {{0, 1, 30, u"行くk%3", u"-", 31},
              {1, 2, 73, u"へ", u"-", 20},
              {2, 3, 15, u"町", u"S", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 60, u"町へ行くk%3", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
        });
}

// Both cases end with a participle of class 37, whose text starts with を, just before the full
// stop.
TEST(StageTwoQuestionClauses, AnAdverbialParticipleAtTheClauseEndGoesBeforeItsVerb)
{
    // After an infinitive, both lose their を and the participle's text goes first: 読m%5勉強S%3こと,
    // still class 36, over 0 to 2. With a class 10 noun in front of the participle, nothing
    // changes.
    runStageTwoCases(
        &StageTwo::buildQuestionClauses,
        {
            {"both lose their object particle",
             u"lerni legante .",
             {{0, 1, 36, u"を勉強S%3こと", u"-", 20},
              {1, 2, 37, u"を読m%5", u"-", 20},
              {2, 3, 1, u"。", u"-", 1}},
             {{0, 2, 36, u"読m%5勉強S%3こと", u"-", 20}, {2, 3, 1, u"。", u"-", 1}}},
            {"a noun before the participle is left to the later stages",
             u"libro legante .",
             {{0, 1, 10, u"本", u"n", 20}, {1, 2, 37, u"を読m%5", u"-", 20}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 10, u"本", u"n", 20}, {1, 2, 37, u"を読m%5", u"-", 20}, {2, 3, 1, u"。", u"-", 1}}},
        });
}

// The noun, the class 0 comma and the participle join into 走って,犬 over 0 to 3, keeping the noun's
// class 10 and S mark; the class 9 comma after them stays apart.
TEST(StageTwoQuestionClauses, ANounACommaAndAParticipleStripTheEntryAfterTheClauseEnd)
{
    // The two cases share their tables and differ only in the trailing 3, which narrows the range
    // the pass works on. With the whole sentence, the verb at 4 loses its を. With the range ending
    // at 3 the same join happens, but the verb keeps を見るr%3.
    runStageTwoCases(&StageTwo::buildQuestionClauses,
                     {
                         {"in the whole sentence the entry after the clause end loses its particle",
                          u"hundo , kurante , vidas .",
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 3, 37, u"走って", u"-", 20},
                           {3, 4, 9, u",", u"-", 9},
                           {4, 5, 30, u"を見るr%3", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}},
                          {{0, 3, 10, u"走って,犬", u"S", 10},
                           {3, 4, 9, u",", u"-", 9},
                           {4, 5, 30, u"見るr%3", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}}},
                         {"past the end of a partial range the rest of the sentence is left alone",
                          u"hundo , kurante , vidas .",
                          {{0, 1, 10, u"犬", u"S", 10},
                           {1, 2, 0, u",", u"-", 0},
                           {2, 3, 37, u"走って", u"-", 20},
                           {3, 4, 9, u",", u"-", 9},
                           {4, 5, 30, u"を見るr%3", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}},
                          {{0, 3, 10, u"走って,犬", u"S", 10},
                           {3, 4, 9, u",", u"-", 9},
                           {4, 5, 30, u"を見るr%3", u"-", 31},
                           {5, 6, 1, u"。", u"-", 1}},
                          3},
                     });
}

// This pass covers the relative word ところの (class 29), a verb with two accusatives, a
// clause-initial copula, paired conjunctions, そして before a predicate and kion before its verb.
TEST(StageTwoRelativeClauses, RelativeClausesAndPairs)
{
    // An object, then a subject, after ところの yields one class 13 entry marked n, ペトロ!!が読むm%6本のこと. A
    // subject, then an object, changes nothing. Of two n nouns after a verb, the first gets に and
    // they join over 1 to 3. The copula, a noun and an infinitive give class 9 with no は added,
    // unlike the predicate-phrase pass. The pair も…も gives 犬も猫も of class 60. そして before a verb
    // only goes from class 90 to 92.
    runStageTwoCases(
        &StageTwo::buildRelativeClausesAndPairs,
        {
            {"a relative word, an object, a subject and the predicate: a のこと clause",
             u"kiun libron Petro legis .",
             {{0, 1, 29, u"ところの", u"-", 29},
              {1, 2, 10, u"本", u"n", 10},
              {2, 3, 19, u"ペトロ", u"S", 10},
              {3, 4, 30, u"読むm%6", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 13, u"ペトロ!!が読むm%6本のこと", u"n", 10}, {4, 5, 1, u"。", u"-", 1}}},
            {"subject before object: no relative clause here",
             u"kiu libro Petron legis .",
             {{0, 1, 29, u"ところの", u"-", 29},
              {1, 2, 10, u"本", u"S", 10},
              {2, 3, 19, u"ペトロ", u"n", 10},
              {3, 4, 30, u"読むm%6", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 1, 29, u"ところの", u"-", 29},
              {1, 2, 10, u"本", u"S", 10},
              {2, 3, 19, u"ペトロ", u"n", 10},
              {3, 4, 30, u"読むm%6", u"-", 31},
              {4, 5, 1, u"。", u"-", 1}}},
            {"a verb with two accusatives: the first takes に",
             u"donis knabon libron .",
             {{0, 1, 30, u"与えるx%6", u"-", 31},
              {1, 2, 11, u"少年", u"n", 20},
              {2, 3, 10, u"本", u"n", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 1, 30, u"与えるx%6", u"-", 31},
              {1, 3, 10, u"少年に本", u"n", 20},
              {3, 4, 1, u"。", u"-", 1}}},
            {"with one accusative nothing changes",
             u"donis knabo libron .",
             {{0, 1, 30, u"与えるx%6", u"-", 31},
              {1, 2, 11, u"少年", u"S", 20},
              {2, 3, 10, u"本", u"n", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 1, 30, u"与えるx%6", u"-", 31},
              {1, 2, 11, u"少年", u"S", 20},
              {2, 3, 10, u"本", u"n", 20},
              {3, 4, 1, u"。", u"-", 1}}},
            {"a clause-initial copula, a noun and an infinitive",
             u"estas plezuro lerni .",
             {{0, 1, 31, u"であr%3", u"-", 31},
              {1, 2, 10, u"楽しみ", u"S", 20},
              {2, 3, 36, u"学ぶb%3こと", u"-", 20},
              {3, 4, 1, u"。", u"-", 1}},
             {{0, 3, 9, u"学ぶb%3こと楽しみであr%3", u"-", 31}, {3, 4, 1, u"。", u"-", 1}}},
            {"a paired conjunction with its two nouns",
             u"kaj hundo kaj kato .",
             {{0, 1, 94, u"も", u"-", 10},
              {1, 2, 10, u"犬", u"S", 10},
              {2, 3, 95, u"も", u"-", 10},
              {3, 4, 12, u"猫", u"S", 10},
              {4, 5, 1, u"。", u"-", 1}},
             {{0, 4, 60, u"犬も猫も", u"-", 10}, {4, 5, 1, u"。", u"-", 1}}},
            {"kaj before a predicate joins clauses",
             u"kaj venis .",
             {{0, 1, 90, u"そして", u"-", 90}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"。", u"-", 1}},
             {{0, 1, 92, u"そして", u"-", 90}, {1, 2, 30, u"来るr%6", u"-", 31}, {2, 3, 1, u"。", u"-", 1}}},
            {"kion right before its predicate is its object",
             u"kion vidas ?",
             {{0, 1, 28, u"何", u"-", 10}, {1, 2, 30, u"見るr%3", u"-", 31}, {2, 3, 1, u"?", u"-", 1}},
             {{0, 2, 8, u"何を見るr%3", u"-", 10}, {2, 3, 1, u"か？", u"-", 1}}},
        });
}

}  // namespace
}  // namespace esp
