// Stage one, phrase building: each pass on a table set up directly, each firing case beside the
// nearest one that must not fire.
#include <gtest/gtest.h>

#include <string>

#include "generation/stage_one.h"
#include "tests/generation/stage_one_cases.h"

namespace esp {
namespace {

using test::checkPass;
using test::fillTable;
using test::PassCase;
using test::sameTable;
using test::StageFixture;
using test::tableText;

// A class-70 preposition joins a class-10 noun ending in こと into class 64 with the preposition
// behind (読むことために), but it does not join an ordinary noun. A class-60 adverb before a preposition
// goes behind it and keeps class 70: 後ですぐ. Two class-70 entries join with the second's text first,
// and the merged entry has no case mark.
TEST(StageOnePhrases, JoinModifiers)
{
    // An S-case noun, an adverb and the copula give いつも犬 with the copula left apart, but before
    // the terminator the noun and adverb stay. Adverbs join a following adjective or verb. An
    // adjective joins a noun only when both carry the same case. A class-64 phrase after a noun
    // goes in front of it, giving class 10.
    const PassCase rows[] = {
        {"a preposition before an infinitive used as a noun",
         u"por legi",
         {{0, 1, 70, u"ために"}, {1, 2, 10, u"読むこと"}},
         {{0, 2, 64, u"読むことために"}}},
        {"a preposition before an ordinary noun",
         u"por libro",
         {{0, 1, 70, u"ために"}, {1, 2, 10, u"本"}},
         {{0, 1, 70, u"ために"}, {1, 2, 10, u"本"}}},
        {"an adverb before a preposition",
         u"tuj post manj^o",
         {{0, 1, 60, u"すぐ"}, {1, 2, 70, u"後で"}, {2, 3, 10, u"食事"}},
         {{0, 2, 70, u"後ですぐ"}, {2, 3, 10, u"食事"}}},
        {"two prepositional conjunctions",
         u"kiel kiel",
         {{0, 1, 70, u"として"}, {1, 2, 70, u"ように", u"S"}},
         {{0, 2, 70, u"ようにとして"}}},
        {"a noun, an adverb and the copula",
         u"hundo c^iam estas",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 60, u"いつも"}, {2, 3, 31, u"である"}},
         {{0, 2, 10, u"いつも犬", u"S"}, {2, 3, 31, u"である"}}},
        {"a noun and an adverb at the end",
         u"hundo c^iam .",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 60, u"いつも"}, {2, 3, 1, u"。"}},
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 60, u"いつも"}, {2, 3, 1, u"。"}}},
        {"an adverb before an adjective",
         u"tre granda",
         {{0, 1, 60, u"とても"}, {1, 2, 50, u"大きい"}},
         {{0, 2, 50, u"とても大きい"}}},
        {"an adverb before a verb",
         u"rapide kuras",
         {{0, 1, 60, u"速く"}, {1, 2, 30, u"走r%3"}},
         {{0, 2, 30, u"速く走r%3"}}},
        {"an adjective and a noun in the same case",
         u"granda hundo",
         {{0, 1, 50, u"大きい", u"S"}, {1, 2, 10, u"犬", u"S"}},
         {{0, 2, 10, u"大きい犬", u"S"}}},
        {"an adjective and a noun in different cases",
         u"granda hundon",
         {{0, 1, 50, u"大きい", u"S"}, {1, 2, 10, u"犬", u"n"}},
         {{0, 1, 50, u"大きい", u"S"}, {1, 2, 10, u"犬", u"n"}}},
        {"a postpositional phrase after its noun",
         u"libro sur tablo",
         {{0, 1, 10, u"本"}, {1, 3, 64, u"机の上の"}},
         {{0, 3, 10, u"机の上の本"}}},
        {"two infinitives with kaj at the end lose their particles",
         u"legi kaj skribi .",
         {{0, 1, 36, u"を読むこと"}, {1, 2, 90, u"そして"}, {2, 3, 36, u"を書くこと"}, {3, 4, 1, u"。"}},
         {{0, 3, 36, u"読むことそして書くこと"}, {3, 4, 1, u"。"}}},
        {"two infinitives with kaj before a verb",
         u"legi kaj skribi volas",
         {{0, 1, 36, u"を読むこと"}, {1, 2, 90, u"そして"}, {2, 3, 36, u"を書くこと"}, {3, 4, 30, u"欲しい"}},
         {{0, 1, 36, u"を読むこと"},
          {1, 2, 90, u"そして"},
          {2, 3, 36, u"を書くこと"},
          {3, 4, 30, u"欲しい"}}},
    };
    // Two class-36 infinitives around a class-90 conjunction at the end lose their leading を and
    // join into one class-36 entry, but before a verb all four entries stay. checkPass also
    // compares the slots freed behind each join.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinModifiers, row);
    }
}

// A class-37 entry before a class-50 one joins into class 50. The case expects the plural
// skribitaj to match like skribita, through its last three letters. Before a class-30 finite verb
// nothing joins.
TEST(StageOnePhrases, JoinParticiplesAndInfinitives)
{
    // After the copula an adverb joins it in front (簡単にである) and the infinitive stays apart. After
    // another class-30 verb all three stay.
    const PassCase rows[] = {
        {"an adverbial participle before a passive participle",
         u"estante skribita",
         {{0, 1, 37, u"して"}, {1, 2, 50, u"書かれた"}},
         {{0, 2, 50, u"して書かれた"}}},
        {"a plural passive participle matches through its last three letters",
         u"estante skribitaj",
         {{0, 1, 37, u"して"}, {1, 2, 50, u"書かれた"}},
         {{0, 2, 50, u"して書かれた"}}},
        {"an adverbial participle before a finite verb",
         u"estante skribis",
         {{0, 1, 37, u"して"}, {1, 2, 30, u"書いた"}},
         {{0, 1, 37, u"して"}, {1, 2, 30, u"書いた"}}},
        {"the copula, an adverb and an infinitive",
         u"estas facile legi",
         {{0, 1, 31, u"である"}, {1, 2, 60, u"簡単に"}, {2, 3, 36, u"読むこと"}},
         {{0, 2, 31, u"簡単にである"}, {2, 3, 36, u"読むこと"}}},
        {"another verb, an adverb and an infinitive",
         u"s^atas multe legi",
         {{0, 1, 30, u"好む"}, {1, 2, 60, u"とても"}, {2, 3, 36, u"読むこと"}},
         {{0, 1, 30, u"好む"}, {1, 2, 60, u"とても"}, {2, 3, 36, u"読むこと"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinParticiplesAndInfinitives, row);
    }
}

// An n-case noun before an S-case adjective at the end becomes one class-50 S entry with が and こと
// added: 猫がかわいいこと. An S-case noun before an n-case adjective stays. A noun and adjective of one
// case at the end give かわいい猫 with the adjective's class 50.
TEST(StageOnePhrases, JoinNounsAndAdjectives)
{
    // After a verb, an n-case noun joins a following class-36 infinitive as its subject, 犬が走ること
    // over 1..3; an S-case noun does not. An adverb after a verb joins it when a class-70
    // preposition follows, but not before a class-15 noun. An adjective before a class-25 noun
    // gives class 25.
    const PassCase rows[] = {
        {"an object and a subject-case adjective at the end",
         u"katon bela .",
         {{0, 1, 10, u"猫", u"n"}, {1, 2, 50, u"かわいい", u"S"}, {2, 3, 1, u"。"}},
         {{0, 2, 50, u"猫がかわいいこと", u"S"}, {2, 3, 1, u"。"}}},
        {"a subject and an object-case adjective at the end",
         u"kato belan .",
         {{0, 1, 10, u"猫", u"S"}, {1, 2, 50, u"かわいい", u"n"}, {2, 3, 1, u"。"}},
         {{0, 1, 10, u"猫", u"S"}, {1, 2, 50, u"かわいい", u"n"}, {2, 3, 1, u"。"}}},
        {"a noun and an adjective in one case at the end",
         u"kato bela .",
         {{0, 1, 10, u"猫", u"S"}, {1, 2, 50, u"かわいい", u"S"}, {2, 3, 1, u"。"}},
         {{0, 2, 50, u"かわいい猫", u"S"}, {2, 3, 1, u"。"}}},
        {"a verb, an object and an infinitive",
         u"vidas hundon kuri",
         {{0, 1, 30, u"見r%3"}, {1, 2, 10, u"犬", u"n"}, {2, 3, 36, u"走ること"}},
         {{0, 1, 30, u"見r%3"}, {1, 3, 36, u"犬が走ること"}}},
        {"a verb, a subject and an infinitive",
         u"vidas hundo kuri",
         {{0, 1, 30, u"見r%3"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 36, u"走ること"}},
         {{0, 1, 30, u"見r%3"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 36, u"走ること"}}},
        {"an adverb before an adjective",
         u"tre granda",
         {{0, 1, 60, u"とても"}, {1, 2, 50, u"大きい"}},
         {{0, 2, 50, u"とても大きい"}}},
        {"a verb, an adverb and a preposition",
         u"kuras rapide al",
         {{0, 1, 30, u"走る"}, {1, 2, 60, u"速く"}, {2, 3, 70, u"へ"}},
         {{0, 2, 30, u"速く走る"}, {2, 3, 70, u"へ"}}},
        {"a verb, an adverb and a noun",
         u"kuras rapide hejmen",
         {{0, 1, 30, u"走る"}, {1, 2, 60, u"速く"}, {2, 3, 15, u"家へ"}},
         {{0, 1, 30, u"走る"}, {1, 2, 60, u"速く"}, {2, 3, 15, u"家へ"}}},
        {"an adjective before a noun with a relative clause",
         u"granda domo",
         {{0, 1, 50, u"大きい"}, {1, 2, 25, u"家"}},
         {{0, 2, 25, u"大きい家"}}},
        {"a prepositional conjunction and a noun opening the range",
         u"kiel instruisto laboras",
         {{0, 1, 70, u"として"}, {1, 2, 11, u"教師"}, {2, 3, 30, u"働く"}},
         {{0, 2, 64, u"教師として"}, {2, 3, 30, u"働く"}}},
        {"a prepositional conjunction and a noun inside a clause",
         u"mi kiel instruisto laboras",
         {{0, 1, 20, u"私"}, {1, 2, 70, u"として"}, {2, 3, 11, u"教師"}, {3, 4, 30, u"働く"}},
         {{0, 1, 20, u"私"}, {1, 2, 70, u"として"}, {2, 3, 11, u"教師"}, {3, 4, 30, u"働く"}}},
    };
    // A class-70 entry and a class-11 noun opening the range become class 64 with the noun first
    // (教師として). After a class-20 word, inside a clause, nothing joins.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinNounsAndAdjectives, row);
    }
}

// A class-60 adverb joins the noun after it (とても大きい家 over 1..4). A class-63 adverb's gloss goes
// after the next word: the adverb's slot is removed and the noun keeps its own span 1..2, so the
// table then starts at 1. Before a comma the class-63 adverb stays.
TEST(StageOnePhrases, AttachAdverbs)
{
    // An adjective alone at the start of a clause, before the terminator or a preposition, changes
    // to class 18 without joining; after a noun it stays. Between two prepositions a noun and
    // adjective join in either order into a class-10 entry, with the adjective first.
    const PassCase rows[] = {
        {"a preposition, an adverb and a noun",
         u"en tre granda domo",
         {{0, 1, 70, u"で"}, {1, 2, 60, u"とても"}, {2, 4, 10, u"大きい家"}},
         {{0, 1, 70, u"で"}, {1, 4, 10, u"とても大きい家"}}},
        {"a trailing adverb's gloss goes after the next word",
         u"ankau^ hundo kuras",
         {{0, 1, 63, u"も"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走る"}},
         {{1, 2, 10, u"犬も"}, {2, 3, 30, u"走る"}}},
        {"a trailing adverb before a comma stays",
         u"ankau^ ,",
         {{0, 1, 63, u"も"}, {1, 2, 0, u"、"}},
         {{0, 1, 63, u"も"}, {1, 2, 0, u"、"}}},
        {"an adjective alone at the start of a clause",
         u"bone .",
         {{0, 1, 50, u"良い"}, {1, 2, 1, u"。"}},
         {{0, 1, 18, u"良い"}, {1, 2, 1, u"。"}}},
        {"an adjective at the start before a preposition",
         u"proksima al",
         {{0, 1, 50, u"近い"}, {1, 2, 70, u"に"}},
         {{0, 1, 18, u"近い"}, {1, 2, 70, u"に"}}},
        {"an adjective after a noun",
         u"hundo granda .",
         {{0, 1, 10, u"犬"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}},
         {{0, 1, 10, u"犬"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}}},
        {"a noun and its adjective between prepositions",
         u"en domo granda al",
         {{0, 1, 70, u"で"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 70, u"に"}},
         {{0, 1, 70, u"で"}, {1, 3, 10, u"大きい家"}, {3, 4, 70, u"に"}}},
        {"an adjective and its noun between prepositions",
         u"en granda domo al",
         {{0, 1, 70, u"で"}, {1, 2, 50, u"大きい"}, {2, 3, 10, u"家"}, {3, 4, 70, u"に"}},
         {{0, 1, 70, u"で"}, {1, 3, 10, u"大きい家"}, {3, 4, 70, u"に"}}},
        {"an intensifier before an adjective",
         u"tre granda",
         {{0, 1, 61, u"とても"}, {1, 2, 50, u"大きい"}},
         {{0, 2, 50, u"とても大きい"}}},
        {"an adverb before an adverb",
         u"pli rapide",
         {{0, 1, 60, u"もっと"}, {1, 2, 60, u"速く"}},
         {{0, 2, 60, u"もっと速く"}}},
        {"an intensifier before a verb",
         u"tre s^atas",
         {{0, 1, 61, u"とても"}, {1, 2, 30, u"好む"}},
         {{0, 2, 30, u"とても好む"}}},
        {"a plain adverb before a verb waits",
         u"ofte kuras",
         {{0, 1, 60, u"よく"}, {1, 2, 30, u"走る"}},
         {{0, 1, 60, u"よく"}, {1, 2, 30, u"走る"}}},
        {"a noun and an adverb that end the clause",
         u"vidas hundon tie .",
         {{0, 1, 30, u"見る"}, {1, 2, 10, u"犬"}, {2, 3, 60, u"そこで"}, {3, 4, 1, u"。"}},
         {{0, 1, 30, u"見る"}, {1, 3, 10, u"そこで犬"}, {3, 4, 1, u"。"}}},
        {"after an adjective the noun and adverb stay",
         u"granda hundo tie .",
         {{0, 1, 50, u"大きい"}, {1, 2, 10, u"犬"}, {2, 3, 60, u"そこで"}, {3, 4, 1, u"。"}},
         {{0, 1, 50, u"大きい"}, {1, 2, 10, u"犬"}, {2, 3, 60, u"そこで"}, {3, 4, 1, u"。"}}},
        {"an adverb before a preposition is marked as a particle",
         u"tie de",
         {{0, 1, 60, u"そこ"}, {1, 2, 70, u"から"}},
         {{0, 2, 70, u"そこ??から"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::attachAdverbs, row);
    }
}

// A class-60 adverb joins a class-30 verb but not the class-31 copula. With an S-case noun before
// it at the start, the adverb joins the noun instead (いつも犬); after a class-55 word nothing moves.
// The copula joins an adverb ending in に, dropping に before the terminator (静かである) and keeping it
// before a noun.
TEST(StageOnePhrases, JoinAdverbsToVerbs)
{
    const PassCase rows[] = {
        {"an adverb before a verb",
         u"rapide kuras",
         {{0, 1, 60, u"速く"}, {1, 2, 30, u"走る"}},
         {{0, 2, 30, u"速く走る"}}},
        {"an adverb before the copula",
         u"c^iam estas",
         {{0, 1, 60, u"いつも"}, {1, 2, 31, u"である"}},
         {{0, 1, 60, u"いつも"}, {1, 2, 31, u"である"}}},
        {"a subject, an adverb and the copula",
         u"hundo c^iam estas",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 60, u"いつも"}, {2, 3, 31, u"である"}},
         {{0, 2, 10, u"いつも犬", u"S"}, {2, 3, 31, u"である"}}},
        {"a noun, an adverb and the copula inside a clause",
         u"tiu hundo c^iam estas",
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 60, u"いつも"}, {3, 4, 31, u"である"}},
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬", u"S"}, {2, 3, 60, u"いつも"}, {3, 4, 31, u"である"}}},
        {"the copula and an adverb at the end drop に",
         u"estas kviete .",
         {{0, 1, 31, u"である"}, {1, 2, 60, u"静かに"}, {2, 3, 1, u"。"}},
         {{0, 2, 31, u"静かである"}, {2, 3, 1, u"。"}}},
        {"the copula and an adverb before a noun keep に",
         u"estas kviete hundo",
         {{0, 1, 31, u"である"}, {1, 2, 60, u"静かに"}, {2, 3, 10, u"犬"}},
         {{0, 2, 31, u"静かにである"}, {2, 3, 10, u"犬"}}},
        {"nouns with kaj at the start of a clause",
         u"hundo kaj katon",
         {{0, 1, 10, u"犬", u"S"}, {1, 2, 90, u"そして"}, {2, 3, 10, u"猫", u"n"}},
         {{0, 3, 10, u"犬と猫", u"n"}}},
        {"nouns with kaj after an adjective",
         u"tiu hundo kaj kato",
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}},
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}}},
        {"a noun before a proper name",
         u"urbo Parizo",
         {{0, 1, 15, u"都市"}, {1, 2, 19, u"パリ", u"S"}},
         {{0, 2, 15, u"都市パリ", u"S"}}},
        {"an ordinal day of a month",
         u"3-a de majo",
         {{0, 1, 52, u"3番目の"}, {1, 2, 70, u"の"}, {2, 3, 16, u"五月"}},
         {{0, 3, 52, u"五月3番目の"}}},
    };
    // Nouns around a class-90 conjunction at the start of a clause join as 犬と猫, with the last
    // noun's case; after a class-55 word they stay. A class-15 noun before a class-19 name joins,
    // taking the name's case. A class-52 ordinal, の and a class-16 noun join with の dropped and
    // the noun first: 五月3番目の.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinAdverbsToVerbs, row);
    }
}

// A word, a class-90 と and an n-case noun before the terminator join as 私と猫, with the noun's class
// and case; before a verb they stay. An adjective and its noun join with the adjective first:
// before the noun, at the start, or after a verb before another verb. Inside a clause, after a
// class-20 word, they stay.
TEST(StageOnePhrases, BuildPostpositionalPhrases)
{
    const PassCase rows[] = {
        {"a word, kaj and a noun at the end",
         u"mi kaj katon .",
         {{0, 1, 20, u"私"}, {1, 2, 90, u"と"}, {2, 3, 10, u"猫", u"n"}, {3, 4, 1, u"。"}},
         {{0, 3, 10, u"私と猫", u"n"}, {3, 4, 1, u"。"}}},
        {"a word, kaj and a noun before a verb",
         u"mi kaj kato iras",
         {{0, 1, 20, u"私"}, {1, 2, 90, u"と"}, {2, 3, 10, u"猫"}, {3, 4, 30, u"行く"}},
         {{0, 1, 20, u"私"}, {1, 2, 90, u"と"}, {2, 3, 10, u"猫"}, {3, 4, 30, u"行く"}}},
        {"an adjective before a noun",
         u"granda domo",
         {{0, 1, 50, u"大きい"}, {1, 2, 10, u"家"}},
         {{0, 2, 10, u"大きい家"}}},
        {"a noun and its adjective at the start",
         u"domo granda staras",
         {{0, 1, 10, u"家"}, {1, 2, 50, u"大きい"}, {2, 3, 30, u"建つ"}},
         {{0, 2, 10, u"大きい家"}, {2, 3, 30, u"建つ"}}},
        {"a noun and its adjective after a verb, before another",
         u"vidas domon grandan staras",
         {{0, 1, 30, u"見る"}, {1, 2, 10, u"家", u"n"}, {2, 3, 50, u"大きい"}, {3, 4, 30, u"建つ"}},
         {{0, 1, 30, u"見る"}, {1, 3, 10, u"大きい家", u"n"}, {3, 4, 30, u"建つ"}}},
        {"a noun and its adjective inside a clause",
         u"mi domon grandan al",
         {{0, 1, 20, u"私"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 70, u"に"}},
         {{0, 1, 20, u"私"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 70, u"に"}}},
        {"a preposition before an interrogative",
         u"per kio",
         {{0, 1, 70, u"で"}, {1, 2, 28, u"何"}},
         {{0, 2, 28, u"何で"}}},
        {"a preposition and its noun before a verb",
         u"al urbo iras",
         {{0, 1, 70, u"へ"}, {1, 2, 15, u"町"}, {2, 3, 30, u"行く"}},
         {{0, 2, 64, u"町へ"}, {2, 3, 30, u"行く"}}},
        {"a preposition and its noun before another noun",
         u"al urbo domo",
         {{0, 1, 70, u"へ"}, {1, 2, 15, u"町"}, {2, 3, 10, u"家"}},
         {{0, 1, 70, u"へ"}, {1, 2, 15, u"町"}, {2, 3, 10, u"家"}}},
        {"a noun and its phrase at the end, without the particle",
         u"libro sur tablo .",
         {{0, 1, 10, u"本"}, {1, 3, 64, u"を机の上に"}, {3, 4, 1, u"。"}},
         {{0, 3, 10, u"机の上に本"}, {3, 4, 1, u"。"}}},
        {"a noun and its phrase before a verb",
         u"libro sur tablo kus^as",
         {{0, 1, 10, u"本"}, {1, 3, 64, u"を机の上に"}, {3, 4, 30, u"ある"}},
         {{0, 1, 10, u"本"}, {1, 3, 64, u"を机の上に"}, {3, 4, 30, u"ある"}}},
    };
    // A class-70 entry before a class-28 word joins and keeps class 28 (何で). Before a class-15
    // noun it gives class 64, but only when a verb follows. A noun and a class-64 phrase before
    // the terminator join with the phrase's leading を dropped and class 10 kept; before a verb
    // they stay.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::buildPostpositionalPhrases, row);
    }
}

// With a noun, a class-60 adverb and a class-70 preposition, the noun and adverb join with the
// adverb first as class 10; before a verb they stay. Two class-70 entries join with the second
// first, but two joined by a conjunction keep their order: としてそしてように. A class-70 entry before a
// class-36 infinitive becomes class 37, infinitive first.
TEST(StageOnePhrases, JoinConjunctivePhrases)
{
    const PassCase rows[] = {
        {"a noun, an adverb and a preposition",
         u"hundo tie en",
         {{0, 1, 10, u"犬"}, {1, 2, 60, u"そこ"}, {2, 3, 70, u"に"}},
         {{0, 2, 10, u"そこ犬"}, {2, 3, 70, u"に"}}},
        {"a noun, an adverb and a verb",
         u"hundo tie kuras",
         {{0, 1, 10, u"犬"}, {1, 2, 60, u"そこ"}, {2, 3, 30, u"走る"}},
         {{0, 1, 10, u"犬"}, {1, 2, 60, u"そこ"}, {2, 3, 30, u"走る"}}},
        {"two prepositional conjunctions",
         u"kiel kiel",
         {{0, 1, 70, u"として"}, {1, 2, 70, u"ように"}},
         {{0, 2, 70, u"ようにとして"}}},
        {"prepositional conjunctions joined by kaj",
         u"kiel kaj kiel",
         {{0, 1, 70, u"として"}, {1, 2, 90, u"そして"}, {2, 3, 70, u"ように"}},
         {{0, 3, 70, u"としてそしてように"}}},
        {"a prepositional conjunction before an infinitive",
         u"anstatau^ labori",
         {{0, 1, 70, u"代わりに"}, {1, 2, 36, u"働くこと"}},
         {{0, 2, 37, u"働くこと代わりに"}}},
        {"nouns with kaj after a verb",
         u"vidas hundon kaj katon",
         {{0, 1, 30, u"見る"}, {1, 2, 10, u"犬", u"n"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫", u"n"}},
         {{0, 1, 30, u"見る"}, {1, 4, 10, u"犬と猫", u"n"}}},
        {"nouns with kaj after an adjective",
         u"tiu hundo kaj kato",
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}},
         {{0, 1, 55, u"この"}, {1, 2, 10, u"犬"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"猫"}}},
    };
    // After a verb, nouns around a conjunction join into 犬と猫 over 1..4, with そして replaced by と;
    // after a class-55 word they stay.
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinConjunctivePhrases, row);
    }
}

// Here an adjective and a noun in different cases do join, taking the noun's case n. A noun and
// its adjective at the start join, and so do they after a preposition at the end (over 1..3).
// Inside a clause they stay.
TEST(StageOnePhrases, JoinRemainingAdjectives)
{
    // A class-70 preposition and an adjective before a verb become class 64 (赤いで). A class-72 one
    // before a conjunction gives class 65. A class-70 one before a conjunction and another
    // adjective stays. Adjectives around a conjunction at the end keep そして, while nouns take と.
    const PassCase rows[] = {
        {"an adjective and a noun in different cases",
         u"granda hundon",
         {{0, 1, 50, u"大きい", u"S"}, {1, 2, 10, u"犬", u"n"}},
         {{0, 2, 10, u"大きい犬", u"n"}}},
        {"a noun and its adjective at the start",
         u"domo granda .",
         {{0, 1, 10, u"家"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}},
         {{0, 2, 10, u"大きい家"}, {2, 3, 1, u"。"}}},
        {"a noun and its adjective inside a clause",
         u"mi domon grandan al",
         {{0, 1, 20, u"私"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 70, u"に"}},
         {{0, 1, 20, u"私"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 70, u"に"}}},
        {"after a preposition a noun and its adjective at the end",
         u"en domo granda .",
         {{0, 1, 70, u"で"}, {1, 2, 10, u"家"}, {2, 3, 50, u"大きい"}, {3, 4, 1, u"。"}},
         {{0, 1, 70, u"で"}, {1, 3, 10, u"大きい家"}, {3, 4, 1, u"。"}}},
        {"a preposition with an adjective before a verb",
         u"per ruga farbas",
         {{0, 1, 70, u"で"}, {1, 2, 50, u"赤い"}, {2, 3, 30, u"塗る"}},
         {{0, 2, 64, u"赤いで"}, {2, 3, 30, u"塗る"}}},
        {"a class-72 preposition with an adjective before a conjunction",
         u"per ruga kaj hundo",
         {{0, 1, 72, u"で"}, {1, 2, 50, u"赤い"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"犬"}},
         {{0, 2, 65, u"赤いで"}, {2, 3, 90, u"そして"}, {3, 4, 10, u"犬"}}},
        {"a preposition with an adjective before a conjunction and an adjective",
         u"per ruga kaj blua",
         {{0, 1, 70, u"で"}, {1, 2, 50, u"赤い"}, {2, 3, 90, u"そして"}, {3, 4, 50, u"青い"}},
         {{0, 1, 70, u"で"}, {1, 2, 50, u"赤い"}, {2, 3, 90, u"そして"}, {3, 4, 50, u"青い"}}},
        {"adjectives with kaj at the end",
         u"granda kaj ruga .",
         {{0, 1, 50, u"大きい"}, {1, 2, 90, u"そして"}, {2, 3, 50, u"赤い"}, {3, 4, 1, u"。"}},
         {{0, 3, 50, u"大きいそして赤い"}, {3, 4, 1, u"。"}}},
        {"nouns with kaj at the start",
         u"hundo kaj kato",
         {{0, 1, 10, u"犬"}, {1, 2, 90, u"そして"}, {2, 3, 10, u"猫"}},
         {{0, 3, 10, u"犬と猫"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::joinRemainingAdjectives, row);
    }
}

// A noun and its adjective at the end join. A class-11 noun before a class-29 relative word
// becomes class 25 with its text unchanged; a class-20 pronoun stays. A class-90 conjunction
// becomes class 92 before an entry whose last column is 31, but not before one with 20.
TEST(StageOnePhrases, FinishClausePhrases)
{
    // A class-93 entry and a noun before the terminator give class 64 with the noun first (雨ので).
    // With a verb, an n-case class-11 noun and a class-98 entry, the verb and noun join with に
    // added (彼に頼む); with an S-case noun nothing joins.
    const PassCase rows[] = {
        {"a noun and its adjective at the end",
         u"domo granda .",
         {{0, 1, 10, u"家"}, {1, 2, 50, u"大きい"}, {2, 3, 1, u"。"}},
         {{0, 2, 10, u"大きい家"}, {2, 3, 1, u"。"}}},
        {"a noun before a relative word",
         u"homo kiu",
         {{0, 1, 11, u"人"}, {1, 2, 29, u"誰"}},
         {{0, 1, 25, u"人"}, {1, 2, 29, u"誰"}}},
        {"a pronoun before a relative word",
         u"tiu kiu",
         {{0, 1, 20, u"その人"}, {1, 2, 29, u"誰"}},
         {{0, 1, 20, u"その人"}, {1, 2, 29, u"誰"}}},
        {"a conjunction before a predicate",
         u"kaj kuras",
         {{0, 1, 90, u"そして"}, {1, 2, 30, u"走る", u"", 31}},
         {{0, 1, 92, u"そして"}, {1, 2, 30, u"走る", u"", 31}}},
        {"a conjunction before a word after the predicate",
         u"kaj hejmen",
         {{0, 1, 90, u"そして"}, {1, 2, 15, u"家へ", u"", 20}},
         {{0, 1, 90, u"そして"}, {1, 2, 15, u"家へ", u"", 20}}},
        {"a subordinator with a noun at the end",
         u"c^ar pluvo .",
         {{0, 1, 93, u"ので"}, {1, 2, 10, u"雨"}, {2, 3, 1, u"。"}},
         {{0, 2, 64, u"雨ので"}, {2, 3, 1, u"。"}}},
        {"a verb, an object and a complementiser",
         u"petas lin ke",
         {{0, 1, 30, u"頼む"}, {1, 2, 11, u"彼", u"n"}, {2, 3, 98, u"ということ"}},
         {{0, 2, 30, u"彼に頼む"}, {2, 3, 98, u"ということ"}}},
        {"a verb, a subject and a complementiser",
         u"petas li ke",
         {{0, 1, 30, u"頼む"}, {1, 2, 11, u"彼", u"S"}, {2, 3, 98, u"ということ"}},
         {{0, 1, 30, u"頼む"}, {1, 2, 11, u"彼", u"S"}, {2, 3, 98, u"ということ"}}},
    };
    for (const PassCase& row : rows) {
        checkPass(&StageOne::finishClausePhrases, row);
    }
}

TEST(StageOnePhrases, ATrailingAdverbAfterTheRangeStays)
{
    // The range is entries 0 to 4; two joins pull the adverb after it (entry 5) down to a
    // position the pass still visits, where it would otherwise leave the table.
    StageFixture f;
    // The source words run on past the range, so the entries after the first full stop belong to
    // the table but not to the range.
    const std::u16string words = u"tre granda tre ruga . ankau^ hundo .";
    fillTable(f.table,
              words,
              {{0, 1, 61, u"とても"},
               {1, 2, 50, u"大きい"},
               {2, 3, 61, u"とても"},
               {3, 4, 50, u"赤い"},
               {4, 5, 1, u"。"},
               {5, 6, 63, u"も"},
               {6, 7, 10, u"犬"},
               {7, 8, 1, u"。"}});
    // Setting ex to 4 limits the pass to entries 0..4.
    f.table.ex = 4;
    // The two class-61 joins each remove a slot, which moves も from 5 to 3, inside the old bound
    // the pass still walks.
    StageOne(f.context).attachAdverbs();
    StageFixture e;
    // Expected: the two pairs joined, then the full stop, with も still unattached before 犬.
    fillTable(e.table,
              words,
              {{0, 2, 50, u"とても大きい"},
               {2, 4, 50, u"とても赤い"},
               {4, 5, 1, u"。"},
               {5, 6, 63, u"も"},
               {6, 7, 10, u"犬"},
               {7, 8, 1, u"。"}});
    // Each join lowers the range end by one, from 4 to 2, the index the full stop now has.
    e.table.ex = 2;
    // Both tables are rendered by tableText at 8, so entries beyond the range are compared too.
    EXPECT_TRUE(sameTable(tableText(f.table, 8), tableText(e.table, 8)));
}

}  // namespace
}  // namespace esp
