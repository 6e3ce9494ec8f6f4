// Everyday sentences through the shipped dictionary, each with the Japanese we checked. A change of
// the dictionary or of a rule that alters one of them shows up here with the whole list of changes.
//
// To review changes: ESPALVINO_REGRESSION_OUT=/tmp/actual.tsv writes the actual table in the same
// format; compare it with tests/data/regression/sentences.tsv and copy the lines you accept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/translation_driver.h"
#include "app/translation_run.h"
#include "table/letters.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp {
namespace {

struct Row {
    int line = 0;
    std::string source;
    std::string expected;
};

// Lines "source TAB translation"; "#" lines name the group of the sentences after them.
std::vector<Row> readTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<Row> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t tab = line.find('\t');
        rows.push_back({number, line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return rows;
}

// The translations of every sentence the main window takes from one line, joined by " | ".
class Joiner : public SentenceObserver {
public:
    void sentenceTranslated(const TranslationRun& run) override
    {
        if (!text.empty()) {
            text += " | ";
        }
        text += utf16ToUtf8(run.Text3);
    }
    std::string text;
};

Paths shippedPaths(const std::filesystem::path& dir)
{
    Paths paths = Paths::inDirectory(dir);
    paths.dictionary = std::filesystem::path(ESPALVINO_PROGRAM_DIR) / "espalvino.dic";
    return paths;
}

// An engine on the shipped dictionary that translates a line as one batch run.
class ShippedEngine {
public:
    ShippedEngine() : engine_(reporter, shippedPaths(dir_.path()))
    {
        isOpen = ensureDictionaryOpen(engine_) == 0;
        engine_.driver().controls.mode = RunMode::Batch;
    }

    std::string translate(const std::string& source)
    {
        Joiner joiner;
        engine_.driver().observer = &joiner;
        engine_.run().Text1 = toCaretNotation(utf8ToUtf16(source));
        jikko(engine_);
        clearB(engine_);
        return joiner.text;
    }

    test::RecordingReporter reporter;
    bool isOpen = false;

private:
    test::TempDir dir_;
    Engine engine_;
};

TEST(TranslationRegression, EverydaySentencesKeepTheirCheckedTranslation)
{
    const std::vector<Row> rows = readTable(ESPALVINO_TEST_DATA "/regression/sentences.tsv");
    ASSERT_GE(rows.size(), 200u);

    ShippedEngine engine;
    ASSERT_TRUE(engine.isOpen);
    std::string actualTable;
    std::string changes;
    int changed = 0;
    for (const Row& row : rows) {
        const std::string actual = engine.translate(row.source);
        actualTable += row.source + "\t" + actual + "\n";
        if (actual != row.expected) {
            ++changed;
            changes += "line " + std::to_string(row.line) + ": " + row.source + "\n  expected " +
                       row.expected + "\n  actual   " + actual + "\n";
        }
    }
    if (const char* out = std::getenv("ESPALVINO_REGRESSION_OUT")) {
        std::ofstream(out, std::ios::binary) << actualTable;
    }
    EXPECT_EQ(changed, 0) << changes;
    EXPECT_FALSE(engine.reporter.hasFailure());
}

// "ne" before a participle or a noun leaves a verb that no rule gives a form; it must not end in
// the letter of its conjugation row.
TEST(TranslationRegression, NoVerbEndsInItsBareRowLetter)
{
    ShippedEngine engine;
    ASSERT_TRUE(engine.isOpen);
    // A row letter right after Japanese, not followed by a letter, digit or code.
    const auto hasBareLetter = [](const std::u16string& text) {
        const std::u16string_view rows = u"kKstnmrwgbdxSNRQ";
        const std::u16string_view goesOn =
            u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789^%";
        for (std::size_t p = 1; p < text.size(); ++p) {
            if (text[p - 1] >= u'\u3000' && rows.find(text[p]) != std::u16string_view::npos &&
                (p + 1 == text.size() || goesOn.find(text[p + 1]) == std::u16string_view::npos)) {
                return true;
            }
        }
        return false;
    };
    for (const char* source : {
             "Bono farita ne estas perdita.",
             "Belecon taksas ne okulo sed koro.",
             "Bono posedata ne estas ŝatata.",
             "Laboro farita ne estas forgesita.",
         }) {
        SCOPED_TRACE(source);
        const std::string translation = engine.translate(source);
        EXPECT_FALSE(hasBareLetter(utf8ToUtf16(translation))) << translation;
    }
}

}  // namespace
}  // namespace esp
