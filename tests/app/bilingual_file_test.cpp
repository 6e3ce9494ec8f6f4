// The bilingual result file: the record layout for each choice of the check boxes, and the file
// as a run writes it (code page 932, CR LF).
#include <gtest/gtest.h>

#include <string>

#include "app/bilingual_file.h"
#include "table/cp932.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp {
namespace {

using test::readFileBytes;
using test::TempDir;

// bilingualRecord takes the sentence number, source, gloss, translation and the two check box
// states; in the "translation only" row the record is the number line, the source, a blank line,
// the translation and a blank line, and the gloss text is not used.
TEST(BilingualRecord, LayoutFollowsTheCheckBoxes)
{
    struct Row {
        const char* name;
        bool gloss;
        bool translation;
        std::u16string gloss_text;
        std::u16string expected;
    };
    const Row rows[] = {
        {"gloss only", true, false, u"la hundo\r\nその 犬\r\n", u"（12）\r\nla hundo\r\nその 犬\r\n\r\n\r\n"},
        {"translation only: five lines",
         false,
         true,
         u"la hundo\r\nその 犬\r\n",
         u"（12）\r\nLa hundo.\r\n\r\nその犬。\r\n\r\n"},
        {"both", true, true, u"g\r\n", u"（12）\r\nLa hundo.\r\n\r\ng\r\n\r\n\r\nその犬。\r\n\r\n"},
        {"empty lines after the gloss are left out",
         true,
         false,
         u"g\r\nr\r\n\r\n\r\n\r\n",
         u"（12）\r\ng\r\nr\r\n\r\n"},
        {"a gloss of line breaks only", true, false, u"\r\n\r\n", u"（12）\r\n\r\n\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf16ToUtf8(bilingualRecord(
                      12, u"La hundo.", row.gloss_text, u"その犬。", row.gloss, row.translation)),
                  utf16ToUtf8(row.expected));
    }
}

// The title given to createBilingualFile becomes the first line, every record follows it, and the
// bytes on disk are compared with the CP932 form of the text, with CR LF kept as written.
TEST(BilingualFile, TitleThenRecordsInCodePage932)
{
    TempDir dir;
    test::RecordingReporter reporter;
    BilingualFile file(reporter, dir / "espalvino_EJ.txt");
    file.createBilingualFile(u"C:\\teksto.txt");
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(file.append(bilingualRecord(1, u"Saluton.", u"", u"こんにちは。", false, true)));
    file.closeBilingualFile();
    EXPECT_FALSE(file.isOpen());
    // Once the file is closed, append returns false and writes nothing, so "late" must not show up
    // in the bytes.
    EXPECT_FALSE(file.append(u"late"));
    EXPECT_EQ(readFileBytes(dir / "espalvino_EJ.txt"),
              toCp932(u"C:\\teksto.txt\r\n（1）\r\nSaluton.\r\n\r\nこんにちは。\r\n\r\n"));
    EXPECT_FALSE(reporter.hasFailure());
}

TEST(BilingualFile, ANewRunStartsTheFileAnew)
{
    TempDir dir;
    test::RecordingReporter reporter;
    BilingualFile file(reporter, dir / "espalvino_EJ.txt");
    file.createBilingualFile(u"first");
    file.append(u"old record\r\n");
    // Creating the file a second time starts it from empty, so only the new title is left and the
    // record written before it is gone.
    file.createBilingualFile(u"無題");
    file.closeBilingualFile();
    EXPECT_EQ(readFileBytes(dir / "espalvino_EJ.txt"), toCp932(u"無題\r\n"));
}

TEST(BilingualFile, AFileThatCannotBeCreatedIsReported)
{
    TempDir dir;
    test::RecordingReporter reporter;
    // The directory "missing" is never made, so creation fails; the report must be
    // FileCannotCreate and its text must name the file.
    BilingualFile file(reporter, dir / "missing" / "espalvino_EJ.txt");
    file.createBilingualFile(u"");
    EXPECT_FALSE(file.isOpen());
    ASSERT_TRUE(reporter.has(Message::FileCannotCreate));
    EXPECT_NE(reporter.entries.front().text.find(u"espalvino_EJ.txt"), std::u16string::npos);
    EXPECT_FALSE(file.append(u"record"));
}

TEST(BilingualFile, ShowsTheWindowsViewer)
{
    test::RecordingReporter reporter;
    BilingualFile file(reporter, "unused");
    // With showViewer unset the call does nothing; once set, each call runs it one time.
    file.showBilingualViewer();  // no viewer attached: nothing happens
    int shown = 0;
    file.showViewer = [&shown] { ++shown; };
    file.showBilingualViewer();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace esp
