// Searching the indexed dictionary through the engine: modes, result codes, coded keys and
// files that are broken or foreign.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_writer.h"
#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/unicode.h"
#include "tests/dictionary/dictionary_builder.h"
#include "tests/support/cli_runner.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// Builds a run of one character; the exact row uses p plus 49 a's, and p plus 50 a's is the
// 51-character pattern that startSearch refuses with kSearchNone.
std::u16string repeated(char16_t c, std::size_t n)
{
    return std::u16string(n, c);
}

// Makes keys such as "ko007" for i = 7; zero-padding to three digits makes byte order follow
// numeric order for 0 to 999, so ko000 to ko599 stay sorted.
std::u16string numbered(std::u16string_view prefix, int i)
{
    std::string digits = std::to_string(i);
    // Pads on the left: "42" has size 2, so one '0' is inserted at position 0, giving "042".
    digits.insert(0, 3 - digits.size(), '0');
    return std::u16string(prefix) + utf8ToUtf16(digits);
}

// A few words of many letters, one headword split into two entries, one with two fields.
std::vector<std::u16string> sampleEntries()
{
    // Each line is a key, a tab and one or more tab-separated fields. The two "amiko" lines are
    // the split headword, "domo" carries two fields, and "p" plus 49 a's is the longest key an
    // exact search accepts.
    return {
        u"Adamo\tアダム19",
        u"amiko\t友人11",
        u"amiko\t友達10",
        u"amikumi\t親しくするS30",
        u"amikino\t女友達11",
        u"bona\tよい50",
        u"c^evalo\tうま12",
        u"cefo\t長10",
        u"domo\t家10\t住宅10",
        u"hundo\t犬12",
        u"katido\t子猫12",
        u"kato\t猫12",
        u"kuri\t走r30",
        u"la\tその80",
        u"ne\t=x+y\tいいえ90",
        u"p" + repeated(u'a', 49) + u"\t長い10",
        u"vidi\t見x30",
    };
}

// The sample with runs of "ko" and "zo" words, so that k and z span many blocks.
std::vector<std::u16string> largeEntries()
{
    std::vector<std::u16string> entries = sampleEntries();
    for (int i = 0; i < 600; ++i) {
        // Each field ends in the row number and then 10, so i = 42 gives "ko042\t語4210". The 600 k
        // keys and 120 z keys are what make those letters span many blocks.
        entries.push_back(numbered(u"ko", i) + u"\t語" + utf8ToUtf16(std::to_string(i)) + u"10");
    }
    for (int i = 0; i < 120; ++i) {
        entries.push_back(numbered(u"zo", i) + u"\tゼット10");
    }
    return entries;
}

// Result of one scan: entries holds every delivered entry in order, and end holds the first code
// from nextDicMatch that was not kDicDelivered.
struct Fetched {
    std::vector<std::u16string> entries;
    int end = 0;
};

class DictionarySearch : public ::testing::Test {
protected:
    // Writes the builder's bytes as espalvino.dic, cut to cutTo bytes unless cutTo is npos. It
    // then builds a new Engine over the directory and keeps the result of ensureDictionaryOpen
    // instead of asserting it, so tests of broken files can check that code. Each call drops the
    // previous engine.
    void open(const DictionaryBuilder& builder, std::size_t cutTo = std::string::npos)
    {
        builder.write(dir / "espalvino.dic", cutTo);
        engine = std::make_unique<Engine>(reporter, Paths::inDirectory(dir.path()));
        openResult = ensureDictionaryOpen(*engine);
    }

    Dictionary& dictionary() { return engine->dictionary(); }

    // Every match of a pattern, as the callers fetch them, and the code that ended the scan.
    Fetched search(std::u16string_view pattern, int slot = 0)
    {
        Fetched f;
        // search always restarts the scan itself, so a caller that already called startSearch on
        // the same slot gets a second start that replaces the first.
        dictionary().startSearch(slot, pattern);
        std::u16string entry;
        while ((f.end = dictionary().nextDicMatch(slot, entry)) == kDicDelivered) {
            f.entries.push_back(entry);
            // Bounds the loop, so a chain that never ends fails here instead of hanging the run;
            // no fixture here holds that many entries.
            if (f.entries.size() > 100000) {
                ADD_FAILURE() << "the scan does not end";
                break;
            }
        }
        return f;
    }

    std::vector<std::u16string> keysOf(const Fetched& f)
    {
        std::vector<std::u16string> keys;
        for (const std::u16string& e : f.entries) {
            // Keeps the text before the first tab; for an entry with no tab, find returns npos and
            // substr keeps the whole entry.
            keys.push_back(e.substr(0, e.find(u'\t')));
        }
        return keys;
    }

    TempDir dir;
    RecordingReporter reporter;
    std::unique_ptr<Engine> engine;
    int openResult = 0;
};

// The fixtures above are laid out by hand; they must be the files the writer makes.
TEST_F(DictionarySearch, TestBuilderLaysOutFilesAsTheWriterDoes)
{
    std::vector<std::u16string> entries = largeEntries();
    // Sorts by the CP932 bytes of the key together with its tab; the tab sorts below every
    // printable byte, so a key comes before any longer key it begins. stable_sort keeps the two
    // amiko lines in list order, 友人 before 友達, which SplitFetchAndFieldFetch expects.
    std::stable_sort(entries.begin(), entries.end(), [](const std::u16string& a, const std::u16string& b) {
        return toCp932(a.substr(0, a.find(u'\t') + 1)) < toCp932(b.substr(0, b.find(u'\t') + 1));
    });
    DictionaryWriter writer(reporter);
    // openWriter takes the path and 0 and must return 0, each addEntry must also return 0, and
    // finishWriter is called before the file is read back.
    ASSERT_EQ(writer.openWriter(dir / "written.dic", 0), 0);
    for (const std::u16string& entry : entries) {
        ASSERT_EQ(writer.addEntry(entry), 0);
    }
    writer.finishWriter();
    // The writer's file must match, byte for byte, what DictionaryBuilder::fresh lays out for the
    // same entries; that is what lets every other test build its files with the builder.
    EXPECT_EQ(readFileBytes(dir / "written.dic"), DictionaryBuilder::fresh(entries).bytes());
}

TEST_F(DictionarySearch, StarDeliversEveryEntryOnceInKeyOrderAndEndsAtTheEndBlock)
{
    open(DictionaryBuilder::fresh(largeEntries()));
    ASSERT_EQ(openResult, 0);
    const Fetched f = search(u"*");
    EXPECT_EQ(f.end, kDicDataEnded);
    // The count must equal the 737 entries given (17 sample, 600 ko, 120 zo), and "*" must end
    // with kDicDataEnded after walking the whole chain.
    ASSERT_EQ(f.entries.size(), largeEntries().size());
    for (std::size_t i = 1; i < f.entries.size(); ++i) {
        const std::u16string& a = f.entries[i - 1];
        const std::u16string& b = f.entries[i];
        // Neighbours are compared by the CP932 bytes of key and tab, the order the writer test
        // sorts by; EXPECT_LE lets equal keys such as the two amiko lines sit side by side.
        EXPECT_LE(toCp932(a.substr(0, a.find(u'\t') + 1)), toCp932(b.substr(0, b.find(u'\t') + 1)));
    }
    // "Adamo" comes first because uppercase A (0x41) sorts below every lowercase letter.
    EXPECT_EQ(f.entries.front(), u"Adamo\tアダム19");
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, ModesDeliverWhatTheirPatternAsksFor)
{
    open(DictionaryBuilder::fresh(largeEntries()));
    // Each row gives the pattern, the mode startSearch must return, the keys delivered in order
    // and the end code. An exact or prefix search whose matches are followed by another entry of
    // the same letter ends with kDicPastMatches, as kat* does at ko000. One whose matches close
    // the letter ends with kDicRangeEnded, as vidi and ku* do. Suffix, contains and whole-line
    // searches read on to kDicDataEnded. ＝猫 has only two characters, so it is taken as an exact
    // key; ＝子猫 has three and searches lines.
    const struct {
        const char* name;
        std::u16string pattern;
        int mode;
        std::vector<std::u16string> keys;
        int end;
    } rows[] = {
        {"exact", u"kato", kSearchExact, {u"kato"}, kDicPastMatches},
        {"exact, absent", u"katoj", kSearchExact, {}, kDicPastMatches},
        {"exact, split entry twice", u"amiko", kSearchExact, {u"amiko", u"amiko"}, kDicPastMatches},
        {"exact, last of its range", u"vidi", kSearchExact, {u"vidi"}, kDicRangeEnded},
        {"exact, 50 characters",
         u"p" + repeated(u'a', 49),
         kSearchExact,
         {u"p" + repeated(u'a', 49)},
         kDicRangeEnded},
        {"exact, case-sensitive", u"adamo", kSearchExact, {}, kDicPastMatches},
        {"prefix", u"amik*", kSearchPrefix, {u"amikino", u"amiko", u"amiko", u"amikumi"}, kDicRangeEnded},
        {"prefix, stops past the matches", u"kat*", kSearchPrefix, {u"katido", u"kato"}, kDicPastMatches},
        {"prefix to the end of the range", u"ku*", kSearchPrefix, {u"kuri"}, kDicRangeEnded},
        {"prefix, full-width asterisk",
         u"amik＊",
         kSearchPrefix,
         {u"amikino", u"amiko", u"amiko", u"amikumi"},
         kDicRangeEnded},
        {"front and back",
         u"ko*99",
         kSearchFrontBack,
         {u"ko099", u"ko199", u"ko299", u"ko399", u"ko499", u"ko599"},
         kDicPastMatches},
        {"suffix", u"*ido", kSearchSuffix, {u"katido"}, kDicDataEnded},
        {"contains", u"*mik*", kSearchContains, {u"amikino", u"amiko", u"amiko", u"amikumi"}, kDicDataEnded},
        {"whole line", u"=猫", kSearchLine, {u"katido", u"kato"}, kDicDataEnded},
        {"whole line, full-width equals", u"＝子猫", kSearchLine, {u"katido"}, kDicDataEnded},
        {"full-width equals needs three characters", u"＝猫", kSearchExact, {}, kDicRangeEnded},
        {"first character above z", u"ĉevalo", kSearchExact, {}, kDicRangeEnded},
        {"empty letter range", u"qo", kSearchExact, {}, kDicRangeEnded},
        {"empty letter range, prefix", u"Q*", kSearchPrefix, {}, kDicRangeEnded},
        {"51 characters", u"p" + repeated(u'a', 50), kSearchNone, {}, kDicRangeEnded},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // startSearch is called once here for its mode and again inside search, so every row also
        // shows that starting again on the same slot gives a clean scan.
        EXPECT_EQ(dictionary().startSearch(0, row.pattern), row.mode);
        const Fetched f = search(row.pattern);
        EXPECT_EQ(keysOf(f), row.keys);
        EXPECT_EQ(f.end, row.end);
    }
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, FromModeStartsAtThePatternAndLeavesTheStopToTheCaller)
{
    open(DictionaryBuilder::fresh(largeEntries()));
    // Two trailing asterisks select kSearchFrom. Delivery starts at the first key not below
    // "ko55", here ko550, and the loop stops itself after three because this mode does not stop at
    // the end of the matches.
    EXPECT_EQ(dictionary().startSearch(0, u"ko55**"), kSearchFrom);
    std::u16string entry;
    std::vector<std::u16string> keys;
    while (keys.size() < 3 && dictionary().nextDicMatch(0, entry) == kDicDelivered) {
        keys.push_back(entry.substr(0, entry.find(u'\t')));
    }
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"ko550", u"ko551", u"ko552"}));
    // Nothing below the pattern is delivered; the scan runs on past the letter.
    const Fetched f = search(u"kuri**");
    EXPECT_EQ(keysOf(f).front(), u"kuri");
    // kuri is the last k key, so "la" is delivered right after it.
    EXPECT_EQ(keysOf(f)[1], u"la");
    EXPECT_EQ(f.end, kDicDataEnded);
}

TEST_F(DictionarySearch, EveryKeyOfManyBlocksIsFoundByTheBinarySearch)
{
    open(DictionaryBuilder::fresh(largeEntries()));
    // Every seventh key from ko000 to ko595 is looked up. Each must return exactly its own entry,
    // and the same key with "a" appended must return none, so block boundaries neither hide a key
    // nor yield a neighbour.
    for (int i = 0; i < 600; i += 7) {
        SCOPED_TRACE(i);
        const Fetched f = search(numbered(u"ko", i));
        ASSERT_EQ(f.entries.size(), 1u);
        EXPECT_EQ(f.entries[0], numbered(u"ko", i) + u"\t語" + utf8ToUtf16(std::to_string(i)) + u"10");
        EXPECT_EQ(search(numbered(u"ko", i) + u"a").entries.size(), 0u);
    }
}

TEST_F(DictionarySearch, ALookupReadsAboutTheLogarithmOfItsRangeInBlocks)
{
    // One entry per block gives the letter k 600 blocks: a key that begins a probed block
    // must not send the scan through half of them.
    std::vector<std::u16string> entries;
    for (int i = 0; i < 600; ++i) {
        // The field is only "x10"; with the fill argument 12 given to fresh below, each block
        // holds one entry.
        entries.push_back(numbered(u"ko", i) + u"\tx10");
    }
    open(DictionaryBuilder::fresh(entries, 12));
    long long worst = 0;
    for (int i = 0; i < 600; ++i) {
        // blocksRead of slot 0 is read before and after each lookup, and the largest difference
        // over all 600 keys is kept.
        const long long before = dictionary().slot(0)->blocksRead;
        ASSERT_EQ(search(numbered(u"ko", i)).entries.size(), 1u);
        worst = std::max(worst, dictionary().slot(0)->blocksRead - before);
    }
    // log2 of 600 is about 9.2, so a binary search over the k blocks needs about ten reads. 14
    // leaves room for a few reads around each probe, while a scan through half the range, some 300
    // blocks, would fail.
    EXPECT_LE(worst, 14);
}

// Blocks are cached while the file stays as it was: a write by another process, with the file
// kept open here, is seen by the next search, in the blocks it rewrote and in those it added.
TEST_F(DictionarySearch, AFileWrittenElsewhereIsReadAfresh)
{
    open(DictionaryBuilder::fresh(largeEntries(), 12));
    ASSERT_EQ(search(u"hundo").entries, std::vector<std::u16string>{u"hundo\t犬12"});
    ASSERT_EQ(search(u"ko300").entries.size(), 1u);
    const long long readsBefore = dictionary().slot(0)->fileReads;
    ASSERT_EQ(search(u"ko300").entries.size(), 1u);
    // An unchanged fileReads count on the repeated lookup of ko300 shows that its blocks were
    // served from memory while the file was unchanged.
    EXPECT_EQ(dictionary().slot(0)->fileReads, readsBefore);

    const std::filesystem::path dic = dir / "espalvino.dic";
    // Runs the command-line tool against the file this engine still holds open, giving three
    // fields for hundo on standard input, one of them 200 characters long. It must exit with 0,
    // and its error output is shown if it does not.
    const CliResult r = runCli({"register", "--dict", dic.string(), "hundo"},
                               "犬12\n" + std::string(200, 'x') + "10\nいぬ12\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // As a write a moment later shows itself even where file times are coarse.
    std::filesystem::last_write_time(dic, std::filesystem::last_write_time(dic) + std::chrono::seconds(2));

    std::u16string found;
    // Joins every delivered hundo entry with newlines, so each field can be found whether it came
    // back in one entry or in several.
    for (const std::u16string& entry : search(u"hundo").entries) {
        found += entry + u"\n";
    }
    EXPECT_NE(found.find(u"犬12"), std::u16string::npos) << utf16ToUtf8(found);
    EXPECT_NE(found.find(std::u16string(200, u'x') + u"10"), std::u16string::npos) << utf16ToUtf8(found);
    EXPECT_NE(found.find(u"いぬ12"), std::u16string::npos) << utf16ToUtf8(found);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, StartingASearchWritesTheDickeyTraceLine)
{
    DictionaryBuilder::fresh(sampleEntries()).write(dir / "espalvino.dic");
    engine = std::make_unique<Engine>(reporter, Paths::inDirectory(dir.path()));
    ASSERT_EQ(ensureDictionaryOpen(*engine), 0);
    // The trace is opened with two file names and closed before DumpFL.txt is read, so the line
    // written by startSearch is in the file when it is checked.
    ASSERT_TRUE(engine->trace().open(dir / "DumpFL.txt", dir / "DumpFL2.txt"));
    dictionary().startSearch(0, u"kato");
    engine->trace().close();
    EXPECT_NE(readFileBytes(dir / "DumpFL.txt").find("dickey=kato 0\r\n"), std::string::npos);
}

TEST_F(DictionarySearch, SplitEntriesInSeparateBlocksAreAllFound)
{
    // One entry per block: the search must land before the first of the repeated key.
    std::vector<std::u16string> entries;
    for (int i = 0; i < 40; ++i) {
        entries.push_back(numbered(u"ko", i) + u"\tx10");
        // For ko025, two more entries follow the first, so the key occurs three times, each in a
        // block of its own at fill 12.
        if (i == 25) {
            entries.push_back(numbered(u"ko", i) + u"\ty10");
            entries.push_back(numbered(u"ko", i) + u"\tz10");
        }
    }
    open(DictionaryBuilder::fresh(entries, 12));
    const Fetched f = search(u"ko025");
    EXPECT_EQ(f.entries, (std::vector<std::u16string>{u"ko025\tx10", u"ko025\ty10", u"ko025\tz10"}));
    // ko026 follows the third ko025, so the exact scan ends with kDicPastMatches rather than at
    // the end of the letter.
    EXPECT_EQ(f.end, kDicPastMatches);
}

TEST_F(DictionarySearch, EmptiedAndAddedBlocksKeepEveryOtherKeyFindable)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(largeEntries());
    // Registration leaves emptied blocks in the chain and links new blocks in from the end
    // of the file.
    const int k = b.blockHolding("ko300\t");
    for (int block = k; block < k + 4; ++block) {
        b.setText(block, "");
    }
    // lastZ is cell 53 minus one, and the five blocks up to it are emptied. firstZ is used only
    // for the assertion below, which requires more than six blocks between them, so some z blocks
    // before the emptied run keep their entries.
    const int lastZ = b.cell(53) - 1;
    const int firstZ = b.blockHolding("zo000\t");
    for (int block = lastZ - 4; block <= lastZ; ++block) {
        b.setText(block, "");
    }
    // The new block is appended at the end of the file and spliced in after lastZ: it takes
    // lastZ's old link, and lastZ now points to it. Cell 128 gets its index;
    // ReopeningSeesBlocksAddedToTheFile shows reopenDictionary loading that cell as
    // allocationMark.
    const int added = b.appendBlock(toCp932(u"zo119x\t追加10\r"));
    b.setLink(added, b.link(lastZ));
    b.setLink(lastZ, added);
    b.cell(128) = static_cast<std::int16_t>(added);
    open(b);
    ASSERT_GT(lastZ - firstZ, 6);

    // Every key still delivered by "*" must then be found by a direct search whose first entry
    // begins with that key, so the emptied and added blocks do not throw the binary search off.
    const Fetched all = search(u"*");
    EXPECT_EQ(all.end, kDicDataEnded);
    for (const std::u16string& entry : all.entries) {
        const std::u16string key = entry.substr(0, entry.find(u'\t'));
        SCOPED_TRACE(utf16ToUtf8(key));
        const Fetched f = search(key);
        ASSERT_FALSE(f.entries.empty());
        EXPECT_EQ(f.entries[0].substr(0, key.size()), key);
    }
    EXPECT_EQ(search(u"zo119x").entries, std::vector<std::u16string>{u"zo119x\t追加10"});
}

TEST_F(DictionarySearch, FetchingAfterTheEndKeepsReturningTheEndCode)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    std::u16string entry;
    // The patterns cover each way a scan ends: "*" with kDicDataEnded, "kato" with
    // kDicPastMatches, and "vidi" with kDicRangeEnded. "qo" has no q words, so it ends with
    // kDicRangeEnded before any entry.
    for (const std::u16string_view pattern : {u"*", u"kato", u"vidi", u"qo"}) {
        SCOPED_TRACE(utf16ToUtf8(pattern));
        const Fetched f = search(pattern);
        // One more fetch after the end must repeat the same code, so a caller that loops past the
        // end neither resumes the scan nor gets a new code.
        EXPECT_EQ(dictionary().nextDicMatch(0, entry), f.end);
    }
}

TEST_F(DictionarySearch, RefusedPatternAbandonsTheSearchBeforeIt)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    std::u16string entry;
    dictionary().startSearch(0, u"*");
    // After one entry of "*" is taken, the refused 51-character pattern leaves nothing to resume.
    // nextDicMatch gives kDicRangeEnded and nextDicEntry gives kDicChainEnded instead of the rest
    // of the "*" scan.
    ASSERT_EQ(dictionary().nextDicMatch(0, entry), kDicDelivered);
    EXPECT_EQ(dictionary().startSearch(0, repeated(u'a', 51)), kSearchNone);
    EXPECT_EQ(dictionary().nextDicMatch(0, entry), kDicRangeEnded);
    EXPECT_EQ(dictionary().nextDicEntry(0, entry), kDicChainEnded);
}

TEST_F(DictionarySearch, UnfilteredFetchReportsEntriesWithoutKeyAndAFullLastBlock)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    // The kato block now begins with an entry whose key is empty, followed by kato. The contains
    // search ends at that entry with kDicNoKey, so kato after it, which would match "*ato*", is
    // never delivered.
    b.setText(b.blockHolding("kato\t"), toCp932(u"\tno key\rkato\t猫12\r"));
    open(b);
    std::u16string entry;
    Fetched f = search(u"*ato*");
    EXPECT_EQ(f.end, kDicNoKey);
    EXPECT_TRUE(f.entries.empty());

    // A last block whose entry ends in its last byte needs another block that is not there.
    DictionaryBuilder full;
    // The header is filled by hand. Cell 1 is 1 and cells 2 to 53 are 2, which keeps them
    // nondecreasing, and cell 60 holds kCheckValue. OpeningReportsMissingFilesAndInvalidHeaders
    // shows that the open rejects a decreasing cell and a missing check value.
    full.cell(1) = 1;
    for (int k = 2; k <= 53; ++k) {
        full.cell(k) = 2;
    }
    full.cell(60) = kCheckValue;
    // The text is 2 + (kBlockTextSize - 3) + 1 = kBlockTextSize bytes. The CR therefore falls in
    // the block's last byte, and the delivered entry, without its CR, is kBlockTextSize - 1
    // characters long.
    std::string text = "a\t" + std::string(kBlockTextSize - 3, 'x') + "\r";
    const int only = full.appendBlock(text);
    // Link 0 makes this the only block of the chain.
    full.setLink(only, 0);
    open(full);
    ASSERT_EQ(openResult, 0);
    dictionary().startSearch(0, u"*");
    // nextDicEntry delivers the entry without testing it against the pattern and returns
    // kDicEntry. The next call, with no further block to read, gives kDicChainEnded.
    EXPECT_EQ(dictionary().nextDicEntry(0, entry), kDicEntry);
    EXPECT_EQ(entry.size(), static_cast<std::size_t>(kBlockTextSize - 1));
    EXPECT_EQ(dictionary().nextDicEntry(0, entry), kDicChainEnded);
}

TEST_F(DictionarySearch, SplitFetchAndFieldFetch)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    std::u16string key;
    std::u16string fields;
    dictionary().startSearch(0, u"domo");
    // nextDicMatchSplit returns the key and, separately, every field after the first tab, with the
    // tabs between fields kept. domo is the last d key, so the next call gives kDicRangeEnded.
    EXPECT_EQ(dictionary().nextDicMatchSplit(0, key, fields), kDicDelivered);
    EXPECT_EQ(key, u"domo");
    EXPECT_EQ(fields, u"家10\t住宅10");
    EXPECT_EQ(dictionary().nextDicMatchSplit(0, key, fields), kDicRangeEnded);

    std::u16string field;
    std::vector<std::u16string> got;
    dictionary().startSearch(0, u"amiko");
    int result = 0;
    // nextDicField delivers one field per call, together with its key, and moves to the next entry
    // once an entry's fields are used up. The two amiko entries give 友人11 and then 友達10, and
    // amikumi after them ends the scan with kDicPastMatches.
    while ((result = dictionary().nextDicField(0, key, field)) == kDicDelivered) {
        EXPECT_EQ(key, u"amiko");
        got.push_back(field);
    }
    EXPECT_EQ(got, (std::vector<std::u16string>{u"友人11", u"友達10"}));
    EXPECT_EQ(result, kDicPastMatches);

    dictionary().startSearch(0, u"domo");
    ASSERT_EQ(dictionary().nextDicField(0, key, field), kDicDelivered);
    EXPECT_EQ(field, u"家10");
    // A new search drops the fields not yet taken.
    dictionary().startSearch(0, u"kato");
    // Domo's pending 住宅10 is not delivered; the first field after the new start is kato's.
    ASSERT_EQ(dictionary().nextDicField(0, key, field), kDicDelivered);
    EXPECT_EQ(key, u"kato");
    EXPECT_EQ(field, u"猫12");
}

TEST_F(DictionarySearch, MatchesPatternTestsOneEntryAgainstTheCurrentSearch)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    const struct {
        std::u16string pattern;
        std::u16string entry;
        bool isMatch;
    } rows[] = {
        {u"kato", u"kato\t猫12", true},
        {u"kato", u"katoj\t猫12", false},
        {u"kat*", u"katido\t子猫12", true},
        {u"ko*99", u"ko199\tx10", true},
        {u"ko*99", u"ko198\tx10", false},
        {u"*ido", u"katido\t子猫12", true},
        {u"*ido", u"idoj\tx10", false},
        {u"*ato*", u"katoj\tx10", true},
        {u"=猫", u"kato\t猫12", true},
        {u"=猫", u"hundo\t犬12", false},
        {u"ko5**", u"ko500\tx10", true},
        {u"ko5**", u"ko499\tx10", false},
        {u"*", u"anything\tx10", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.pattern + u" / " + row.entry));
        // Each row starts a search with its pattern and then asks matchesPattern about the row's
        // entry text, which need not be in the dictionary (katoj and ko199 are not). The ko5**
        // rows show that the From mode accepts keys from the pattern up: ko500 matches and ko499
        // does not.
        dictionary().startSearch(0, row.pattern);
        EXPECT_EQ(dictionary().matchesPattern(0, row.entry), row.isMatch);
    }
}

TEST_F(DictionarySearch, SplitFetchTrimsBlanksAroundTheKey)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    // The key is stored with a blank on each side. The pattern "*ato *" includes the blank after
    // kato and so matches the stored key, and nextDicMatchSplit returns it trimmed to "kato".
    b.setText(b.blockHolding("kato\t"), toCp932(u" kato \t猫12\r"));
    open(b);
    std::u16string key;
    std::u16string fields;
    dictionary().startSearch(0, u"*ato *");
    ASSERT_EQ(dictionary().nextDicMatchSplit(0, key, fields), kDicDelivered);
    EXPECT_EQ(key, u"kato");
    EXPECT_EQ(fields, u"猫12");
}

TEST_F(DictionarySearch, WordClassOfTakesTheFirstPlainReading)
{
    std::vector<std::u16string> entries = sampleEntries();
    // abc's field ends in 130, xyz's field has no digits, and ekz has the fields =a, 短10 and <x>
    // before 例えば10.
    entries.push_back(u"abc\tほげ130");
    entries.push_back(u"xyz\tなにかな");
    entries.push_back(u"ekz\t=a\t短10\t<x>\t例えば10");
    open(DictionaryBuilder::fresh(entries));
    // The rows trace which field wordClassOf uses. For ekz, =a, 短10 and <x> are passed over, and
    // 例えば10 gives class 10 and gloss 例えば. amiko takes its first entry's field, 友人11, and xyz gives
    // class 39 with its whole field as gloss. A word that is absent, or whose only field is too
    // short, like hundo's, gives -1 and the word itself as gloss.
    const struct {
        std::u16string word;
        int wordClass;
        std::u16string gloss;
    } rows[] = {
        {u"hundo", -1, u"hundo"},  // "犬12" is too short to be a reading
        {u"kuri", 30, u"走r"},
        {u"la", 80, u"その"},
        {u"ne", 90, u"いいえ"},
        {u"abc", 30, u"ほげ"},
        {u"xyz", 39, u"なにかな"},
        {u"ekz", 10, u"例えば"},
        {u"amiko", 11, u"友人"},
        {u"c^evalo", 12, u"うま"},
        {u"nenio", -1, u"nenio"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.word));
        std::u16string gloss;
        EXPECT_EQ(dictionary().wordClassOf(row.word, gloss), row.wordClass);
        EXPECT_EQ(gloss, row.gloss);
    }
}

TEST_F(DictionarySearch, CodedKeysAreSearchedInCodedFormAndDeliveredDecoded)
{
    std::vector<std::u16string> entries;
    for (const std::u16string& plain : sampleEntries()) {
        const std::size_t tab = plain.find(u'\t');
        // Each sample key goes through encodeKey, while the tab and fields are kept as they are.
        entries.push_back(encodeKey(plain.substr(0, tab)) + plain.substr(tab));
    }
    entries.push_back(encodeKey(u"Cezaro") + u"\tシーザー19");
    entries.push_back(encodeKey(u"c-a") + u"\tハイフン10");
    // The third argument to fresh is 1 here, and after the open, slot 0 must report codedKeys as
    // 1.
    open(DictionaryBuilder::fresh(entries, kWriterBlockFill, 1));
    ASSERT_EQ(openResult, 0);
    EXPECT_EQ(engine->dictionary().slot(0)->codedKeys, 1);

    EXPECT_EQ(keysOf(search(u"Adamo")), std::vector<std::u16string>{u"adamo #10000"});
    // Only the original case "Adamo" finds the entry; lowercase "adamo" matches nothing, although
    // the key is delivered in the decoded form "adamo #10000".
    EXPECT_TRUE(search(u"adamo").entries.empty());
    EXPECT_EQ(keysOf(search(u"ada*")), std::vector<std::u16string>{u"adamo #10000"});
    EXPECT_EQ(keysOf(search(u"c^evalo")), std::vector<std::u16string>{u"c\uFF9Fevalo"});
    // "c^" sorts after every "c" word in the coded form.
    EXPECT_EQ(keysOf(search(u"c*")),
              (std::vector<std::u16string>{u"ca #04", u"cefo", u"cezaro #100000", u"c\uFF9Fevalo"}));
    // Suffix and contains searches compare the decoded key.
    EXPECT_EQ(keysOf(search(u"*amo")), std::vector<std::u16string>{u"adamo #10000"});
    EXPECT_EQ(keysOf(search(u"*zar*")), std::vector<std::u16string>{u"cezaro #100000"});
    EXPECT_EQ(keysOf(search(u"*-a")), std::vector<std::u16string>{u"ca #04"});

    std::u16string key;
    std::u16string field;
    dictionary().startSearch(0, u"Cezaro");
    ASSERT_EQ(dictionary().nextDicField(0, key, field), kDicDelivered);
    // nextDicField returns the key as the spelling that was searched, "Cezaro", not the "cezaro
    // #100000" form that nextDicMatch delivers.
    EXPECT_EQ(key, u"Cezaro");
    std::u16string gloss;
    // wordClassOf also finds c^evalo through its coded key, with class 12 from the field うま12.
    EXPECT_EQ(dictionary().wordClassOf(u"c^evalo", gloss), 12);
}

TEST_F(DictionarySearch, ThreeSlotsSearchTheirOwnFiles)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    DictionaryBuilder::fresh({u"kato\tねこ12"}).write(dir / "one.dic");
    DictionaryBuilder::fresh({u"kato\tキャット12"}).write(dir / "two.dic");
    // Slots 1 and 2 are opened with the two-argument openDictionary, each on a file of its own
    // that holds only kato with a different field.
    EXPECT_EQ(dictionary().openDictionary(1, dir / "one.dic"), 0);
    EXPECT_EQ(dictionary().openDictionary(2, dir / "two.dic"), 0);
    std::u16string e0;
    std::u16string e1;
    std::u16string e2;
    dictionary().startSearch(0, u"kato");
    dictionary().startSearch(1, u"kato");
    dictionary().startSearch(2, u"kato");
    // Fetching in the order 2, 0, 1 after all three starts shows that each slot keeps its own file
    // and scan position.
    EXPECT_EQ(dictionary().nextDicMatch(2, e2), kDicDelivered);
    EXPECT_EQ(dictionary().nextDicMatch(0, e0), kDicDelivered);
    EXPECT_EQ(dictionary().nextDicMatch(1, e1), kDicDelivered);
    EXPECT_EQ(e0, u"kato\t猫12");
    EXPECT_EQ(e1, u"kato\tねこ12");
    EXPECT_EQ(e2, u"kato\tキャット12");

    // Slot numbers 3 and -1 are both refused. startSearch and nextDicMatch return -1, and the
    // first message reported is DictionarySlotInvalid with the bad number formatted by
    // decimalWithBlank.
    for (const int bad : {3, -1}) {
        reporter.entries.clear();
        EXPECT_EQ(dictionary().startSearch(bad, u"kato"), -1);
        EXPECT_EQ(dictionary().nextDicMatch(bad, e0), -1);
        ASSERT_FALSE(reporter.entries.empty());
        EXPECT_EQ(reporter.entries[0].id, Message::DictionarySlotInvalid);
        EXPECT_EQ(reporter.entries[0].text, u"辞書番号が正しくない " + decimalWithBlank(bad));
    }
}

TEST_F(DictionarySearch, NextMatchKeepsTheWindowResponsive)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    // The counter is reset after the open, so only the scan counts. With the 17 sample entries,
    // search makes 18 nextDicMatch calls, the last returning kDicDataEnded, and responsiveCalls
    // must be 18.
    reporter.responsiveCalls = 0;
    const Fetched f = search(u"*");
    EXPECT_EQ(reporter.responsiveCalls, static_cast<int>(f.entries.size()) + 1);
}

TEST_F(DictionarySearch, OpeningReportsMissingFilesAndInvalidHeaders)
{
    engine = std::make_unique<Engine>(reporter, Paths::inDirectory(dir.path()));
    // Before any open, the one-argument openDictionary on a missing file returns -1 and reports
    // one SystemError whose text names the file.
    EXPECT_EQ(dictionary().openDictionary(dir / "none.dic"), -1);
    ASSERT_EQ(reporter.entries.size(), 1u);
    EXPECT_EQ(reporter.entries[0].id, Message::SystemError);
    EXPECT_NE(reporter.entries[0].text.find(u"none.dic"), std::u16string::npos);

    const std::u16string path = utf8ToUtf16((dir / "bad.dic").string());
    const std::u16string invalid = u" 辞書のインデックス部が正しくない ";
    const DictionaryBuilder sound = DictionaryBuilder::fresh(sampleEntries());
    // The three bad copies of the sound file set cell 30 one below cell 29, put 9998 in cell 60
    // and raise cell 1 to 500; only the last is accepted.
    DictionaryBuilder decreasing = sound;
    decreasing.cell(30) = static_cast<std::int16_t>(decreasing.cell(29) - 1);
    DictionaryBuilder noCheck = sound;
    noCheck.cell(60) = 9998;
    DictionaryBuilder cellOneHigh = sound;  // cell 1 is not compared
    cellOneHigh.cell(1) = 500;
    // Each failed row must return -2 and report one DictionaryIndexInvalid message made of the
    // path, the fixed text and a number: 30 for the decreasing cell and 60 for the other three.
    // The dictionary must then be left closed.
    const struct {
        const char* name;
        const DictionaryBuilder& file;
        std::size_t cut;
        int result;
        std::u16string message;
    } rows[] = {
        {"empty file", sound, 0, -2, path + invalid + u" 60"},
        {"header cut short", sound, 100, -2, path + invalid + u" 60"},
        {"decreasing range cell", decreasing, std::string::npos, -2, path + invalid + u" 30"},
        {"no check value", noCheck, std::string::npos, -2, path + invalid + u" 60"},
        {"first cell not compared", cellOneHigh, std::string::npos, 0, u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The same bad.dic path is rewritten for each row, cut to row.cut bytes where a cut is
        // given.
        row.file.write(dir / "bad.dic", row.cut);
        reporter.entries.clear();
        EXPECT_EQ(dictionary().openDictionary(dir / "bad.dic"), row.result);
        if (row.result < 0) {
            ASSERT_EQ(reporter.entries.size(), 1u);
            EXPECT_EQ(reporter.entries[0].id, Message::DictionaryIndexInvalid);
            EXPECT_EQ(reporter.entries[0].text, row.message);
            EXPECT_FALSE(dictionary().isOpen());
        } else {
            EXPECT_TRUE(reporter.entries.empty());
        }
    }
}

// Broken or foreign files end every reader with a code or a message, never a crash, a hang
// or a read outside the file.
TEST_F(DictionarySearch, BrokenChainsEndTheScanWithAPointerError)
{
    const DictionaryBuilder sound = DictionaryBuilder::fresh(largeEntries());
    const int kato = sound.blockHolding("kato\t");
    // The broken copies below change links around the block holding ko300; kato's block index is
    // used for the truncated-file row.
    const int ko = sound.blockHolding("ko300\t");
    const auto firstKeyOf = [&](int block) {
        return utf8ToUtf16(sound.text(block).substr(0, sound.text(block).find('\t')));
    };

    DictionaryBuilder loop = sound;
    // ko+2 is linked back to ko, so a scan that reaches ko+2 would go round ko, ko+1 and ko+2
    // without end.
    loop.setLink(ko + 2, ko);
    DictionaryBuilder pastEnd = sound;
    pastEnd.setLink(ko, 9000);
    DictionaryBuilder negative = sound;
    negative.setLink(ko, -3);
    DictionaryBuilder cellsBeyond = sound;
    // Links to 9000 and -3 point outside the file; setting cells 37 to 53 to 9000 makes the "range
    // cell beyond the file" row, searched with kato.
    for (int k = 37; k <= 53; ++k) {
        cellsBeyond.cell(k) = 9000;
    }
    DictionaryBuilder loopOfEmpty = sound;
    // Two empty blocks are appended, the second linking to the first, and ko's link is sent to the
    // first.
    const int first = loopOfEmpty.appendBlock("");
    const int second = loopOfEmpty.appendBlock("");
    loopOfEmpty.setLink(second, first);
    loopOfEmpty.setLink(ko, first);

    // The patterns reach the damage in different ways: "*" walks the chain, and a key taken from
    // the text of block ko+3 or ko+1 makes the lookup land past or inside the damaged links. "=not
    // there" reads every line and finds no match.
    const struct {
        const char* name;
        const DictionaryBuilder& file;
        std::size_t cut;
        std::u16string pattern;
    } rows[] = {
        {"loop, whole chain", loop, std::string::npos, u"*"},
        {"loop, key past the loop", loop, std::string::npos, firstKeyOf(ko + 3)},
        {"loop, text search", loop, std::string::npos, u"=not there"},
        {"loop of empty blocks", loopOfEmpty, std::string::npos, firstKeyOf(ko + 1)},
        {"link past the end", pastEnd, std::string::npos, u"*"},
        {"negative link", negative, std::string::npos, firstKeyOf(ko + 1)},
        {"range cell beyond the file", cellsBeyond, std::string::npos, u"kato"},
        {"file cut inside a block", sound, static_cast<std::size_t>(kRecordSize) * kato + 100, u"kato"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reporter.entries.clear();
        open(row.file, row.cut);
        // Every broken file keeps a sound header, so the open must succeed, and the damage must
        // show during the scan as kDicPointerError together with a DictionaryPointerError message.
        ASSERT_EQ(openResult, 0);
        const Fetched f = search(row.pattern);
        EXPECT_EQ(f.end, kDicPointerError);
        EXPECT_TRUE(reporter.has(Message::DictionaryPointerError));
    }
}

// A run of blocks linked in after "kato": empty ones, as an update leaves the blocks it empties,
// or ones holding text without a whole entry.
DictionaryBuilder withRunAfterKato(int blocks, const std::string& text)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    const int kato = b.blockHolding("kato\t");
    // Kato's successor is saved before kato is relinked, so the last block of the run can point
    // back to it and no entry after kato is lost.
    const int after = b.link(kato);
    int previous = kato;
    for (int i = 0; i < blocks; ++i) {
        const int block = b.appendBlock(text);
        b.setLink(previous, block);
        previous = block;
    }
    // With blocks 0 the loop does nothing and kato is linked back to its own successor, leaving
    // the chain as it was.
    b.setLink(previous, after);
    return b;
}

TEST_F(DictionarySearch, RunsOfEmptyBlocksAreSteppedOverHoweverLong)
{
    // 140 and 141 are the counts at which BlocksWithoutAnEntryStopAfter141Reads changes result.
    // Empty blocks must pass at both counts and at 1000, so they are not counted against that
    // limit.
    for (const int empties : {140, 141, 1000}) {
        SCOPED_TRACE(empties);
        reporter.entries.clear();
        open(withRunAfterKato(empties, ""));
        const Fetched all = search(u"*");
        EXPECT_EQ(all.end, kDicDataEnded);
        EXPECT_EQ(all.entries.size(), sampleEntries().size());
        // A search for a key before the run crosses it to the next entry.
        const Fetched kato = search(u"kato");
        EXPECT_EQ(kato.entries.size(), 1u);
        EXPECT_EQ(kato.end, kDicPastMatches);
        // kuri follows kato in the sample, so it lies past the run and must still be found by its
        // own lookup.
        EXPECT_EQ(search(u"kuri").entries.size(), 1u);
        EXPECT_FALSE(reporter.hasFailure());
    }
}

TEST_F(DictionarySearch, BlocksWithoutAnEntryStopAfter141Reads)
{
    for (const int blocks : {140, 141}) {
        SCOPED_TRACE(blocks);
        reporter.entries.clear();
        open(withRunAfterKato(blocks, "no entry here"));
        const Fetched f = search(u"*");
        // With 140 blocks of text but no entry, the scan still reaches every entry. With 141, it
        // ends with kDicPointerError and exactly one message with the text shown.
        if (blocks == 140) {
            EXPECT_EQ(f.end, kDicDataEnded);
            EXPECT_EQ(f.entries.size(), sampleEntries().size());
            EXPECT_FALSE(reporter.hasFailure());
        } else {
            EXPECT_EQ(f.end, kDicPointerError);
            ASSERT_EQ(reporter.entries.size(), 1u);
            EXPECT_EQ(reporter.entries[0].text, u" 辞書ポインターエラー");
        }
    }
}

TEST_F(DictionarySearch, DamagedBlocksArePassedOverWithoutHarm)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    // An entry that lost its CR is no entry; the rest of its block goes with it.
    b.setText(b.blockHolding("kato\t"), toCp932(u"katido\t子猫12\rkato\t猫12"));
    // A chain cut short by a zero link simply ends early.
    b.setLink(b.blockHolding("la\t"), 0);
    open(b);
    EXPECT_EQ(search(u"katido").entries.size(), 1u);
    const Fetched kato = search(u"kato");
    EXPECT_TRUE(kato.entries.empty());
    // kato is lost with the rest of its block, and the exact search ends with kDicRangeEnded
    // instead of delivering anything.
    EXPECT_EQ(kato.end, kDicRangeEnded);
    const Fetched all = search(u"*");
    // Because of the zero link on la's block, la is the last key delivered by "*", and the scan
    // ends with kDicDataEnded and no failure.
    EXPECT_EQ(keysOf(all).back(), u"la");
    EXPECT_EQ(all.end, kDicDataEnded);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, KeysBeyondAsciiAreMatchedWholeCharacterByCharacter)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    // "ソ" is 0x83 0x5C: its second byte is a backslash.
    const int kato = b.blockHolding("kato\t");
    // The block's text is kept up to its first zero byte, and one entry, with key ソbc and field
    // ソ10, is appended after it.
    b.setText(kato,
              b.text(kato).substr(0, b.text(kato).find('\0')) + "\x83\x5C"
                                                                "bc\t\x83\x5C"
                                                                "10\r");
    open(b);
    // A backslash in the pattern must not match the second byte of ソ, so neither the suffix \bc
    // nor the line \10 finds the entry.
    EXPECT_TRUE(search(u"*\\bc").entries.empty());
    EXPECT_TRUE(search(u"=\\10").entries.empty());
    EXPECT_EQ(search(u"*bc").entries, std::vector<std::u16string>{u"ソbc\tソ10"});
    // A text after the asterisk that begins above "z" finds nothing.
    EXPECT_TRUE(search(u"*ソbc").entries.empty());
    EXPECT_EQ(search(u"=ソ10").entries, std::vector<std::u16string>{u"ソbc\tソ10"});
    const Fetched all = search(u"*");
    // The count shows that "*" delivers the appended entry as well as the 17 sample entries.
    EXPECT_EQ(all.entries.size(), sampleEntries().size() + 1);
    // A character the code page cannot hold matches nothing.
    EXPECT_TRUE(search(u"=\u0109").entries.empty());
    EXPECT_TRUE(search(u"*\u0109*").entries.empty());
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, ClosedDictionaryDeliversNothing)
{
    open(DictionaryBuilder::fresh(sampleEntries()));
    // Closing in the middle of a scan ends it; the block still in memory is not delivered.
    std::u16string entry;
    dictionary().startSearch(0, u"*");
    ASSERT_EQ(dictionary().nextDicMatch(0, entry), kDicDelivered);
    // Releasing the dictionary mid-scan leaves nothing to fetch: nextDicMatch gives kDicRangeEnded
    // and nextDicEntry gives kDicChainEnded.
    releaseDictionary(*engine);
    EXPECT_EQ(dictionary().nextDicMatch(0, entry), kDicRangeEnded);
    EXPECT_EQ(dictionary().nextDicEntry(0, entry), kDicChainEnded);
    EXPECT_FALSE(dictionary().isOpen());
    // A search started on the closed dictionary delivers nothing and ends with kDicChainEnded, and
    // closing reports no failure.
    const Fetched f = search(u"kato");
    EXPECT_TRUE(f.entries.empty());
    EXPECT_EQ(f.end, kDicChainEnded);
    EXPECT_FALSE(reporter.hasFailure());
}

TEST_F(DictionarySearch, ReopeningSeesBlocksAddedToTheFile)
{
    DictionaryBuilder b = DictionaryBuilder::fresh(sampleEntries());
    open(b);
    const int kato = b.blockHolding("kato\t");
    // kuroj goes into a block appended at the end of the file and linked in after kato. Cell 128
    // gets the new block's index before the file is written again.
    const int added = b.appendBlock(toCp932(u"kuroj\t猫たち12\r"));
    b.setLink(added, b.link(kato));
    b.setLink(kato, added);
    b.cell(128) = static_cast<std::int16_t>(added);
    b.write(dir / "espalvino.dic");
    // The open file already reads the new block; reopening refreshes the allocation mark.
    EXPECT_EQ(search(u"kuroj").entries, std::vector<std::u16string>{u"kuroj\t猫たち12"});
    EXPECT_EQ(dictionary().reopenDictionary(), 0);
    // After reopenDictionary returns 0, allocationMark of slot 0 equals the index just stored in
    // cell 128.
    EXPECT_EQ(dictionary().slot(0)->allocationMark, added);
}

}  // namespace
}  // namespace esp::test
