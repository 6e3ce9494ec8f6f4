// The dictionary writer: the byte layout of a fresh file, block filling, empty letter ranges,
// the end block and the header, and the entries it refuses.
#include <gtest/gtest.h>

#include "dictionary/dictionary_writer.h"
#include "table/string_utils.h"
#include "tests/dictionary/dictionary_files.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// Writes the entries into a fresh file; every entry must be accepted.
void writeDictionary(const std::filesystem::path& path, const std::vector<std::u16string>& entries,
                     int coded = 0)
{
    // The writer is opened, given each entry, and finished, in that order. Any nonzero return ends
    // the helper with a fatal failure, and the reporter must end with no failure. coded goes to
    // openWriter unchanged, and a coded file shows it as 1 in header cell 59.
    RecordingReporter reporter;
    DictionaryWriter writer(reporter);
    ASSERT_EQ(writer.openWriter(path, coded), 0);
    for (const std::u16string& entry : entries) {
        ASSERT_EQ(writer.addEntry(entry), 0) << "entry " << toCp932(entry);
    }
    ASSERT_EQ(writer.finishWriter(), 0);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST(DictionaryWriter, EmptyDictionaryHasOneEmptyBlockPerRangeThenTheEndBlock)
{
    TempDir dir;
    const auto path = dir / "empty.dic";
    writeDictionary(path, {});

    const std::string bytes = readFileBytes(path);
    // The expected file has 54 records: the header, one empty block for each of the 52 letter
    // ranges, and the end block. A file of exactly that size holds no spare block.
    ASSERT_EQ(bytes.size(), 54u * kRecordSize);  // header, 52 empty blocks, end block
    const HeaderCells h = headerOf(path);
    // With no entries, range r starts in block r, and each block links to block r + 1. Block 52
    // therefore links to 53, the end block, which cells 53 and 54 also name.
    for (int r = 1; r <= 52; ++r) {
        EXPECT_EQ(h[r], r) << "range " << r;
        EXPECT_EQ(blockTextOf(path, r), "");
        // Block n is stored in record n + 1, because the header takes record 1.
        EXPECT_EQ(blockLink(readRecordOf(path, r + 1)), r + 1);
    }
    EXPECT_EQ(h[53], 53);
    EXPECT_EQ(h[54], 53);
    EXPECT_EQ(h[59], 0);
    EXPECT_EQ(h[60], 9999);
    // Cell 128 holds 54 here, the same as the file's record count. The loop that follows requires
    // that the other cells it checks stay zero.
    EXPECT_EQ(h[128], 54);
    for (int c : {55, 56, 57, 58, 61, 100, 127}) {
        EXPECT_EQ(h[c], 0) << "cell " << c;
    }
    const Record end = readRecordOf(path, 54);
    // The end block's text starts with exactly these four bytes and is zero up to kBlockTextSize.
    // Its link of 0 ends the chain.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(end.data()), 4), std::string("\x03\xFF\x09z", 4));
    EXPECT_TRUE(
        std::all_of(end.begin() + 4, end.begin() + kBlockTextSize, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(blockLink(end), 0);
}

TEST(DictionaryWriter, LowerCaseWordsLeaveEveryOtherRangeAnEmptyBlock)
{
    TempDir dir;
    const auto path = dir / "lower.dic";
    // The entries are given in key order, because the writer refuses any key that sorts before the
    // one before it.
    writeDictionary(path, {u"abc\tあ10", u"hundo\t犬12", u"hundo\t猫12", u"zorro\tきつね12"});

    const HeaderCells h = headerOf(path);
    // Ranges 1-26 (capitals) are empty blocks 1-26; "a" opens range 27 in block 27.
    EXPECT_EQ(h[26], 26);
    EXPECT_EQ(h[27], 27);
    // Each entry is stored as key, TAB, field and a single CR, with no LF.
    EXPECT_EQ(blockTextOf(path, 27), toCp932(u"abc\tあ10\r"));
    // "b" to "g" are empty, one block each; "h" (range 34) holds both hundo entries.
    EXPECT_EQ(h[28], 28);
    EXPECT_EQ(h[34], 34);
    EXPECT_EQ(blockTextOf(path, 34), toCp932(u"hundo\t犬12\rhundo\t猫12\r"));
    EXPECT_EQ(h[52], 52);
    EXPECT_EQ(blockTextOf(path, 52), toCp932(u"zorro\tきつね12\r"));
    EXPECT_EQ(h[53], 53);
    EXPECT_EQ(h[54], 53);
    EXPECT_EQ(h[128], 54);
    // The range cells never decrease from range 2 up to range 52.
    for (int r = 3; r <= 52; ++r) {
        EXPECT_GE(h[r], h[r - 1]);
    }

    RecordingReporter reporter;
    // walkChain follows the links from the first block and returns the keys in chain order. A
    // well-formed file ends the walk with code -3.
    const ChainWalk walk = walkChain(reporter, path);
    EXPECT_EQ(walk.keys, (std::vector<std::u16string>{u"abc", u"hundo", u"hundo", u"zorro"}));
    EXPECT_EQ(walk.endCode, -3);
}

// A block holds up to 251 bytes, counting each entry's CR. 247 + 4 fits exactly, and 248 + 4 makes
// 252, which pushes the second entry into the next block. The same holds when a short entry comes
// first: 10 + 241 fits and 10 + 242 does not.
TEST(DictionaryWriter, BlockTakesEntriesUpTo251BytesWithTheirCRs)
{
    struct Row {
        const char* name;
        int firstBytes;   // the first entry with its CR
        int secondBytes;  // the second entry with its CR
        bool sameBlock;
    };
    const Row rows[] = {
        {"exactly 251 bytes", 247, 4, true},
        {"one byte over", 248, 4, false},
        {"long entry after a short one", 10, 241, true},
        {"long entry one byte over", 10, 242, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto path = dir / "fill.dic";
        // Each entry is a two-letter key, a TAB and filler. The filler is firstBytes - 4
        // characters long, plus 3 for key and TAB, plus the CR. For 247 that is 243 x's, 246
        // characters and the CR.
        const std::u16string first =
            u"wa\t" + std::u16string(static_cast<std::size_t>(row.firstBytes - 4), u'x');
        const std::u16string second =
            u"wb\t" + std::u16string(static_cast<std::size_t>(row.secondBytes - 4), u'y');
        writeDictionary(path, {first, second});
        const HeaderCells h = headerOf(path);
        // Cell 49 is range "w", counted as 27 plus 22. When both entries fit, range "x" in cell 50
        // starts in the very next block. When they do not, it starts one block later.
        const int block = h[49];  // "w"
        if (row.sameBlock) {
            EXPECT_EQ(blockTextOf(path, block), toCp932(first + u"\r" + second + u"\r"));
            EXPECT_EQ(h[50], block + 1);
        } else {
            EXPECT_EQ(blockTextOf(path, block), toCp932(first + u"\r"));
            EXPECT_EQ(blockTextOf(path, block + 1), toCp932(second + u"\r"));
            EXPECT_EQ(h[50], block + 2);
        }
    }
}

TEST(DictionaryWriter, RefusesEntriesWithoutTabOutOfOrderOrTooLongForABlock)
{
    TempDir dir;
    RecordingReporter reporter;
    DictionaryWriter writer(reporter);
    ASSERT_EQ(writer.openWriter(dir / "refuse.dic", 0), 0);
    ASSERT_EQ(writer.addEntry(u"abc\tfoo10"), 0);

    // An entry with no TAB returns -3. The message counts it among the entries added so far, so it
    // is "2件目" as the second call.
    EXPECT_EQ(writer.addEntry(u"abcfoo"), -3);
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].id, Message::NoSeparator);
    EXPECT_EQ(reporter.entries[0].text, u"区切りコードなし 2件目 abcfoo");

    // The key is compared with its TAB: "ab" sorts before "abc".
    EXPECT_EQ(writer.addEntry(u"ab\tbar10"), -4);
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[1].id, Message::OrderError);
    EXPECT_EQ(reporter.entries[1].text, u" 順序エラーabc\t > ab\t");

    // The same key again and a longer key are in order.
    EXPECT_EQ(writer.addEntry(u"abc\tbar10"), 0);
    EXPECT_EQ(writer.addEntry(u"abcd\tbar10"), 0);

    // 253 bytes and a CR fill a block exactly; one byte more cannot be stored.
    EXPECT_EQ(writer.addEntry(u"b\t" + std::u16string(251, u'x')), 0);
    // A refused entry returns -5 and is only reported. finishWriter still returns 0 afterwards, so
    // the refusal leaves the writer usable.
    EXPECT_EQ(writer.addEntry(u"c\t" + std::u16string(252, u'x')), -5);
    EXPECT_EQ(reporter.entries.back().id, Message::EntryTooLongForBlock);
    EXPECT_EQ(writer.finishWriter(), 0);
}

TEST(DictionaryWriter, OrderErrorShowsDecodedKeysInACodedFile)
{
    TempDir dir;
    RecordingReporter reporter;
    DictionaryWriter writer(reporter);
    ASSERT_EQ(writer.openWriter(dir / "coded.dic", 1), 0);
    // In a coded file, "a\t" is refused after "Hundo\t", even though 'H' sorts before 'a' in plain
    // ASCII. The order check works on the key as it is stored, while the message shows both keys
    // decoded.
    ASSERT_EQ(writer.addEntry(encodeKey(u"Hundo\t") + u"犬12"), 0);
    EXPECT_EQ(writer.addEntry(u"a\tfoo"), -4);
    EXPECT_EQ(reporter.entries.back().text, u" 順序エラーHundo\t > a\t");
    EXPECT_EQ(writer.finishWriter(), 0);
    // The coded flag from openWriter is kept in header cell 59.
    EXPECT_EQ(headerOf(dir / "coded.dic")[59], 1);
}

TEST(DictionaryWriter, PathWithoutDotGetsDicExtension)
{
    // ".DIC" is added only when the file name itself has no dot. A dot in a directory name does
    // not count, and an existing ".dic" is kept as it is.
    EXPECT_EQ(writerTargetPath("/tmp/x/words"), std::filesystem::path("/tmp/x/words.DIC"));
    EXPECT_EQ(writerTargetPath("/tmp/x.d/words.dic"), std::filesystem::path("/tmp/x.d/words.dic"));
}

TEST(DictionaryWriter, CannotCreateReportsSystemErrorAndPath)
{
    TempDir dir;
    RecordingReporter reporter;
    DictionaryWriter writer(reporter);
    // The open fails inside a directory that does not exist and returns -1. Two messages are
    // reported: the system error first, then the open error ending in the file name.
    EXPECT_EQ(writer.openWriter(dir / "missing" / "x.dic", 0), -1);
    ASSERT_EQ(reporter.entries.size(), 2u);
    EXPECT_EQ(reporter.entries[0].id, Message::SystemError);
    EXPECT_EQ(reporter.entries[1].id, Message::FileOpenError);
    EXPECT_TRUE(reporter.entries[1].text.ends_with(u"x.dicオープンエラー"));
}

TEST(DictionaryWriter, FailedWriteMakesFinishFail)
{
    TempDir dir;
    RecordingReporter reporter;
    DictionaryWriter writer(reporter);
    ASSERT_EQ(writer.openWriter(dir / "full.dic", 0), 0);
    {
        // FileSizeLimit caps the file at 10 records while it is in scope. The 40 entries of about
        // 104 bytes, plus one block for each range, need far more than that, so writing fails
        // partway through.
        FileSizeLimit limit(10 * kRecordSize);
        for (int i = 0; i < 40; ++i) {
            // Results of addEntry are not checked, since entries added after the first failed
            // write may fail as well.
            writer.addEntry(u"a" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + decimal(i) +
                            u"\t" + std::u16string(100, u'y'));
        }
        EXPECT_EQ(writer.finishWriter(), -1);
    }
    // hasFailed stays true after the limit is lifted, and only one SystemError is reported across
    // all the blocks.
    EXPECT_TRUE(writer.hasFailed());
    // One failure, one message: later blocks are not attempted.
    EXPECT_EQ(std::count_if(reporter.entries.begin(),
                            reporter.entries.end(),
                            [](const auto& e) { return e.id == Message::SystemError; }),
              1);
}

}  // namespace
}  // namespace esp::test
