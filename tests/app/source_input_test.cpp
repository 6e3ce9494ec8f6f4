// The open command's decoders and size rule, and the clipboard conversion before a paste.
#include <gtest/gtest.h>

#include "app/source_input.h"
#include "table/unicode.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

struct BytesRow {
    const char* name;
    std::string bytes;
    std::u16string text;
};

void checkDecoding(std::u16string (*decode)(std::string_view), const std::vector<BytesRow>& rows)
{
    for (const BytesRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf16ToUtf8(decode(row.bytes)), utf16ToUtf8(row.text));
    }
}

TEST(SourceInput, Utf8ByTable)
{
    checkDecoding(
        decodeUtf8ByTable,
        {
            {"ASCII with line ends", "Saluton!\r\n~", u"Saluton!\r\n~"},
            {"small supersigned letters",
             "\xC4\x89\xC4\x9D\xC4\xA5\xC4\xB5\xC5\x9D\xC5\xAD",
             u"c^g^h^j^s^u^"},
            {"capital supersigned letters",
             "\xC4\x88\xC4\x9C\xC4\xA4\xC4\xB4\xC5\x9C\xC5\xAC",
             u"C^G^H^J^S^U^"},
            {"no-break space and guillemets",
             "a\xC2\xA0\xC2\xAB"
             "b\xC2\xBB",
             u"a ?b?"},
            {"code page 932 punctuation pairs",
             "\x81\x40\x81\x66\x81\x67\x81\x68\x81\x69\x81\x6A",
             u" '\"\"()"},
            {"byte order mark gives nothing", "\xEF\xBB\xBFok", u"ok"},
            {"curly quotes and full-width tilde", "\xE2\x80\x9Cx\xE2\x80\x9D\xEF\xBD\x9E", u"\"x\"~"},
            {"NUL gives nothing", std::string("a\0b", 3), u"ab"},
            {"DEL is above 7E",
             "\x7F"
             "abc",
             u"_c"},
            // An accented letter outside the table takes the byte after it along.
            {"unknown two-byte letter swallows one more byte", "caf\xC3\xA9x!", u"caf_!"},
            {"four-byte character",
             "\xF0\x9F\x98\x80"
             "abc",
             u"__c"},
            {"other three-byte character",
             "\xE2\x82\xAC"
             "5",
             u"_5"},
            {"lead byte at the end", "ab\xC4", u"ab_"},
            {"truncated three-byte sequence", "ab\xE2\x80", u"ab_"},
            {"continuation bytes alone", "\x80\x80\x80\x80", u"__"},
        });
}

TEST(SourceInput, Cp932Lines)
{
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

TEST(SourceInput, MenuItemAndByteOrderMarkChooseTheDecoder)
{
    const std::string utf8 = "La \xC4\x89"
                             "evalo kuras rapide.\r\n";
    // Without a byte order mark the plain item reads code page 932: the letter comes out garbled.
    const std::u16string plain = decodeSourceFile(utf8, SourceMenuItem::Plain);
    EXPECT_EQ(plain.find(u"c^"), std::u16string::npos);
    EXPECT_EQ(decodeSourceFile(utf8, SourceMenuItem::Utf8), u"La c^evalo kuras rapide.\r\n");
    EXPECT_EQ(decodeSourceFile("\xEF\xBB\xBF" + utf8, SourceMenuItem::Plain),
              u"La c^evalo kuras rapide.\r\n");
}

TEST(SourceInput, LongFilesAreCut)
{
    struct Row {
        const char* name;
        std::size_t size;
        SourceMenuItem item;
        std::u16string expected;
    };
    const Row rows[] = {
        {"40000 bytes are kept", 40000, SourceMenuItem::Utf8, std::u16string(40000, u'a')},
        {"40001 bytes keep 32000", 40001, SourceMenuItem::Utf8, std::u16string(32000, u'a') + u" ...... "},
        {"plain reading of 50000",
         50000,
         SourceMenuItem::Plain,
         std::u16string(32000, u'a') + u"\r\n ...... "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeSourceFile(std::string(row.size, 'a'), row.item), row.expected);
    }
}

TEST(SourceInput, ReadsFilesAndReportsWhatFails)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "big.txt", std::string(50000, 'b'));
    std::u16string error;
    const std::optional<std::u16string> text = readSourceFile(dir / "big.txt", SourceMenuItem::Utf8, error);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, std::u16string(32000, u'b') + u" ...... ");

    for (const std::filesystem::path& bad : {dir / "missing.txt", dir.path()}) {
        SCOPED_TRACE(bad.string());
        error.clear();
        EXPECT_FALSE(readSourceFile(bad, SourceMenuItem::Plain, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SourceInput, ClipboardConversion)
{
    struct Row {
        const char* name;
        std::u16string clipboard;
        std::u16string text;
        bool isConverted;
    };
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

TEST(SourceInput, ClipboardLimit)
{
    const std::u16string atLimit = u"ĉ" + std::u16string(kClipboardUnitLimit - 1, u'a');
    EXPECT_EQ(convertClipboardText(atLimit.substr(0, kClipboardUnitLimit - 1)).text,
              u"c^" + std::u16string(kClipboardUnitLimit - 2, u'a'));

    const ClipboardText reached = convertClipboardText(atLimit + u"ĉĉĉ");
    EXPECT_EQ(reached.text, u"c^" + std::u16string(kClipboardUnitLimit - 1, u'a') + u" ..... ");
    EXPECT_TRUE(reached.isConverted);

    // Without a converted unit the clipboard keeps its whole text; the cut text is not used.
    EXPECT_FALSE(convertClipboardText(std::u16string(30000, u'a')).isConverted);

    // The command-line conversion has no limit and does not stop at a zero unit.
    const std::u16string longText = std::u16string(30000, u'a') + std::u16string(u"\0ŭ", 2);
    EXPECT_EQ(toCaretNotation(longText), std::u16string(30000, u'a') + std::u16string(u"\0u^", 3));
}

}  // namespace
}  // namespace esp
