// The open command's decoders and bound, and the conversion of a paste.
#include <gtest/gtest.h>

#include "app/source_input.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

// One case of a decoder table: a name for SCOPED_TRACE, the raw file bytes, and the text the
// decoder must give.
struct BytesRow {
    const char* name;
    std::string bytes;
    std::u16string text;
};

// Runs one decoder over every row and compares both sides after conversion to UTF-8, so a mismatch
// is reported as UTF-8 text.
void checkDecoding(std::u16string (*decode)(std::string_view), const std::vector<BytesRow>& rows)
{
    for (const BytesRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf16ToUtf8(decode(row.bytes)), utf16ToUtf8(row.text));
    }
}

// Every character of a UTF-8 file reaches the box as it is, the supersigned letters in the
// program's notation; nothing becomes "_" and no neighbour is swallowed.
TEST(SourceInput, Utf8FilesKeepEveryCharacter)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    const Row rows[] = {
        {"ASCII with line ends", "Saluton!\r\n~", u"Saluton!\r\n~"},
        {"supersigned letters",
         "\xC4\x89\xC4\x9D\xC4\xA5\xC4\xB5\xC5\x9D\xC5\xAD \xC4\x88\xC4\x9C\xC4\xA4\xC4\xB4\xC5\x9C\xC5\xAC",
         u"c^g^h^j^s^u^ C^G^H^J^S^U~"},
        {"punctuation, currency and Japanese",
         "\xE2\x80\x9E\xE2\x80\x99\xE2\x80\x94\xE2\x80\xA6\xE2\x82\xAC\xC2\xA5. "
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
         u"\"’—…€¥. 日本語"},
        {"accented letters",
         "Z\xC3\xBCrich fran\xC3\xA7"
         "e.",
         u"Zürich françe."},
        {"byte order mark gives nothing", "\xEF\xBB\xBFok", u"ok"},
        {"NUL gives nothing", std::string("a\0b", 3), u"ab"},
        {"outside the basic plane", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
    };
    // With the UTF-8 item chosen, every row must decode, be marked as UTF-8, and never be marked
    // as a guess.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<SourceText> source = decodeSourceBytes(row.bytes, SourceMenuItem::Utf8);
        ASSERT_TRUE(source.has_value());
        EXPECT_EQ(utf16ToUtf8(source->text), utf16ToUtf8(row.text));
        EXPECT_TRUE(source->isUtf8);
        EXPECT_FALSE(source->isUtf8Guessed);
    }
    // A byte that is not UTF-8 is named, not replaced.
    std::optional<InvalidByte> invalid;
    EXPECT_FALSE(decodeSourceBytes("ok\nZ\xFCrich", SourceMenuItem::Utf8, &invalid).has_value());
    ASSERT_TRUE(invalid.has_value());
    EXPECT_EQ(invalid->line, 2);
    EXPECT_EQ(invalid->column, 2);
}

TEST(SourceInput, Cp932Lines)
{
    // The code page 932 decoder ends every line with CR LF, whatever line end the file used,
    // including the last line; an empty file gives no line.
    checkDecoding(decodeCp932Lines,
                  {
                      {"every line gets CR LF", "abc\r\ndef", u"abc\r\ndef\r\n"},
                      {"a final line end adds no empty line", "abc\r\n", u"abc\r\n"},
                      {"empty lines are kept", "a\r\n\r\nb", u"a\r\n\r\nb\r\n"},
                      {"CR alone and LF alone end lines too", "a\rb\nc", u"a\r\nb\r\nc\r\n"},
                      {"kana and kanji", "\xB1\xB2 \x8E\xAB\x8F\x91", u"ｱｲ 辞書\r\n"},
                      {"invalid bytes become replacement characters",
                       "a\x80"
                       "b\xFF",
                       u"a\uFFFDb\uFFFD\r\n"},
                      {"lead byte before a line end", "a\x82\r\nb", u"a\uFFFD\r\nb\r\n"},
                      {"NUL bytes are dropped", std::string("a\0b", 3), u"ab\r\n"},
                      {"empty file", "", u""},
                      // Each such line grows by one unit, yet no line is lost.
                      {"lines of a lone CR are all kept",
                       std::string(10, '\r'),
                       u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
                  });
}

TEST(SourceInput, ByteOrderMarkNearTheStart)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Row {
        const char* name;
        std::string bytes;
        bool found;
    };
    // The rows bound the search: a mark starting at offset 10 is found and one at 11 is not, and a
    // mark at offset 0 is found in 16 bytes but not in 15.
    const Row rows[] = {
        {"at offset 0", bom + std::string(13, 'a'), true},
        {"at offset 10", std::string(10, 'a') + bom + "abc", true},
        {"at offset 11", std::string(11, 'a') + bom + "abc", false},
        {"in fewer than 16 bytes", bom + std::string(12, 'a'), false},
        {"none", std::string(40, 'a'), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hasByteOrderMarkNearStart(row.bytes), row.found);
    }
}

TEST(SourceInput, MenuItemAndContentChooseTheDecoder)
{
    const std::string utf8 = "La \xC4\x89"
                             "evalo kuras rapide.\r\n";
    const std::string cp932 = "\x8C\xA2\x82\xCD\r\n";
    struct Row {
        const char* name;
        std::string bytes;
        SourceMenuItem item;
        std::u16string text;
        bool isGuessed;
    };
    // The plain item decodes UTF-8 as UTF-8 and marks it guessed unless a byte order mark declared
    // it; bytes that are not UTF-8, and plain ASCII, go through the code page 932 line decoder, so
    // "ok\n" gains CR and is not marked as a guess.
    const Row rows[] = {
        {"UTF-8 item", utf8, SourceMenuItem::Utf8, u"La c^evalo kuras rapide.\r\n", false},
        // A UTF-8 file opened with the plain item is read as what it is, and the window says so.
        {"plain item on UTF-8", utf8, SourceMenuItem::Plain, u"La c^evalo kuras rapide.\r\n", true},
        {"plain item with a byte order mark",
         "\xEF\xBB\xBF" + utf8,
         SourceMenuItem::Plain,
         u"La c^evalo kuras rapide.\r\n",
         false},
        {"plain item on code page 932", cp932, SourceMenuItem::Plain, u"犬は\r\n", false},
        {"plain item on ASCII", "ok\n", SourceMenuItem::Plain, u"ok\r\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<SourceText> source = decodeSourceBytes(row.bytes, row.item);
        ASSERT_TRUE(source.has_value());
        EXPECT_EQ(utf16ToUtf8(source->text), utf16ToUtf8(row.text));
        EXPECT_EQ(source->isUtf8Guessed, row.isGuessed);
    }
}

// Only input beyond a bound far above any document is left out, at a line break, and said so.
TEST(SourceInput, OnlyPathologicalFilesAreCut)
{
    // Two lines of 100,000 letters, 200,001 bytes of ASCII, stay far below the bound: one UTF-16
    // unit per byte and nothing left out.
    const std::string lines = std::string(100000, 'a') + "\n" + std::string(100000, 'b');
    const std::optional<SourceText> whole = decodeSourceBytes(lines, SourceMenuItem::Utf8);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->text.size(), lines.size());
    EXPECT_EQ(whole->leftOutBytes, 0u);

    test::TempDir dir;
    // The file is kSourceByteLimit + 17 bytes: the letters, a line break, 25 letters and a final
    // break; the second line would end past the bound, so the cut falls after the first break,
    // keeping kSourceByteLimit - 9 units and leaving out the 25 letters and the final break, 26
    // bytes.
    std::string huge(kSourceByteLimit - 10, 'a');
    huge += "\nbcdefghijklmnopqrstuvwxyz\n";
    test::writeFileBytes(dir / "huge.txt", huge);
    std::u16string error;
    const std::optional<SourceText> cut = readSourceFile(dir / "huge.txt", SourceMenuItem::Utf8, error);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->text.size(), kSourceByteLimit - 9);
    EXPECT_EQ(cut->leftOutBytes, 26u);
}

TEST(SourceInput, ReadsFilesAndReportsWhatFails)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "text.txt", "Saluton.\n");
    std::u16string error;
    const std::optional<SourceText> text = readSourceFile(dir / "text.txt", SourceMenuItem::Utf8, error);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, u"Saluton.\n");

    // A missing path and a directory both fail and leave a message in error.
    for (const std::filesystem::path& bad : {dir / "missing.txt", dir.path()}) {
        SCOPED_TRACE(bad.string());
        error.clear();
        EXPECT_FALSE(readSourceFile(bad, SourceMenuItem::Plain, error));
        EXPECT_FALSE(error.empty());
    }
    test::writeFileBytes(dir / "latin1.txt", "Z\xFCrich\n");
    EXPECT_FALSE(readSourceFile(dir / "latin1.txt", SourceMenuItem::Utf8, error));
    // The message for a byte that is not UTF-8 names its line, here the first.
    EXPECT_NE(error.find(u"1行目"), std::u16string::npos);
}

TEST(SourceInput, ClipboardConversion)
{
    struct Row {
        const char* name;
        std::u16string clipboard;
        std::u16string text;
        bool isConverted;
    };
    // Capital u-breve becomes "U~" while every other supersigned letter takes "^"; curly double
    // quotes become ASCII quotes; text needing none of this is copied and not flagged as
    // converted; a zero unit ends the read, so the "ĉ" after it is never seen.
    const Row rows[] = {
        {"supersigned letters", u"ĉĝĥĵŝŭ ĈĜĤĴŜ", u"c^g^h^j^s^u^ C^G^H^J^S^", true},
        {"capital u-breve becomes U~", u"Ŭ", u"U~", true},
        {"u with caron", u"\u01D4", u"u^", true},
        {"curly double quotes", u"\u201Ca\u201D\u201E\u201F", u"\"a\"\"\"", true},
        {"other text is copied", u"abc ÿ 日本", u"abc ÿ 日本", false},
        {"reading stops at a zero unit", std::u16string(u"ab\0ĉ", 4), u"ab", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ClipboardText result = convertClipboardText(row.clipboard);
        EXPECT_EQ(utf16ToUtf8(result.text), utf16ToUtf8(row.text));
        EXPECT_EQ(result.isConverted, row.isConverted);
    }
}

TEST(SourceInput, ClipboardBound)
{
    // The input is exactly kClipboardUnitLimit units; "ĉ" becomes the two units "c^", so the
    // output is one unit longer, which shows the bound counts input units.
    const std::u16string atLimit = u"ĉ" + std::u16string(kClipboardUnitLimit - 1, u'a');
    const ClipboardText whole = convertClipboardText(atLimit);
    EXPECT_EQ(whole.text.size(), kClipboardUnitLimit + 1);
    EXPECT_EQ(whole.leftOutUnits, 0u);

    // Three units past the bound are left out and counted, and the output is the same as at the
    // bound.
    const ClipboardText cut = convertClipboardText(atLimit + u"ĉĉĉ");
    EXPECT_EQ(cut.text.size(), kClipboardUnitLimit + 1);
    EXPECT_EQ(cut.leftOutUnits, 3u);
}

}  // namespace
}  // namespace esp
