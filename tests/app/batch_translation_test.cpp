// The batch translation with several engines: the same sentences, translations, glosses and
// messages, in the same order, as one engine gives and as the main window's batch run gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/batch_translation.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/translation_driver.h"
#include "table/unicode.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp {
namespace {

using test::DictionaryBuilder;
using test::TempDir;

// Messages and sentences as they reach the calling thread, one line each, in their order.
class EventLog : public Reporter {
public:
    void fail(Message message, const Detail& detail) override
    {
        lines.push_back("fail " + utf16ToUtf8(messageText(message, detail)));
    }
    void inform(Message message, const Detail& detail, std::u16string_view) override
    {
        lines.push_back("inform " + utf16ToUtf8(messageText(message, detail)));
    }
    bool confirm(Message, std::u16string_view) override { return false; }

    void sentence(const TranslatedSentence& s)
    {
        lines.push_back(utf16ToUtf8(s.source) + " | " + utf16ToUtf8(s.gloss) + " | " +
                        utf16ToUtf8(s.translation));
    }

    std::vector<std::string> lines;
};

std::vector<std::string> translated(const Paths& paths, const std::u16string& text, int engines)
{
    EventLog log;
    BatchTranslation batch(log, paths, engines);
    EXPECT_EQ(batch.open(), 0);
    SentenceStream sentences = SentenceStream::over(text);
    batch.translate([&sentences](std::u16string& s) { return sentences.next(s); },
                    [&log](const TranslatedSentence& s) { log.sentence(s); });
    return log.lines;
}

// A dictionary whose "ko" words span a chain that loops: a word searched there ends its scan with
// a pointer error, the other words are found.
struct LoopedDictionary {
    LoopedDictionary()
    {
        std::vector<std::u16string> entries = {
            u"hundo\t犬12", u"kato\t猫12", u"la\tその80", u"vidi\t見x30", u"mi\t私20", u"granda\t大きい50"};
        for (int i = 0; i < 600; ++i) {
            std::string digits = std::to_string(i);
            digits.insert(0, 3 - digits.size(), '0');
            entries.push_back(u"ko" + utf8ToUtf16(digits) + u"\tx10");
        }
        DictionaryBuilder b = DictionaryBuilder::fresh(entries, 12);
        const int ko = b.blockHolding("ko300\t");
        b.setLink(ko + 2, ko);
        b.write(dir / "espalvino.dic");
        paths = Paths::inDirectory(dir.path());
    }
    TempDir dir;
    Paths paths;
};

// More sentences than the engines hold in hand at once, some of them failing: every engine count
// gives what one engine gives, each failure's messages just before its sentence.
TEST(BatchTranslation, AnyNumberOfEnginesGivesWhatOneGives)
{
    const LoopedDictionary dictionary;
    std::u16string text;
    for (int i = 0; i < 150; ++i) {
        text += i % 37 == 5 ? u"Mi vidas ko303. " : u"Mi vidas la grandan hundon. ";
        text += i % 2 == 0 ? u"La kato vidas min!\r\n" : u"C^u la hundo vidas la katon?\n";
    }

    const std::vector<std::string> one = translated(dictionary.paths, text, 1);
    ASSERT_EQ(one.size() > 300u, true);
    int failures = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i].starts_with("fail ")) {
            ++failures;
            // The messages of a sentence come right before it.
            std::size_t next = i;
            while (next < one.size() && one[next].starts_with("fail ")) {
                ++next;
            }
            ASSERT_LT(next, one.size());
            EXPECT_TRUE(one[next].starts_with("Mi vidas ko303.")) << one[next];
        }
    }
    EXPECT_GT(failures, 0);

    for (int engines : {2, 3, 7}) {
        SCOPED_TRACE(engines);
        EXPECT_EQ(translated(dictionary.paths, text, engines), one);
    }

    // And one engine gives what the main window's batch run gives.
    test::RecordingReporter reporter;
    Engine engine(reporter, dictionary.paths);
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);
    class Collector : public SentenceObserver {
    public:
        void sentenceTranslated(const TranslationRun& run) override
        {
            lines.push_back(utf16ToUtf8(run.Text1) + " | " + utf16ToUtf8(run.Text2) + " | " +
                            utf16ToUtf8(run.Text3));
        }
        std::vector<std::string> lines;
    } collector;
    engine.driver().observer = &collector;
    engine.driver().controls.mode = RunMode::Batch;
    engine.run().Text1 = text;
    jikko(engine);
    std::vector<std::string> sentencesOfOne;
    for (const std::string& line : one) {
        if (!line.starts_with("fail ")) {
            sentencesOfOne.push_back(line);
        }
    }
    EXPECT_EQ(sentencesOfOne, collector.lines);
}

TEST(BatchTranslation, ATextWithoutSentencesGivesNothing)
{
    const LoopedDictionary dictionary;
    for (const std::u16string text : {u"", u"   ", u"\r\n\r\n  \n"}) {
        EXPECT_TRUE(translated(dictionary.paths, text, 3).empty());
    }
}

TEST(BatchTranslation, ADictionaryThatCannotBeOpenedIsReportedOnce)
{
    TempDir dir;
    EventLog log;
    BatchTranslation batch(log, Paths::inDirectory(dir.path()), 4);
    EXPECT_EQ(batch.open(), -1);
    EXPECT_EQ(log.lines.size(), 2u);  // the system's reason, then "辞書が開けません"
    int sentences = 0;
    SentenceStream stream = SentenceStream::over(u"La kato.");
    batch.translate([&stream](std::u16string& s) { return stream.next(s); },
                    [&sentences](const TranslatedSentence&) { ++sentences; });
    EXPECT_EQ(sentences, 0);
}

}  // namespace
}  // namespace esp
