// Stage one, numbers, lists and fixed expressions: each pass on a table set up directly, each
// firing case beside the nearest one that must not fire; then the whole stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "generation/stage_one.h"
#include "table/unicode.h"
#include "tests/generation/stage_one_cases.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

using test::checkPass;
using test::fillTable;
using test::PassCase;
using test::sameTable;
using test::StageFixture;
using test::tableText;

// Each row gives a label, the words, the entries set up and the entries expected. An entry is
// written as start token, end token, class, gloss, an optional case mark and an optional clause
// mark. Classes 56 (digit runs in these rows) and 57 (number words) join with each other, and a
// class 10 noun after a number stops the join.
TEST(StageOne, JoinNumbers)
{
    // Two digit runs keep the blank between them ("12 345"), while a number word beside digits
    // joins without one. The merged entry takes the class and case mark of its second member, so
    // "十" (57, S) with "5" (56, n) gives 56, n. The last row checks that the pass resumes after a
    // merged entry instead of looking at it again: "1 2 3" becomes "1 2" and "3", not one entry.
    const PassCase rows[] = {
        {"two runs of digits keep a blank",
         u"12 345",
         {{0, 1, 56, u"12"}, {1, 2, 56, u"345"}},
         {{0, 2, 56, u"12 345"}}},
        {"a number word and digits take the second's attributes",
         u"dek 5",
         {{0, 1, 57, u"十", u"S"}, {1, 2, 56, u"5", u"n"}},
         {{0, 2, 56, u"十5", u"n"}}},
        {"digits and a number word", u"5 dek", {{0, 1, 56, u"5"}, {1, 2, 57, u"十"}}, {{0, 2, 57, u"5十"}}},
        {"a number before a noun stays apart",
         u"5 hundoj",
         {{0, 1, 56, u"5"}, {1, 2, 10, u"犬"}},
         {{0, 1, 56, u"5"}, {1, 2, 10, u"犬"}}},
        {"after a join the pass goes on at the entry after the merged one",
         u"1 2 3",
         {{0, 1, 56, u"1"}, {1, 2, 56, u"2"}, {2, 3, 56, u"3"}},
         {{0, 2, 56, u"1 2"}, {2, 3, 56, u"3"}}},
    };
    // Every row goes through the same checker, with the pass under test given as a StageOne member
    // pointer.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinNumbers, row);
    }
}

// In the comparison rows, "pli ol" arrives as one entry over tokens 0 to 2 and folds with the
// number into a class 52 entry "5以上". A class 11 noun after the number adds the counter 人 and a
// class 10 noun does not; the noun entry survives either way. "malpli" takes the number only
// through a separate class 70 "より" entry for "ol". "nur" puts たった before a number but appends だけ
// to a following class 30 verb, and a number word before a verb gets the prefix while the verb is
// left alone.
TEST(StageOne, JoinQuantities)
{
    // "dum" with a class 14 noun fires only when a terminator follows, giving class 64 "日の間に".
    // Before a number and a noun, "po" keeps its entry with an emptied gloss and moves the number,
    // with 個, into the noun; before a terminator the number absorbs "po" instead. A class 56
    // number fuses with a following class 11 noun as "3人の人", and with a preceding "la jaro" as
    // "1990年". "en" takes a year only of exactly four digits, so 999 and 20000 stay apart, and a
    // combined ", en" entry acts like "en".
    const PassCase rows[] = {
        {"more than a number of people",
         u"pli ol 5 homoj",
         {{0, 2, 60, u"より多く"}, {2, 3, 56, u"5"}, {3, 4, 11, u"人々"}},
         {{0, 3, 52, u"5人以上"}, {3, 4, 11, u"人々"}}},
        {"more than a number of things",
         u"pli ol 5 libroj",
         {{0, 2, 60, u"より多く"}, {2, 3, 56, u"5"}, {3, 4, 10, u"本"}},
         {{0, 3, 52, u"5以上"}, {3, 4, 10, u"本"}}},
        {"more than without a number",
         u"pli ol hundo",
         {{0, 2, 60, u"より多く"}, {2, 3, 10, u"犬"}},
         {{0, 2, 60, u"より多く"}, {2, 3, 10, u"犬"}}},
        {"fewer than a number",
         u"malpli ol 3",
         {{0, 1, 60, u"より少なく"}, {1, 2, 70, u"より"}, {2, 3, 56, u"3"}},
         {{0, 3, 52, u"3未満"}}},
        {"fewer without ol",
         u"malpli 3",
         {{0, 1, 60, u"より少なく"}, {1, 2, 56, u"3"}},
         {{0, 1, 60, u"より少なく"}, {1, 2, 56, u"3"}}},
        {"only a number", u"nur 3", {{0, 1, 60, u"だけ"}, {1, 2, 56, u"3"}}, {{0, 2, 56, u"たった3"}}},
        {"only before a verb",
         u"nur kuras",
         {{0, 1, 60, u"だけ"}, {1, 2, 30, u"走r%3"}},
         {{0, 2, 30, u"走r%3だけ"}}},
        {"only a number before a verb keeps the number",
         u"nur du restis",
         {{0, 1, 60, u"だけ"}, {1, 2, 57, u"二"}, {2, 3, 30, u"残r%6"}},
         {{0, 2, 57, u"たった二"}, {2, 3, 30, u"残r%6"}}},
        {"during a noun that ends the clause",
         u"dum tago .",
         {{0, 1, 70, u"の間"}, {1, 2, 14, u"日"}, {2, 3, 1, u"。"}},
         {{0, 2, 64, u"日の間に"}, {2, 3, 1, u"。"}}},
        {"during a noun before a verb",
         u"dum tago kuras",
         {{0, 1, 70, u"の間"}, {1, 2, 14, u"日"}, {2, 3, 30, u"走r%3"}},
         {{0, 1, 70, u"の間"}, {1, 2, 14, u"日"}, {2, 3, 30, u"走r%3"}}},
        {"a number each of a noun",
         u"po 2 pomoj",
         {{0, 1, 70, u"ずつ"}, {1, 2, 56, u"2"}, {2, 3, 10, u"りんご"}},
         {{0, 1, 70, u""}, {1, 3, 10, u"2個のりんごづつ"}}},
        {"a number each, alone",
         u"po 2 .",
         {{0, 1, 70, u"ずつ"}, {1, 2, 56, u"2"}, {2, 3, 1, u"。"}},
         {{0, 2, 60, u"2ずつ"}, {2, 3, 1, u"。"}}},
        {"the year and its number",
         u"la jaro 1990",
         {{0, 2, 14, u"年"}, {2, 3, 56, u"1990"}},
         {{0, 3, 14, u"1990年"}}},
        {"a number counts people",
         u"3 homoj",
         {{0, 1, 56, u"3"}, {1, 2, 11, u"人"}},
         {{0, 2, 11, u"3人の人"}}},
        {"a number before an adjective is not counted here",
         u"3 grandaj",
         {{0, 1, 56, u"3"}, {1, 2, 50, u"大きい"}},
         {{0, 1, 56, u"3"}, {1, 2, 50, u"大きい"}}},
        {"en with a four-digit year",
         u"en 1990",
         {{0, 1, 70, u"に"}, {1, 2, 56, u"1990"}},
         {{0, 2, 60, u"1990年"}}},
        {"comma and en with a year",
         u", en 1990",
         {{0, 2, 70, u"、に"}, {2, 3, 56, u"1990"}},
         {{0, 3, 60, u"1990年"}}},
        {"en with three digits",
         u"en 999",
         {{0, 1, 70, u"に"}, {1, 2, 56, u"999"}},
         {{0, 1, 70, u"に"}, {1, 2, 56, u"999"}}},
        {"en with five digits",
         u"en 20000",
         {{0, 1, 70, u"に"}, {1, 2, 56, u"20000"}},
         {{0, 1, 70, u"に"}, {1, 2, 56, u"20000"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinQuantities, row);
    }
}

// "kaj" (class 90 "そして") joins two members only when they are of the same kind: adjectives (50),
// adverbs (60) or class 70 words, never an adjective with a noun. The joined entry keeps "そして" in
// its gloss. In "granda , bela kaj forta" only the kaj pair joins, and the comma pair before it is
// not drawn in. Two adjectives in a row join directly and keep the second one's case mark. Names
// (class 19) join across a comma. Side by side they get a blank only when the second gloss starts
// with a Latin letter, and an empty second gloss adds nothing.
TEST(StageOne, JoinListsAndNames)
{
    // A class 10 entry glossed 山, with or without the article folded into it, takes a following
    // name in front ("富士山") and keeps its own case mark; 家 does not. A comma list of nouns all
    // marked S and closed by kaj becomes one entry with と in place of そして. If the last member's
    // case differs, nothing in the list joins. Nouns joined by kaj right after a class 30 verb
    // become "犬と猫", but they stay apart right after a class 55 word. The class 70 pair drops the
    // second member's S mark.
    const PassCase rows[] = {
        {"adjectives joined by kaj",
         u"bela kaj forta",
         {{0, 1, 50, u"美しい"}, {1, 2, 90, u"そして"}, {2, 3, 50, u"強い"}},
         {{0, 3, 50, u"美しいそして強い"}}},
        {"an adjective and a noun joined by kaj",
         u"bela kaj hundo",
         {{0, 1, 50, u"美しい"}, {1, 2, 90, u"そして"}, {2, 3, 10, u"犬"}},
         {{0, 1, 50, u"美しい"}, {1, 2, 90, u"そして"}, {2, 3, 10, u"犬"}}},
        {"an adjective list takes no comma list of adjectives before it",
         u"granda , bela kaj forta",
         {{0, 1, 50, u"大きい"},
          {1, 2, 9, u"、"},
          {2, 3, 50, u"美しい"},
          {3, 4, 90, u"そして"},
          {4, 5, 50, u"強い"}},
         {{0, 1, 50, u"大きい"}, {1, 2, 9, u"、"}, {2, 5, 50, u"美しいそして強い"}}},
        {"two adjectives in a row",
         u"granda ruga",
         {{0, 1, 50, u"大きい"}, {1, 2, 50, u"赤い", u"S"}},
         {{0, 2, 50, u"大きい赤い", u"S"}}},
        {"adverbs joined by kaj",
         u"rapide kaj trankvile",
         {{0, 1, 60, u"速く"}, {1, 2, 90, u"そして"}, {2, 3, 60, u"静かに"}},
         {{0, 3, 60, u"速くそして静かに"}}},
        {"two names with a comma",
         u"Anna , Berta",
         {{0, 1, 19, u"アンナ"}, {1, 2, 9, u","}, {2, 3, 19, u"ベルタ"}},
         {{0, 3, 19, u"アンナ,ベルタ"}}},
        {"a name of two words, the second in capitals, keeps a blank",
         u"Tokio Tom",
         {{0, 1, 19, u"東京"}, {1, 2, 19, u"Tom"}},
         {{0, 2, 19, u"東京 Tom"}}},
        {"a name of two words in kana",
         u"Anna Berta",
         {{0, 1, 19, u"アンナ"}, {1, 2, 19, u"ベルタ"}},
         {{0, 2, 19, u"アンナベルタ"}}},
        {"a second name in small Latin letters gets its blank from the join",
         u"Anna tom",
         {{0, 1, 19, u"アンナ"}, {1, 2, 19, u"tom"}},
         {{0, 2, 19, u"アンナ tom"}}},
        {"a second name without a gloss gets no blank",
         u"Anna X",
         {{0, 1, 19, u"アンナ"}, {1, 2, 19, u""}},
         {{0, 2, 19, u"アンナ"}}},
        {"a mountain goes after its name",
         u"monton Fuji",
         {{0, 1, 10, u"山", u"n"}, {1, 2, 19, u"富士"}},
         {{0, 2, 10, u"富士山", u"n"}}},
        {"the mountain with the article and a capital",
         u"La Monto Fuji",
         {{0, 2, 10, u"山"}, {2, 3, 19, u"富士"}},
         {{0, 3, 10, u"富士山"}}},
        {"a house before a name stays apart",
         u"domo Fuji",
         {{0, 1, 10, u"家"}, {1, 2, 19, u"富士"}},
         {{0, 1, 10, u"家"}, {1, 2, 19, u"富士"}}},
        {"a list of four nouns in one case",
         u"hundo , kato , muso kaj birdo",
         {{0, 1, 10, u"犬", u"S"},
          {1, 2, 9, u"、"},
          {2, 3, 10, u"猫", u"S"},
          {3, 4, 9, u"、"},
          {4, 5, 10, u"鼠", u"S"},
          {5, 6, 90, u"そして"},
          {6, 7, 10, u"鳥", u"S"}},
         {{0, 7, 10, u"犬、猫、鼠と鳥", u"S"}}},
        {"a list whose last two members differ in case",
         u"hundo , kato kaj birdon",
         {{0, 1, 10, u"犬", u"S"},
          {1, 2, 9, u"、"},
          {2, 3, 10, u"猫", u"S"},
          {3, 4, 90, u"そして"},
          {4, 5, 10, u"鳥", u"n"}},
         {{0, 1, 10, u"犬", u"S"},
          {1, 2, 9, u"、"},
          {2, 3, 10, u"猫", u"S"},
          {3, 4, 90, u"そして"},
          {4, 5, 10, u"鳥", u"n"}}},
        {"nouns joined by kaj after a verb",
         u"vidas hundon kaj katon",
         {{0, 1, 30, u"見r%3"}, {1, 2, 10, u"犬", u"n"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫", u"n"}},
         {{0, 1, 30, u"見r%3"}, {1, 4, 10, u"犬と猫", u"n"}}},
        {"nouns joined by kaj after an adjective are not at a clause start",
         u"bela hundo kaj kato",
         {{0, 1, 55, u"美しい"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}},
         {{0, 1, 55, u"美しい"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}}},
        {"prepositional conjunctions joined by kaj",
         u"kiel kaj kiel",
         {{0, 1, 70, u"として"}, {1, 2, 90, u"そして"}, {2, 3, 70, u"ように", u"S"}},
         {{0, 3, 70, u"としてそしてように"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinListsAndNames, row);
    }
}

// The four-noun list from the rows above is run with the range starting at entry 2. The list grows
// back only to the range start, so 犬 and the first comma stay outside and the joined entry spans
// tokens 2 to 7.
TEST(StageOne, ListExtensionStopsAtTheRangeStart)
{
    StageFixture f;
    const std::u16string words = u"hundo , kato , muso kaj birdo";
    fillTable(f.table,
              words,
              {{0, 1, 10, u"犬", u"S"},
               {1, 2, 9, u"、"},
               {2, 3, 10, u"猫", u"S"},
               {3, 4, 9, u"、"},
               {4, 5, 10, u"鼠", u"S"},
               {5, 6, 90, u"そして"},
               {6, 7, 10, u"鳥", u"S"}});
    // sx is the first entry of the range the pass may change.
    f.table.sx = 2;
    StageOne(f.context).joinListsAndNames();
    // A second fixture holds the expected table, built over the same words.
    StageFixture e;
    fillTable(e.table, words, {{0, 1, 10, u"犬", u"S"}, {1, 2, 9, u"、"}, {2, 7, 10, u"猫、鼠と鳥", u"S"}});
    // The expected table carries the same range start as the table the pass ran on.
    e.table.sx = 2;
    EXPECT_TRUE(sameTable(tableText(f.table, 7), tableText(e.table, 7)));
}

// Here class 94 marks first members of a correlative pair and class 95 second members. In "ju ...
// des", the first member's gloss X moves behind its predicate, and the comma and the second member
// become one class 92 entry that keeps the comma's gloss and drops Y. A pair around two nouns
// gives the single entry "犬か猫か". A lone member goes behind the word after it, but not when a comma
// or the terminator comes next.
TEST(StageOne, JoinCorrelativePairs)
{
    // A gloss holding the wave dash "～" takes the following noun at the dash ("何本でも"), while "でも"
    // without the dash leaves the table alone. A class 93 subordinator drops to class 70 when no
    // class 30 predicate follows it before the terminator. An adjective before a class 20 pronoun
    // and a class 31 copula moves into the copula's gloss. The pronoun entry then widens over the
    // adjective's token and becomes class 10, keeping its S mark.
    const PassCase rows[] = {
        {"a first member before a predicate turns the second members into clause openers",
         u"ju kuras , des iras .",
         {{0, 1, 94, u"X"},
          {1, 2, 30, u"走る", u"", 31},
          {2, 3, 9, u","},
          {3, 4, 95, u"Y"},
          {4, 5, 30, u"歩く", u"", 31},
          {5, 6, 1, u"。"}},
         {{0, 2, 30, u"走るX", u"", 31}, {2, 4, 92, u","}, {4, 5, 30, u"歩く", u"", 31}, {5, 6, 1, u"。"}}},
        {"a pair around two nouns becomes one entry",
         u"c^u hundo au^ kato .",
         {{0, 1, 94, u"か"}, {1, 2, 10, u"犬"}, {2, 3, 95, u"か"}, {3, 4, 10, u"猫"}, {4, 5, 1, u"。"}},
         {{0, 4, 10, u"犬か猫か"}, {4, 5, 1, u"。"}}},
        {"a first member without its second goes after its word",
         u"c^u hundo .",
         {{0, 1, 94, u"か"}, {1, 2, 10, u"犬"}, {2, 3, 1, u"。"}},
         {{0, 2, 10, u"犬か"}, {2, 3, 1, u"。"}}},
        {"a first member before a comma stays",
         u"c^u , hundo",
         {{0, 1, 94, u"か"}, {1, 2, 9, u"、"}, {2, 3, 10, u"犬"}},
         {{0, 1, 94, u"か"}, {1, 2, 9, u"、"}, {2, 3, 10, u"犬"}}},
        {"a second member goes after its word",
         u"nek kato",
         {{0, 1, 95, u"も"}, {1, 2, 10, u"猫"}},
         {{0, 2, 10, u"猫も"}}},
        {"a second member before the end stays",
         u"nek .",
         {{0, 1, 95, u"も"}, {1, 2, 1, u"。"}},
         {{0, 1, 95, u"も"}, {1, 2, 1, u"。"}}},
        {"any-ever before a noun puts でも after the noun",
         u"ajna libro",
         {{0, 1, 55, u"何～でも"}, {1, 2, 10, u"本"}},
         {{0, 2, 10, u"何本でも"}}},
        {"でも without the wave dash stays",
         u"ajna libro",
         {{0, 1, 55, u"何でも"}, {1, 2, 10, u"本"}},
         {{0, 1, 55, u"何でも"}, {1, 2, 10, u"本"}}},
        {"a subordinator with no predicate after it",
         u"c^ar pluvo .",
         {{0, 1, 93, u"ので"}, {1, 2, 10, u"雨"}, {2, 3, 1, u"。", u"", 1}},
         {{0, 1, 70, u"ので"}, {1, 2, 10, u"雨"}, {2, 3, 1, u"。", u"", 1}}},
        {"a subordinator with a predicate after it",
         u"c^ar pluvas .",
         {{0, 1, 93, u"ので"}, {1, 2, 30, u"降る", u"", 31}, {2, 3, 1, u"。", u"", 1}},
         {{0, 1, 93, u"ので"}, {1, 2, 30, u"降る", u"", 31}, {2, 3, 1, u"。", u"", 1}}},
        {"an adjective before a pronoun and the copula",
         u"bela g^i estas",
         {{0, 1, 50, u"美しい"}, {1, 2, 20, u"それ", u"S"}, {2, 3, 31, u"である"}},
         {{0, 2, 10, u"それ", u"S"}, {2, 3, 31, u"美しいである"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinCorrelativePairs, row);
    }
}

TEST(StageOne, NoRuleFiresOnTheSentenceAfterAQuotation)
{
    // The quotation is entries 0 to 4; two joins pull the conjunction after it (entry 5) down to
    // a position the pass still visits.
    StageFixture f;
    // Two "nek" pairs and a terminator make the first sentence. The second sentence's "c^ar" has
    // no predicate after it, a case the rows above lower to class 70 when it lies inside the
    // range.
    const std::u16string words = u"nek kato nek hundo . c^ar pluvo .";
    fillTable(f.table,
              words,
              {{0, 1, 95, u"も"},
               {1, 2, 10, u"猫"},
               {2, 3, 95, u"も"},
               {3, 4, 10, u"犬"},
               {4, 5, 1, u"。"},
               {5, 6, 93, u"ので"},
               {6, 7, 10, u"雨"},
               {7, 8, 1, u"。"}});
    // ex is the last entry of the range, here the first sentence's terminator.
    f.table.ex = 4;
    StageOne(f.context).joinCorrelativePairs();
    StageFixture e;
    fillTable(e.table,
              words,
              {{0, 2, 10, u"猫も"},
               {2, 4, 10, u"犬も"},
               {4, 5, 1, u"。"},
               {5, 6, 93, u"ので"},
               {6, 7, 10, u"雨"},
               {7, 8, 1, u"。"}});
    // Each of the two joins removes one entry inside the range, so ex falls from 4 to 2. "ので"
    // keeping class 93 shows that the pass stops at the moved end. The original bound of 4 would
    // now reach "ので" at index 3.
    e.table.ex = 2;
    EXPECT_TRUE(sameTable(tableText(f.table, 8), tableText(e.table, 8)));
}

// A second member joins the two words after it in reverse order ("犬大きい"). "au^ ne" after a
// predicate becomes "またはそうでない", but only when the predicate carries clause mark 31; the same words
// without it stay. "ktp" with its full stop, "k.a" and a lone "k" all close a list onto the noun
// before them, and "k" matches because the list of such words is searched by prefix. "!" before a
// closing quote, and a class 0 sign, both fold into the class 1 terminator that follows.
TEST(StageOne, JoinFixedExpressions)
{
    // "nenian" appends the marker "!!も" to the noun's gloss and keeps its own entry. "de ... g^is"
    // folds into one class 64 entry when a terminator follows the second noun; when "de" is entry
    // 0, only the g^is half joins. "nur" joins a noun as "犬だけ" when it is class 60, but joins an
    // adjective only when it is class 63. "kiel" (28) before a class 11 noun becomes class 70
    // "として" only before "。". "c^u" (60) loses its gloss only at the range start. In "tiel ... ke",
    // tiel becomes 非常に and ke (98) becomes class 92 "それで".
    const PassCase rows[] = {
        {"a first member goes after its word",
         u"c^u hundo au^ .",
         {{0, 1, 94, u"か"}, {1, 2, 10, u"犬"}, {2, 3, 95, u"か"}, {3, 4, 1, u"。"}},
         {{0, 2, 10, u"犬か"}, {2, 3, 95, u"か"}, {3, 4, 1, u"。"}}},
        {"a second member: the two words after it join",
         u"au^ granda hundo .",
         {{0, 1, 95, u"か"}, {1, 2, 50, u"大きい"}, {2, 3, 10, u"犬"}, {3, 4, 1, u"。"}},
         {{0, 1, 95, u"か"}, {1, 3, 10, u"犬大きい"}, {3, 4, 1, u"。"}}},
        {"or not after a predicate",
         u"iras au^ ne .",
         {{0, 1, 30, u"行く", u"", 31}, {1, 2, 90, u"または"}, {2, 3, 60, u"ない"}, {3, 4, 1, u"。"}},
         {{0, 3, 30, u"行くまたはそうでない", u"", 31}, {3, 4, 1, u"。"}}},
        {"or not after something else",
         u"iras au^ ne .",
         {{0, 1, 30, u"行く"}, {1, 2, 90, u"または"}, {2, 3, 60, u"ない"}, {3, 4, 1, u"。"}},
         {{0, 1, 30, u"行く"}, {1, 2, 90, u"または"}, {2, 3, 60, u"ない"}, {3, 4, 1, u"。"}}},
        {"ktp with its full stop closes a list",
         u"katoj ktp .",
         {{0, 1, 10, u"猫"}, {1, 3, 60, u"など"}},
         {{0, 3, 10, u"猫など"}}},
        {"k.a closes a list",
         u"katoj k.a",
         {{0, 1, 10, u"猫"}, {1, 2, 60, u"など"}},
         {{0, 2, 10, u"猫など"}}},
        {"a lone k matches the start of k.a, as the list is searched",
         u"katoj k",
         {{0, 1, 10, u"猫"}, {1, 2, 60, u"など"}},
         {{0, 2, 10, u"猫など"}}},
        {"another adverb after a noun",
         u"katoj ankau^",
         {{0, 1, 10, u"猫"}, {1, 2, 60, u"も"}},
         {{0, 1, 10, u"猫"}, {1, 2, 60, u"も"}}},
        {"a sign without class joins the terminator",
         u") .",
         {{0, 1, 0, u")"}, {1, 2, 1, u"。"}},
         {{0, 2, 1, u")。"}}},
        {"an exclamation mark before a closing quotation mark and the terminator",
         u"! \" .",
         {{0, 1, 60, u"！"}, {1, 2, 19, u"\""}, {2, 3, 1, u"。"}},
         {{0, 3, 1, u"！\"。"}}},
        {"an exclamation mark before a word",
         u"! li",
         {{0, 1, 60, u"！"}, {1, 2, 20, u"彼"}},
         {{0, 1, 60, u"！"}, {1, 2, 20, u"彼"}}},
        {"no kind of noun",
         u"nenian libron legas",
         {{0, 1, 55, u"どんな"}, {1, 2, 10, u"本", u"n"}, {2, 3, 30, u"読む"}},
         {{0, 1, 55, u"どんな"}, {1, 2, 10, u"本!!も", u"n"}, {2, 3, 30, u"読む"}}},
        {"even a noun",
         u"ec^ hundo kuras",
         {{0, 1, 60, u"さえ"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}},
         {{0, 2, 10, u"犬さえ"}, {2, 3, 30, u"走る"}}},
        {"even before a verb",
         u"ec^ kuras",
         {{0, 1, 60, u"さえ"}, {1, 2, 30, u"走る"}},
         {{0, 1, 60, u"さえ"}, {1, 2, 30, u"走る"}}},
        {"from de until g^is",
         u"mi laboras de lundo g^is vendredo .",
         {{0, 1, 20, u"私"},
          {1, 2, 30, u"働く"},
          {2, 3, 70, u"から"},
          {3, 4, 14, u"月曜"},
          {4, 5, 70, u"まで"},
          {5, 6, 14, u"金曜"},
          {6, 7, 1, u"。"}},
         {{0, 1, 20, u"私"}, {1, 2, 30, u"働く"}, {2, 6, 64, u"月曜から金曜まで"}, {6, 7, 1, u"。"}}},
        {"until alone",
         u"mi laboras g^is vendredo .",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"働く"}, {2, 3, 70, u"まで"}, {3, 4, 14, u"金曜"}, {4, 5, 1, u"。"}},
         {{0, 1, 20, u"私"}, {1, 2, 30, u"働く"}, {2, 4, 64, u"金曜まで"}, {4, 5, 1, u"。"}}},
        {"de at the first entry is too early in the table",
         u"de lundo g^is vendredo .",
         {{0, 1, 70, u"から"},
          {1, 2, 14, u"月曜"},
          {2, 3, 70, u"まで"},
          {3, 4, 14, u"金曜"},
          {4, 5, 1, u"。"}},
         {{0, 1, 70, u"から"}, {1, 2, 14, u"月曜"}, {2, 4, 64, u"金曜まで"}, {4, 5, 1, u"。"}}},
        {"until a noun that does not end the clause",
         u"g^is vendredo kaj",
         {{0, 1, 70, u"まで"}, {1, 2, 14, u"金曜"}, {2, 3, 90, u"そして"}},
         {{0, 1, 70, u"まで"}, {1, 2, 14, u"金曜"}, {2, 3, 90, u"そして"}}},
        {"some noun",
         u"iu hundo kuras",
         {{0, 1, 27, u"誰か"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}},
         {{0, 2, 10, u"ある犬"}, {2, 3, 30, u"走る"}}},
        {"only a noun",
         u"nur hundo kuras",
         {{0, 1, 60, u"ただ"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}},
         {{0, 2, 10, u"犬だけ"}, {2, 3, 30, u"走る"}}},
        {"only, as an adverb of degree, an adjective",
         u"nur bela",
         {{0, 1, 63, u"ただ"}, {1, 2, 50, u"美しい"}},
         {{0, 2, 50, u"美しいだけ"}}},
        {"only, as a plain adverb, an adjective",
         u"nur bela",
         {{0, 1, 60, u"ただ"}, {1, 2, 50, u"美しい"}},
         {{0, 1, 60, u"ただ"}, {1, 2, 50, u"美しい"}}},
        {"c^u opening the range",
         u"c^u vi venos",
         {{0, 1, 60, u"か"}, {1, 2, 20, u"あなた"}, {2, 3, 30, u"来る"}},
         {{0, 1, 60, u""}, {1, 2, 20, u"あなた"}, {2, 3, 30, u"来る"}}},
        {"c^u inside the range",
         u"mi scias c^u vi",
         {{0, 1, 20, u"私"}, {1, 2, 30, u"知る"}, {2, 3, 60, u"か"}, {3, 4, 20, u"あなた"}},
         {{0, 1, 20, u"私"}, {1, 2, 30, u"知る"}, {2, 3, 60, u"か"}, {3, 4, 20, u"あなた"}}},
        {"kiel before a noun in a statement",
         u"kiel instruisto .",
         {{0, 1, 28, u"どのように"}, {1, 2, 11, u"教師"}, {2, 3, 1, u"。"}},
         {{0, 1, 70, u"として"}, {1, 2, 11, u"教師"}, {2, 3, 1, u"。"}}},
        {"kiel before a noun in a question",
         u"kiel instruisto ?",
         {{0, 1, 28, u"どのように"}, {1, 2, 11, u"教師"}, {2, 3, 1, u"？"}},
         {{0, 1, 28, u"どのように"}, {1, 2, 11, u"教師"}, {2, 3, 1, u"？"}}},
        {"so big that",
         u"tiel granda ke falis .",
         {{0, 1, 60, u"そのように"},
          {1, 2, 50, u"大きい"},
          {2, 3, 98, u"ということ"},
          {3, 4, 30, u"落ちた"},
          {4, 5, 1, u"。"}},
         {{0, 1, 60, u"非常に"},
          {1, 2, 50, u"大きい"},
          {2, 3, 92, u"それで"},
          {3, 4, 30, u"落ちた"},
          {4, 5, 1, u"。"}}},
        {"so big without ke",
         u"tiel granda .",
         {{0, 1, 60, u"そのように"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}},
         {{0, 1, 60, u"そのように"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}}},
        {"the how-manieth day",
         u"kioma tago .",
         {{0, 1, 55, u"何番目の"}, {1, 2, 14, u"日"}, {2, 3, 1, u"。"}},
         {{0, 2, 55, u"何番目の日"}, {2, 3, 1, u"。"}}},
        {"today before the copula is its subject",
         u"hodiau^ estas lundo",
         {{0, 1, 60, u"今日"}, {1, 2, 31, u"である", u"", 31}, {2, 3, 14, u"月曜"}},
         {{0, 1, 14, u"今日", u"S"}, {1, 2, 31, u"である", u"", 31}, {2, 3, 14, u"月曜"}}},
        {"today before another verb",
         u"hodiau^ pluvas",
         {{0, 1, 60, u"今日"}, {1, 2, 30, u"降る"}},
         {{0, 1, 60, u"今日"}, {1, 2, 30, u"降る"}}},
        {"an adverb before de",
         u"malproksime de domo .",
         {{0, 1, 60, u"遠く"}, {1, 2, 70, u"より"}, {2, 3, 10, u"家"}, {3, 4, 1, u"。"}},
         {{0, 2, 70, u"から遠く"}, {2, 3, 10, u"家"}, {3, 4, 1, u"。"}}},
        {"an adverb of degree before an adjective",
         u"tre granda",
         {{0, 1, 63, u"とても"}, {1, 2, 50, u"大きい"}},
         {{0, 2, 50, u"とても大きい"}}},
        {"an adverb of degree before a verb",
         u"tre kuras",
         {{0, 1, 63, u"とても"}, {1, 2, 30, u"走る"}},
         {{0, 1, 63, u"とても"}, {1, 2, 30, u"走る"}}},
        {"the king himself",
         u"la reg^o mem",
         {{0, 2, 11, u"王", u"S"}, {2, 3, 60, u"自身"}},
         {{0, 3, 11, u"王自身"}}},
        {"mem after a verb",
         u"faras mem",
         {{0, 1, 30, u"する"}, {1, 2, 60, u"自身"}},
         {{0, 1, 30, u"する"}, {1, 2, 60, u"自身"}}},
        {"two adverbs with kaj at the end of a clause",
         u"rapide kaj trankvile .",
         {{0, 1, 60, u"速く"}, {1, 2, 90, u"そして"}, {2, 3, 60, u"静かに"}, {3, 4, 1, u"。"}},
         {{0, 3, 60, u"速くそして静かに"}, {3, 4, 1, u"。"}}},
        {"two adverbs with kaj before a verb",
         u"rapide kaj trankvile kuras",
         {{0, 1, 60, u"速く"}, {1, 2, 90, u"そして"}, {2, 3, 60, u"静かに"}, {3, 4, 30, u"走る"}},
         {{0, 1, 60, u"速く"}, {1, 2, 90, u"そして"}, {2, 3, 60, u"静かに"}, {3, 4, 30, u"走る"}}},
        {"an adverb and a comma opening the range",
         u"tamen , li",
         {{0, 1, 60, u"しかし"}, {1, 2, 9, u","}, {2, 3, 20, u"彼"}},
         {{0, 2, 60, u"しかし,"}, {2, 3, 20, u"彼"}}},
        {"an adverb and a comma later in the range",
         u"li tamen , li",
         {{0, 1, 20, u"彼"}, {1, 2, 60, u"しかし"}, {2, 3, 9, u","}, {3, 4, 20, u"彼"}},
         {{0, 1, 20, u"彼"}, {1, 2, 60, u"しかし"}, {2, 3, 9, u","}, {3, 4, 20, u"彼"}}},
        {"nouns joined by kaj",
         u"hundo kaj katon",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 90, u"そして"}, {2, 3, 10, u"猫", u"n"}},
         {{0, 3, 10, u"犬と猫", u"n"}}},
        {"an ordinal day of a month",
         u"3-a de majo",
         {{0, 1, 52, u"3番目の"}, {1, 2, 70, u"の"}, {2, 3, 16, u"五月"}},
         {{0, 3, 52, u"五月3番目の"}}},
        {"an ordinal de a noun",
         u"3-a de domo",
         {{0, 1, 52, u"3番目の"}, {1, 2, 70, u"の"}, {2, 3, 10, u"家"}},
         {{0, 1, 52, u"3番目の"}, {1, 2, 70, u"の"}, {2, 3, 10, u"家"}}},
        {"not only a dog but also a cat",
         u"ne nur hundo sed ankau^ kato .",
         {{0, 2, 60, u"だけでなく"},
          {2, 3, 10, u"犬"},
          {3, 5, 91, u"も"},
          {5, 6, 10, u"猫", u"S"},
          {6, 7, 1, u"。"}},
         {{0, 6, 10, u"犬だけでなく猫も", u"S"}, {6, 7, 1, u"。"}}},
        {"not only a dog and then a verb",
         u"ne nur hundo sed kuras",
         {{0, 2, 60, u"だけでなく"}, {2, 3, 10, u"犬"}, {3, 4, 91, u"しかし"}, {4, 5, 30, u"走る"}},
         {{0, 2, 60, u"だけでなく"}, {2, 3, 10, u"犬"}, {3, 4, 91, u"しかし"}, {4, 5, 30, u"走る"}}},
        {"a glass of water",
         u"glaso da akvo",
         {{0, 1, 10, u"コップ"}, {1, 2, 70, u"の"}, {2, 3, 10, u"水"}},
         {{0, 2, 55, u"コップの"}, {2, 3, 10, u"水"}}},
        {"an adverb before a noun that ends the clause",
         u"multe hundoj .",
         {{0, 1, 60, u"たくさん"}, {1, 2, 10, u"犬"}, {2, 3, 1, u"。"}},
         {{0, 2, 10, u"たくさん犬"}, {2, 3, 1, u"。"}}},
        {"an adverb before a noun and a verb",
         u"multe hundoj kuras",
         {{0, 1, 60, u"たくさん"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}},
         {{0, 1, 60, u"たくさん"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}}},
        {"the copula opening the range with an adverb and an infinitive",
         u"estas facile legi",
         {{0, 1, 31, u"である"}, {1, 2, 60, u"簡単に"}, {2, 3, 36, u"読むこと"}},
         {{0, 2, 31, u"簡単である"}, {2, 3, 36, u"読むこと"}}},
        {"the copula later in the range",
         u"g^i estas facile legi",
         {{0, 1, 20, u"それ"}, {1, 2, 31, u"である"}, {2, 3, 60, u"簡単に"}, {3, 4, 36, u"読むこと"}},
         {{0, 1, 20, u"それ"}, {1, 2, 31, u"である"}, {2, 3, 60, u"簡単に"}, {3, 4, 36, u"読むこと"}}},
    };
    // The later rows cover more rules. "hodiau^" becomes a class 14 subject only before a copula
    // carrying clause mark 31, and "mem" after a class 11 noun joins it and drops the case mark.
    // Two adverbs joined by kaj fold here only before a terminator. An ordinal (52) takes a class
    // 16 month through "de". "ne nur ... sed ankau^" becomes one entry with the last noun's case
    // mark, and "da" after a noun makes a class 55 "コップの". A copula opening the range absorbs the
    // adverb after it, dropping the adverb's final に.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinFixedExpressions, row);
    }
}

TEST(StageOne, FromDeUntilStaysInsideTheRange)
{
    // The range starts at "lundo": the "de" before it belongs to the rest of the sentence.
    StageFixture f;
    const std::u16string words = u"mi laboras de lundo g^is vendredo .";
    fillTable(f.table,
              words,
              {{0, 1, 20, u"私"},
               {1, 2, 30, u"働く"},
               {2, 3, 70, u"から"},
               {3, 4, 14, u"月曜"},
               {4, 5, 70, u"まで"},
               {5, 6, 14, u"金曜"},
               {6, 7, 1, u"。"}});
    // With sx at 3 the range holds only "lundo g^is vendredo .", so only the g^is half joins, and
    // entries 0 to 3 must come out exactly as they went in.
    f.table.sx = 3;
    StageOne(f.context).joinFixedExpressions();
    StageFixture e;
    fillTable(e.table,
              words,
              {{0, 1, 20, u"私"},
               {1, 2, 30, u"働く"},
               {2, 3, 70, u"から"},
               {3, 4, 14, u"月曜"},
               {4, 6, 64, u"金曜まで"},
               {6, 7, 1, u"。"}});
    e.table.sx = 3;
    EXPECT_TRUE(sameTable(tableText(f.table, 7), tableText(e.table, 7)));
}

TEST(StageOne, TheStageBuildsThePhrasesOfASentence)
{
    // "3 grandaj hundoj kuras en la parko ." as the driver hands it over: case and clause marks
    // set, the article joined to its noun.
    StageFixture f;
    const std::u16string words = u"3 grandaj hundoj kuras en la parko .";
    // Entries of one phrase share a clause mark, the last value of each entry: 10 for the first
    // three, 31 for the verb, 20 for the place and 1 for the terminator.
    fillTable(f.table,
              words,
              {{0, 1, 56, u"3", u"S", 10},
               {1, 2, 50, u"大きい", u"S", 10},
               {2, 3, 10, u"犬", u"S", 10},
               {3, 4, 30, u"走る", u"-", 31},
               {4, 5, 70, u"で", u"-", 20},
               {5, 7, 15, u"公園", u"S", 20},
               {7, 8, 1, u"。", u"-", 1}});
    // run applies the whole stage instead of one pass, so the expected table shows several rules
    // acting together.
    StageOne(f.context).run();
    StageFixture e;
    // The number, adjective and noun become one entry "3個の大きい犬" that keeps S and mark 10. The
    // postposition goes behind its noun as class 64 "公園で" over tokens 4 to 7, and the verb and
    // terminator pass through unchanged.
    fillTable(e.table,
              words,
              {{0, 3, 10, u"3個の大きい犬", u"S", 10},
               {3, 4, 30, u"走る", u"-", 31},
               {4, 7, 64, u"公園で", u"-", 20},
               {7, 8, 1, u"。", u"-", 1}});
    EXPECT_TRUE(sameTable(tableText(f.table, 7), tableText(e.table, 7)));
}

TEST(StageOne, TheStageWritesItsDumps)
{
    test::TempDir dir;
    StageFixture f;
    // Both dump files go in a temporary directory, and the test stops if they cannot be opened.
    ASSERT_TRUE(f.trace.open(dir / "DumpFL.txt", dir / "DumpFL2.txt"));
    f.trace.translationTicked = true;
    fillTable(f.table, u"hundo kuras .", {{0, 1, 10, u"犬", u"S"}, {1, 2, 30, u"走る"}, {2, 3, 1, u"。"}});
    StageOne(f.context).run();
    f.trace.close();
    const std::string first = test::readFileBytes(dir / "DumpFL.txt");
    // Each label is searched for from where the previous one was found, so the test checks the
    // labels' order as well as their presence. Once one label is missing, at becomes npos, find
    // from npos returns npos, and every later label fails too.
    std::size_t at = 0;
    for (const char* label : {"(sub1 start ///////////////////////////////////)",
                              "(ne nur)",
                              "(sub1 aaa)",
                              "(sub1 50B )",
                              "(nur)",
                              "( sub1 pass 1)",
                              "(sub1 exit####################)"}) {
        // The label is attached to any failure reported inside this loop pass.
        SCOPED_TRACE(label);
        at = first.find(label, at);
        EXPECT_NE(at, std::string::npos);
    }
    // The exit dump also goes to the second file.
    EXPECT_NE(test::readFileBytes(dir / "DumpFL2.txt").find("hundo"), std::string::npos);
}

// One entry's every field, for comparing entries that moved.
std::u16string entryFields(const Entry& e)
{
    // Numbers are separated by commas and text fields by pipes, so gloss "ab" with case "c" cannot
    // read the same as gloss "a" with case "bc". Start and end are token positions, so an entry
    // outside the range must keep its token span even after entries before it have merged.
    return decimal(e.entryStart) + u"," + decimal(e.entryEnd) + u"," + decimal(e.wordClass) + u"," +
           decimal(e.verbForm) + u"," + decimal(e.clauseMark) + u"," + e.entryJapanese + u"|" + e.caseMark +
           u"|" + e.entryCondition;
}

TEST(StageOne, EndsAndStaysInsideItsRangeOnAnyTable)
{
    // Random tables made of the classes, words and glosses the rules look at, as a whole sentence
    // and as a range inside one: the stage ends, and what lies outside the range stays as it was.
    constexpr int kClasses[] = {0,  1,  9,  10, 11, 14, 15, 16, 19, 20, 25, 28, 29, 30, 31, 36, 37, 50,
                                52, 55, 56, 57, 60, 61, 63, 64, 70, 72, 90, 91, 92, 93, 94, 95, 98};
    // The words include the triggers used by the rows above next to ordinary words, so random
    // entries meet the rules' word checks.
    constexpr std::u16string_view kWords[] = {
        u"nur",    u"po",     u"pli",   u"ol",    u"malpli",    u"dum",  u"la",    u"jaro",
        u"en",     u",",      u"g^is",  u"de",    u"kaj",       u"ktp",  u".",     u"k.a",
        u"mem",    u"da",     u"tiel",  u"ke",    u"kiel",      u"\"",   u"!",     u"c^u",
        u"iu",     u"nenian", u"ec^",   u"kioma", u"hodiau^",   u"au^",  u"ne",    u"sed",
        u"ankau^", u"sole",   u"monto", u"legi",  u"skribitaj", u"1990", u"hundo", u"katon"};
    // The glosses hold the wave dash and marker strings the rules edit, an empty gloss and Latin
    // text, all taken as they stand.
    constexpr std::u16string_view kGlosses[] = {u"犬",
                                                u"",
                                                u",",
                                                u"何～でも",
                                                u"静かに",
                                                u"を読むこと",
                                                u"X??Y",
                                                u"前?>後",
                                                u"から!!へ",
                                                u"走r%3",
                                                u"Tom",
                                                u"1990"};
    constexpr std::u16string_view kCaseMarks[] = {u"S", u"n", u"-", u""};
    // The seed is fixed, so every run draws the same 600 tables, and a failing round can be found
    // again by its number.
    std::mt19937 random(20240611);
    // pick(n) returns 0 to n - 1 and needs n above zero. Every call below meets this, because
    // entries is at least 2.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Even rounds cover the whole sentence and odd rounds a range inside it.
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        StageFixture f;
        WordTable& t = f.table;
        t.clearForSentence();
        // Each table has between 2 and 31 entries.
        const int entries = 2 + pick(30);
        int token = 0;
        for (int k = 0; k < entries; ++k) {
            Entry& e = t[k];
            e.entryStart = static_cast<std::int16_t>(token);
            // Each entry covers one or two tokens with no gaps, so one entry's end is the next
            // entry's start.
            for (int n = 1 + pick(2); n > 0; --n) {
                t.token(token).tokenText = std::u16string(kWords[pick(std::size(kWords))]);
                t.token(token).tokenCover = 1;
                ++token;
            }
            e.entryEnd = static_cast<std::int16_t>(token);
            e.wordClass = static_cast<std::int16_t>(kClasses[pick(std::size(kClasses))]);
            e.entryJapanese = kGlosses[pick(std::size(kGlosses))];
            e.caseMark = kCaseMarks[pick(std::size(kCaseMarks))];
            // Predicates carry the predicate mark, as the driver's clause marking leaves them.
            e.clauseMark = static_cast<std::int16_t>(is(e.wordClass, 30, 31) ? 31
                                                     : e.wordClass == 1      ? 1
                                                                             : 10);
        }
        // TOP is the index of the last entry, and shiftLimit is set to the same index.
        t.tokenCount = static_cast<std::int16_t>(token);
        t.TOP = static_cast<std::int16_t>(entries - 1);
        t.shiftLimit = t.TOP;
        const bool partial = round % 2 == 1;
        // In a partial round sx lies in 0 to entries/2 - 1 and ex in sx to TOP - 1, so at least
        // one entry always follows the range. For example, with 10 entries and sx = 3, pick(6)
        // gives ex from 3 to 8 while TOP is 9.
        t.sx = static_cast<std::int16_t>(partial ? pick(entries / 2) : 0);
        t.ex = static_cast<std::int16_t>(partial ? t.sx + pick(entries - 1 - t.sx) : t.TOP);

        // This snapshot holds the entries before the range, which the run must leave exactly as
        // they were.
        std::vector<std::u16string> before;
        for (int k = 0; k < t.sx; ++k) {
            before.push_back(entryFields(t[k]));
        }
        // This snapshot holds the entries after the range. Joins inside the range move them down,
        // so they are matched by order and not by index.
        std::vector<std::u16string> after;
        for (int k = t.ex + 1; k <= t.TOP; ++k) {
            after.push_back(entryFields(t[k]));
        }
        // The only check that the stage ends is that run returns; nothing here limits how long it
        // takes.
        StageOne(f.context).run();

        for (int k = 0; k < static_cast<int>(before.size()); ++k) {
            // The fields are compared as UTF-8 text, with the entry index in the failure message.
            EXPECT_EQ(utf16ToUtf8(entryFields(t[k])), utf16ToUtf8(before[k])) << "entry " << k;
        }
        // The run may move ex and TOP, but the number of entries past ex must equal the snapshot's
        // count. ASSERT ends the round before the loop below could read past TOP.
        ASSERT_EQ(t.TOP - t.ex, static_cast<int>(after.size()));
        for (int k = 0; k < static_cast<int>(after.size()); ++k) {
            // Entries after the range are read from the range end the run left, starting at ex +
            // 1.
            EXPECT_EQ(utf16ToUtf8(entryFields(t[t.ex + 1 + k])), utf16ToUtf8(after[k]))
                << "entry " << t.ex + 1 + k;
        }
    }
}

}  // namespace
}  // namespace esp
