// The run state of the main window through a run: start, extraction, the end of the text, Clear
// and the input commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/translation_run.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp {
namespace {

// Records each bilingual-file hook call as a string, so a test can compare the whole order of
// calls with one vector such as {"create teksto.txt", "close", "viewer"}.
class RecordingHooks : public BilingualHooks {
public:
    void createBilingualFile(std::u16string_view title) override
    {
        // The title is appended after "create ", so an empty document title records "create " with
        // its trailing blank, which is what EndWithoutRecordsShowsNoViewer expects.
        calls.push_back("create " + utf16ToUtf8(title));
    }
    void closeBilingualFile() override { calls.push_back("close"); }
    void showBilingualViewer() override { calls.push_back("viewer"); }
    std::vector<std::string> calls;
};

// hooks is declared before run, so it is built first and destroyed last, and it stays alive for as
// long as run holds it.
class TranslationRunTest : public ::testing::Test {
protected:
    TranslationRunTest() { run.setHooks(hooks); }
    RecordingHooks hooks;
    TranslationRun run;
};

// Table-driven check of prepareSourceText. CR LF and a lone LF both become a lone CR. Curly double
// quotes and the full-width blank, full stop and comma become ASCII. Everything else, including
// curly single quotes, passes through.
TEST(PrepareSourceText, ReplacesWhatTheRulesDoNotRead)
{
    struct Row {
        const char* name;
        std::u16string text;
        std::u16string expected;
    };
    // Each row carries a name, so SCOPED_TRACE shows which case failed.
    const Row rows[] = {
        {"CR LF loses its LF", u"a\r\nb\r\n", u"a\rb\r"},
        {"LF alone becomes CR", u"a\nb\n\nc", u"a\rb\r\rc"},
        {"LF at the start", u"\nb", u"\rb"},
        {"CR alone stays", u"a\rb", u"a\rb"},
        {"curly double quotes", u"\u201Cx\u201D", u"\"x\""},
        {"curly single quotes stay", u"\u2018x\u2019", u"\u2018x\u2019"},
        {"full-width blank, full stop and comma", u"a\u3000b．c，", u"a b.c,"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both sides are compared as UTF-8 so that a failure prints readable text.
        EXPECT_EQ(utf16ToUtf8(prepareSourceText(row.text)), utf16ToUtf8(row.expected));
    }
}

// A new run is idle and shows the counter "( 1 )" with blanks on both sides. bilingualState is -1,
// no file is open, and the untitled title is padded with blanks.
TEST_F(TranslationRunTest, StateAfterLoad)
{
    EXPECT_TRUE(run.isIdle());
    EXPECT_EQ(run.kensu, u"( 1 )");
    EXPECT_EQ(run.bilingualState, -1);
    EXPECT_FALSE(run.nextBEnabled);
    EXPECT_EQ(run.windowTitle, u" 無題 ");
}

// A box of blanks makes beginTranslate return false. The text is not trimmed and no bilingual file
// is created.
TEST_F(TranslationRunTest, BlankSourceBoxStartsNothing)
{
    run.Text1 = u"   ";
    EXPECT_FALSE(run.beginTranslate());
    EXPECT_TRUE(run.isIdle());
    EXPECT_EQ(run.Text1, u"   ");
    EXPECT_TRUE(hooks.calls.empty());
}

// Follows one run of three sentences through beginTranslate and repeated getdata calls, then
// checks the hook calls made at its end.
TEST_F(TranslationRunTest, RunThroughThreeSentences)
{
    run.documentTitle = u"teksto.txt";
    run.Text1 = u"  Unu. Du!\r\nTri  ";
    run.Text2 = u"malnova glosado";
    ASSERT_TRUE(run.beginTranslate());
    // The saved source loses its outer blanks but keeps the CR LF inside.
    EXPECT_EQ(run.savedSourceText, u"Unu. Du!\r\nTri");
    // A bilingualState of 0 means a file was opened and nothing has been recorded yet.
    EXPECT_EQ(run.bilingualState, 0);
    EXPECT_EQ(run.Text1, u"Unu.");
    EXPECT_EQ(run.Text2, u"");
    // During a run the counter has no blank before the closing parenthesis, unlike the idle "( 1
    // )".
    EXPECT_EQ(run.kensu, u"( 1)");
    EXPECT_EQ(run.sentenceIndex, 1);
    EXPECT_TRUE(run.nextBEnabled);
    EXPECT_FALSE(run.isIdle());

    // While a run is active, Translate works on the sentence in the box again.
    ASSERT_TRUE(run.beginTranslate());
    EXPECT_EQ(run.Text1, u"Unu.");
    EXPECT_EQ(run.sentenceIndex, 1);

    // Marks one sentence as recorded, so that the end of the run also shows the viewer.
    run.bilingualState = 1;  // one sentence recorded
    run.Text1.clear();
    // Neither the blank after "Unu." nor the CR LF before "Tri" is part of the sentences taken.
    run.getdata();
    EXPECT_EQ(run.Text1, u"Du!");
    EXPECT_EQ(run.kensu, u"( 2)");

    // The last sentence leaves nothing behind, yet Next stays enabled until a cut finds nothing.
    run.Text1.clear();
    run.getdata();
    EXPECT_EQ(run.Text1, u"Tri");
    EXPECT_EQ(run.kensu, u"( 3)");
    EXPECT_TRUE(run.remainingSource.empty());
    EXPECT_TRUE(run.nextBEnabled);

    run.Text1.clear();
    // This getdata finds nothing. The run ends, the counter returns to 1, bilingualState goes back
    // to -1, and the hooks see create, close and then viewer because one sentence was recorded.
    run.getdata();
    EXPECT_EQ(run.Text1, u"");
    EXPECT_FALSE(run.nextBEnabled);
    EXPECT_EQ(run.sentenceIndex, 1);
    EXPECT_EQ(run.kensu, u"( 1)");
    EXPECT_EQ(run.bilingualState, -1);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"create teksto.txt", "close", "viewer"}));

    // Not idle until Clear or another reset: new text is translated as one sentence.
    EXPECT_FALSE(run.isIdle());
    run.Text1 = u"Nova teksto. Du frazoj.";
    // When the run is not idle, beginTranslate does not cut the box into sentences.
    ASSERT_TRUE(run.beginTranslate());
    EXPECT_EQ(run.Text1, u"Nova teksto. Du frazoj.");
}

// showSavedSource puts the whole original text back and makes the run idle, so the next Translate
// cuts from the first sentence again with the counter at 1.
TEST_F(TranslationRunTest, SavedSourceStartsANewRunOnTheSameText)
{
    run.Text1 = u"Unu. Du.";
    ASSERT_TRUE(run.beginTranslate());
    EXPECT_EQ(run.Text1, u"Unu.");
    run.showSavedSource();
    EXPECT_EQ(run.Text1, u"Unu. Du.");
    EXPECT_TRUE(run.isIdle());
    ASSERT_TRUE(run.beginTranslate());
    EXPECT_EQ(run.Text1, u"Unu.");
    EXPECT_EQ(run.kensu, u"( 1)");
}

// bilingualState stays 0, so the end of the run closes the file but shows no viewer. With no
// document title, the create call records "create " and nothing after it.
TEST_F(TranslationRunTest, EndWithoutRecordsShowsNoViewer)
{
    run.Text1 = u"Sola.";
    ASSERT_TRUE(run.beginTranslate());
    run.Text1.clear();
    run.getdata();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"create ", "close"}));
}

TEST_F(TranslationRunTest, CutsThatGiveNothingStillCount)
{
    // The second cut is the lone line break before "Def"; the counter moves past it.
    run.Text1 = u"Abc.\r\n \r\nDef";
    ASSERT_TRUE(run.beginTranslate());
    run.Text1.clear();
    // A single getdata call skips the empty cut and lands on "Def", which is why the counter reads
    // 3 after only one call.
    run.getdata();
    EXPECT_EQ(run.Text1, u"Def");
    EXPECT_EQ(run.kensu, u"( 3)");
}

// Clear empties the three boxes and the counter, ends the run and resets the title to 無題 without
// padding. It keeps savedSourceText, so the saved-source command still works afterwards.
TEST_F(TranslationRunTest, ClearEndsTheRun)
{
    run.Text1 = u"Unu. Du.";
    ASSERT_TRUE(run.beginTranslate());
    run.Text3 = u"t";
    run.clear();
    EXPECT_TRUE(run.isIdle());
    EXPECT_TRUE(run.Text1.empty() && run.Text2.empty() && run.Text3.empty() && run.kensu.empty());
    EXPECT_EQ(run.bilingualState, -1);
    EXPECT_EQ(run.documentTitle, u"無題");
    EXPECT_FALSE(run.nextBEnabled);
    EXPECT_EQ(run.savedSourceText, u"Unu. Du.");
}

// With an empty source box, beforePaste enables Next and empties the gloss box. With text already
// in the box it changes neither.
TEST_F(TranslationRunTest, PasteCommands)
{
    run.Text2 = u"glosado";
    run.beforePaste();
    EXPECT_TRUE(run.nextBEnabled);
    EXPECT_TRUE(run.Text2.empty());

    run.nextBEnabled = false;
    run.Text1 = u"jam teksto";
    run.Text2 = u"glosado";
    run.beforePaste();
    EXPECT_FALSE(run.nextBEnabled);
    EXPECT_EQ(run.Text2, u"glosado");

    // pasteButton sets the window title to the untitled name without the blank padding used at
    // load.
    run.pasteButton();
    EXPECT_EQ(run.windowTitle, u"無題");
}

// The byte order mark is dropped and supersigned letters become caret notation, e.g. ĉ becomes c^
// and ŭ becomes u^. The full path becomes both titles and sentenceIndex resets to 0.
TEST_F(TranslationRunTest, OpenSourceFile)
{
    test::TempDir dir;
    const std::filesystem::path path = dir / "teksto.txt";
    test::writeFileBytes(path,
                         "\xEF\xBB\xBF"
                         "Bonan tagon, \xC4\x89"
                         "iuj! Kaj adia\xC5\xAD.\r\n");
    test::RecordingReporter reporter;
    run.Text1 = u"tajpita teksto";
    run.sentenceIndex = 2;
    ASSERT_TRUE(run.openSourceFile(path, SourceMenuItem::Plain, reporter));
    EXPECT_EQ(run.documentTitle, utf8ToUtf16(path.string()));
    EXPECT_EQ(run.windowTitle, run.documentTitle);
    EXPECT_EQ(run.Text1, u"Bonan tagon, c^iuj! Kaj adiau^.\r\n");
    EXPECT_EQ(run.sentenceIndex, 0);
    EXPECT_TRUE(reporter.entries.empty());

    // A file that cannot be read costs nothing: the box, the titles and the run stay.
    run.Text2 = u"glosado";
    run.sentenceIndex = 1;
    // A missing file gives one SystemError whose text starts with ":" and goes on after it. The
    // box, the gloss, the title and the index are all left as they were.
    EXPECT_FALSE(run.openSourceFile(dir / "mankas.txt", SourceMenuItem::Utf8, reporter));
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].id, Message::SystemError);
    EXPECT_EQ(reporter.entries[0].text.substr(0, 1), u":");
    EXPECT_GT(reporter.entries[0].text.size(), 1u);
    EXPECT_EQ(run.Text1, u"Bonan tagon, c^iuj! Kaj adiau^.\r\n");
    EXPECT_EQ(run.Text2, u"glosado");
    EXPECT_EQ(run.documentTitle, utf8ToUtf16(path.string()));
    EXPECT_EQ(run.sentenceIndex, 1);
}

}  // namespace
}  // namespace esp
