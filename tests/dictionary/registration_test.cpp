// The registration window's logic: the headword checks, locating a headword's blocks, the
// in-place update (end of a range, past a block's capacity, deletion, one changed reading),
// the history records, the refusals, a failed write, and the window's button flows.
#include <gtest/gtest.h>

#include <map>

#include "dictionary/conversion.h"
#include "dictionary/registration.h"
#include "table/string_utils.h"
#include "tests/dictionary/dictionary_files.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// A fixed date given through setDateSource, so every history record can be compared byte for byte
// with historyRecord.
constexpr std::u16string_view kDate = u"12-13-2026";

using Readings = std::map<std::u16string, std::vector<std::u16string>>;

// The starting dictionary: 60 "k" words filling several blocks, an empty "l" range, a few
// words elsewhere. Returns every headword with its readings.
std::u16string threeDigits(int n)
{
    // Always three digits with leading zeros. 7 gives "007", and 1234 gives "234", because each
    // digit is taken modulo 10.
    return decimal(n / 100 % 10) + decimal(n / 10 % 10) + decimal(n % 10);
}

Readings startingWords()
{
    // Keys k000 to k059, each with one reading: "読み", its number, then the class 10. k010, for
    // example, gets "読み1010".
    Readings words;
    for (int i = 0; i < 60; ++i) {
        words[u"k" + threeDigits(i)] = {u"読み" + decimal(i) + u"10"};
    }
    words[u"k010"].push_back(u"別10");  // the conversion puts it first: readings sort by code
    words[u"abc"] = {u"あ10"};
    words[u"hundo"] = {u"犬12"};
    words[u"mano"] = {u"手10"};
    words[u"Zamenhof"] = {u"ザメンホフ19"};
    words[u"zebro"] = {u"しまうま12"};
    // Sorting each list gives the order in which a lookup returns the readings. For k010 that is
    // "別10" before "読み1010", since 別 has the lower UTF-16 code.
    for (auto& [key, readings] : words) {
        std::sort(readings.begin(), readings.end());
    }
    return words;
}

// Members are built in the order they are declared, so each can use the ones above it. The paths
// use dir, the dictionary uses reporter and trace, and registration uses the dictionary, both
// paths and previous. words is the expected content of the file, kept in step by put and by the
// tests.
struct Fixture {
    TempDir dir;
    std::filesystem::path dic = dir / "espalvino.dic";
    std::filesystem::path his = dir / "espalvino.his";
    RecordingReporter reporter;
    Trace trace;
    Dictionary dictionary{reporter, trace};
    std::u16string previous;
    Registration registration{reporter, dictionary, dic, his, previous};
    Readings words = startingWords();

    Fixture()
    {
        std::vector<std::u16string> lines;
        for (const auto& [key, readings] : words) {
            for (const std::u16string& r : readings) {
                lines.push_back(key + u"\t" + r);
            }
        }
        writeTextForm(dir / "start.text", lines);
        DictionaryConversion conversion(reporter, dictionary);
        // The dictionary file is built from the text form of words by the same conversion the
        // program uses. The conversion's messages are then cleared, so each test sees only the
        // messages its own steps cause.
        EXPECT_EQ(conversion.text2dic(dir / "start.text", dic).outcome, ConversionResult::Outcome::Done);
        reporter.entries.clear();
        registration.setDateSource([] { return std::u16string(kDate); });
        // The window is opened with no unknown words, and the date source is set before this, so
        // any record it writes carries kDate.
        EXPECT_TRUE(registration.openWindow({}));
    }

    // Registers the readings (one per line) as the CLI and the window do: locate, then update.
    int put(std::u16string_view headword, const std::vector<std::u16string>& readings)
    {
        std::u16string stored;
        // The locate result is ignored. The call only sets the state updateHeadword works from:
        // the stored readings, the entries before and after, and the visited blocks.
        registration.locateHeadword(headword, stored);
        std::u16string text;
        for (const std::u16string& r : readings) {
            // Readings are joined with CR LF, as the readings box holds them.
            text += (text.empty() ? u"" : u"\r\n") + r;
        }
        const int result = registration.updateHeadword(headword, text);
        // words changes only when the update succeeds. No readings removes the headword, and
        // otherwise its list is replaced in the order given, the order the file checks then
        // expect.
        if (result == 0) {
            if (readings.empty()) {
                words.erase(std::u16string(headword));
            } else {
                words[std::u16string(headword)] = readings;
            }
        }
        return result;
    }

    // An empty string stands for a history file that was never created.
    std::string history() const { return std::filesystem::exists(his) ? readFileBytes(his) : std::string(); }

    // Every headword is found by a single-key search with exactly its readings, and the chain
    // holds them all in key order and nothing else.
    void expectEveryHeadwordFound() const
    {
        // A separate reporter keeps lookup messages apart from those of the fixture's own
        // registration.
        RecordingReporter r;
        for (const auto& [key, readings] : words) {
            EXPECT_EQ(lookUpFields(r, dic, key), readings) << "headword " << toCp932(key);
        }
        const ChainWalk walk = walkChain(r, dic);
        EXPECT_EQ(walk.endCode, -3);
        for (std::size_t i = 1; i < walk.keys.size(); ++i) {
            // Keys are compared with a TAB appended, so "k010" sorts before "k010a", as it does in
            // the file. The comparison allows equal neighbours, because a headword too long for
            // one entry appears in several entries in a row.
            EXPECT_LE(walk.keys[i - 1] + u"\t", walk.keys[i] + u"\t") << "order at " << i;
        }
        Readings chained;
        for (const auto& [key, fields] : walk.fields) {
            chained[key] = fields;
        }
        // The chain must hold exactly the expected headwords with exactly their readings.
        EXPECT_EQ(chained, words);
        EXPECT_FALSE(r.hasFailure());
    }
};

std::string historyRecord(std::u16string_view op, std::u16string_view headword, std::u16string_view lines)
{
    // A record is the date, the operation in parentheses, the headword, "//", the reading lines
    // joined by CR LF, and a closing CR LF, all in code page 932.
    return toCp932(std::u16string(kDate) + u"(" + std::u16string(op) + u")" + std::u16string(headword) +
                   u"//" + std::u16string(lines) + u"\r\n");
}

TEST(Registration, LocatingFillsTheUpdateState)
{
    Fixture f;
    std::u16string readings;
    // Locating returns 1 for a headword already present, 0 for a new one and -1 on a refusal. The
    // stored readings come back joined by CR LF.
    EXPECT_EQ(f.registration.locateHeadword(u"k010", readings), 1);
    EXPECT_EQ(readings, u"別10\r\n読み1010");
    EXPECT_EQ(f.registration.storedReadings(), readings);
    ASSERT_EQ(f.registration.visitedBlocks().size(), 1u);
    const int block = f.registration.visitedBlocks()[0].block;
    const std::string text = blockTextOf(f.dic, block);
    // A stored entry is the key, then each reading after its own TAB, then a CR. entriesBefore and
    // entriesAfter are the block's bytes on either side of it.
    const std::string entry = toCp932(u"k010\t別10\t読み1010\r");
    const std::size_t at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(f.registration.entriesBefore(), text.substr(0, at));
    EXPECT_EQ(f.registration.entriesAfter(), text.substr(at + entry.size()));
    // The visited block's link is the one in its record, block + 1, since the header is record 1.
    EXPECT_EQ(f.registration.visitedBlocks()[0].link, blockLink(readRecordOf(f.dic, block + 1)));

    // A new headword goes before the first greater key.
    EXPECT_EQ(f.registration.locateHeadword(u"k010a", readings), 0);
    EXPECT_EQ(readings, u"");
    EXPECT_TRUE(f.registration.entriesAfter().starts_with(toCp932(u"k011\t")));

    // A headword of an empty range gets that range's empty block.
    EXPECT_EQ(f.registration.locateHeadword(u"lupo", readings), 0);
    ASSERT_EQ(f.registration.visitedBlocks().size(), 1u);
    // Cell 38 is range "l", counted as 27 plus 11. "l" has no words, so its block is empty and
    // there is nothing before or after.
    EXPECT_EQ(f.registration.visitedBlocks()[0].block, headerOf(f.dic)[38]);  // "l"
    EXPECT_EQ(f.registration.entriesBefore(), "");
    EXPECT_EQ(f.registration.entriesAfter(), "");
}

TEST(Registration, NewHeadwordAtTheEndOfALetterRange)
{
    Fixture f;
    const HeaderCells before = headerOf(f.dic);
    ASSERT_EQ(f.put(u"kzz", {u"最後10", u"終わり10"}), 0);
    f.expectEveryHeadwordFound();
    EXPECT_EQ(f.history(), historyRecord(u"ADD", u"kzz", u"最後10\r\n終わり10"));
    // Range cells never move.
    const HeaderCells after = headerOf(f.dic);
    // Cells 1 to 60 are compared. Cell 128, which counts blocks, may change.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.begin() + 61, after.begin() + 1));

    // Also into an empty range, and at the end of the last range.
    ASSERT_EQ(f.put(u"lupo", {u"狼12"}), 0);
    ASSERT_EQ(f.put(u"zzz", {u"終12"}), 0);
    // "Alfa" falls in range "A", one of the capital ranges 1 to 26, which are empty in the
    // starting file.
    ASSERT_EQ(f.put(u"Alfa", {u"アルファ19"}), 0);
    f.expectEveryHeadwordFound();
}

TEST(Registration, ReadingsPastABlocksCapacityGoToNewBlocksAtTheEnd)
{
    Fixture f;
    // The mark in cell 128 and the record count are taken before the update, to see where new
    // blocks go.
    const int mark = headerOf(f.dic)[128];
    const long long records = static_cast<long long>(readFileBytes(f.dic).size()) / kRecordSize;
    std::vector<std::u16string> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(u"たくさんの読み" + decimal(i) + u"10");
    }
    ASSERT_EQ(f.put(u"k030", many), 0);
    f.expectEveryHeadwordFound();
    // About 800 bytes of readings: three or four entries, at least two blocks beyond the mark.
    const int newMark = headerOf(f.dic)[128];
    EXPECT_GE(newMark, mark + 2);
    // New blocks are added past the old mark, and the file ends up with newMark + 1 records.
    EXPECT_EQ(static_cast<long long>(readFileBytes(f.dic).size()) / kRecordSize, newMark + 1);
    EXPECT_GT(records, 0);
    RecordingReporter r;
    const ChainWalk walk = walkChain(r, f.dic);
    // Each entry repeats the headword, so k030 appears once for every entry its readings take.
    EXPECT_GE(std::count(walk.keys.begin(), walk.keys.end(), u"k030"), 3);

    // Blocks fill up to 254 bytes in an update.
    bool sawFullBlock = false;
    // Both the new blocks and the blocks the locate visited are searched for one holding more than
    // 240 bytes, which shows blocks were filled rather than given one entry each.
    for (int b = mark + 1; b <= newMark; ++b) {
        sawFullBlock = sawFullBlock || blockTextOf(f.dic, b).size() > 240;
    }
    for (const auto& v : f.registration.visitedBlocks()) {
        sawFullBlock = sawFullBlock || blockTextOf(f.dic, v.block).size() > 240;
    }
    EXPECT_TRUE(sawFullBlock);

    // And back to one reading: the spare blocks stay in the chain, empty.
    ASSERT_EQ(f.put(u"k030", {u"一つ10"}), 0);
    f.expectEveryHeadwordFound();
    EXPECT_EQ(headerOf(f.dic)[128], newMark);
    int empty = 0;
    for (int b = mark + 1; b <= newMark; ++b) {
        empty += blockTextOf(f.dic, b).empty() ? 1 : 0;
    }
    EXPECT_GE(empty, 1);
}

TEST(Registration, DeletingAllReadingsWritesDelWithTheOldReadings)
{
    Fixture f;
    ASSERT_EQ(f.put(u"k010", {}), 0);
    f.expectEveryHeadwordFound();
    // A deletion writes one DEL record listing the readings as they were stored, in stored order.
    EXPECT_EQ(f.history(), historyRecord(u"DEL", u"k010", u"別10\r\n読み1010"));
    RecordingReporter r;
    EXPECT_TRUE(lookUpFields(r, f.dic, u"k010").empty());

    // Emptying a whole range leaves its block in the chain, empty.
    ASSERT_EQ(f.put(u"mano", {}), 0);
    // Cell 39 is range "m", and "mano" was its only word.
    EXPECT_EQ(blockTextOf(f.dic, headerOf(f.dic)[39]), "");  // "m"
    f.expectEveryHeadwordFound();
}

TEST(Registration, ChangingOneReadingWritesOldThenNew)
{
    Fixture f;
    // The first put adds two readings to "犬12", and its ADD record lists only those two.
    ASSERT_EQ(f.put(u"hundo", {u"犬12", u"いぬ12", u"ワン12"}), 0);
    ASSERT_EQ(f.put(u"hundo", {u"犬12", u"猟犬12", u"ワン12"}), 0);
    f.expectEveryHeadwordFound();
    // Replacing one reading in the second put gives an OLD record with the removed reading and a
    // NEW record with the added one, while the readings that stay are not recorded.
    EXPECT_EQ(f.history(),
              historyRecord(u"ADD", u"hundo", u"いぬ12\r\nワン12") +
                  historyRecord(u"OLD", u"hundo", u"いぬ12") + historyRecord(u"NEW", u"hundo", u"猟犬12"));
}

TEST(Registration, UnchangedReadingsWriteNothing)
{
    Fixture f;
    const std::string before = readFileBytes(f.dic);
    std::u16string stored;
    ASSERT_EQ(f.registration.locateHeadword(u"k010", stored), 1);
    // Surrounding blanks and empty lines are dropped before the readings are compared with the
    // stored ones. Here they match, so the update returns 0 and writes nothing.
    EXPECT_EQ(f.registration.updateHeadword(u"k010", u"  別10 \r\n\r\n読み1010\r\n"), 0);
    EXPECT_EQ(readFileBytes(f.dic), before);
    EXPECT_EQ(f.history(), "");
    EXPECT_FALSE(f.reporter.hasFailure());
}

TEST(Registration, RefusedReadingsWriteNothing)
{
    struct Row {
        const char* name;
        std::u16string headword;
        std::u16string readings;
        Message id;
    };
    // Worked sizes: 246 x's and "10" make 248 characters, which is over 250 once "hundo" is
    // counted. In the second row, 125 two-byte characters make 252 bytes for one reading, more
    // than a block holds with the headword, even though they fit by characters.
    const Row rows[] = {
        {"line longer than 250 characters with the headword",
         u"hundo",
         std::u16string(246, u'x') + u"10",
         Message::ReadingTooLong},
        {"line that fits by characters but not by bytes",
         u"hundo",
         u"犬12\r\n" + std::u16string(125, u'字') + u"10",
         Message::EntryTooLongForBlock},
        {"zero byte", u"hundo", u"犬12\r\n" + std::u16string(u"い\0ぬ12", 5), Message::ControlCharacter},
        {"escape character", u"hundo", u"\x1B[31m赤い犬12", Message::ControlCharacter},
        {"TAB inside a reading", u"hundo", u"犬\t12", Message::ControlCharacter},
        // Code page 932 has no such character: the file would get "?" in its place.
        {"reading with a broken UTF-8 byte, as espalvino-cli decodes it",
         u"hundo",
         u"犬12\r\n世\uFFFD世帯10",
         Message::UnreadableCharacter},
        {"reading with an accented Latin letter", u"hundo", u"café10", Message::UnreadableCharacter},
        {"reading with a character outside the basic plane",
         u"hundo",
         u"犬\U0001F415"
         u"12",
         Message::UnreadableCharacter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        const std::string before = readFileBytes(f.dic);
        std::u16string stored;
        f.registration.locateHeadword(row.headword, stored);
        // Each row gets a fresh fixture. A refusal returns -1, reports exactly one message of the
        // expected kind, and leaves both the dictionary and the history untouched.
        EXPECT_EQ(f.registration.updateHeadword(row.headword, row.readings), -1);
        EXPECT_TRUE(f.reporter.has(row.id));
        EXPECT_EQ(f.reporter.entries.size(), 1u);
        EXPECT_EQ(readFileBytes(f.dic), before);
        EXPECT_EQ(f.history(), "");
    }
    {
        // The refusal names the reading, counted among the readings.
        Fixture f;
        std::u16string stored;
        f.registration.locateHeadword(u"hundo", stored);
        // The empty line is not counted, so the faulty reading is the second, "2件目".
        EXPECT_EQ(f.registration.updateHeadword(u"hundo", u"犬12\r\n\r\n\U0001F415 12"), -1);
        EXPECT_EQ(f.reporter.entries.at(0).text, u"読めない文字があります 2件目 \U0001F415 12");
    }
    // The longest reading that fits: headword, TAB, reading and CR make 254 bytes; full-width
    // and half-width katakana forms are code page 932.
    Fixture f;
    // Worked size: "hundo" and TAB are 6 bytes, 122 two-byte characters 244, "a10" 3 and the CR 1,
    // which makes 254 bytes.
    ASSERT_EQ(f.put(u"hundo", {std::u16string(122, u'字') + u"a10"}), 0);
    ASSERT_EQ(f.put(u"mano", {u"手～ｱ10"}), 0);
    f.expectEveryHeadwordFound();
}

TEST(Registration, FailedWriteLeavesNoLinkToAnUnwrittenBlock)
{
    Fixture f;
    const std::string before = readFileBytes(f.dic);
    std::vector<std::u16string> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(u"たくさんの読み" + decimal(i) + u"10");
    }
    std::u16string stored;
    f.registration.locateHeadword(u"k030", stored);
    {
        // New blocks go past the end of the file, where writing now fails.
        FileSizeLimit limit(before.size());
        EXPECT_EQ(f.registration.updateHeadword(u"k030",
                                                [&] {
                                                    std::u16string text;
                                                    for (const auto& r : many) {
                                                        text += r + u"\r\n";
                                                    }
                                                    return text;
                                                }()),
                  -1);
    }
    EXPECT_TRUE(f.reporter.has(Message::SystemError));
    // The dictionary is byte for byte as it was and no history was written, so the failed write
    // left no part of the update behind.
    EXPECT_EQ(readFileBytes(f.dic), before);
    EXPECT_EQ(f.history(), "");
    f.expectEveryHeadwordFound();
}

TEST(Registration, BrokenChainIsReportedAndNothingIsWritten)
{
    struct Row {
        const char* name;
        int record;  // record to patch
        int offset;  // byte offset of the 16-bit value in it
        int value;
        std::u16string headword;
    };
    const Row rows[] = {
        {"block linking to itself", 0, kBlockTextSize, 0, u""},
        {"link past the end of the file", 0, kBlockTextSize, 30000, u""},
        {"last range starting past the end", 1, 2 * 52 - 2, 30000, u"zzz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        // Record 0 stands for the first block of the "k" range; an empty headword for one that
        // sorts after its last entry, so that the walk has to follow that block's link.
        const int k = headerOf(f.dic)[37];
        std::u16string headword = row.headword;
        if (headword.empty()) {
            const std::string text = blockTextOf(f.dic, k);
            // The block text ends in a CR, so searching for the CR before the last one finds the
            // start of the last entry. With a single entry, rfind gives npos, and adding 1 wraps
            // it to 0, the start of the text.
            const std::size_t lastEntry = text.rfind('\r', text.size() - 2) + 1;
            headword = fromCp932(text.substr(lastEntry, text.find('\t', lastEntry) - lastEntry)) + u"a";
        }
        const int record = row.record == 0 ? k + 1 : row.record;
        // For the first row, value 0 stands for k itself, so block k links back to itself.
        const int value = row.record == 0 && row.value == 0 ? k : row.value;
        {
            BlockFile file;
            ASSERT_TRUE(file.open(f.dic, BlockFile::Mode::ReadWrite));
            Record r = readRecordOf(f.dic, record);
            r[static_cast<std::size_t>(row.offset)] = static_cast<unsigned char>(value & 0xFF);
            r[static_cast<std::size_t>(row.offset) + 1] = static_cast<unsigned char>(value >> 8);
            ASSERT_TRUE(file.writeRecord(record, r));
        }
        // The dictionary is closed and loaded again so the registration reads the patched file.
        f.dictionary.closeDictionary();
        ASSERT_TRUE(f.registration.loadDictionary());
        const std::string before = readFileBytes(f.dic);
        std::u16string readings;
        // The broken chain makes locating return -1 with DictionaryPointerError, and the update
        // that follows also returns -1 without writing.
        EXPECT_EQ(f.registration.locateHeadword(headword, readings), -1);
        EXPECT_TRUE(f.reporter.has(Message::DictionaryPointerError));
        EXPECT_EQ(f.registration.updateHeadword(headword, u"新しい10"), -1);
        EXPECT_EQ(readFileBytes(f.dic), before);
        EXPECT_EQ(f.history(), "");
    }
}

// A 0x00 byte inside a reading, as an older file may hold one: the locating step cuts the block
// into entries as the reader does, so the headwords after it are found and kept.
TEST(Registration, EntriesAfterAZeroByteInAReadingAreFoundAndKept)
{
    Fixture f;
    std::u16string readings;
    ASSERT_EQ(f.registration.locateHeadword(u"k010", readings), 1);
    const int block = f.registration.visitedBlocks()[0].block;
    const std::string entry = toCp932(u"k010\t別10\t読み1010\r");
    const std::string text = blockTextOf(f.dic, block);
    ASSERT_NE(text.find(entry), std::string::npos);
    ASSERT_LT(text.find(entry) + entry.size(), text.size());  // headwords follow in the block
    {
        BlockFile file;
        ASSERT_TRUE(file.open(f.dic, BlockFile::Mode::ReadWrite));
        Record r = readRecordOf(f.dic, block + 1);
        // The entry's last five bytes are "1010\r", so the zero replaces the first "1". That
        // leaves "読み", a zero byte and "010".
        r[text.find(entry) + entry.size() - 5] = 0;  // "読み1010" becomes "読み\0010"
        ASSERT_TRUE(file.writeRecord(block + 1, r));
    }
    // Index 1 is "読み1010", because "別10" sorts first.
    f.words[u"k010"][1] = std::u16string(u"読み\0", 3) + u"010";
    f.dictionary.closeDictionary();
    ASSERT_TRUE(f.registration.loadDictionary());
    f.expectEveryHeadwordFound();

    // k011, the entry right after the zero byte, is still found with its reading.
    EXPECT_EQ(f.registration.locateHeadword(u"k011", readings), 1);
    EXPECT_EQ(readings, u"読み1110");
    ASSERT_EQ(f.put(u"k010", {u"別10"}), 0);
    f.expectEveryHeadwordFound();
    ASSERT_EQ(f.put(u"k011", {u"読み1110", u"新10"}), 0);
    f.expectEveryHeadwordFound();
}

TEST(Registration, NoBlockNumberBeyondWhatALinkCanHold)
{
    Fixture f;
    {
        // A file whose allocation mark is already the last number a link can hold.
        BlockFile file;
        ASSERT_TRUE(file.open(f.dic, BlockFile::Mode::ReadWrite));
        HeaderCells h = headerOf(f.dic);
        // 32767 is the largest positive value a signed 16-bit link holds.
        h[128] = 32767;
        ASSERT_TRUE(file.writeRecord(1, recordFromHeader(h)));
    }
    f.dictionary.closeDictionary();
    ASSERT_TRUE(f.registration.loadDictionary());
    const std::string before = readFileBytes(f.dic);
    std::vector<std::u16string> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(u"たくさんの読み" + decimal(i) + u"10");
    }
    // Growth that needs a new block is refused with DictionaryTooLarge, and the file is left
    // exactly as it was.
    EXPECT_EQ(f.put(u"k030", many), -1);
    EXPECT_TRUE(f.reporter.has(Message::DictionaryTooLarge));
    EXPECT_EQ(readFileBytes(f.dic), before);
    // An update that needs no new block still works.
    ASSERT_EQ(f.put(u"k030", {u"一つ10"}), 0);
    f.expectEveryHeadwordFound();
}

TEST(Registration, OnlyCheckedHeadwordsReachTheFile)
{
    Fixture f;
    const std::string before = readFileBytes(f.dic);
    // Locating and updating take the headword only in key notation. "au~to" is refused here even
    // though checkHeadword accepts it, and "" and "k*" are refused even though they are only
    // ignored there.
    for (std::u16string_view headword : {u"a\tb", u"au~to", u" hundo", u"", u"k*", u"abcé"}) {
        SCOPED_TRACE(toCp932(headword));
        std::u16string readings;
        EXPECT_EQ(f.registration.locateHeadword(headword, readings), -1);
        EXPECT_EQ(f.registration.updateHeadword(headword, u"x10"), -1);
    }
    EXPECT_TRUE(f.reporter.has(Message::HeadwordInvalid));
    EXPECT_EQ(readFileBytes(f.dic), before);
}

TEST(Registration, HeadwordChecks)
{
    using V = CheckedHeadword::Verdict;
    struct Row {
        std::u16string typed;
        V verdict;
        std::u16string headword;
    };
    // The rows show three outcomes. A tilde after u or U becomes "^", while "a~b" keeps its tilde.
    // Empty or blank input, a leading = or ＝, and a * or ＊ anywhere are ignored, and an ignored
    // headword keeps the text as typed. A brace, a Japanese character, an accented letter and a
    // TAB are refused.
    const Row rows[] = {
        {u"  hundo ", V::Accepted, u"hundo"},
        {u"au~to", V::Accepted, u"au^to"},
        {u"Au~U~", V::Accepted, u"Au^U^"},
        {u"a~b", V::Accepted, u"a~b"},
        {u"c^i tie", V::Accepted, u"c^i tie"},
        {u"", V::Ignored, u""},
        {u"   ", V::Ignored, u""},
        {u"=abc", V::Ignored, u"=abc"},
        {u"＝abc", V::Ignored, u"＝abc"},
        {u"ab*", V::Ignored, u"ab*"},
        {u"a＊b", V::Ignored, u"a＊b"},
        {u"{abc", V::Invalid, u"{abc"},
        // Every notation the program reads gives the key's notation.
        {u"ĉapelo", V::Accepted, u"c^apelo"},
        {u"jxus", V::Accepted, u"j^us"},
        {u"Ĵus", V::Accepted, u"J^us"},
        {u"j^us", V::Accepted, u"j^us"},
        {u"犬", V::Invalid, u"犬"},
        {u"abcé", V::Invalid, u"abcé"},
        {u"a\tb", V::Invalid, u"a\tb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toCp932(row.typed));
        const CheckedHeadword checked = checkHeadword(row.typed);
        EXPECT_EQ(checked.verdict, row.verdict);
        EXPECT_EQ(checked.headword, row.headword);
    }
}

TEST(Registration, WordClassInsertion)
{
    struct Row {
        const char* name;
        std::u16string text;
        int cursor;
        int item;
        std::u16string result;
    };
    // The cursor sets where the code goes, and the item indexes kWordClassItems. A verb item drops
    // the final kana of the whole text when that kana belongs to the item's row. In "書く\r\n走る",
    // the code for row r goes in after 書く at the cursor, and the final る is dropped.
    const Row rows[] = {
        {"noun code at the cursor", u"犬\r\n猫", 1, 2, u"犬\r\n猫"},  // cursor below 2: nothing
        {"noun code at the end", u"犬です", 3, 2, u"犬です12"},
        {"k-verb drops its final kana", u"書く", 2, 12, u"書k30"},
        {"suru verb drops する", u"勉強する", 4, 11, u"勉強S30"},
        {"suru needs more than two characters", u"する", 2, 11, u"するS30"},
        {"x-verb drops る", u"食べる", 3, 22, u"食べx30"},
        {"kana of another row stays", u"読む", 2, 17, u"読むr30"},
        {"h has no kana to drop", u"払ふ", 2, 15, u"払ふh30"},
        {"removal looks at the end of the whole text", u"書く\r\n走る", 2, 17, u"書くr30\r\n走"},
        {"code in the middle", u"abcdef", 3, 0, u"abc10def"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ClassInsertion inserted =
            insertWordClass(row.text, row.cursor, kWordClassItems[static_cast<std::size_t>(row.item)]);
        EXPECT_EQ(inserted.text, row.result);
    }
    EXPECT_EQ(kWordClassItems.size(), 23u);
    // Item 11 is the one the suru row above uses: the code "S30" and its label.
    EXPECT_EQ(kWordClassItems[11], u"S30 動詞(さ変)");
}

TEST(Registration, UnknownWordsAreOfferedOnceInOrder)
{
    // Duplicates and empty words are dropped, first appearance decides the order, and each word is
    // followed by a blank.
    EXPECT_EQ(offeredWords({u"j^us", u"hundo", u"j^us", u"Wagner", u""}), u"j^us hundo Wagner ");
    EXPECT_EQ(offeredWords({}), u"");
}

TEST(Registration, UnknownWordsOfAWholeRunMostFrequentFirst)
{
    UnknownWordTally tally;
    EXPECT_TRUE(tally.empty());
    tally.addWords({u"blua", u"verda"});
    tally.addWords({u"ruga", u"verda"});
    tally.addWords({u"verda", u"ruga"});
    // Ties keep the order of first appearance.
    EXPECT_EQ(tally.mostFrequentFirst(), u"verda ruga blua ");
    tally.clear();
    EXPECT_TRUE(tally.empty());
    EXPECT_EQ(tally.mostFrequentFirst(), u"");
}

TEST(Registration, HistoryRecordKinds)
{
    struct Row {
        const char* name;
        std::vector<std::u16string> stored;
        std::vector<std::u16string> now;
        std::u16string records;
    };
    // Readings count as added or removed by whether they appear in the other list, so changing the
    // order alone gives no record. Inside a record, each reading ends in CR LF.
    const Row rows[] = {
        {"new headword", {}, {u"a10", u"b10"}, u"01-02-2027(ADD)w//a10\r\nb10\r\n"},
        {"only additions", {u"a10"}, {u"a10", u"b10"}, u"01-02-2027(ADD)w//b10\r\n"},
        {"only removals", {u"a10", u"b10"}, {u"b10"}, u"01-02-2027(DEL)w//a10\r\n"},
        {"emptied", {u"a10", u"b10"}, {}, u"01-02-2027(DEL)w//a10\r\nb10\r\n"},
        {"changed",
         {u"a10", u"b10", u"c10"},
         {u"a10", u"x10", u"c10"},
         u"01-02-2027(OLD)w//b10\r\n01-02-2027(NEW)w//x10\r\n"},
        {"reordered", {u"a10", u"b10"}, {u"b10", u"a10"}, u""},
        {"nothing before, nothing now", {}, {}, u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(historyRecords(u"01-02-2027", u"w", row.stored, row.now), row.records);
    }
    const std::u16string today = historyDateToday();
    // Today's date has the shape of kDate: ten characters with dashes at index 2 and 5.
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today[2], u'-');
    EXPECT_EQ(today[5], u'-');
}

TEST(Registration, OkAsksBeforeDroppingAnEditAndLooksTheNextHeadwordUp)
{
    Fixture f;
    f.registration.text1 = u" hundo ";
    // lookUp trims the headword box, locates the headword, fills the readings box with the stored
    // readings and moves the focus to it.
    f.registration.lookUp();
    EXPECT_EQ(f.registration.text1, u"hundo");
    EXPECT_EQ(f.registration.currentHeadword(), u"hundo");
    EXPECT_EQ(f.registration.text2, u"犬12");
    EXPECT_EQ(f.registration.focus, Registration::Focus::Readings);

    // Edited, then another headword: the answer No keeps the file as it was.
    f.registration.text2 = u"犬12\r\n狗12\r\n";
    f.registration.text1 = u"mano";
    // answer is the reporter's reply to the confirmation. No drops the edit to hundo, and mano is
    // then looked up as asked. The confirmation's title is the headword whose edit is at stake.
    f.reporter.answer = false;
    f.registration.lookUp();
    ASSERT_TRUE(f.reporter.has(Message::ConfirmUpdate));
    EXPECT_EQ(f.reporter.entries.back().title, u"hundo");
    EXPECT_EQ(f.registration.text2, u"手10");
    f.expectEveryHeadwordFound();

    // Yes writes it.
    f.registration.text2 = u"手10\r\nて10";
    f.registration.text1 = u"zebro";
    f.reporter.answer = true;
    f.registration.lookUp();
    // Yes writes mano's edit before zebro is looked up, and the history records only the added
    // "て10".
    f.words[u"mano"] = {u"手10", u"て10"};
    f.expectEveryHeadwordFound();
    EXPECT_EQ(f.history(), historyRecord(u"ADD", u"mano", u"て10"));

    // An invalid headword is refused; an ignored one does nothing.
    f.registration.text1 = u"犬";
    f.registration.lookUp();
    EXPECT_TRUE(f.reporter.has(Message::HeadwordInvalid));
    f.registration.text1 = u"k0*";
    f.registration.lookUp();
    // "k0*" is ignored, so the current headword stays zebro.
    EXPECT_EQ(f.registration.currentHeadword(), u"zebro");
}

TEST(Registration, UpdateButtonWritesWithoutAskingAndASecondPressDeletesNothing)
{
    Fixture f;
    f.registration.text1 = u"kato";
    f.registration.lookUp();
    EXPECT_EQ(f.registration.text2, u"");
    f.registration.text2 = u"猫12  \r\n\r\n";
    // The update button writes without asking and trims the readings. It then keeps the headword
    // in previous, clears the headword box and moves the focus back to it.
    f.registration.update();
    EXPECT_FALSE(f.reporter.has(Message::ConfirmUpdate));
    EXPECT_EQ(f.previous, u"kato");
    EXPECT_EQ(f.registration.text1, u"");
    EXPECT_EQ(f.registration.focus, Registration::Focus::Headword);
    f.words[u"kato"] = {u"猫12"};
    f.expectEveryHeadwordFound();

    // Unchanged readings, then "更新" twice: the emptied box is not a deletion.
    f.registration.text1 = u"hundo";
    f.registration.lookUp();
    f.registration.update();
    f.registration.recallPrevious();
    EXPECT_EQ(f.registration.text1, u"hundo");
    EXPECT_TRUE(f.registration.showsPrevious());
    f.registration.text1.clear();
    // With the headword box cleared, this second press must not count as deleting hundo. The
    // history holds only kato's record.
    f.registration.update();
    f.expectEveryHeadwordFound();
    EXPECT_EQ(f.history(), historyRecord(u"ADD", u"kato", u"猫12"));
}

TEST(Registration, UnknownWordButtonOffersTheCollectedWords)
{
    Fixture f;
    // The words as the sentence wrote them, not as the unknown-word reading made them out.
    ASSERT_TRUE(f.registration.openWindow({u"hundo", u"j^us", u"hundo"}));
    EXPECT_TRUE(f.registration.showsUnknownWords());
    f.registration.takeUnknownWord();
    EXPECT_EQ(f.registration.text1, u"hundo");
    EXPECT_EQ(f.registration.text2, u"犬12");
    f.registration.takeUnknownWord();
    EXPECT_EQ(f.registration.text1, u"j^us");
    f.registration.takeUnknownWord();
    EXPECT_EQ(f.registration.text1, u"");
    EXPECT_FALSE(f.registration.showsUnknownWords());
}

TEST(Registration, BackAsksThenClosesAndCancelDropsTheEdit)
{
    Fixture f;
    f.registration.text1 = u"hundo";
    f.registration.lookUp();
    f.registration.text2 = u"猟犬12";
    // cancel drops both the edit and the current headword without writing.
    f.registration.cancel();
    EXPECT_EQ(f.registration.currentHeadword(), u"");
    EXPECT_EQ(f.registration.text2, u"");

    f.registration.text1 = u"hundo";
    f.registration.lookUp();
    f.registration.text2 = u"猟犬12";
    f.reporter.answer = true;
    // With the answer Yes, back writes the edit, then closes the window and the dictionary.
    f.registration.back();
    EXPECT_TRUE(f.registration.isClosed());
    EXPECT_FALSE(f.dictionary.isOpen(0));
    f.words[u"hundo"] = {u"猟犬12"};
    f.expectEveryHeadwordFound();
    EXPECT_EQ(f.history(),
              historyRecord(u"OLD", u"hundo", u"犬12") + historyRecord(u"NEW", u"hundo", u"猟犬12"));
}

TEST(Registration, OpeningFailsWithoutDictionaryOrHistory)
{
    TempDir dir;
    RecordingReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    std::u16string previous;
    Registration missing(reporter, dictionary, dir / "none.dic", dir / "h.his", previous);
    // A missing dictionary makes opening fail with loadFailed and FileMissing.
    EXPECT_FALSE(missing.openWindow({}));
    EXPECT_TRUE(missing.loadFailed());
    ASSERT_TRUE(reporter.has(Message::FileMissing));

    Fixture f;
    Registration noHistory(f.reporter, f.dictionary, f.dic, f.dir / "no" / "such.his", f.previous);
    // A history path inside a directory that does not exist also makes opening fail, reported as
    // FileCannotOpen.
    EXPECT_FALSE(noHistory.openWindow({}));
    EXPECT_TRUE(f.reporter.has(Message::FileCannotOpen));
}

}  // namespace
}  // namespace esp::test
