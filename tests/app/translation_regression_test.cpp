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

TEST(TranslationRegression, EverydaySentencesKeepTheirCheckedTranslation)
{
    const std::vector<Row> rows = readTable(ESPALVINO_TEST_DATA "/regression/sentences.tsv");
    ASSERT_GE(rows.size(), 200u);

    test::TempDir dir;
    test::RecordingReporter reporter;
    Engine engine(reporter, Paths::inDirectory(dir.path()));
    engine.paths.dictionary = std::filesystem::path(ESPALVINO_PROGRAM_DIR) / "espalvino.dic";
    ASSERT_EQ(ensureDictionaryOpen(engine), 0);
    engine.driver.controls.mode = RunMode::Batch;

    std::string actualTable;
    std::string changes;
    int changed = 0;
    for (const Row& row : rows) {
        Joiner joiner;
        engine.driver.observer = &joiner;
        engine.run.Text1 = toCaretNotation(utf8ToUtf16(row.source));
        jikko(engine);
        clearB(engine);
        actualTable += row.source + "\t" + joiner.text + "\n";
        if (joiner.text != row.expected) {
            ++changed;
            changes += "line " + std::to_string(row.line) + ": " + row.source + "\n  expected " +
                       row.expected + "\n  actual   " + joiner.text + "\n";
        }
    }
    if (const char* out = std::getenv("ESPALVINO_REGRESSION_OUT")) {
        std::ofstream(out, std::ios::binary) << actualTable;
    }
    EXPECT_EQ(changed, 0) << changes;
    EXPECT_FALSE(reporter.hasFailure());
}

}  // namespace
}  // namespace esp
