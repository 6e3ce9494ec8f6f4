// The lookup of whole sentences: the readings that survive, the date and number rules, the end.
#include <gtest/gtest.h>

#include <string>

#include "analysis/gloss.h"
#include "analysis/lookup_internal.h"
#include "analysis/predicate_composition.h"
#include "analysis/word_lookup.h"
#include "table/unicode.h"
#include "tests/analysis/lookup_rows.h"
#include "tests/support/lookup_fixture.h"

namespace esp {
namespace {

// Each entry is a headword, a tab, then the field the dictionary returns for it; "bona tago" and
// "tre bona tago" give the two- and three-word expressions the tests below rely on, and "s-ro" is
// the title that turns off analysis of the word after it.
std::vector<std::u16string> sentenceDictionary()
{
    return {
        u"la\tその80",
        u"mi\t私20",
        u"majo\t五月16",
        u"de\tの70",
        u"kongreso\t大会10",
        u"jaro\t年14",
        u"knabo\t少年11",
        u"domo\t家10",
        u"bona\t良い50",
        u"tago\t日14",
        u"bona tago\tこんにちは10",
        u"tre bona tago\tとても良い日10",
        u"hundo\t犬12",
        u"granda\t大きい50",
        u"iri\t行K30",
        u"ne\t{否定}60",
        u"nehomo\t{否定}人間11",
        u"malhomo\t{否定}-人11",
        u"japana\t日本52",
        u"fama\t有名53",
        u"s-ro\t氏11",
    };
}

// The lookup steps up to the final rules, on the fixture's own table.
void lookUpWords(test::LookupFixture& f, std::u16string_view sentence)
{
    // The steps run in this order, each on what the one before left in the fixture's table, so the
    // result stops after the final lookup rules and before any pass that reads them.
    tokenise(f.lookup, sentence);
    lookUpTokens(f.lookup);
    chkDelnew(f.sentence);
    applyFinalLookupRules(f.lookup);
}

// The whole lookup phase before the passes, on the fixture's own table.
void lookUpSentence(test::LookupFixture& f, std::u16string_view sentence)
{
    // The same lookup as lookUpWords plus the three steps after it, so a test can check the table
    // as the passes would receive it.
    lookUpWords(f, sentence);
    joshiNew(f.sentence);
    makeGloss(f.lookup);
    settleSentenceEnd(f.lookup);
}

// A new fixture for every call, so no row of the table test sees entries left by another row; the
// result is the table rendered by entryLines up to TOP.
std::string lookUp(std::u16string_view sentence)
{
    test::LookupFixture f(sentenceDictionary());
    lookUpWords(f, sentence);
    return test::entryLines(f.table, f.table.TOP);
}

TEST(WordLookup, Sentences)
{
    // In the "decade" row two tokens collapse into a single entry spanning [0,2), so TOP and ex
    // drop to 0; in the "no tokens" row a lone tab still leaves one entry [0,0).
    const struct {
        const char* name;
        std::u16string_view sentence;
        std::string entries;
    } rows[] = {
        {"copula", u"Mi estas", "[0,1) 20 私 m=1\n[1,2) 31 であr vf=11 m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"copula infinitive", u"esti", "[0,1) 13 であること vf=10 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"day of a month",
         u"La 5a de majo.",
         "[0,1) 80 その m=1\n[1,2) 14 5日 m=1\n[2,3) 70  m=1\n[3,4) 16 五月 m=1\n[4,5) 1 . m=1\nTOP=4 "
         "ex=4\n"},
        {"congress",
         u"la 85a kongreso",
         "[0,1) 80 その m=1\n[1,2) 55 第85回 m=1\n[2,3) 10 大会 m=1\n[3,4) 1  m=1\nTOP=3 ex=3\n"},
        {"decade", u"1960aj jaroj", "[0,2) 14 1960年代 m=1\nTOP=0 ex=0\n"},
        {"ordinal with a hyphen", u"3-a", "[0,1) 55 3番目 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"amount and measure",
         u"$100 12kg",
         "[0,1) 56 $100 m=1\n[1,2) 19 12kg m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"age of a person",
         u"10-jara knabo",
         "[0,1) 52 10才の m=1\n[1,2) 11 少年 m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"age of a thing",
         u"10-jara domo",
         "[0,1) 52 10年[才]の m=1\n[1,2) 10 家 m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"attributive endings",
         u"japana fama",
         "[0,1) 52 日本の m=1\n[1,2) 53 有名な m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"negation before an infinitive", u"ne iri", "[0,2) 36 {否定}行K m=1\nTOP=0 ex=0\n"},
        {"negated person", u"nehomo", "[0,1) 11 非-人間 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"negated person with a separator", u"malhomo", "[0,1) 11 非-人 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"unknown name in the middle",
         u"mi kaj Smith",
         "[0,1) 20 私 m=1\n[1,2) 19 kaj m=1\n[2,3) 19 Smith m=1\n"
         "[3,4) 1  m=1\nTOP=3 ex=3\n"},
        {"capitalised word first is analysed",
         u"Grandas",
         "[0,1) 30 <大きい>S vf=11 m=1\n[1,1) 1  \nTOP=1 ex=1\n"},
        {"capitalised word later is a name",
         u"mi Grandas",
         "[0,1) 20 私 m=1\n[1,2) 19 Grandas m=1\n"
         "[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"after a title no analysis",
         u"s-ro grandas",
         "[0,1) 11 氏 m=1\n[1,2) 30 grandiS vf=11 m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"expression", u"tre bona tago", "[0,3) 10 とても良い日 m=1\n[3,3) 1  \nTOP=1 ex=1\n"},
        {"long run of stops", u"hundo....", "[0,1) 12 犬 m=1\n[1,2) 19 ... m=1\n[2,3) 1  m=1\nTOP=2 ex=2\n"},
        {"no tokens", u"\t", "[0,0) 1  m=1\nTOP=0 ex=0\n"},
    };
    // SCOPED_TRACE puts the row's name into every failure, so a mismatch points at its row and the
    // loop goes on with the rest.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lookUp(row.sentence), row.entries);
    }
}

// The fixture is reused, so the second run also shows that the spare reading token 1 got from
// "bonan tagon" is not left behind for "bona".
TEST(WordLookup, ThreeWordExpressionSkipsItsWords)
{
    // The words of a two-word expression are looked up again on their own, and their readings
    // are kept aside when the expression wins; those of a longer one are never looked up.
    test::LookupFixture f(sentenceDictionary());
    lookUpWords(f, u"bonan tagon");
    EXPECT_EQ(f.table.token(1).tokenSpareReading, u"日14");
    lookUpWords(f, u"tre bona tago");
    EXPECT_EQ(f.table.token(1).tokenSpareReading, u"");
    EXPECT_EQ(f.table.token(2).tokenSpareReading, u"");
}

TEST(WordLookup, EmptySentenceLeavesTheTable)
{
    test::LookupFixture f(sentenceDictionary());
    // A real sentence first, so that there is a filled table that the blank inputs could wrongly
    // replace or clear.
    f.translator.translate(u"la hundo");
    const std::string before = test::entryLines(f.translator.table(), f.translator.table().TOP);
    for (const std::u16string_view blank : {u"   ", u""}) {
        const SentenceResult result = f.translator.translate(blank);
        EXPECT_EQ(test::entryLines(f.translator.table(), f.translator.table().TOP), before);
        EXPECT_EQ(result.gloss, u"");
        EXPECT_EQ(result.translation, u"");
    }
}

TEST(WordLookup, SentenceWithoutTokensEndsOnItsOwnToken)
{
    test::LookupFixture f(sentenceDictionary());
    // A tab and a control character give no tokens; Keep::Tables asks for the per-stage tables,
    // and the lookup stage must still hold exactly one entry.
    const SentenceResult result = f.translator.translate(u"\t\x01", SentenceTranslator::Keep::Tables);
    EXPECT_EQ(result.tables[static_cast<std::size_t>(Stage::Lookup)].size(), 1u);
    EXPECT_EQ(f.translator.table().tokenCount, 0);
}

TEST(WordLookup, BadInputAlwaysGivesATable)
{
    std::u16string thousand;
    for (int i = 0; i < 1000; ++i) {
        // The pieces take turns by i % 3, so the input has 1000 pieces and mixes a known word, a
        // two-word expression and unknown words with commas.
        thousand.append(i % 3 == 0 ? u"hundo " : (i % 3 == 1 ? u"bonan tagon " : u"foobaroj, "));
    }
    const std::u16string inputs[] = {
        thousand,
        std::u16string(51, u'a') + u" " + std::u16string(300, u'b'),
        u"a " + std::u16string(3000, u'.') + u" b",
        u"a " + std::u16string(3000, u'-') + u" b",
        u"fooba barbo bazu quxas quuxi corgeon graulti garplyjn waldoe fredan",
        u"^ ^^ ' '' ^'^ '^' l' L' 's",
        u"＊ = ＝ * =* ＊＊ == *=",
        u"( ) \" : ; (( )) \"\"",
        u"$ \\ $1,2.3 1, 1. 1.a 1an 1-a -1 --",
    };
    // Each input runs once with the test dictionary and once with the dictionary closed, where
    // every lookup finds nothing.
    for (const bool hasDictionary : {true, false}) {
        for (const std::u16string& input : inputs) {
            SCOPED_TRACE(hasDictionary);
            test::LookupFixture f(hasDictionary ? sentenceDictionary() : std::vector<std::u16string>{});
            if (!hasDictionary) {
                f.dictionary.closeDictionary();
            }
            f.reporter.entries.clear();  // the count line of the fixture's conversion
            lookUpSentence(f, input);
            // The invariants that must hold whatever the input: TOP is not negative, ex equals
            // TOP, and no entry after the first has the span [0,0).
            EXPECT_GE(f.table.TOP, 0);
            EXPECT_EQ(f.table.ex, f.table.TOP);
            for (int k = 0; k < f.table.TOP; ++k) {
                EXPECT_FALSE(f.table[k].entryStart == 0 && f.table[k].entryEnd == 0 && k > 0) << k;
            }
            // And on through the whole pipeline.
            const SentenceResult result = f.translator.translate(input);
            EXPECT_GE(f.translator.table().TOP, 0);
            // Any message reported during either run fails the test, so bad input must not make
            // the code complain.
            for (const auto& message : f.reporter.entries) {
                ADD_FAILURE() << utf16ToUtf8(message.text);
            }
        }
    }
}

// The default fixture has no entries, so each of the three words must still get one entry of its
// own, from the word form alone.
TEST(WordLookup, EveryTokenIsRepresented)
{
    // Nothing in the dictionary: every word still has its own reading.
    test::LookupFixture f;
    lookUpWords(f, u"fooba barbo bazu");
    EXPECT_EQ(test::entryLines(f.table, f.table.TOP),
              "[0,1) 55 fooba m=1\n[1,2) 10 barbo m=1\n[2,3) 30 baziS vf=15 m=1\n[3,4) 1  m=1\nTOP=3 ex=3\n");
}

}  // namespace
}  // namespace esp
