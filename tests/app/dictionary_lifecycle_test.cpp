// Opening and releasing the program's dictionary with its affix table.
#include <gtest/gtest.h>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

TEST(DictionaryLifecycle, OpensOnceBuildsTheAffixTableAndReopensAfterRelease)
{
    TempDir dir;
    DictionaryBuilder::fresh({u"kato\t猫12"}).write(dir / "espalvino.dic");
    RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));

    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_TRUE(engine.dictionaryOpen);
    EXPECT_TRUE(engine.dictionary.isOpen());
    EXPECT_EQ(engine.affixTable.size(), 233u);
    EXPECT_EQ(ensureDictionaryOpen(engine), 0);

    releaseDictionary(engine);
    EXPECT_FALSE(engine.dictionaryOpen);
    EXPECT_FALSE(engine.dictionary.isOpen());
    releaseDictionary(engine);  // releasing twice is harmless

    EXPECT_EQ(ensureDictionaryOpen(engine), 0);
    EXPECT_EQ(engine.affixTable.size(), 233u);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST(DictionaryLifecycle, MissingOrInvalidDictionaryCannotBeOpened)
{
    TempDir dir;
    RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));
    EXPECT_EQ(ensureDictionaryOpen(engine), -1);
    EXPECT_FALSE(engine.dictionaryOpen);
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[0].id, Message::SystemError);
    EXPECT_EQ(reporter.entries[1].text, u"辞書が開けません");

    reporter.entries.clear();
    writeFileBytes(dir / "espalvino.dic", std::string(300, 'x'));
    EXPECT_EQ(ensureDictionaryOpen(engine), -1);
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[0].id, Message::DictionaryIndexInvalid);
    EXPECT_EQ(reporter.entries[1].id, Message::DictionaryCannotOpen);
    EXPECT_TRUE(engine.affixTable.empty());
}

}  // namespace
}  // namespace esp::test
