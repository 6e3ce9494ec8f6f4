// The trace files: which writer writes when, the row formats, the bytes on disk.
#include <gtest/gtest.h>

#include "table/cp932.h"
#include "table/trace.h"
#include "table/word_table.h"
#include "tests/support/cli_runner.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

using test::fillTable;
using test::readFileBytes;
using test::TempDir;

// Lines as they appear in a trace file: code page 932, each ended by CR LF.
std::string fileLines(std::initializer_list<std::u16string_view> lines)
{
    // Builds the expected file bytes: each line converted with toCp932 and followed by CR LF.
    std::string bytes;
    for (std::u16string_view line : lines) {
        bytes.append(toCp932(line));
        bytes.append("\r\n");
    }
    return bytes;
}

class TraceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Four entries of one token each: an article (class 80), a noun with a condition, a verb
        // with verb form 31 and clause mark 11, and the full stop.
        fillTable(table,
                  u"La hundo kuras .",
                  {{0, 1, 80, u"", u"-", 10, 0, u""},
                   {1, 2, 10, u"犬", u"S", 10, 0, u"c+"},
                   {2, 3, 30, u"走るr%3", u"", 31, 11, u""},
                   {3, 4, 1, u"。"}});
    }
    std::string first() const { return readFileBytes(dir / "DumpFL.txt"); }
    std::string second() const { return readFileBytes(dir / "DumpFL2.txt"); }
    // open takes both file paths at once, so each test opens the pair together.
    bool open() { return trace.open(dir / "DumpFL.txt", dir / "DumpFL2.txt"); }

    TempDir dir;
    WordTable table;
    Trace trace;
};

// The trace was never opened, so every writer must do nothing and must not create the file.
TEST_F(TraceTest, NothingIsWrittenOrCreatedWhileTracingIsOff)
{
    trace.line(u"a");
    trace.line(u"a", 1);
    trace.result(u"b");
    trace.lastWord(table);
    trace.classWindow(table, u"c", 0);
    trace.DumpT(table, u"d");
    trace.dump(table, u"e");
    trace.dump4(table, u"sub1 exit", u"", u"");
    trace.secondLine(u"f");
    EXPECT_FALSE(std::filesystem::exists(dir / "DumpFL.txt"));
    EXPECT_FALSE(trace.linesEnabled());
    EXPECT_FALSE(trace.dumpsEnabled());
    EXPECT_EQ(trace.lastDumpText(), u"");
}

TEST_F(TraceTest, OpeningCreatesBothFilesAnew)
{
    // Existing contents must be truncated, not appended to.
    test::writeFileBytes(dir / "DumpFL.txt", "old trace");
    test::writeFileBytes(dir / "DumpFL2.txt", "old results");
    ASSERT_TRUE(open());
    // A successful open switches on both tracing and the table dumps.
    EXPECT_TRUE(trace.tracing);
    EXPECT_TRUE(trace.tableDumps);
    trace.close();
    EXPECT_EQ(first(), "");
    EXPECT_EQ(second(), "");

    // A directory that does not exist: no file, and the writers stay quiet.
    EXPECT_FALSE(trace.open(dir / "missing" / "DumpFL.txt", dir / "missing" / "DumpFL2.txt"));
    trace.line(u"x");
    trace.DumpT(table, u"x");
    trace.secondLine(u"x");
    EXPECT_FALSE(trace.linesEnabled());
}

TEST_F(TraceTest, CheckBoxesSelectTheLineWriters)
{
    struct Row {
        const char* name;
        bool gloss;
        bool translation;
        std::string expected;
    };
    // line() writes only while 逐語訳 is ticked. result() writes only while 訳文 is ticked and puts
    // "dumpM " in front. classWindow writes in every case. The forms with a number join the parts
    // with a blank: "dickey=" + "abc" + " 1".
    const Row rows[] = {
        {"逐語訳 only", true, false, fileLines({u"ESPDICHiku 0", u"dickey=abc 1", u"x... 0 80 10 30 1 0"})},
        {"訳文 only",
         false,
         true,
         fileLines({u"dumpM  before cnv 犬は", u"dumpM n= 3", u"x... 0 80 10 30 1 0"})},
        {"neither", false, false, fileLines({u"x... 0 80 10 30 1 0"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reopening truncates both files, so each row sees only its own lines.
        ASSERT_TRUE(open());
        trace.glossTicked = row.gloss;
        trace.translationTicked = row.translation;
        trace.line(u"ESPDICHiku 0");
        trace.line(u"dickey=", u"abc", 1);
        trace.result(u" before cnv 犬は");
        trace.result(u"n=", 3);
        trace.classWindow(table, u"x", 0);
        trace.close();
        EXPECT_EQ(first(), row.expected);
    }
}

TEST_F(TraceTest, BytesAreCodePage932WithCrLf)
{
    ASSERT_TRUE(open());
    trace.line(u"犬　は");
    trace.close();
    // The full-width space becomes two bytes and the line ends in CR LF, with no BOM.
    EXPECT_EQ(first(), "\x8C\xA2\x81\x40\x82\xCD\r\n");
}

TEST_F(TraceTest, TableDumpRows)
{
    ASSERT_TRUE(open());
    // DumpT writes entries 0 to TOP + 2 (here six rows, the last two empty). dump writes only
    // entries 0 to TOP.
    trace.DumpT(table, u"*taisb");
    trace.dump(table, u" hincnv start");
    // With tableDumps off, dump writes nothing, but lastWord below still writes its line.
    trace.tableDumps = false;
    trace.dump(table, u"not written");
    trace.lastWord(table);
    trace.close();
    EXPECT_EQ(first(),
              fileLines({
                  u"  *　DumpT ** *taisb 3",
                  u" 0/  0  1 80 10  0 La | | | ",
                  u" 1/  1  2 10 10  0 hundo | 犬|c+ | c+",
                  u" 2/  2  3 30 31 11 kuras | 走るr%3| | ",
                  u" 3/  3  4  1  0  0 . | 。| | ",
                  u" 4/  0  0  0  0  0  | | | ",
                  u" 5/  0  0  0  0  0  | | | ",
                  u" hincnv start  3",
                  u" 0 0 1 80 - | ",
                  u" 1 1 2 10 S 犬| c+",
                  u" 2 2 3 30  走るr%3| ",
                  u" 3 3 4 1  。| ",
                  u" last word= 4 。",
              }));
}

TEST_F(TraceTest, StageDumpGoesToTheSecondFileAtStageExits)
{
    ASSERT_TRUE(open());
    // The stage dump covers only entries sx to ex, here entries 1 and 2.
    table.sx = 1;
    table.ex = 2;
    // translationTicked is still false, so this call writes nothing. Only the ticked call below
    // yields the sub2 start block.
    trace.dump4(table, u"sub2 start", u"(", u")");
    trace.translationTicked = true;
    trace.dump4(table, u"sub2 start", u"(", u")");
    // Only the stage-exit dump copies its rows to the second file as well.
    trace.dump4(table, u"sub2 exit####", u"", u"");
    trace.secondLine(u"犬は走る。");
    trace.close();

    // Each row gives index, start, end, class, case mark, verb form, clause mark, the Japanese and
    // the covered words. An empty case mark leaves a double blank.
    const std::u16string rows = u"   1  1  2 10 S 10  0 犬 | hundo\r\n"
                                u"   2  2  3 30  31 11 走るr%3 | kuras\r\n";
    EXPECT_EQ(first(),
              fileLines({u"-- dump4 (sub2 start) sx= 1 ex= 2 3 TOP=(|)"}) + toCp932(rows) +
                  fileLines({u"-- dump4 (sub2 exit####) sx= 1 ex= 2 3 TOP=|"}) + toCp932(rows));
    // The second file gets the exit stage's rows without their header, then the secondLine text.
    EXPECT_EQ(second(), toCp932(rows) + fileLines({u"犬は走る。"}));
    // lastDumpText holds the rows of the last stage dump without its header line.
    EXPECT_EQ(trace.lastDumpText(), rows);
}

TEST_F(TraceTest, WritersAfterClosingAreHarmless)
{
    ASSERT_TRUE(open());
    trace.translationTicked = true;
    trace.line(u"kept");
    trace.close();
    // close leaves the tracing flag set, yet every writer after it drops its output. Even the
    // stage-exit dump writes nothing to the second file.
    EXPECT_TRUE(trace.tracing);
    trace.line(u"lost");
    trace.DumpT(table, u"lost");
    trace.dump4(table, u"sub1 exit", u"", u"");
    trace.secondLine(u"lost");
    EXPECT_FALSE(trace.linesEnabled());
    EXPECT_EQ(first(), fileLines({u"kept"}));
    EXPECT_EQ(second(), "");

    // Closing only the first file leaves the second one writing.
    ASSERT_TRUE(open());
    // closeFirst shuts only DumpFL.txt, so secondLine still reaches DumpFL2.txt.
    trace.closeFirst();
    trace.secondLine(u"still");
    trace.close();
    EXPECT_EQ(second(), fileLines({u"still"}));
}

}  // namespace
}  // namespace esp
