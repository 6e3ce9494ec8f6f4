// The translation driver: the buttons of a run in both modes, each sentence through the engine's
// sentence translator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "analysis/conjugation.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_driver.h"
#include "table/cp932.h"
#include "table/letters.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/stress_text.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::fillTable;
using test::Row;
using test::TempDir;

class Collector : public SentenceObserver {
public:
    void sentenceTranslated(const TranslationRun& run) override
    {
        sentences.push_back(utf16ToUtf8(run.Text1));
        if (!run.Text2.empty()) {
            ++withGloss;
        }
    }
    std::vector<std::string> sentences;
    int withGloss = 0;
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest()
    {
        engine.driver().observer = &collector;
        engine.bilingualFile().showViewer = [this] { ++viewerShown; };
        engine.run().setHooks(engine.bilingualFile());
    }

    std::string bilingualText() const
    {
        return utf16ToUtf8(fromCp932(test::readFileBytes(dir / "espalvino_EJ.txt")));
    }

    TempDir dir;
    test::RecordingReporter reporter;
    Engine engine{reporter, Paths::inDirectory(dir.path())};
    Collector collector;
    int viewerShown = 0;
};

TEST_F(DriverTest, InteractiveRunOneSentenceAtATime)
{
    engine.driver().controls.translationTicked = true;
    engine.run().documentTitle = u"teksto.txt";
    engine.run().Text1 = u"Unu hundo. Du katoj. Tri.";
    // The window repaints between the phases: the gloss shows before the translation is made.
    std::vector<std::pair<std::u16string, std::u16string>> shown;
    reporter.onResponsive = [&] { shown.emplace_back(engine.run().Text2, engine.run().Text3); };
    jikko(engine);
    reporter.onResponsive = nullptr;
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo."}));
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), std::make_pair(std::u16string(), std::u16string()));
    EXPECT_EQ(shown.back(), std::make_pair(engine.run().Text2, engine.run().Text3));
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::make_pair(engine.run().Text2, std::u16string())),
              shown.end());
    EXPECT_EQ(engine.run().Text1, u"Unu hundo.");
    EXPECT_EQ(engine.run().kensu, u"( 1)");
    EXPECT_EQ(engine.run().bilingualState, 0);
    EXPECT_TRUE(engine.run().nextBEnabled);

    // Translate again: the same sentence, no new run.
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo.", "Unu hundo."}));

    engine.run().Text2 = u"unu hundo\r\n一 犬\r\n";
    engine.run().Text3 = u"一匹の犬。";
    nextB(engine);
    EXPECT_EQ(engine.run().Text1, u"Du katoj.");
    EXPECT_EQ(engine.run().kensu, u"( 2)");
    EXPECT_EQ(engine.run().bilingualState, 1);
    engine.bilingualFile().closeBilingualFile();
    EXPECT_EQ(bilingualText(),
              "teksto.txt\r\n（1）\r\nUnu hundo.\r\n\r\nunu hundo\r\n一 犬\r\n\r\n\r\n一匹の犬。\r\n\r\n");
}

TEST_F(DriverTest, NextDataRecordsOnlyAGlossedSentenceWithABoxTicked)
{
    struct Row {
        const char* name;
        bool gloss;
        bool translation;
        std::u16string glossText;
        int recorded;
    };
    const Row rows[] = {
        {"gloss ticked", true, false, u"g\r\n", 1},
        {"no box ticked", false, false, u"g\r\n", 0},
        {"no gloss", true, true, u"", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clearB(engine);
        engine.driver().controls.glossTicked = row.gloss;
        engine.driver().controls.translationTicked = row.translation;
        engine.run().Text1 = u"Unu. Du.";
        jikko(engine);
        engine.run().Text2 = row.glossText;
        nextB(engine);
        EXPECT_EQ(engine.run().bilingualState, row.recorded);
    }
}

TEST_F(DriverTest, BatchRunTranslatesTheWholeText)
{
    engine.driver().controls.mode = RunMode::Batch;
    engine.run().Text1 = u"Unu hundo. Du katoj.\r\nTri birdoj!";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu hundo.", "Du katoj.", "Tri birdoj!"}));
    EXPECT_EQ(engine.run().Text1, u"");
    EXPECT_FALSE(engine.run().nextBEnabled);
    EXPECT_EQ(engine.run().kensu, u"( 1)");  // the counter starts again
    EXPECT_EQ(engine.run().bilingualState, -1);
    EXPECT_GE(reporter.responsiveCalls, 9);
    EXPECT_FALSE(engine.bilingualFile().isOpen());
    // Every sentence with a gloss is recorded, and the viewer opens when any was.
    const std::string text = bilingualText();
    int records = 0;
    for (std::size_t at = text.find("（"); at != std::string::npos; at = text.find("（", at + 1)) {
        ++records;
    }
    EXPECT_EQ(records, collector.withGloss);
    EXPECT_EQ(viewerShown, collector.withGloss > 0 ? 1 : 0);
}

TEST_F(DriverTest, RunKeepsItsSentencePairsAndUnknownWords)
{
    // No dictionary is open: every word is read as an unknown word.
    engine.run().Text1 = u"Verda hundo. Blua hundo. Verda kato.";
    jikko(engine);
    jikko(engine);  // the same sentence again: still one pair, counted once
    ASSERT_EQ(engine.run().translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run().translatedSentences[0].source, u"Verda hundo.");
    EXPECT_EQ(engine.run().translatedSentences[0].translation, engine.run().Text3);
    // The translation as the user corrected it before recording is the one kept.
    engine.run().Text3 = u"緑の犬。";
    nextB(engine);
    EXPECT_EQ(engine.run().translatedSentences[0].translation, u"緑の犬。");

    engine.driver().controls.mode = RunMode::Batch;
    jikko(engine);
    ASSERT_EQ(engine.run().translatedSentences.size(), 3u);
    EXPECT_EQ(engine.run().translatedSentences[2].source, u"Verda kato.");
    const std::u16string words = engine.run().unknownWords.mostFrequentFirst();
    // The sentence's capital is not the word's: the first word is offered in lower case.
    EXPECT_TRUE(words.starts_with(u"verda hundo ")) << utf16ToUtf8(words);

    // A sentence typed after the end is a pair of its own, not the first sentence again.
    engine.run().Text1 = u"Nova.";
    jikko(engine);
    ASSERT_EQ(engine.run().translatedSentences.size(), 4u);
    EXPECT_EQ(engine.run().translatedSentences[0].source, u"Verda hundo.");
    EXPECT_EQ(engine.run().translatedSentences[3].source, u"Nova.");

    // A new run starts both afresh.
    clearB(engine);
    engine.run().Text1 = u"Dua.";
    jikko(engine);
    ASSERT_EQ(engine.run().translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run().translatedSentences[0].source, u"Dua.");
    EXPECT_EQ(engine.run().unknownWords.mostFrequentFirst(), u"dua ");
}

// Letters typed into the box (a keyboard layout, an input method) are in the program's notation
// before the run starts, so the translation and the bilingual file see them as the command-line
// tool does; the words left unknown are offered as the sentence wrote them.
TEST_F(DriverTest, TypedLettersAndUnknownWordsAsWritten)
{
    engine.run().Text1 = u"Ĵus Ŝi vidis Ĉapelon.";
    jikko(engine);
    ASSERT_EQ(engine.run().translatedSentences.size(), 1u);
    EXPECT_EQ(engine.run().translatedSentences[0].source, u"J^us S^i vidis C^apelon.");
    EXPECT_EQ(engine.run().sentenceUnknownWords,
              (std::vector<std::u16string>{u"j^us", u"S^i", u"vidis", u"C^apelon"}));
}

TEST_F(DriverTest, PressesDuringABatchAreIgnored)
{
    engine.driver().controls.mode = RunMode::Batch;
    reporter.onResponsive = [this] {
        jikko(engine);
        nextB(engine);
        showBilingualFile(engine);
    };
    engine.run().Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu.", "Du.", "Tri."}));
}

TEST_F(DriverTest, ClearDuringABatchStopsItAfterTheSentence)
{
    engine.driver().controls.mode = RunMode::Batch;
    reporter.onResponsive = [this] { clearB(engine); };
    engine.run().Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    EXPECT_EQ(collector.sentences, (std::vector<std::string>{"Unu."}));
    EXPECT_EQ(engine.run().Text1, u"");
    EXPECT_EQ(engine.run().Text3, u"");
    EXPECT_EQ(engine.run().kensu, u"");
    EXPECT_EQ(engine.run().documentTitle, u"無題");
    EXPECT_TRUE(engine.run().isIdle());
    EXPECT_FALSE(engine.bilingualFile().isOpen());
    EXPECT_FALSE(engine.driver().isClearPending);
}

TEST_F(DriverTest, TranslateOnABlankBoxDoesNothing)
{
    engine.run().Text1 = u"   ";
    jikko(engine);
    EXPECT_TRUE(collector.sentences.empty());
    EXPECT_TRUE(engine.run().isIdle());
    EXPECT_FALSE(std::filesystem::exists(dir / "espalvino_EJ.txt"));
}

TEST_F(DriverTest, ABlankSentenceHasNoTranslation)
{
    engine.run().Text1 = u"Hundo.";
    translateSentence(engine);
    ASSERT_NE(engine.run().Text3, u"");
    engine.run().Text1 = u" ";
    translateSentence(engine);
    EXPECT_EQ(engine.run().Text3, u"");
    EXPECT_EQ(engine.run().Text2, u"");
}

TEST_F(DriverTest, TraceFilesOnlyInDevelopmentMode)
{
    engine.run().Text1 = u"Unu. Du.";
    jikko(engine);
    EXPECT_FALSE(std::filesystem::exists(dir / "DumpFL.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "DumpFL2.txt"));

    clearB(engine);
    engine.driver().controls.developmentMode = true;
    engine.run().Text1 = u"Unu. Du.";
    jikko(engine);
    EXPECT_TRUE(std::filesystem::exists(dir / "DumpFL.txt"));
    engine.run().Text2 = u"g\r\n";
    engine.run().Text3 = u"一。";
    nextB(engine);
    engine.trace().close();
    EXPECT_NE(test::readFileBytes(dir / "DumpFL2.txt").find(toCp932(u"一。")), std::string::npos);
}

TEST_F(DriverTest, BilingualFileMenu)
{
    // Outside a run the viewer opens at once.
    showBilingualFile(engine);
    EXPECT_EQ(viewerShown, 1);

    // During one the sentence in hand is recorded and the run ends.
    engine.driver().controls.glossTicked = true;
    engine.run().Text1 = u"Unu. Du. Tri.";
    jikko(engine);
    engine.run().Text2 = u"g\r\n";
    showBilingualFile(engine);
    EXPECT_EQ(viewerShown, 2);
    EXPECT_TRUE(engine.run().Text1.empty());
    EXPECT_EQ(engine.run().bilingualState, -1);
    EXPECT_FALSE(engine.bilingualFile().isOpen());
    EXPECT_NE(bilingualText().find("（1）\r\ng\r\n"), std::string::npos);
}

// A text made to break the run goes through with the shipped dictionary: every sentence comes
// out, none with a working marker.
TEST(StressText, TranslatesWithoutAWorkingMarker)
{
    class MarkerCheck : public SentenceObserver {
    public:
        void sentenceTranslated(const TranslationRun& run) override
        {
            ++sentences;
            for (std::u16string_view marker : {u"?u",
                                               u"??",
                                               u"!!",
                                               u"?>",
                                               u"?T",
                                               u"(DEL)",
                                               u"(否定)",
                                               u"{否定}",
                                               u"{疑問}",
                                               u"＠",
                                               u"｛｝"}) {
                EXPECT_EQ(run.Text3.find(marker), std::u16string::npos)
                    << utf16ToUtf8(run.Text1) << " -> " << utf16ToUtf8(run.Text3);
            }
        }
        int sentences = 0;
    };
    test::RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(ESPALVINO_PROGRAM_DIR));
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);
    MarkerCheck check;
    engine.driver().observer = &check;
    engine.driver().controls.mode = RunMode::Batch;
    engine.run().Text1 = toCaretNotation(utf8ToUtf16(test::stressText(48)));
    jikko(engine);
    EXPECT_GT(check.sentences, 48);
    EXPECT_TRUE(engine.run().Text1.empty());
    EXPECT_FALSE(reporter.hasFailure());
}

}  // namespace
}  // namespace esp
