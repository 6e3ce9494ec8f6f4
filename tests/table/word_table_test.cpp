// The word table and its operations: each case builds a table, runs one operation and
// compares the whole table with the one expected.
#include <gtest/gtest.h>

#include <functional>

#include "table/word_table.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::fillTable;
using test::Row;
using test::tableText;

// One operation on a table: the table before, the call, the table after.
struct Case {
    const char* name;
    std::u16string words;
    std::initializer_list<Row> before;
    std::function<void(WordTable&)> run;
    std::initializer_list<Row> after;
};

// Runs every case and compares entries 0 to the old TOP + 2, so that entries shifted down
// and slots cleared behind them are checked too.
void runCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordTable actual;
        fillTable(actual, c.words, c.before);
        // Read before the call. With two entries TOP is 1 and last is 3, and after a join lowers
        // TOP to 0 the comparison still covers slots 1 to 3, where the shifted and cleared entries
        // now sit.
        const int last = actual.TOP + 2;
        c.run(actual);
        WordTable expected;
        fillTable(expected, c.words, c.after);
        // Both tables are rendered by tableText up to the same last slot and compared as text.
        EXPECT_TRUE(test::sameTable(tableText(actual, last), tableText(expected, last)));
    }
}

TEST(WordTableJoin, SubjectBeforeItsPredicateTakesTheTopicParticle)
{
    // The merged entry spans the start of k to the end of k + 1 (0–1 and 1–2 give 0–2). With
    // Head::Right it takes the class 30 and verb form 31 of the predicate.
    const auto join0 = [](WordTable& t) { t.join(0, Order::AsIs, Head::Right); };
    // Entries 0 and 1 stay. The class at k − 1 decides: 93, 98, 28 or 29 turn the particle into が,
    // while 90 keeps は.
    const auto join2 = [](WordTable& t) { t.join(2, Order::AsIs, Head::Right); };
    // In the reverse order, verb then subject, the verb's を is dropped and は goes after the noun.
    // A copula (31) in front leaves the noun bare.
    runCases({
        {"subject takes は",
         u"hundo kuras",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 30, u"走るr%3", u"", 31}},
         join0,
         {{0, 2, 30, u"犬は走るr%3", u"", 31}}},
        {"object particle of the predicate goes",
         u"hundo kuras",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 30, u"を走るr%3", u"", 31}},
         join0,
         {{0, 2, 30, u"犬は走るr%3", u"", 31}}},
        {"particle marker of the predicate goes",
         u"hundo kuras",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 30, u"に??走るr%3", u"", 31}},
         join0,
         {{0, 2, 30, u"犬は走るr%3", u"", 31}}},
        {"accusative noun takes nothing",
         u"hundon vidas",
         {{0, 1, 10, u"犬", u"n"}, {1, 2, 30, u"を見るr%3", u"", 31}},
         join0,
         {{0, 2, 30, u"犬を見るr%3", u"", 31}}},
        {"next entry not the predicate",
         u"hundo granda",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 50, u"大きい", u"S", 10}},
         join0,
         {{0, 2, 50, u"犬大きい", u"S", 10}}},
        {"noun marked !! keeps its text but the particle still goes",
         u"hundo kuras",
         {{0, 1, 10, u"犬!!", u"S"}, {1, 2, 30, u"を走るr%3", u"", 31}},
         join0,
         {{0, 2, 30, u"犬!!走るr%3", u"", 31}}},
        {"after a subordinator が",
         u"la ke hundo kuras",
         {{0, 1, 80, u""}, {1, 2, 93, u"と"}, {2, 3, 10, u"犬", u"S"}, {3, 4, 30, u"走るr%3", u"", 31}},
         join2,
         {{0, 1, 80, u""}, {1, 2, 93, u"と"}, {2, 4, 30, u"犬が走るr%3", u"", 31}}},
        {"after a complementiser が",
         u"la ke hundo kuras",
         {{0, 1, 80, u""}, {1, 2, 98, u""}, {2, 3, 10, u"犬", u"S"}, {3, 4, 30, u"走るr%3", u"", 31}},
         join2,
         {{0, 1, 80, u""}, {1, 2, 98, u""}, {2, 4, 30, u"犬が走るr%3", u"", 31}}},
        {"after an interrogative が",
         u"la kiu hundo kuras",
         {{0, 1, 80, u""}, {1, 2, 28, u"どの"}, {2, 3, 10, u"犬", u"S"}, {3, 4, 30, u"走るr%3", u"", 31}},
         join2,
         {{0, 1, 80, u""}, {1, 2, 28, u"どの"}, {2, 4, 30, u"犬が走るr%3", u"", 31}}},
        {"after a relative word が",
         u"la kiu hundo kuras",
         {{0, 1, 80, u""}, {1, 2, 29, u""}, {2, 3, 10, u"犬", u"S"}, {3, 4, 30, u"走るr%3", u"", 31}},
         join2,
         {{0, 1, 80, u""}, {1, 2, 29, u""}, {2, 4, 30, u"犬が走るr%3", u"", 31}}},
        {"after another class は",
         u"la kaj hundo kuras",
         {{0, 1, 80, u""}, {1, 2, 90, u"そして"}, {2, 3, 10, u"犬", u"S"}, {3, 4, 30, u"走るr%3", u"", 31}},
         join2,
         {{0, 1, 80, u""}, {1, 2, 90, u"そして"}, {2, 4, 30, u"犬は走るr%3", u"", 31}}},
        // The subordinator must stand at k - 1 with k above 1: at k = 1 the noun keeps は.
        {"subordinator at entry 0 does not count",
         u"ke hundo kuras",
         {{0, 1, 93, u"と"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 30, u"走るr%3", u"", 31}},
         [](WordTable& t) { t.join(1, Order::AsIs, Head::Right); },
         {{0, 1, 93, u"と"}, {1, 3, 30, u"犬は走るr%3", u"", 31}}},
        {"verb then its subject takes the particle and loses the verb's",
         u"kuras hundo",
         {{0, 1, 30, u"を走るr%3"}, {1, 2, 10, u"犬", u"S"}},
         join0,
         {{0, 2, 10, u"走るr%3犬は", u"S"}}},
        {"copula then subject: no particle",
         u"estas hundo",
         {{0, 1, 31, u"であr%3"}, {1, 2, 10, u"犬", u"S"}},
         join0,
         {{0, 2, 10, u"であr%3犬", u"S"}}},
    });
}

// A number (class 56 or 57) joined to a following noun gets a counter chosen by the noun's class.
// 11 gives 人, 12 gives 匹, and 10 or an adjective (50) gives 個, each followed by の, and the result
// has class 55.
TEST(WordTableJoin, NumberBeforeANounTakesACounterWord)
{
    // Head::Left keeps k's class unless a rule sets one. The counter rows come out as 55 all the
    // same.
    const auto join0 = [](WordTable& t) { t.join(0, Order::AsIs, Head::Left); };
    // A class-14 noun carries its own counter after "?u": the marker is removed, no counter is
    // added and the class stays 56. A number followed by a number or by a verb is a plain join. An
    // adjective before a present copula (%3) drops the copula's text, while the past copula (%6)
    // is kept.
    runCases({
        {"person", u"tri viroj", {{0, 1, 56, u"3"}, {1, 2, 11, u"男"}}, join0, {{0, 2, 55, u"3人の男"}}},
        {"animal", u"tri hundoj", {{0, 1, 56, u"3"}, {1, 2, 12, u"犬"}}, join0, {{0, 2, 55, u"3匹の犬"}}},
        {"thing", u"tri domoj", {{0, 1, 57, u"3"}, {1, 2, 10, u"家"}}, join0, {{0, 2, 55, u"3個の家"}}},
        {"adjective",
         u"tri grandaj",
         {{0, 1, 56, u"3"}, {1, 2, 50, u"大きい"}},
         join0,
         {{0, 2, 55, u"3個の大きい"}}},
        {"noun with its own counter",
         u"tri jaroj",
         {{0, 1, 56, u"3"}, {1, 2, 14, u"?u年"}},
         join0,
         {{0, 2, 56, u"3年"}}},
        {"two numbers", u"tri cent", {{0, 1, 56, u"3"}, {1, 2, 57, u"百"}}, join0, {{0, 2, 56, u"3百"}}},
        {"number before a verb",
         u"tri kuras",
         {{0, 1, 56, u"3"}, {1, 2, 30, u"走るr"}},
         join0,
         {{0, 2, 56, u"3走るr"}}},
        {"head right takes the noun's class after the counter",
         u"tri viroj",
         {{0, 1, 56, u"3"}, {1, 2, 11, u"男"}},
         [](WordTable& t) { t.join(0, Order::AsIs, Head::Right); },
         {{0, 2, 11, u"3人の男"}}},
        {"adjective before estas silences it",
         u"bela estas",
         {{0, 1, 50, u"美しい"}, {1, 2, 31, u"であr%3"}},
         join0,
         {{0, 2, 50, u"美しい"}}},
        {"adjective before estis keeps it",
         u"bela estis",
         {{0, 1, 50, u"美しい"}, {1, 2, 31, u"であr%6"}},
         join0,
         {{0, 2, 50, u"美しいであr%6"}}},
    });
}

// AsIs puts k's text first and the case mark comes from k + 1, even with Head::Left. Swapped puts
// k + 1 first and keeps k's case mark. If k's text contains "?>", the text of k + 1 is inserted
// just after the first "?>", which stays. AsIs ignores the mark.
TEST(WordTableJoin, TextsFollowTheOrderAndTheInsertionPoint)
{
    // Head::Right copies class, verb form, clause mark, condition and case mark from k + 1. The
    // texts still follow the order given.
    runCases({
        {"as is: k then k + 1, case mark from k + 1",
         u"a b",
         {{0, 1, 10, u"甲", u"S"}, {1, 2, 60, u"乙", u"n"}},
         [](WordTable& t) { t.join(0, Order::AsIs, Head::Left); },
         {{0, 2, 10, u"甲乙", u"n"}}},
        {"swapped: k + 1 in front, case mark stays",
         u"a b",
         {{0, 1, 10, u"甲", u"S"}, {1, 2, 60, u"乙", u"n"}},
         [](WordTable& t) { t.join(0, Order::Swapped, Head::Left); },
         {{0, 2, 10, u"乙甲", u"S"}}},
        {"swapped with ?>: right after the mark, which stays",
         u"a b",
         {{0, 1, 10, u"前?>後"}, {1, 2, 60, u"乙"}},
         [](WordTable& t) { t.join(0, Order::Swapped, Head::Left); },
         {{0, 2, 10, u"前?>乙後"}}},
        {"swapped with two marks: the first one",
         u"a b",
         {{0, 1, 10, u"?>中?>"}, {1, 2, 60, u"乙"}},
         [](WordTable& t) { t.join(0, Order::Swapped, Head::Left); },
         {{0, 2, 10, u"?>乙中?>"}}},
        {"as is ignores ?>",
         u"a b",
         {{0, 1, 10, u"前?>後"}, {1, 2, 60, u"乙"}},
         [](WordTable& t) { t.join(0, Order::AsIs, Head::Left); },
         {{0, 2, 10, u"前?>後乙"}}},
        {"head right takes class, form, condition, case and clause mark",
         u"a b",
         {{0, 1, 10, u"甲", u"S", 10, 0, u"c1"}, {1, 2, 30, u"乙", u"n", 20, 11, u"c2"}},
         [](WordTable& t) { t.join(0, Order::Swapped, Head::Right); },
         {{0, 2, 30, u"乙甲", u"n", 20, 11, u"c2"}}},
    });
}

// The (否定) marker on a verb is removed wherever it stands, and the verb's codes change. %3 becomes
// %7ない, %6 becomes %7なかった and %2 becomes %7ないでください. A verb without the marker keeps its codes, and
// the marker on a noun is left alone.
TEST(WordTableJoin, ClassRulesRewriteTheTexts)
{
    // A copula (31) before an adjective reshapes both texts. Before a no-adjective (52) the
    // trailing の goes, and before a na-adjective (53) the な. A present copula (%3 or である) before
    // an i-adjective (50) vanishes. A past one (%6 or であった) becomes かった in front of the adjective
    // without its final い: "かった美し". であった before a した adjective (55) yields していた, while である leaves
    // it unchanged. Before an adverb in く the く becomes い.
    const auto join0 = [](WordTable& t) { t.join(0, Order::AsIs, Head::Left); };
    // Particles move between verb and adverb: a verb's leading を goes after a following adverb,
    // and an adverb takes the verb's particle in front. After an interrogative pronoun (28) the
    // next text loses its particle. A proper noun (19) after a noun is set off by a blank only
    // when written in Latin letters. A preposition "の!!中で" splits at !!: the part after !! goes in
    // front and the rest follows the noun, class 64. Class 72 becomes 65 before a noun and 64
    // before a pronoun, and stays itself before a verb.
    runCases({
        {"negated verb at k + 1: present",
         u"ne kuras",
         {{0, 1, 60, u"x"}, {1, 2, 30, u"(否定)走るr%3"}},
         join0,
         {{0, 2, 60, u"x走るr%7ない"}}},
        {"negated verb at k + 1: past and request",
         u"ne kuris",
         {{0, 1, 60, u"x"}, {1, 2, 30, u"走るr%6%2(否定)"}},
         join0,
         {{0, 2, 60, u"x走るr%7なかった%7ないでください"}}},
        {"verb without the marker keeps its codes",
         u"ne kuras",
         {{0, 1, 60, u"x"}, {1, 2, 30, u"走るr%3"}},
         join0,
         {{0, 2, 60, u"x走るr%3"}}},
        {"negated verb at k",
         u"kuras",
         {{0, 1, 30, u"走るr%3(否定)"}, {1, 2, 10, u"犬"}},
         join0,
         {{0, 2, 30, u"走るr%7ない犬"}}},
        {"negation marker on a noun stays",
         u"a b",
         {{0, 1, 10, u"犬"}, {1, 2, 10, u"(否定)%3"}},
         join0,
         {{0, 2, 10, u"犬(否定)%3"}}},
        {"copula before a no-adjective drops の",
         u"estas ruga",
         {{0, 1, 31, u"x"}, {1, 2, 52, u"赤の"}},
         join0,
         {{0, 2, 31, u"x赤"}}},
        {"copula before a na-adjective drops な",
         u"estas kvieta",
         {{0, 1, 31, u"x"}, {1, 2, 53, u"静かな"}},
         join0,
         {{0, 2, 31, u"x静か"}}},
        {"copula in the present before an i-adjective goes",
         u"estas bela",
         {{0, 1, 31, u"であr%3"}, {1, 2, 50, u"美しい"}},
         join0,
         {{0, 2, 31, u"美しい"}}},
        {"copula in the past before an i-adjective: かった",
         u"estis bela",
         {{0, 1, 31, u"であr%6"}, {1, 2, 50, u"美しい"}},
         join0,
         {{0, 2, 31, u"かった美し"}}},
        {"copula である goes",
         u"estas bela",
         {{0, 1, 31, u"である"}, {1, 2, 50, u"美しい"}},
         join0,
         {{0, 2, 31, u"美しい"}}},
        {"copula であった: かった",
         u"estis bela",
         {{0, 1, 31, u"であった"}, {1, 2, 50, u"美しい"}},
         join0,
         {{0, 2, 31, u"かった美し"}}},
        {"copula であった before a した adjective",
         u"estis lacigita",
         {{0, 1, 31, u"であった"}, {1, 2, 55, u"疲れした"}},
         join0,
         {{0, 2, 31, u"疲れしていた"}}},
        {"copula である before a した adjective stays",
         u"estas lacigita",
         {{0, 1, 31, u"である"}, {1, 2, 55, u"疲れした"}},
         join0,
         {{0, 2, 31, u"である疲れした"}}},
        {"copula before an adverb in く",
         u"estas bone",
         {{0, 1, 31, u"x"}, {1, 2, 60, u"よく"}},
         join0,
         {{0, 2, 31, u"xよい"}}},
        {"verb gives its particle to the adverb",
         u"iras rapide",
         {{0, 1, 30, u"を行くk"}, {1, 2, 60, u"速く"}},
         join0,
         {{0, 2, 30, u"行くkを速く"}}},
        {"adverb takes the particle of the verb",
         u"rapide iras",
         {{0, 1, 60, u"速く"}, {1, 2, 30, u"に??行くk"}},
         join0,
         {{0, 2, 60, u"に??速く行くk"}}},
        {"interrogative pronoun: the next loses its particle",
         u"kiu vidas",
         {{0, 1, 28, u"誰"}, {1, 2, 30, u"を見るr"}},
         join0,
         {{0, 2, 28, u"誰見るr"}}},
        {"other pronoun: the particle stays",
         u"mi vidas",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"を見るr"}},
         join0,
         {{0, 2, 20, u"私を見るr"}}},
        {"Latin proper noun after a noun gets a blank",
         u"urbo Parizo",
         {{0, 1, 10, u"町"}, {1, 2, 19, u"Paris"}},
         join0,
         {{0, 2, 10, u"町 Paris"}}},
        {"kana proper noun after a noun gets none",
         u"urbo Parizo",
         {{0, 1, 10, u"町"}, {1, 2, 19, u"パリ"}},
         join0,
         {{0, 2, 10, u"町パリ"}}},
        {"preposition !! splits around the noun",
         u"en domo",
         {{0, 1, 70, u"の!!中で"}, {1, 2, 10, u"家"}},
         join0,
         {{0, 2, 64, u"中での家"}}},
        {"preposition 72 before a noun becomes 65",
         u"per mano",
         {{0, 1, 72, u"で"}, {1, 2, 10, u"手"}},
         join0,
         {{0, 2, 65, u"で手"}}},
        {"preposition 72 before a pronoun becomes 64",
         u"per mi",
         {{0, 1, 72, u"で"}, {1, 2, 20, u"私"}},
         join0,
         {{0, 2, 64, u"で私"}}},
        {"preposition before a verb keeps its class",
         u"por kuri",
         {{0, 1, 70, u"ため"}, {1, 2, 30, u"走るr"}},
         join0,
         {{0, 2, 70, u"ため走るr"}}},
    });
}

TEST(WordTableJoin, AbsorbedTokensTakeTheirAlternativesAlong)
{
    // Any entry lying within the merged span is discarded too, so the class-50 alternative over
    // token 1 leaves with it and the full stop moves up to slot 1.
    runCases({
        {"alternative of k + 1 goes too",
         u"a b c",
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}, {1, 2, 50, u"乙2"}, {2, 3, 1, u"。"}},
         [](WordTable& t) { t.join(0, Order::AsIs, Head::Left); },
         {{0, 2, 10, u"甲乙"}, {2, 3, 1, u"。"}}},
        {"nothing when ex is below k + 1",
         u"a b",
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}},
         [](WordTable& t) {
             // With ex below k + 1 the join does nothing. ex is restored afterwards so that only
             // the join's effect is compared.
             t.ex = 0;
             t.join(0, Order::AsIs, Head::Left);
             t.ex = 1;
         },
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}}},
        {"join at the end of the range",
         u"a b c",
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}, {2, 3, 10, u"丙"}},
         [](WordTable& t) { t.join(1, Order::AsIs, Head::Left); },
         {{0, 1, 10, u"甲"}, {1, 3, 10, u"乙丙"}}},
    });
}

// join3 merges three entries into one that runs from the start of k to the end of k + 2. Swapped
// reverses all three texts, and with "?>" in k the texts of k + 2 and k + 1 go after the first
// mark. Head::Right copies the fields from k + 2.
TEST(WordTableJoin3, ThreeTextsInEitherOrder)
{
    // そして becomes と only when the middle word is "kaj", in any case, between two nominals; before
    // a verb it stays. With fewer than three entries up to ex nothing happens, and the merge also
    // discards alternatives inside its span.
    runCases({
        {"as is: k, k + 1, k + 2",
         u"a b c d",
         {{0, 1, 10, u"甲"}, {1, 2, 70, u"乙"}, {2, 3, 10, u"丙", u"n"}, {3, 4, 1, u"。"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 3, 10, u"甲乙丙"}, {3, 4, 1, u"。"}}},
        {"swapped: k + 2, k + 1, k",
         u"a b c d",
         {{0, 1, 10, u"甲"}, {1, 2, 70, u"乙"}, {2, 3, 10, u"丙"}, {3, 4, 1, u"。"}},
         [](WordTable& t) { t.join3(0, Order::Swapped, Head::Left); },
         {{0, 3, 10, u"丙乙甲"}, {3, 4, 1, u"。"}}},
        {"swapped with ?>: k + 2 and k + 1 after the mark",
         u"a b c",
         {{0, 1, 10, u"前?>後"}, {1, 2, 70, u"乙"}, {2, 3, 10, u"丙"}},
         [](WordTable& t) { t.join3(0, Order::Swapped, Head::Left); },
         {{0, 3, 10, u"前?>丙乙後"}}},
        {"head right from k + 2",
         u"a b c",
         {{0, 1, 10, u"甲", u"S", 10, 0, u"x"},
          {1, 2, 70, u"乙", u"n"},
          {2, 3, 30, u"丙", u"-", 31, 12, u"y"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Right); },
         {{0, 3, 30, u"甲乙丙", u"-", 31, 12, u"y"}}},
        {"kaj between two nouns is と",
         u"hundo kaj kato",
         {{0, 1, 10, u"犬"}, {1, 2, 90, u"そして"}, {2, 3, 12, u"猫"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 3, 10, u"犬と猫"}}},
        {"Kaj in capitals too",
         u"hundo Kaj kato",
         {{0, 1, 10, u"犬"}, {1, 2, 90, u"そして"}, {2, 3, 12, u"猫"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 3, 10, u"犬と猫"}}},
        {"kaj before a verb stays",
         u"hundo kaj kuras",
         {{0, 1, 10, u"犬"}, {1, 2, 90, u"そして"}, {2, 3, 30, u"走るr"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 3, 10, u"犬そして走るr"}}},
        {"nothing when ex is below k + 2",
         u"a b",
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}}},
        {"alternatives of the absorbed tokens go too",
         u"a b c d",
         {{0, 1, 10, u"甲"}, {1, 2, 70, u"乙"}, {2, 3, 10, u"丙"}, {2, 3, 50, u"丙2"}, {3, 4, 1, u"。"}},
         [](WordTable& t) { t.join3(0, Order::AsIs, Head::Left); },
         {{0, 3, 10, u"甲乙丙"}, {3, 4, 1, u"。"}}},
    });
}

TEST(WordTableRemove, KeepsTheSpareReadingAndTheCoverage)
{
    struct RemoveCase {
        const char* name;
        Row removed;
        // The reading the removed entry leaves on its token: its Japanese followed by its class in
        // two digits.
        std::u16string spare;  // of token 0
        int cover0;
        int cover1;
    };
    // A one-token entry leaves its reading and class as the token's spare reading and sets the
    // token's cover to 0. An entry over two tokens leaves no spare reading and uncovers both.
    // Token 2, still covered by the full stop, stays at 1.
    const RemoveCase cases[] = {
        {"comma: class 9 as 09", {0, 1, 9, u"、"}, u"、09", 0, 1},
        {"adverb: class 60", {0, 1, 60, u"速く"}, u"速く60", 0, 1},
        {"no class: 00", {0, 1, 0, u""}, u"00", 0, 1},
        {"two tokens: no spare reading, both uncovered", {0, 2, 10, u"犬猫"}, u"", 0, 0},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        WordTable t;
        fillTable(t, u"a b c", {c.removed, {1, 2, 10, u"乙"}, {2, 3, 1, u"。"}});
        t.remove(0);
        EXPECT_EQ(utf16ToUtf8(t.token(0).tokenSpareReading), utf16ToUtf8(c.spare));
        EXPECT_EQ(t.token(0).tokenCover, c.cover0);
        EXPECT_EQ(t.token(1).tokenCover, c.cover1);
        EXPECT_EQ(t.token(2).tokenCover, 1);
    }

    // Coverage is set, not counted: two readings over a token leave it at -1 once both go.
    WordTable t;
    fillTable(t, u"a b", {{0, 1, 10, u"甲"}, {0, 1, 60, u"甲'"}, {1, 2, 1, u"。"}});
    t.remove(0);
    // The second reading of token 0 has now shifted into slot 0. Removing it sets the cover to −1
    // and overwrites the spare reading with "甲'60", and TOP falls from 2 to 0.
    t.remove(0);
    EXPECT_EQ(t.token(0).tokenCover, -1);
    EXPECT_EQ(utf16ToUtf8(t.token(0).tokenSpareReading), utf16ToUtf8(u"甲'60"));
    EXPECT_EQ(t.TOP, 0);
}

TEST(WordTableRemove, ShiftsTheTailAndClearsTheFreedSlot)
{
    // Entries after the removed one move down with all their fields, and the slot freed behind
    // them is cleared. With ex at 0 the removal does nothing.
    runCases({
        {"middle entry",
         u"a b c",
         {{0, 1, 10, u"甲", u"S", 10, 3, u"c"}, {1, 2, 60, u"乙"}, {2, 3, 1, u"。", u"-", 20, 0, u"d"}},
         [](WordTable& t) { t.remove(1); },
         {{0, 1, 10, u"甲", u"S", 10, 3, u"c"}, {2, 3, 1, u"。", u"-", 20, 0, u"d"}}},
        {"nothing when ex is 0",
         u"a",
         {{0, 1, 10, u"甲"}},
         [](WordTable& t) { t.remove(0); },
         {{0, 1, 10, u"甲"}}},
    });

    // The freed slot keeps its verb form: the next reading written there sets it.
    WordTable t;
    fillTable(
        t, u"a b c", {{0, 1, 10, u"甲"}, {1, 2, 30, u"乙", u"S", 31, 11}, {2, 3, 1, u"。", u"-", 20, 12}});
    t.remove(0);
    // Slot 2 is freed after entry 2 moved into slot 1. Its clause mark and case mark are cleared,
    // but its verb form 12 stays. TOP and ex both drop from 2 to 1.
    EXPECT_EQ(t[2].verbForm, 12);
    EXPECT_EQ(t[2].clauseMark, 0);
    EXPECT_EQ(t[2].caseMark, u"");
    EXPECT_EQ(t[1].verbForm, 12);
    EXPECT_EQ(t.TOP, 1);
    EXPECT_EQ(t.ex, 1);

    // discard moves the slot after the shift limit down too, then clears everything of the
    // slot after TOP, verb form included.
    fillTable(
        t, u"a b c", {{0, 1, 10, u"甲"}, {1, 2, 30, u"乙", u"S", 31, 11}, {2, 3, 1, u"。", u"-", 20, 12}});
    // Slot 3 lies past TOP. discard still shifts it into slot 2, which brings verb form 7 and end
    // 0, and then clears slot 3 completely, verb form included.
    t[3].verbForm = 7;
    t.discard(0);
    EXPECT_EQ(t[2].verbForm, 7);
    EXPECT_EQ(t[2].entryEnd, 0);
    EXPECT_EQ(t[3].verbForm, 0);
    EXPECT_EQ(t.TOP, 1);
}

TEST(WordTableRemove, RemovedBeyondTheShiftLimitOnlyClearsItsSlot)
{
    WordTable t;
    fillTable(t, u"a b c", {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}, {2, 3, 1, u"。"}});
    // With the shift limit at 1, entry 2 lies beyond it: its slot is cleared in place and nothing
    // shifts.
    t.shiftLimit = 1;
    t.remove(2);
    WordTable expected;
    fillTable(expected, u"a b c", {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}});
    EXPECT_TRUE(test::sameTable(tableText(t, 4), tableText(expected, 4)));
}

TEST(WordTableSearch, NeighboursSkipAlternativeReadings)
{
    // Alternatives over tokens 0 to 2: 0-2 and 0-1, 1-3, 1-2 twice, then 2-3 and the stop.
    WordTable t;
    fillTable(t,
              u"a b c d",
              {{0, 2, 10, u"甲乙"},
               {0, 1, 10, u"甲"},
               {1, 3, 50, u"乙丙"},
               {1, 2, 30, u"乙"},
               {1, 2, 60, u"乙'"},
               {2, 3, 10, u"丙"},
               {3, 4, 1, u"。"}});
    struct Row {
        int k;
        int prev;
        int next;
        int prevClass;
    };
    // nextEntry gives the first later entry that starts where k ends, or 0. Entry 0 ends at 2, so
    // the answer is entry 5. prevEntry scans back past entries sharing k's start for one ending
    // there, or −1. For entry 5 (start 2) that is entry 4, whose class 60 prevClass returns.
    const Row rows[] = {
        {0, -1, 5, 0},  // first entry: no previous
        {1, -1, 2, 0},  // passes over its longer alternative, then nothing
        {2, 1, 6, 10},  // the long reading goes to the full stop
        {3, 1, 5, 10},  // passes over entry 2, an alternative
        {4, 1, 5, 10},
        {5, 4, 6, 60},   // the nearest reading that ends here
        {6, 5, 0, 10},   // last entry: next is 0
        {-1, -1, 0, 0},  // negative index
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(t.prevEntry(r.k), r.prev);
        EXPECT_EQ(t.nextEntry(r.k), r.next);
        EXPECT_EQ(t.prevClass(r.k), r.prevClass);
    }
    // nextEntry looks no further than ex.
    t.ex = 5;
    // Entry 2 ends at 3, and the only entry starting there is entry 6, beyond ex = 5.
    EXPECT_EQ(t.nextEntry(2), 0);

    // The backward scan stops at the first entry that neither shares the start nor ends
    // there, even when an entry before it would have ended there.
    fillTable(t, u"a b c", {{0, 2, 10, u"甲乙"}, {1, 3, 10, u"乙丙"}, {2, 3, 10, u"丙"}});
    // Entry 1 neither starts at 2 nor ends at 2, so the scan stops there and never reaches entry
    // 0, which ends at 2.
    EXPECT_EQ(t.prevEntry(2), -1);
}

TEST(WordTableSearch, SpanRelation)
{
    WordTable t;
    fillTable(
        t,
        u"a b c",
        {{0, 2, 10, u"甲乙"}, {0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}, {0, 2, 50, u"x"}, {1, 3, 10, u"y"}});
    struct Row {
        int a;
        int b;
        int relation;
    };
    // 0 for the same tokens, 1 when b lies strictly inside a (0–2 holds 0–1 and 1–2, and 1–3 holds
    // 1–2), 2 for everything else: containment the other way, partial overlap and negative
    // indices.
    const Row rows[] = {
        {0, 0, 0},
        {0, 3, 0},  // same tokens
        {0, 1, 1},
        {1, 0, 2},  // one token at the start of two, and swapped
        {0, 2, 1},
        {2, 0, 2},  // one token at the end of two
        {0, 4, 2},
        {4, 2, 1},  // overlapping; inside from a later start
        {-1, 0, 2},
        {0, -1, 2},  // negative
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << "," << r.b);
        EXPECT_EQ(t.spanRelation(r.a, r.b), r.relation);
    }
}

TEST(WordTableSearch, SameStartAndEndingAt)
{
    WordTable t;
    fillTable(t,
              u"a b c",
              {{0, 1, 9, u","},
               {0, 1, 19, u"甲"},
               {1, 3, 53, u"乙丙"},
               {1, 2, 55, u"乙"},
               {1, 2, 30, u"乙'"},
               {1, 2, 35, u"乙''"},
               {2, 3, 10, u"丙"},
               {3, 4, 1, u""}});
    t.TOP = 7;
    struct Row {
        const char* name;
        int result;
        int expected;
    };
    // findSameStart searches only entries sharing k's start, excluding k. Backwards it matches the
    // exact class. Forwards a class that is a multiple of ten matches its whole group (50 finds
    // 55), with 30 excepted. findEndingAt returns the nearest earlier entry ending at k's start
    // with the class given. For entry 7 (start 3) it stops at entry 5, which ends at 2, and never
    // sees entry 2 (1–3, class 53).
    const Row rows[] = {
        {"backwards by exact class", t.findSameStart(4, 53), 2},
        {"forwards by exact class", t.findSameStart(2, 30), 4},
        {"forwards by class group", t.findSameStart(2, 50), 3},
        {"backwards never by group", t.findSameStart(4, 50), -1},
        {"30 is no group: 35 is not found", t.findSameStart(4, 30), -1},
        {"not a multiple of ten", t.findSameStart(2, 36), -1},
        {"other start is not searched", t.findSameStart(2, 9), -1},
        {"forwards over the same start", t.findSameStart(0, 19), 1},
        {"ending at: class given", t.findEndingAt(6, 55), 3},
        {"ending at: first match backwards", t.findEndingAt(6, 30), 4},
        {"ending at: class 0 means a boundary", t.findEndingAt(2, 0), 0},
        {"ending at: proper noun", t.findEndingAt(2, 19), 1},
        {"ending at: none", t.findEndingAt(6, 99), -1},
        {"ending at: stops at an entry ending earlier", t.findEndingAt(7, 53), -1},
        {"negative", t.findSameStart(-1, 10) + t.findEndingAt(-1, 0), -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.result, r.expected);
    }
    // Only the forward scan respects TOP.
    t.TOP = 3;
    // With TOP at 3 the forward scan from entry 2 cannot reach entry 4.
    EXPECT_EQ(t.findSameStart(2, 30), -1);
}

TEST(WordTableSearch, PairPartner)
{
    WordTable t;
    fillTable(t,
              u"a b",
              {{0, 1, 10, u"A", u"", 0, 0, u"xa0+"},
               {0, 1, 10, u"B", u"", 0, 0, u"yb1+"},
               {0, 1, 10, u"C", u"", 0, 0, u"za9+"},
               {0, 1, 10, u"D", u"", 0, 0, u"b0-"},
               {0, 1, 10, u"E", u"", 0, 0, u"0+"},
               {1, 2, 10, u"F", u"", 0, 0, u"a1+"}});
    struct Row {
        int k;
        char16_t sign;
        int partner;
    };
    // k's condition must end in "0" followed by the sign. The partner is another entry whose
    // condition ends in the sign and has the same third-last character. From entry 0 ("xa0+") that
    // is entry 2 ("za9+"), found before entry 5 ("a1+"), which would match too.
    const Row rows[] = {
        {0, u'+', 2},   // same third-last character, forwards
        {2, u'+', -1},  // does not end in 0+
        {3, u'-', -1},  // no other entry ends in -
        {3, u'+', -1},  // wrong sign
        {4, u'+', -1},  // too short to have a third-last character
        {-1, u'+', -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(t.pairPartner(r.k, r.sign), r.partner);
    }
    // Backwards first.
    t[1].entryCondition = u"qa0+";
    // With entry 1 now "qa0+", entry 0 before it matches and is chosen ahead of entries 2 and 5
    // after it.
    EXPECT_EQ(t.pairPartner(1, u'+'), 0);
}

TEST(WordTableClasses, MajorClassAndClassTests)
{
    WordTable t;
    fillTable(t,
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
    t.sx = 0;
    struct Row {
        int k;
        int major;
        bool nominal;
        bool verb;
    };
    // The major class is the tens digit of the class: 10 gives 1, 93 gives 9, 65 gives 6, and
    // one-digit classes give 0. Nominal holds for 10 and 21 but not 29, and among these rows only
    // class 31 counts as a verb.
    const Row rows[] = {
        {0, 1, true, false},
        {1, 2, true, false},
        {2, 2, false, false},
        {3, 3, false, true},
        {4, 9, false, false},
        {5, 6, false, false},
        {6, 0, false, false},
        {7, 0, false, false},
        {8, 0, false, false},
        {-1, 1, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(t.majorClass(r.k), r.major);
        EXPECT_EQ(t.isNominal(r.k), r.nominal);
        EXPECT_EQ(t.isVerb(r.k), r.verb);
    }
}

TEST(WordTableWords, AccessorsReadTheTokens)
{
    WordTable t;
    fillTable(t, u"La granda Hundo de la urbo kuras", {{0, 6, 10}, {1, 3, 10}, {6, 7, 30}, {2, 2, 0}});
    t.token(2).tokenText = u"";  // an empty token still adds its blank
    // Tokens 0 to 5 joined by blanks. The emptied token 2 still brings its blank, hence the double
    // blank. The joined form skips the empty token, and the short form cuts after four words with
    // "...".
    EXPECT_EQ(t.entryWords(0), u"La granda  de la urbo");
    EXPECT_EQ(t.entryWordsLower(0), u"la granda  de la urbo");
    EXPECT_EQ(t.entryWordsJoined(0), u"La granda de la urbo");
    EXPECT_EQ(t.entryWordsShort(0), u"La granda de la...");
    EXPECT_EQ(t.entryWordsShort(1), u"granda");
    EXPECT_EQ(t.firstToken(2), u"kuras");
    // Entry 3 runs from token 2 to token 2, an empty span, so it has no words.
    EXPECT_EQ(t.entryWords(3), u"");
    EXPECT_EQ(t.entryWordsJoined(3), u"");

    t.token(6).tokenText = u" ";
    t.token(7).tokenText = u"x";
    t[2].entryEnd = 8;
    // The blank token 6 is skipped, so the first non-blank token of the span 6–8 is "x", and
    // entryWords gives "x" as well.
    EXPECT_EQ(t.firstNonBlankToken(2), u"x");
    EXPECT_EQ(t.entryWords(2), u"x");
    EXPECT_EQ(t.coverOfEntry(2), 1);
    t.token(2).tokenCover = -1;
    // For the empty span of entry 3, the cover read is the one at its start token 2, now −1.
    EXPECT_EQ(t.coverOfEntry(3), -1);

    // Negative indices give empty texts and a cover of 0 rather than reading outside the table.
    for (int k : {-1, -300}) {
        EXPECT_EQ(t.entryWords(k), u"");
        EXPECT_EQ(t.entryWordsLower(k), u"");
        EXPECT_EQ(t.entryWordsJoined(k), u"");
        EXPECT_EQ(t.entryWordsShort(k), u"");
        EXPECT_EQ(t.firstToken(k), u"");
        EXPECT_EQ(t.firstNonBlankToken(k), u"");
        EXPECT_EQ(t.coverOfEntry(k), 0);
    }
}

TEST(WordTableText, ParticlesAndAdverbs)
{
    struct TextCase {
        const char* name;
        int wordClass;
        std::u16string ja;
        std::function<std::u16string(WordTable&)> run;  // what the call returned, if anything
        std::u16string ja2;
        int class2;
        std::u16string returned;
    };
    // Each helper wraps one call in the TextCase signature. Only strip returns what it took off,
    // and the others return an empty text.
    const auto append = [](std::u16string_view p) {
        return [p](WordTable& t) {
            t.appendParticle(0, p);
            return std::u16string();
        };
    };
    const auto strip = [](WordTable& t) { return t.strip(0); };
    const auto adverb = [](WordTable& t) {
        t.makeAdverb(0);
        return std::u16string();
    };
    const TextCase cases[] = {
        {"が replaces は", 10, u"犬は", append(u"が"), u"犬が", 10, u""},
        {"は replaces が", 10, u"犬が", append(u"は"), u"犬は", 10, u""},
        {"を is added", 10, u"犬は", append(u"を"), u"犬はを", 10, u""},
        {"は after another ending", 10, u"犬に", append(u"は"), u"犬には", 10, u""},
        {"strip を", 30, u"を見るr", strip, u"見るr", 30, u"を"},
        {"strip a marked particle", 30, u"に??見るr", strip, u"見るr", 30, u"に??"},
        {"を wins over a marker", 30, u"を??見るr", strip, u"??見るr", 30, u"を"},
        {"nothing to strip", 30, u"見るr", strip, u"見るr", 30, u""},
        {"marker not at the second character", 30, u"見に??", strip, u"見に??", 30, u""},
        {"i-adjective ending in い", 50, u"早い", adverb, u"早く", 60, u""},
        {"i-adjective with い?? and a final い", 50, u"早い??高い", adverb, u"早く??高く", 60, u""},
        {"i-adjective with い[", 50, u"早い[x]", adverb, u"早く[x]", 60, u""},
        {"no-adjective takes に", 52, u"静かの", adverb, u"静かのに", 60, u""},
        {"na-adjective takes に", 53, u"静か", adverb, u"静かに", 60, u""},
        {"other class only changes class", 55, u"同じ", adverb, u"同じ", 60, u""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        WordTable t;
        fillTable(t, u"a", {{0, 1, c.wordClass, c.ja}});
        const std::u16string returned = c.run(t);
        EXPECT_EQ(utf16ToUtf8(t[0].entryJapanese), utf16ToUtf8(c.ja2));
        EXPECT_EQ(t[0].wordClass, c.class2);
        EXPECT_EQ(utf16ToUtf8(returned), utf16ToUtf8(c.returned));
    }

    std::u16string s = u"中";
    appendText(s, u"後");
    prependText(s, u"前");
    EXPECT_EQ(s, u"前中後");
    // Prepending a text to itself doubles it correctly.
    prependText(s, s);
    EXPECT_EQ(s, u"前中後前中後");
}

TEST(WordTableLifecycle, ProgramStartAndSentenceClearing)
{
    WordTable t;
    EXPECT_EQ(t.TOP, 0);
    EXPECT_EQ(t.sx, 0);
    EXPECT_EQ(t.ex, 0);
    EXPECT_EQ(t.shiftLimit, 0);
    EXPECT_EQ(t.tokenCount, 0);
    // A fresh table is all zero and has room for an entry.
    EXPECT_TRUE(t.hasRoomForEntry());

    for (int k : {0, 190, 191, 4000}) {
        // The field order is start, end, class, verb form, clause mark, origin, Japanese,
        // condition, case mark. Slot 4000 lies far past any sentence so far.
        t[k] = Entry{1, 2, 30, 11, 31, 2, u"走るr", u"c", u"S"};
    }
    for (int i : {0, 200, 204}) {
        t.token(i) = Token{u"x", 1, u"y30"};
    }
    t.tokenCount = 205;
    // clearForSentence empties the start, end, class, Japanese and condition of every slot
    // written, the tokens up to 204 and the token count. It keeps the verb form, clause mark,
    // origin and case mark.
    t.clearForSentence();
    EXPECT_EQ(t.tokenCount, 0);
    for (int k : {0, 190, 191, 4000}) {
        SCOPED_TRACE(k);
        const Entry& e = t[k];
        EXPECT_EQ(e.entryStart, 0);
        EXPECT_EQ(e.entryEnd, 0);
        EXPECT_EQ(e.wordClass, 0);
        EXPECT_EQ(e.entryJapanese, u"");
        EXPECT_EQ(e.entryCondition, u"");
        // Kept until a later step writes them.
        EXPECT_EQ(e.verbForm, 11);
        EXPECT_EQ(e.clauseMark, 31);
        EXPECT_EQ(e.entryOrigin, 2);
        EXPECT_EQ(e.caseMark, u"S");
    }
    for (int i : {0, 200, 204}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.token(i).tokenText, u"");
        EXPECT_EQ(t.token(i).tokenCover, 0);
        EXPECT_EQ(t.token(i).tokenSpareReading, u"");
    }
}

// A clear reaches every slot changed since it last ran, whichever operation changed it, and
// neither clear shortens the other's reach: a long sentence leaves nothing for a short one.
TEST(WordTableLifecycle, ClearsReachEverySlotChangedSinceTheyLastRan)
{
    const Entry full{1, 2, 30, 11, 31, 2, u"走るr", u"c", u"S"};
    WordTable t;
    t[4000] = full;
    t.token(1500) = Token{u"x", 1, u"y30"};
    // Operations deep in the table: a removal shifting the tail, a join and its discards.
    t.TOP = 3000;
    t.ex = 3000;
    t.shiftLimit = 3000;
    for (int k = 2990; k <= 3000; ++k) {
        t[k] = Entry{static_cast<std::int16_t>(k - 2989),
                     static_cast<std::int16_t>(k - 2988),
                     10,
                     3,
                     4,
                     5,
                     u"語",
                     u"",
                     u"n"};
    }
    t.remove(2995);
    t.join(2990, Order::AsIs, Head::Left);
    // The first sentence clear has already run over the deep slots. The short sentence below then
    // writes only slot 0, and the next clears must still reach slot 4000 and the deep tail.
    t.clearForSentence();
    // A short sentence in between changes only the front; the carried fields of the long one
    // must still go.
    t[0] = full;
    t.clearCarriedFields();
    t.clearForSentence();

    // Every field of every slot must be zero now, the carried fields included.
    for (int k = 0; k < WordTable::kEntrySlots; ++k) {
        const Entry& e = t[k];
        if (e.entryStart != 0 || e.entryEnd != 0 || e.wordClass != 0 || e.verbForm != 0 ||
            e.clauseMark != 0 || e.entryOrigin != 0 || !e.entryJapanese.empty() ||
            !e.entryCondition.empty() || !e.caseMark.empty()) {
            ADD_FAILURE() << "entry " << k << " not cleared";
        }
    }
    for (int i = 0; i < WordTable::kTokenSlots; ++i) {
        const Token& tok = t.token(i);
        if (!tok.tokenText.empty() || tok.tokenCover != 0 || !tok.tokenSpareReading.empty()) {
            ADD_FAILURE() << "token " << i << " not cleared";
        }
    }

    // The sentence clear alone still keeps the carried fields, however far out they are.
    t[4500] = full;
    // With clearCarriedFields done first, the verb form set afterwards at slot 4500 survives the
    // sentence clear, while its Japanese goes.
    t.clearCarriedFields();
    t[4500].verbForm = 11;
    t.clearForSentence();
    EXPECT_EQ(t[4500].verbForm, 11);
    EXPECT_EQ(t[4500].entryJapanese, u"");
}

// No index reaches outside storage, whatever the operation and however odd the table.
TEST(WordTableSafety, IndicesOutsideTheTableAreHarmless)
{
    WordTable t;
    fillTable(t, u"a b", {{0, 1, 10, u"甲"}, {1, 2, 10, u"乙"}});
    const std::string before = tableText(t, 3);

    // Writes outside the table are dropped, reads there see an empty entry.
    t[-1].entryJapanese = u"x";
    t[-1].wordClass = 30;
    // A write through a negative index does not stick: reading it back still gives class 0.
    EXPECT_EQ(t[-1].wordClass, 0);
    t[WordTable::kEntrySlots].wordClass = 30;
    EXPECT_EQ(t[WordTable::kEntrySlots].wordClass, 0);
    t.token(-5).tokenText = u"x";
    EXPECT_EQ(t.token(-5).tokenText, u"");
    EXPECT_EQ(t.token(WordTable::kTokenSlots).tokenText, u"");
    EXPECT_FALSE(t.isVerb(-1));
    EXPECT_FALSE(t.isVerb(40000));

    // Structural operations on a negative index change nothing.
    t.remove(-1);
    t.discard(-1);
    t.join(-1, Order::AsIs, Head::Right);
    t.join3(-2, Order::Swapped, Head::Right);
    t.appendParticle(-1, u"は");
    t.makeAdverb(-1);
    EXPECT_EQ(t.strip(-1), u"");
    // The table text up to slot 3 is unchanged by all the writes and calls above.
    EXPECT_TRUE(test::sameTable(tableText(t, 3), before));
}

TEST(WordTableSafety, OperationsAtTheEndOfStorage)
{
    WordTable t;
    const int last = WordTable::kEntrySlots - 1;
    // A table filled to the brim, with spans running past the tokens.
    for (int k = 0; k <= last; ++k) {
        // Every entry ends at token 32000, far past the token storage, and TOP sits on the last
        // slot, so there is no room left.
        t[k] = Entry{static_cast<std::int16_t>(k % 30000), 32000, 10, 0, 0, 0, u"甲", u"", u""};
    }
    t.TOP = static_cast<std::int16_t>(last);
    t.ex = t.TOP;
    t.shiftLimit = 32000;
    EXPECT_FALSE(t.hasRoomForEntry());

    t.join(last - 1, Order::AsIs, Head::Right);
    t.join(last, Order::AsIs, Head::Right);
    t.join3(last - 1, Order::AsIs, Head::Right);
    t.remove(last);
    t.discard(last);
    t.remove(last + 10);
    // No entry starts at 32000, where entry last − 5 ends, so there is no next entry.
    EXPECT_EQ(t.nextEntry(last - 5), 0);
    EXPECT_EQ(t.entryWords(last).size(), 0u);
    t.entryWordsShort(last);
    t.firstNonBlankToken(last);
    t.findSameStart(last, 10);
    t.pairPartner(last, u'+');
    t.coverOfEntry(last);

    // Removing from the front shifts the whole storage and stays inside it.
    t.TOP = 100;
    t.ex = 100;
    t.remove(0);
    // With the shift limit at 32000 the whole storage moves down one slot, and the last slot is
    // cleared.
    EXPECT_EQ(t[last].entryStart, 0);
    // Most calls above are checked only for staying inside storage; reaching this point is the
    // test.
    SUCCEED();
}

TEST(WordTableSafety, Join3EndsOnATailThatRepeatsItsEnd)
{
    // Entries past the shift limit that all end where the merge ends: the merge must not
    // keep discarding for ever.
    WordTable t;
    fillTable(t, u"a b c", {{0, 1, 10, u"甲"}, {1, 3, 70, u"乙"}, {2, 3, 10, u"丙"}});
    t.shiftLimit = 0;
    t.TOP = 40;
    t.ex = 10;
    t.join3(0, Order::AsIs, Head::Left);
    EXPECT_EQ(t[0].entryJapanese, u"甲乙丙");
    // ex falls from 10 to 0 as the merge discards entries, and the call returns with the merged
    // text in place.
    EXPECT_EQ(t.ex, 0);
}

}  // namespace
}  // namespace esp
