// The sentence translator: one call gives everything a sentence yields, and nothing of one
// sentence reaches the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sentence_translator.h"
#include "table/unicode.h"
#include "tests/support/lookup_fixture.h"

namespace esp {
namespace {

std::vector<std::u16string> smallDictionary()
{
    return {u"la\tその80", u"hundo\t犬12", u"granda\t大きい50", u"vidi\tを見x30", u"mi\t私20", u"kato\t猫12"};
}

TEST(SentenceTranslator, OneCallGivesEverything)
{
    test::LookupFixture f(smallDictionary());
    const SentenceResult result = f.translator.translate(u"Mi vidas la grandan hundon kaj Smith-on, cx.");
    EXPECT_EQ(result.source, u"Mi vidas la grandan hundon kaj Smith-on, cx.");
    EXPECT_NE(result.gloss.find(u"犬"), std::u16string::npos);
    EXPECT_NE(result.translation.find(u"犬"), std::u16string::npos);
    EXPECT_NE(result.translation.find(u"見"), std::u16string::npos);
    // "kaj" is not in this dictionary; "c^" is read in the program's notation first.
    EXPECT_EQ(result.unknownWords, (std::vector<std::u16string>{u"kaj", u"c^"}));
    EXPECT_EQ(result.firstToken, u"Mi");
    EXPECT_EQ(result.wordTokens, 8);
    for (const auto& table : result.tables) {
        EXPECT_TRUE(table.empty());
    }
}

TEST(SentenceTranslator, TablesOfEachStageWhenAsked)
{
    test::LookupFixture f(smallDictionary());
    const SentenceResult result =
        f.translator.translate(u"La hundo vidas la katon.", SentenceTranslator::Keep::Tables);
    const auto& lookup = result.tables[static_cast<std::size_t>(Stage::Lookup)];
    const auto& final = result.tables[static_cast<std::size_t>(Stage::Final)];
    ASSERT_GT(lookup.size(), 3u);
    // The generation leaves the sentence in entry 0.
    ASSERT_EQ(final.size(), 1u);
    EXPECT_NE(final[0].find(u"犬"), std::u16string::npos);
}

// A sentence's tables and texts are the same whether it comes first or after any other.
TEST(SentenceTranslator, NothingOfTheSentenceBeforeIsCarried)
{
    test::LookupFixture used(smallDictionary());
    used.translator.translate(
        u"\"Mi, la granda hundo (kaj la kato), vidas!\" Kiu? 1960aj jaroj; la 5a de majo.");
    used.translator.translate(u"La grandaj hundoj vidis la katojn en la domo de mia amiko hieraux vespere.");
    test::LookupFixture fresh(smallDictionary());
    for (const std::u16string_view sentence : {u"Hundo.", u"Mi vidas."}) {
        SCOPED_TRACE(utf16ToUtf8(sentence));
        const SentenceResult after = used.translator.translate(sentence, SentenceTranslator::Keep::Tables);
        const SentenceResult alone = fresh.translator.translate(sentence, SentenceTranslator::Keep::Tables);
        EXPECT_EQ(after.tables, alone.tables);
        EXPECT_EQ(after.gloss, alone.gloss);
        EXPECT_EQ(after.translation, alone.translation);
    }
}

TEST(SentenceTranslator, ABlankSentenceGivesNothing)
{
    test::LookupFixture f(smallDictionary());
    for (const std::u16string_view blank : {u"", u"   "}) {
        const SentenceResult result = f.translator.translate(blank);
        EXPECT_EQ(result.gloss, u"");
        EXPECT_EQ(result.translation, u"");
        EXPECT_TRUE(result.unknownWords.empty());
        EXPECT_EQ(result.wordTokens, 0);
    }
}

}  // namespace
}  // namespace esp
