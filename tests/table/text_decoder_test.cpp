// Strict decoding of input in the three encodings, whole and piece by piece.
#include <gtest/gtest.h>

#include <string>

#include "table/text_decoder.h"
#include "table/unicode.h"

namespace esp {
namespace {

struct Case {
    const char* name;
    TextEncoding encoding;
    std::string bytes;
    std::u16string text;           // when valid
    InvalidByte invalid{0, 0, 0};  // line 0: valid
};

// Lines and columns are 1-based, and the reported byte is the lead byte of the bad sequence. In
// "ab\xED\xA0\x80" that is column 3, and in code page 932 the reported byte is 0x8C, not the LF
// that fails as its second byte. Unlike fromCp932, this decoder rejects the input rather than
// replacing bytes, and it drops NUL in UTF-8.
const Case kCases[] = {
    {"ascii", TextEncoding::Utf8, "La hundo.", u"La hundo."},
    {"supersigned letters", TextEncoding::Utf8, "\xC4\x89u \xC5\x9Di", u"ĉu ŝi"},
    {"byte order mark", TextEncoding::Utf8, "\xEF\xBB\xBFSaluton", u"Saluton"},
    {"outside the basic plane", TextEncoding::Utf8, "a\xF0\x9F\x98\x80", u"a\U0001F600"},
    {"NUL is dropped", TextEncoding::Utf8, std::string("a\0b", 3), u"ab"},
    {"Latin-1 byte", TextEncoding::Utf8, "Zu\nZ\xFCrich", u"", {2, 2, 0xFC}},
    {"overlong", TextEncoding::Utf8, "\xC0\xAF", u"", {1, 1, 0xC0}},
    {"surrogate", TextEncoding::Utf8, "ab\xED\xA0\x80", u"", {1, 3, 0xED}},
    {"cut at the end", TextEncoding::Utf8, "abc\xE3\x81", u"", {1, 4, 0xE3}},
    {"code page 932", TextEncoding::Cp932, "\x8C\xA2\x82\xCD", u"犬は"},
    {"half-width katakana", TextEncoding::Cp932, "\xB6\xC0", u"ｶﾀ"},
    {"bad second byte", TextEncoding::Cp932, "a\n\x8C\x0A", u"", {2, 1, 0x8C}},
    {"lead byte at the end", TextEncoding::Cp932, "ab\x82", u"", {1, 3, 0x82}},
    {"latin 3 letters", TextEncoding::Latin3, "\xE6u \xFEi \xC6 \xFD", u"ĉu ŝi Ĉ ŭ"},
    {"latin 3 undefined byte", TextEncoding::Latin3, "ok\n\nab\xA5", u"", {3, 3, 0xA5}},
};

TEST(TextDecoder, WholeInput)
{
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        std::optional<InvalidByte> invalid;
        // decodeText returns no text on failure and fills the out-parameter with the first invalid
        // byte.
        const std::optional<std::u16string> text = decodeText(row.bytes, row.encoding, &invalid);
        if (row.invalid.line == 0) {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(utf16ToUtf8(*text), utf16ToUtf8(row.text));
        } else {
            ASSERT_FALSE(text.has_value());
            ASSERT_TRUE(invalid.has_value());
            EXPECT_EQ(invalid->line, row.invalid.line);
            EXPECT_EQ(invalid->column, row.invalid.column);
            EXPECT_EQ(invalid->value, row.invalid.value);
        }
    }
}

// Cut after every byte, the pieces give the same text and the same verdict.
TEST(TextDecoder, OneByteAtATime)
{
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.name);
        TextDecoder decoder(row.encoding);
        std::u16string text;
        bool isValid = true;
        // Feeding one byte at a time forces the decoder to hold a partial sequence across calls.
        // The && stops feeding after the first failure, so invalid() still describes the first
        // error.
        for (const char byte : row.bytes) {
            isValid = isValid && decoder.feed(std::string_view(&byte, 1), text);
        }
        // finish is what reports a sequence still incomplete at the end, as in the "cut at the
        // end" and "lead byte at the end" rows, where every single feed succeeds.
        isValid = isValid && decoder.finish();
        EXPECT_EQ(isValid, row.invalid.line == 0);
        if (isValid) {
            EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.text));
        } else {
            ASSERT_TRUE(decoder.invalid().has_value());
            EXPECT_EQ(decoder.invalid()->line, row.invalid.line);
            // The byte value is checked only in the whole-input test.
            EXPECT_EQ(decoder.invalid()->column, row.invalid.column);
        }
    }
}

TEST(TextDecoder, EncodingNamesAndUtf8Guess)
{
    EXPECT_EQ(encodingNamed("UTF-8"), TextEncoding::Utf8);
    EXPECT_EQ(encodingNamed("cp932"), TextEncoding::Cp932);
    EXPECT_EQ(encodingNamed("Latin3"), TextEncoding::Latin3);
    // An unknown name gives no encoding rather than a default.
    EXPECT_EQ(encodingNamed("ebcdic"), std::nullopt);

    // True only when the bytes contain a UTF-8 byte order mark or multi-byte sequences. Text that
    // decodes the same in every encoding, or that fails as UTF-8, is not taken for it.
    EXPECT_TRUE(looksLikeUtf8("\xC4\x89u vi"));
    EXPECT_TRUE(looksLikeUtf8("\xEF\xBB\xBFplain"));
    EXPECT_FALSE(looksLikeUtf8("plain ascii"));       // either reading gives the same text
    EXPECT_FALSE(looksLikeUtf8("\x8C\xA2\x82\xCD"));  // code page 932 Japanese
    EXPECT_FALSE(looksLikeUtf8("\xE6u \xFEi"));       // Latin-3
}

}  // namespace
}  // namespace esp
