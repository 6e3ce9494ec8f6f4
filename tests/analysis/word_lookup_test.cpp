// Tests of word lookup.
#include <gtest/gtest.h>

#include "tests/support/lookup_fixture.h"

namespace esp {
namespace {

// The fixture builds a real dictionary the reader can search.
TEST(LookupFixture, BuildsASearchableDictionary)
{
    test::LookupFixture f({u"hundo\t子犬10", u"kuri\t走r30"});
    std::u16string gloss;
    EXPECT_EQ(f.dictionary.wordClassOf(u"hundo", gloss), 10);
    EXPECT_EQ(f.dictionary.wordClassOf(u"kato", gloss), -1);
    EXPECT_FALSE(f.affixTable.empty());
}

}  // namespace
}  // namespace esp
