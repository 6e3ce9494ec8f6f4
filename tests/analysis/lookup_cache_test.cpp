// The lookup's cache of dictionary results: a lookup with it finds exactly what one without it
// finds, and an edit of the dictionary (by the registration, a conversion or another process) is
// seen by the next sentence.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "dictionary/conversion.h"
#include "dictionary/registration.h"
#include "table/cp932.h"
#include "table/letters.h"
#include "table/trace.h"
#include "table/unicode.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"
#include "tests/support/stress_text.h"

namespace esp {
namespace {

using test::TempDir;

Paths pathsOf(const std::filesystem::path& dictionary)
{
    Paths paths = Paths::inDirectory(dictionary.parent_path());
    paths.dictionary = dictionary;
    return paths;
}

// The lookup phase of one engine, with or without the cache.
class LookupRun {
public:
    LookupRun(const std::filesystem::path& dictionary, bool isCached)
        : engine_(reporter, pathsOf(dictionary)), isCached_(isCached)
    {
        EXPECT_EQ(ensureDictionaryOpen(engine_), 0);
    }

    // The table after the lookup phase, row by row, and the gloss of one sentence.
    std::u16string look(std::u16string_view sentence)
    {
        SentenceTranslator& translator = isCached_ ? engine_.translator() : plain_;
        const SentenceResult result = translator.translate(sentence, SentenceTranslator::Keep::Tables);
        std::u16string out;
        for (const std::u16string& row : result.tables[static_cast<std::size_t>(Stage::Passes)]) {
            out += row + u"\n";
        }
        return out + result.gloss;
    }

    Engine& engine() { return engine_; }

    test::RecordingReporter reporter;

private:
    Engine engine_;
    bool isCached_;
    SentenceTranslator plain_{{reporter,
                               engine_.trace(),
                               engine_.dictionary(),
                               engine_.affixTable(),
                               engine_.conjugation(),
                               nullptr}};
};

// The sentences of a text as a batch run extracts them.
std::vector<std::u16string> sentencesOf(const std::string& utf8)
{
    TranslationRun run;
    run.Text1 = toCaretNotation(utf8ToUtf16(utf8));
    std::vector<std::u16string> sentences;
    if (!run.beginTranslate()) {
        return sentences;
    }
    while (!run.Text1.empty()) {
        sentences.push_back(normaliseLetters(run.Text1));
        run.Text1.clear();
        run.getdata();
    }
    return sentences;
}

// With the shipped dictionary, over a text made to break the run and sentences whose words and
// expressions recur, so that most lookups come from the cache.
TEST(LookupCache, ReadsExactlyAsTheDictionaryDoes)
{
    const std::filesystem::path shipped = std::filesystem::path(ESPALVINO_PROGRAM_DIR) / "espalvino.dic";
    std::string text = test::stressText(48);
    for (int i = 0; i < 2; ++i) {
        text += "\nBonan tagon, mi vidas la hundon de tempo al tempo. G^is la revido, bonan nokton! "
                "Antau^ c^io, en c^iu okazo la bonajn tagojn kaj tiel plu. La inter-nacia urbo estas bela.\n";
    }
    const std::vector<std::u16string> sentences = sentencesOf(text);
    ASSERT_GT(sentences.size(), 50u);

    LookupRun plain(shipped, false);
    LookupRun cached(shipped, true);
    for (const std::u16string& sentence : sentences) {
        SCOPED_TRACE(utf16ToUtf8(sentence));
        EXPECT_EQ(utf16ToUtf8(cached.look(sentence)), utf16ToUtf8(plain.look(sentence)));
    }
    EXPECT_EQ(cached.reporter.entries.size(), plain.reporter.entries.size());
    const DictionarySlot& slot = *cached.engine().dictionary().slot(0);
    EXPECT_LT(slot.searches, plain.engine().dictionary().slot(0)->searches);
    EXPECT_LT(slot.fileReads, slot.blocksRead);
}

// Each row edits the dictionary after a lookup has filled the cache; the next sentence must read
// the new reading and not the old one.
TEST(LookupCache, AnEditIsSeenByTheNextSentence)
{
    struct Edit {
        const char* name;
        void (*apply)(Engine& engine, const TempDir& dir);
    };
    const Edit edits[] = {
        {"the registration window",
         [](Engine& engine, const TempDir& dir) {
             Registration registration(engine.reporter(),
                                       engine.dictionary(),
                                       dir / "espalvino.dic",
                                       dir / "espalvino.his",
                                       engine.previousHeadword());
             ASSERT_TRUE(registration.loadDictionary());
             ASSERT_TRUE(registration.openHistory());
             std::u16string readings;
             ASSERT_EQ(registration.locateHeadword(u"hundo", readings), 1);
             ASSERT_EQ(registration.updateHeadword(u"hundo", u"狗10"), 0);
         }},
        {"a conversion from the text form",
         [](Engine& engine, const TempDir& dir) {
             test::writeFileBytes(
                 dir / "espalvino.text",
                 toCp932(u"hundo\t狗10\r\nkato\t猫12\r\nla\t80\r\nmi\t私20\r\nvidi\t見x30\r\n"));
             DictionaryConversion conversion(engine.reporter(), engine.dictionary());
             ASSERT_EQ(conversion.text2dic(dir / "espalvino.text", dir / "espalvino.dic").outcome,
                       ConversionResult::Outcome::Done);
             releaseDictionary(engine);
             ASSERT_EQ(ensureDictionaryOpen(engine), 0);
         }},
        {"another process, with the dictionary kept open here",
         [](Engine&, const TempDir& dir) {
             const std::filesystem::path dic = dir / "espalvino.dic";
             const test::CliResult r = test::runCli({"register", "--dict", dic.string(), "hundo"}, "狗10\n");
             ASSERT_EQ(r.exitCode, 0) << r.err;
             // As a write a moment later shows itself even where file times are coarse.
             std::filesystem::last_write_time(
                 dic, std::filesystem::last_write_time(dic) + std::chrono::seconds(2));
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        TempDir dir;
        test::DictionaryBuilder::fresh(
            {u"hundo\t犬10", u"kato\t猫12", u"vidi\t見x30", u"la\t80", u"mi\t私20"})
            .write(dir / "espalvino.dic");
        LookupRun run(dir / "espalvino.dic", true);
        ASSERT_NE(run.look(u"Mi vidas la hundon.").find(u"犬"), std::u16string::npos);
        ASSERT_NE(run.look(u"La hundo kaj la kato.").find(u"犬"), std::u16string::npos);

        edit.apply(run.engine(), dir);
        const std::u16string after = run.look(u"Mi vidas la hundon.");
        EXPECT_NE(after.find(u"狗"), std::u16string::npos) << utf16ToUtf8(after);
        EXPECT_EQ(after.find(u"犬"), std::u16string::npos) << utf16ToUtf8(after);
        EXPECT_FALSE(run.reporter.hasFailure());
    }
}

}  // namespace
}  // namespace esp
