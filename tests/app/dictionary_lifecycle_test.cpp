// Opening and releasing the program's dictionary with its affix table.
#include <gtest/gtest.h>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "dictionary/conversion.h"
#include "table/cp932.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// The first call opens the dictionary and fills the affix table with 233 entries; a second call
// while it is open also returns 0, and opening again after a release rebuilds a table of the same
// size.
TEST(DictionaryLifecycle, OpensOnceBuildsTheAffixTableAndReopensAfterRelease)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"kato\t猫12"}).write(dir / "espalvino.dic");
    RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));

    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_TRUE(engine.dictionary().isOpen());
    EXPECT_EQ(engine.affixTable().size(), 233u);
    EXPECT_EQ(ensureDictionaryOpen(engine), 0);

    releaseDictionary(engine);
    EXPECT_FALSE(engine.dictionary().isOpen());
    releaseDictionary(engine);  // releasing twice is harmless

    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_EQ(engine.affixTable().size(), 233u);
    EXPECT_FALSE(reporter.hasFailure());
}

// Whatever closed the dictionary, or opened another file in its slot, the next call opens the
// program's dictionary again.
TEST(DictionaryLifecycle, ReopensWhenSomethingElseClosedOrReplacedTheDictionary)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"kato\t猫12"}).write(dir / "espalvino.dic");
    DictionaryBuilder::fresh({u"domo\t家10"}).write(dir / "other.dic");
    writeFileBytes(dir / "espalvino.text", toCp932(u"hundo\t犬12\r\nkato\t猫12\r\n"));
    RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));
    // Starts a search on slot 0 and gathers every field while nextDicField reports kDicDelivered,
    // so the result shows which file slot 0 is reading.
    const auto fieldsOf = [&](std::u16string_view headword) {
        std::vector<std::u16string> fields;
        engine.dictionary().startSearch(0, headword);
        std::u16string key;
        std::u16string field;
        while (engine.dictionary().nextDicField(0, key, field) == kDicDelivered) {
            fields.push_back(field);
        }
        return fields;
    };
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);

    // text2dic closes slot 0 and leaves the reopening to its caller.
    DictionaryConversion conversion(reporter, engine.dictionary());
    // text2dic rebuilds the dictionary file from the text form, which adds "hundo"; finding it
    // after the reopen proves that the rebuilt file was opened, not the earlier one.
    ASSERT_EQ(conversion.text2dic(engine.paths().textForm, engine.paths().dictionary).outcome,
              ConversionResult::Outcome::Done);
    ASSERT_FALSE(engine.dictionary().isOpen());
    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_TRUE(engine.dictionary().isOpen());
    EXPECT_EQ(fieldsOf(u"hundo"), std::vector<std::u16string>{u"犬12"});

    // other.dic holds only "domo", so finding "kato" afterwards shows that ensureDictionaryOpen
    // noticed the other file in slot 0 and opened the program's dictionary in its place.
    ASSERT_EQ(engine.dictionary().openDictionary(dir / "other.dic"), 0);
    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_EQ(fieldsOf(u"kato"), std::vector<std::u16string>{u"猫12"});
    EXPECT_EQ(engine.affixTable().size(), 233u);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST(DictionaryLifecycle, MissingOrInvalidDictionaryCannotBeOpened)
{
    TempDir dir;
    RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));
    // With no file at all there are two reports: first the system's error, then the text that the
    // dictionary cannot be opened.
    EXPECT_EQ(ensureDictionaryOpen(engine), -1);
    EXPECT_FALSE(engine.dictionary().isOpen());
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[0].id, Message::SystemError);
    EXPECT_EQ(reporter.entries[1].text, u"辞書が開けません");

    reporter.entries.clear();
    // A file of 300 'x' bytes exists but is not a dictionary: the index check reports first, then
    // the open failure, and the affix table stays empty.
    writeFileBytes(dir / "espalvino.dic", std::string(300, 'x'));
    EXPECT_EQ(ensureDictionaryOpen(engine), -1);
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[0].id, Message::DictionaryIndexInvalid);
    EXPECT_EQ(reporter.entries[1].id, Message::DictionaryCannotOpen);
    EXPECT_TRUE(engine.affixTable().empty());
}

}  // namespace
}  // namespace esp::test
