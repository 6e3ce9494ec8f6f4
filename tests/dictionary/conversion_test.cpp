// Conversion between the text form and the indexed dictionary: order independence, round
// trips, the joining of readings, every line check, and the old file surviving cancel and failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "dictionary/conversion.h"
#include "dictionary/dictionary_writer.h"
#include "table/string_utils.h"
#include "tests/dictionary/dictionary_files.h"
#include "tests/support/recording_reporter.h"

namespace esp::test {
namespace {

// Bundles one reporter and one trace, which the Dictionary and the DictionaryConversion are both
// built on. The members are built in declaration order, so both exist before the conversion that
// uses them. Every report from a conversion collects in reporter.entries across calls.
struct Converter {
    RecordingReporter reporter;
    Trace trace;
    Dictionary dictionary{reporter, trace};
    DictionaryConversion conversion{reporter, dictionary};

    ConversionResult toDictionary(const std::filesystem::path& text, const std::filesystem::path& dic)
    {
        return conversion.text2dic(text, dic);
    }
    ConversionResult toText(const std::filesystem::path& dic, const std::filesystem::path& text)
    {
        return conversion.dic2text(dic, text);
    }
    // Returns the earliest recorded entry with the given id, or null when there is none.
    const RecordingReporter::Entry* first(Message id) const
    {
        for (const auto& e : reporter.entries) {
            if (e.id == id) {
                return &e;
            }
        }
        return nullptr;
    }
};

using Outcome = ConversionResult::Outcome;

// Many headwords, several readings each, with enough text to fill several sort buffers, so
// that the readings of one headword arrive in different buffers.
std::vector<std::u16string> generatedLines(int headwords)
{
    // The headwords are made so that input order differs from key order. The readings of one key
    // are spread far apart in the file, which puts them in different sort buffers.
    std::vector<std::u16string> lines;
    for (int i = 0; i < headwords; ++i) {
        // 7919 shares no factor with 100000, so i * 7919 % 100000 gives a different number for
        // each i below 100000: i = 1 gives "v7919", and i = 2 gives "v15838".
        std::u16string key = u"v" + decimal(i * 7919 % 100000);
        // Every fifth key starts with a capital, and every eleventh gets "^o"; i = 0 gets both and
        // becomes "V0^o".
        if (i % 5 == 0) {
            key[0] = u'V';
        }
        if (i % 11 == 0) {
            key += u"^o";
        }
        // Each headword gets from 1 to 4 readings (i % 4 + 1). Each reading carries r, so the
        // lines of one headword are all different.
        for (int r = (i % 4) + 1; r > 0; --r) {
            lines.push_back(key + u"\t読み" + decimal((i + r) % 97) + u"番" + decimal(r) + u"10");
        }
    }
    return lines;
}

TEST(Conversion, RandomOrderAndSortedGiveIdenticalDictionaries)
{
    TempDir dir;
    std::vector<std::u16string> lines = generatedLines(1500);  // several sort buffers
    std::vector<std::u16string> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    // A fixed seed makes the shuffle the same on every run.
    std::mt19937 random(12345);
    std::shuffle(lines.begin(), lines.end(), random);
    std::vector<std::u16string> reversed(sorted.rbegin(), sorted.rend());

    writeTextForm(dir / "shuffled.text", lines);
    writeTextForm(dir / "sorted.text", sorted);
    writeTextForm(dir / "reversed.text", reversed);
    Converter c;
    ASSERT_EQ(c.toDictionary(dir / "shuffled.text", dir / "a.dic").outcome, Outcome::Done);
    ASSERT_EQ(c.toDictionary(dir / "sorted.text", dir / "b.dic").outcome, Outcome::Done);
    ASSERT_EQ(c.toDictionary(dir / "reversed.text", dir / "c.dic").outcome, Outcome::Done);
    EXPECT_FALSE(c.reporter.hasFailure());
    const std::string a = readFileBytes(dir / "a.dic");
    // More than 100 records ensures the entries span many blocks rather than one.
    EXPECT_GT(a.size(), 100u * kRecordSize);
    EXPECT_EQ(a, readFileBytes(dir / "b.dic"));
    EXPECT_EQ(a, readFileBytes(dir / "c.dic"));
}

TEST(Conversion, TextToDictionaryToTextToDictionaryIsStable)
{
    TempDir dir;
    std::vector<std::u16string> lines = generatedLines(400);
    lines.push_back(u"c^i tie\tここに60");
    lines.push_back(u"Zamenhof\tザメンホフ19");
    std::mt19937 random(7);
    std::shuffle(lines.begin(), lines.end(), random);
    writeTextForm(dir / "start.text", lines);

    Converter c;
    const ConversionResult first = c.toDictionary(dir / "start.text", dir / "one.dic");
    ASSERT_EQ(first.outcome, Outcome::Done);
    // The count is the number of input lines, not the number of joined headword entries.
    EXPECT_EQ(first.count, static_cast<long long>(lines.size()));
    const ConversionResult text = c.toText(dir / "one.dic", dir / "one.text");
    ASSERT_EQ(text.outcome, Outcome::Done);
    EXPECT_EQ(text.count, static_cast<long long>(lines.size()));
    ASSERT_EQ(c.toDictionary(dir / "one.text", dir / "two.dic").outcome, Outcome::Done);
    ASSERT_EQ(c.toText(dir / "two.dic", dir / "two.text").outcome, Outcome::Done);
    EXPECT_FALSE(c.reporter.hasFailure());

    EXPECT_EQ(readFileBytes(dir / "one.dic"), readFileBytes(dir / "two.dic"));
    EXPECT_EQ(readFileBytes(dir / "one.text"), readFileBytes(dir / "two.text"));
    // The text written is every line of the start, sorted by key and then by reading.
    std::vector<std::u16string> sorted = lines;
    // The comparator orders lines by the key up to and including its TAB, then by the whole line,
    // so the readings of one key stay in their own sorted order.
    std::sort(sorted.begin(), sorted.end(), [](const std::u16string& x, const std::u16string& y) {
        return std::u16string_view(x).substr(0, x.find(u'\t') + 1) <
                   std::u16string_view(y).substr(0, y.find(u'\t') + 1) ||
               (std::u16string_view(x).substr(0, x.find(u'\t') + 1) ==
                    std::u16string_view(y).substr(0, y.find(u'\t') + 1) &&
                x < y);
    });
    EXPECT_EQ(readFileBytes(dir / "one.text"), textForm(sorted));

    // Entries pile up across all four calls. The first is the total from the first
    // text-to-dictionary run. The second is the count from the first dictionary-to-text run, whose
    // title is that text file's path.
    const auto& counts = c.reporter.entries;
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(counts[0].id, Message::ConvertedTotal);
    EXPECT_EQ(counts[0].text, u"件数=" + decimalWithBlank(static_cast<long long>(lines.size())));
    EXPECT_EQ(counts[1].id, Message::ConvertedCount);
    EXPECT_EQ(counts[1].text, decimalWithBlank(static_cast<long long>(lines.size())) + u"件");
    EXPECT_EQ(counts[1].title, (dir / "one.text").u16string());
}

// The five readings of kato arrive out of order and apart, and one entry holds them sorted,
// TAB-separated and ended by a CR.
TEST(Conversion, ReadingsOfOneHeadwordJoinWhileTheEntryStaysBelow252Bytes)
{
    TempDir dir;
    writeTextForm(
        dir / "five.text",
        {u"kato\t猫e12", u"kato\t猫a12", u"hundo\t犬12", u"kato\t猫c12", u"kato\t猫b12", u"kato\t猫d12"});
    Converter c;
    ASSERT_EQ(c.toDictionary(dir / "five.text", dir / "five.dic").outcome, Outcome::Done);
    // The header slot used for "k" gives the number of the block that holds the entry.
    const int block = headerOf(dir / "five.dic")[37];  // "k"
    EXPECT_EQ(blockTextOf(dir / "five.dic", block), toCp932(u"kato\t猫a12\t猫b12\t猫c12\t猫d12\t猫e12\r"));

    // "k\t" and readings of 49 bytes: four join (2 + 4 * 50 - 1 = 201 bytes), the fifth would
    // make 251 bytes, which is still below 252; the sixth starts a second entry.
    std::vector<std::u16string> lines;
    // Each line is "k\t" and a 49-byte reading: a letter that makes it unique, then 48 'x'.
    for (int i = 0; i < 6; ++i) {
        lines.push_back(u"k\t" + std::u16string(1, static_cast<char16_t>(u'a' + i)) +
                        std::u16string(48, u'x'));
    }
    writeTextForm(dir / "long.text", lines);
    ASSERT_EQ(c.toDictionary(dir / "long.text", dir / "long.dic").outcome, Outcome::Done);
    RecordingReporter reporter;
    const ChainWalk walk = walkChain(reporter, dir / "long.dic");
    // The six readings land in two entries with the same key, and both the chain walk and the
    // lookup still return all six fields.
    EXPECT_EQ(walk.keys, (std::vector<std::u16string>{u"k", u"k"}));
    EXPECT_EQ(walk.fields.at(u"k").size(), 6u);
    EXPECT_EQ(lookUpFields(reporter, dir / "long.dic", u"k").size(), 6u);
    // The entry of 251 bytes and its CR do not fit the 251 bytes of a new file's block: the
    // empty buffer is written as an empty block first, and the entry gets the next one alone.
    const int k = headerOf(dir / "long.dic")[37];
    // The second entry is 251 bytes, and its CR makes 252, which fills block k + 1 exactly.
    EXPECT_EQ(blockTextOf(dir / "long.dic", k), "");
    EXPECT_EQ(blockTextOf(dir / "long.dic", k + 1).size(), 252u);
}

// Each row must fail on its first bad line with exactly one report, no counts, the old dictionary
// unchanged to the byte, and no work file left behind.
TEST(Conversion, LineChecksStopTheConversionAndLeaveTheDictionary)
{
    struct Row {
        const char* name;
        std::string text;
        Message id;
        std::u16string message;
    };
    const std::u16string tooLong = u"a\t" + std::u16string(126, u'字');  // 2 + 252 bytes and a CR
    // The expected messages give the line number and then the line as read. The empty-line row
    // ends in a blank for that reason. The broken-byte row shows the unreadable byte as a
    // replacement character, with the blank after it kept. A key of quotes alone counts as empty.
    const Row rows[] = {
        {"no separator",
         textForm({u"abc\tx10", u"abc"}),
         Message::NoSeparator,
         u"区切りコードなし 2件目 abc"},
        {"empty line",
         textForm({u"abc\tx10", u"", u"b\ty10"}),
         Message::NoSeparator,
         u"区切りコードなし 2件目 "},
        {"colon only first", textForm({u":abc"}), Message::NoSeparator, u"区切りコードなし 1件目 :abc"},
        {"separator first", textForm({u"\tabc"}), Message::NoHeadword, u"見出し語がありません 1件目 \tabc"},
        {"blank key", textForm({u"   \tabc"}), Message::NoHeadword, u"見出し語がありません 1件目    \tabc"},
        {"two tabs", textForm({u"a\tb\tc"}), Message::TooManyTabs, u"TABコードが多すぎます 1件目 a\tb\tc"},
        {"full-width key",
         textForm({u"ok\tx10", u"ＡＢ\tx10"}),
         Message::HeadwordNotHalfWidth,
         u"見出し語が半角ではありません 2件目 ＡＢ\tx10"},
        {"quote counts as removed",
         textForm({u"\"\"\tabc"}),
         Message::NoHeadword,
         u"見出し語がありません 1件目 \"\"\tabc"},
        {"too long for a block",
         textForm({tooLong}),
         Message::EntryTooLongForBlock,
         u"辞書の１ブロックに入りきらない行です 1件目 " + tooLong},
        {"broken byte",
         std::string("ok\tx10\r\nbad\t\x81\x20z\r\n"),
         Message::UnreadableCharacter,
         u"読めない文字があります 2件目 bad\t\uFFFD z"},
        {"zero byte in a reading",
         textForm({u"ok\tx10", std::u16string(u"bad\tx\0y10", 9)}),
         Message::ControlCharacter,
         u"制御文字があります 2件目 " + std::u16string(u"bad\tx\0y10", 9)},
        {"escape in a reading",
         textForm({u"bad\t\x1B[1m太字10"}),
         Message::ControlCharacter,
         u"制御文字があります 1件目 bad\t\x1B[1m太字10"},
        {"line far longer than a block, shown shortened",
         textForm({u"abc\tx10", std::u16string(100000, u'x')}),
         Message::EntryTooLongForBlock,
         u"辞書の１ブロックに入りきらない行です 2件目 " + std::u16string(60, u'x') + u"…"},
        {"control character in a key",
         textForm({u"ka\x01to:猫12"}),
         Message::ControlCharacter,
         u"制御文字があります 1件目 ka\x01to:猫12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new directory and first builds a good dictionary there, so the failing
        // conversion has an old file at the same path to keep.
        TempDir dir;
        writeTextForm(dir / "old.text", {u"hundo\t犬12"});
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "old.text", dir / "espalvino.dic").outcome, Outcome::Done);
        const std::string before = readFileBytes(dir / "espalvino.dic");
        writeFileBytes(dir / "espalvino.text", row.text);

        Converter d;
        // The new Converter starts with an empty reporter, so the single entry checked next comes
        // from this conversion alone.
        EXPECT_EQ(d.toDictionary(dir / "espalvino.text", dir / "espalvino.dic").outcome, Outcome::Failed);
        ASSERT_EQ(d.reporter.entries.size(), 1u);
        EXPECT_EQ(d.reporter.entries[0].id, row.id);
        EXPECT_EQ(d.reporter.entries[0].text, row.message);
        EXPECT_EQ(readFileBytes(dir / "espalvino.dic"), before);
        EXPECT_FALSE(std::filesystem::exists(dir / "espalvino.dic.part"));
    }
}

// A colon separates the key only when the line has no TAB. "a:b:c10" splits at its first colon,
// giving key "a" and field "b:c10", while "x:y\tz10" keeps the colon in its key. Quotes around a
// key are dropped and blanks around it trimmed. The keys then come out in sorted order.
TEST(Conversion, ColonSeparatesWhenThereIsNoTabAndQuotesAreDropped)
{
    TempDir dir;
    writeTextForm(dir / "colon.text", {u"\"kato\":猫12", u"a:b:c10", u"x:y\tz10", u"  spaced key  \tv10"});
    Converter c;
    ASSERT_EQ(c.toDictionary(dir / "colon.text", dir / "colon.dic").outcome, Outcome::Done);
    RecordingReporter reporter;
    const ChainWalk walk = walkChain(reporter, dir / "colon.dic");
    EXPECT_EQ(walk.keys, (std::vector<std::u16string>{u"a", u"kato", u"spaced key", u"x:y"}));
    EXPECT_EQ(walk.fields.at(u"a"), std::vector<std::u16string>{u"b:c10"});
    EXPECT_EQ(walk.fields.at(u"kato"), std::vector<std::u16string>{u"猫12"});
    EXPECT_EQ(walk.fields.at(u"x:y"), std::vector<std::u16string>{u"z10"});
}

// Reading a line stops 256 bytes past a block: up to there quotes and blanks may still pad a
// line that can be taken.
TEST(Conversion, ALineIsReadUpTo510Bytes)
{
    TempDir dir;
    const std::u16string entry = u"kato\t猫12";  // 9 bytes
    // 501 quotes and the 9-byte entry make exactly 510 bytes, which is still read. With 502 quotes
    // the line has 511 bytes and fails as too long.
    writeTextForm(dir / "padded.text", {std::u16string(501, u'"') + entry});
    Converter c;
    ASSERT_EQ(c.toDictionary(dir / "padded.text", dir / "padded.dic").outcome, Outcome::Done);
    RecordingReporter reporter;
    EXPECT_EQ(lookUpFields(reporter, dir / "padded.dic", u"kato"), std::vector<std::u16string>{u"猫12"});

    writeTextForm(dir / "padded.text", {std::u16string(502, u'"') + entry});
    Converter d;
    EXPECT_EQ(d.toDictionary(dir / "padded.text", dir / "padded.dic").outcome, Outcome::Failed);
    EXPECT_TRUE(d.reporter.has(Message::EntryTooLongForBlock));
}

TEST(Conversion, LinesEndInCrLfCrOrLfAndTheLastMayHaveNoEnd)
{
    TempDir dir;
    // The failing line is the fifth: a CRLF counts as one end, and a lone LF and a lone CR each
    // end a line. After a, b, c and d comes the empty line between the two CRLFs.
    writeFileBytes(dir / "ends.text", toCp932(u"a\t1\r\nb\t2\nc\t3\rd\t4\r\n\r\ne\t5"));
    Converter c;
    EXPECT_EQ(c.toDictionary(dir / "ends.text", dir / "ends.dic").outcome, Outcome::Failed);
    EXPECT_EQ(c.reporter.entries.at(0).text, u"区切りコードなし 5件目 ");  // the empty line

    // With the empty line gone, the last line "e\t5" has no end and is still read, giving 5
    // entries.
    writeFileBytes(dir / "ends.text", toCp932(u"a\t1\r\nb\t2\nc\t3\rd\t4\r\ne\t5"));
    Converter d;
    const ConversionResult result = d.toDictionary(dir / "ends.text", dir / "ends.dic");
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.count, 5);
    RecordingReporter reporter;
    EXPECT_EQ(walkChain(reporter, dir / "ends.dic").keys,
              (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
}

TEST(Conversion, DataOverStopsReadingAndLeavesTheOldDictionaryAsItWas)
{
    TempDir dir;
    writeTextForm(dir / "old.text", {u"hundo\t犬12", u"kato\t猫12"});
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "old.text", dir / "espalvino.dic").outcome, Outcome::Done);
    }
    const std::string before = readFileBytes(dir / "espalvino.dic");
    // Each line counts 30 digits of key, a TAB, 20 characters of reading and a separator: 52.
    std::vector<std::u16string> lines;
    for (int i = 0; i < 42000; ++i) {
        // Each key is "w" and a padded number, so all 42000 keys differ.
        lines.push_back(u"w" + padNumber(i, 9) + u"\t" + std::u16string(18, u'y') + u"10");
    }
    writeTextForm(dir / "big.text", lines);
    Converter c;
    const ConversionResult result = c.toDictionary(dir / "big.text", dir / "espalvino.dic");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    ASSERT_EQ(c.reporter.entries.size(), 1u);
    EXPECT_EQ(c.reporter.entries[0].id, Message::DataOver);
    // 62000 / 52 = 1192 lines per buffer, 35 buffers.
    const long long stoppedAt = 35 * 1192 + 1;
    EXPECT_EQ(c.reporter.entries[0].text,
              u"データオーバ" + decimalWithBlank(stoppedAt) + u" " + lines[stoppedAt - 1]);
    EXPECT_EQ(readFileBytes(dir / "espalvino.dic"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "espalvino.dic.part"));
    // Reading stopped before any writing began, so the output file was never made.
    EXPECT_FALSE(c.conversion.outputCreated());
}

TEST(Conversion, CancelOrFailureLeavesTheOldDictionaryAsItWas)
{
    // Each row makes one conversion over the same old dictionary end early, and the old dictionary
    // must come through byte for byte.
    enum class When { Reading, Writing, WriteFails, TextMissing, CannotCreate };
    struct Row {
        const char* name;
        When when;
        Outcome outcome;
    };
    const Row rows[] = {
        {"cancel while reading", When::Reading, Outcome::Cancelled},
        {"cancel while writing", When::Writing, Outcome::Cancelled},
        {"write fails", When::WriteFails, Outcome::Failed},
        {"text form missing", When::TextMissing, Outcome::Failed},
        {"new file cannot be made", When::CannotCreate, Outcome::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        writeTextForm(dir / "old.text", {u"hundo\t犬12", u"kato\t猫12"});
        {
            Converter c;
            ASSERT_EQ(c.toDictionary(dir / "old.text", dir / "espalvino.dic").outcome, Outcome::Done);
        }
        const std::string before = readFileBytes(dir / "espalvino.dic");
        if (row.when != When::TextMissing) {
            writeTextForm(dir / "espalvino.text", generatedLines(600));
        }
        if (row.when == When::CannotCreate) {
            // A directory at the work file's name keeps the new file from being created. That
            // leftover directory is why this row skips the work-file check below.
            std::filesystem::create_directory(dir / "espalvino.dic.part");
        }

        Converter c;
        int calls = 0;
        // The hook counts responsive calls. The reading row cancels on the 100th call. The writing
        // row cancels on the first call past 1200 once the phase is Writing.
        c.reporter.onResponsive = [&] {
            ++calls;
            if ((row.when == When::Reading && calls == 100) ||
                (row.when == When::Writing && c.conversion.phase() == ConversionPhase::Writing &&
                 calls > 1200)) {
                c.conversion.requestCancel();
            }
        };
        ConversionResult result;
        if (row.when == When::WriteFails) {
            // The limit lives only in this branch, so the 20-record cap covers this one
            // conversion.
            FileSizeLimit limit(20 * kRecordSize);
            result = c.toDictionary(dir / "espalvino.text", dir / "espalvino.dic");
        } else {
            result = c.toDictionary(dir / "espalvino.text", dir / "espalvino.dic");
        }
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(readFileBytes(dir / "espalvino.dic"), before);
        if (row.when != When::CannotCreate) {
            EXPECT_FALSE(std::filesystem::exists(dir / "espalvino.dic.part"));
        }
        // No row reaches the total message. A failure is reported only for Failed, so a cancel
        // does not count as one.
        EXPECT_EQ(c.first(Message::ConvertedTotal), nullptr);
        EXPECT_EQ(c.reporter.hasFailure(), row.outcome == Outcome::Failed);
        if (row.when == When::Writing) {
            EXPECT_TRUE(c.conversion.outputCreated());
        }
        if (row.when == When::Reading) {
            EXPECT_FALSE(c.conversion.outputCreated());
        }
        if (row.when == When::TextMissing) {
            // The missing-file text here has a blank before the message; the dictionary-to-text
            // open failures below are written without one.
            EXPECT_EQ(c.reporter.entries.at(0).text, (dir / "espalvino.text").u16string() + u" が開けません");
        }
        if (row.when == When::CannotCreate) {
            EXPECT_NE(c.first(Message::FileCannotCreate), nullptr);
        }
    }
}

// Each dictionary-to-text failure and cancel must leave the existing text file as it was, with no
// count reported.
TEST(Conversion, DictionaryToTextFailuresKeepTheOldText)
{
    TempDir dir;
    writeFileBytes(dir / "espalvino.text", "old text\r\n");
    {
        Converter c;
        EXPECT_EQ(c.toText(dir / "missing.dic", dir / "espalvino.text").outcome, Outcome::Failed);
        ASSERT_NE(c.first(Message::FileCannotOpen), nullptr);
        EXPECT_EQ(c.first(Message::FileCannotOpen)->text,
                  (dir / "missing.dic").u16string() + u"が開けません");
    }
    // The text form cannot be created.
    writeTextForm(dir / "good.text", {u"abc\tx10", u"hundo\t犬12"});
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "good.text", dir / "good.dic").outcome, Outcome::Done);
        // The directory "no" does not exist, so the text file cannot be created there.
        EXPECT_EQ(c.toText(dir / "good.dic", dir / "no" / "such.text").outcome, Outcome::Failed);
        ASSERT_NE(c.first(Message::FileCannotOpen), nullptr);
        EXPECT_EQ(c.first(Message::FileCannotOpen)->text,
                  (dir / "no" / "such.text").u16string() + u"が開けません");
    }
    // A block holding an entry without a key breaks the scan off: no count, old text kept.
    writeTextForm(dir / "good.text", {u"abc\tx10", u"hundo\t犬12"});
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "good.text", dir / "broken.dic").outcome, Outcome::Done);
    }
    {
        BlockFile file;
        ASSERT_TRUE(file.open(dir / "broken.dic", BlockFile::Mode::ReadWrite));
        // The record numbers used here are the block numbers plus one: record 28 is block 27, and
        // record 36 below is block 35.
        Record record = readRecordOf(dir / "broken.dic", 28);  // block 27, range "a"
        const std::string text = "nokey\r";
        // This overwrites the start of the block with a line that has no TAB, ended by a CR, and
        // leaves the rest of the record as it was.
        std::copy(text.begin(), text.end(), record.begin());
        ASSERT_TRUE(file.writeRecord(28, record));
    }
    {
        Converter c;
        EXPECT_EQ(c.toText(dir / "broken.dic", dir / "espalvino.text").outcome, Outcome::Failed);
        EXPECT_NE(c.first(Message::DictionaryDataBroken), nullptr);
        EXPECT_EQ(c.first(Message::ConvertedCount), nullptr);
        EXPECT_EQ(readFileBytes(dir / "espalvino.text"), "old text\r\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "espalvino.text.part"));
    }
    // A chain that loops: the reader's pointer error, no count, old text kept.
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "good.text", dir / "loop.dic").outcome, Outcome::Done);
        BlockFile file;
        ASSERT_TRUE(file.open(dir / "loop.dic", BlockFile::Mode::ReadWrite));
        Record record = readRecordOf(dir / "loop.dic", 36);  // block 35, an empty one after "hundo"
        // Linking an empty block back to an earlier record makes the chain come round again, which
        // the reader reports as a pointer error.
        setBlockLink(record, 30);
        ASSERT_TRUE(file.writeRecord(36, record));
    }
    {
        Converter c;
        EXPECT_EQ(c.toText(dir / "loop.dic", dir / "espalvino.text").outcome, Outcome::Failed);
        EXPECT_TRUE(c.reporter.has(Message::DictionaryPointerError));
        EXPECT_EQ(c.first(Message::ConvertedCount), nullptr);
        EXPECT_EQ(readFileBytes(dir / "espalvino.text"), "old text\r\n");
    }
    // Cancelled: the old text stays too.
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(dir / "good.text", dir / "good.dic").outcome, Outcome::Done);
        // The hook cancels on the very first responsive call.
        c.reporter.onResponsive = [&] { c.conversion.requestCancel(); };
        EXPECT_EQ(c.toText(dir / "good.dic", dir / "espalvino.text").outcome, Outcome::Cancelled);
        EXPECT_EQ(readFileBytes(dir / "espalvino.text"), "old text\r\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "espalvino.text.part"));
    }
}

// Every file of a directory with its bytes (a symbolic link read through).
std::map<std::filesystem::path, std::string> filesIn(const std::filesystem::path& dir)
{
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[entry.path()] = readFileBytes(entry.path());
        }
    }
    return files;
}

TEST(Conversion, PathsNamingOneFileAreRefusedBeforeAnythingIsTouched)
{
    TempDir dir;
    const std::filesystem::path dic = dir / "espalvino.dic";
    const std::filesystem::path text = dir / "words.text";
    writeTextForm(text, {u"hundo\t犬12", u"kato\t猫12"});
    {
        Converter c;
        ASSERT_EQ(c.toDictionary(text, dic).outcome, Outcome::Done);
    }
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_hard_link(dic, dir / "hard.text");
    std::filesystem::create_symlink(dic, dir / "soft.text");
    std::filesystem::create_hard_link(text, dir / "hard.dic");
    std::filesystem::create_symlink(text, dir / "soft.dic");
    // This copy of the dictionary sits where the conversion to "other.text" would put its work
    // file, and it is also that row's source.
    std::filesystem::copy_file(dic, dir / "other.text.part");  // a dictionary named as a work file
    writeTextForm(dir / "words.DIC", {u"abc\tx10"});           // what "words" is written as
    writeTextForm(dir / "new.dic.part", {u"abc\tx10"});        // a text form named as a work file

    enum class Direction { ToText, ToDictionary };
    struct Row {
        const char* name;
        Direction direction;
        std::filesystem::path source;
        std::filesystem::path target;
    };
    const Row rows[] = {
        {"text form is the dictionary", Direction::ToText, dic, dic},
        {"the same name written otherwise", Direction::ToText, dic, dir / "sub" / ".." / "espalvino.dic"},
        {"text form a hard link to the dictionary", Direction::ToText, dic, dir / "hard.text"},
        {"text form a symbolic link to the dictionary", Direction::ToText, dic, dir / "soft.text"},
        {"the text form's work file is the dictionary",
         Direction::ToText,
         dir / "other.text.part",
         dir / "other.text"},
        {"dictionary is the text form", Direction::ToDictionary, text, text},
        {"dictionary a hard link to the text form", Direction::ToDictionary, text, dir / "hard.dic"},
        {"dictionary a symbolic link to the text form", Direction::ToDictionary, text, dir / "soft.dic"},
        {"the name the writer gives is the text form",
         Direction::ToDictionary,
         dir / "words.DIC",
         dir / "words"},
        {"the dictionary's work file is the text form",
         Direction::ToDictionary,
         dir / "new.dic.part",
         dir / "new.dic"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A snapshot of every file is taken before each attempt and compared after it, so the
        // refusal must create, change and remove nothing.
        const auto before = filesIn(dir.path());
        Converter c;
        const ConversionResult result = row.direction == Direction::ToText
                                            ? c.toText(row.source, row.target)
                                            : c.toDictionary(row.source, row.target);
        EXPECT_EQ(result.outcome, Outcome::Failed);
        ASSERT_EQ(c.reporter.entries.size(), 1u);
        EXPECT_EQ(c.reporter.entries[0].id, Message::SameFileForBoth);
        // The message names the source path as given, not the target.
        EXPECT_EQ(c.reporter.entries[0].text, u"変換元と変換先が同じファイルです: " + row.source.u16string());
        EXPECT_EQ(filesIn(dir.path()), before);
    }
    // Files that only look alike are converted.
    Converter c;
    // Names that only look alike are not refused: "espalvino.dic.text" is a file of its own.
    EXPECT_EQ(c.toText(dic, dir / "espalvino.text").outcome, Outcome::Done);
    EXPECT_EQ(c.toDictionary(dir / "espalvino.text", dir / "espalvino.dic.text").outcome, Outcome::Done);
}

TEST(Conversion, SortBufferKeysCodeEachCharacterInThreeDigits)
{
    // In these rows each character's code is its character code minus 31, written in three digits.
    // 'a' (97) gives 066, ' ' (32) gives 001, and '~' (126) gives 095.
    EXPECT_EQ(sortBufferKey(u"a"), u"066");
    EXPECT_EQ(sortBufferKey(u" ~"), u"001095");
    // 'c', '^' and 'i' give 068, 063 and 074. The control character \x01 adds no digits, so
    // decoding gives back just "c^i".
    EXPECT_EQ(sortBufferKey(u"c^i\x01"), u"068063074");
    EXPECT_EQ(keyFromSortBufferKey(u"068063074"), u"c^i");
}

}  // namespace
}  // namespace esp::test
