// Code page 932 and UTF-8 conversion at the edges.
#include <gtest/gtest.h>

#include "table/cp932.h"
#include "table/unicode.h"

namespace esp {
namespace {

// Mixes one-byte characters (ASCII and half-width kana) with two-byte ones (kanji, the full-width
// ～ and ＼). The plain backslash and tilde at the end stay the same single bytes. Decoding the
// bytes gives back exactly the text that went in.
TEST(Cp932, RoundTripsAsciiKanaAndKanji)
{
    const std::u16string text = u"abc ｱｲ 辞書 ～ ＼ \\~";
    const std::string bytes = toCp932(text);
    EXPECT_EQ(bytes, "abc \xB1\xB2 \x8E\xAB\x8F\x91 \x81\x60 \x81\x5F \\~");
    EXPECT_EQ(fromCp932(bytes), text);
}

TEST(Cp932, UnencodableCharactersBecomeOneQuestionMarkEach)
{
    struct Row {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    // One '?' stands for each unencodable character, including a whole surrogate pair: "x😀y"
    // becomes three bytes, not four.
    const Row rows[] = {
        {"supersigned letter", u"\u0109a", "?a"},
        {"emoji as a surrogate pair", u"x\U0001F600y", "x?y"},
        {"lone surrogate", std::u16string(1, char16_t(0xD800)), "?"},
        {"wave dash has no slot of its own", u"\u301C", "?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toCp932(row.text), row.bytes);
        // ansiLength has to count exactly the bytes toCp932 writes, so each replacement '?' counts
        // as one byte here too.
        EXPECT_EQ(ansiLength(row.text), static_cast<int>(row.bytes.size()));
    }
}

TEST(Cp932, AnsiLengthCountsBytes)
{
    EXPECT_EQ(ansiLength(u""), 0);
    EXPECT_EQ(ansiLength(u"abc"), 3);
    // Two kana at two bytes each plus three ASCII characters: 2 + 2 + 3 = 7.
    EXPECT_EQ(ansiLength(u"であr31"), 7);
    // Half-width katakana is a single byte, unlike the full-width kana above.
    EXPECT_EQ(ansiLength(u"ｱ"), 1);
}

// Decoding never stops at a bad byte. Each bad byte yields one U+FFFD and reading goes on with the
// next byte.
TEST(Cp932, InvalidBytesBecomeReplacementAndReadingGoesOn)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    // When a lead byte is followed by CR, the CR is not taken as the trailing byte. It is read
    // again on its own, so line ends survive. Five bytes that can never start a character give
    // five replacements. NUL is an ordinary one-byte character.
    const Row rows[] = {
        {"lead byte at the end", "ab\x82", u"ab\uFFFD"},
        {"lead byte before CR keeps the CR", "a\x82\r\nb", u"a\uFFFD\r\nb"},
        {"bytes that are never lead bytes", "\x80\xA0\xFD\xFE\xFFz", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"},
        {"NUL passes through", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromCp932(row.bytes), row.text);
    }
}

TEST(Unicode, Utf8RoundTripAndReplacement)
{
    // The supersigned letters are two bytes each and the kanji three. The emoji, a surrogate pair
    // in UTF-16, becomes one four-byte sequence.
    EXPECT_EQ(utf8ToUtf16("\xC4\x89\xC5\xAD \xE8\xBE\x9E"), u"ĉŭ 辞");
    EXPECT_EQ(utf16ToUtf8(u"ĉŭ 辞\U0001F600"), "\xC4\x89\xC5\xAD \xE8\xBE\x9E\xF0\x9F\x98\x80");
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    // Each byte of a malformed sequence is replaced on its own: the two bytes of the truncated
    // kanji give two U+FFFD, the overlong pair two, and the encoded surrogate three.
    const Row rows[] = {
        {"truncated sequence", "a\xE8\xBE", u"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", u"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf8ToUtf16(row.bytes), row.text);
    }
    // The mark is stripped only at the very start. One later in the text is kept as data.
    EXPECT_EQ(stripUtf8Bom("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(stripUtf8Bom("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
}

}  // namespace
}  // namespace esp
