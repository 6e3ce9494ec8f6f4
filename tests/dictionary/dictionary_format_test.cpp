// Header cells, links, letter ranges and key coding of the dictionary file.
#include <gtest/gtest.h>

#include "dictionary/dictionary_format.h"
#include "table/unicode.h"

namespace esp {
namespace {

TEST(DictionaryFormat, HeaderCellsAreLittleEndianPairsNumberedFromOne)
{
    // Cell k sits in bytes 2(k-1) and 2(k-1)+1, low byte first, so cell 1 fills bytes 0-1, cell 59
    // bytes 116-117 and cell 128 the record's last two bytes, 254-255.
    HeaderCells cells{};
    cells[1] = 1;
    cells[60] = kCheckValue;
    cells[59] = 1;
    // As a 16-bit value -2 is 0xFFFE, which gives 0xFE in byte 254 and 0xFF in byte 255.
    cells[128] = -2;  // cells are signed
    const Record record = recordFromHeader(cells);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(record[118], 0x0F);  // 9999 = 0x270F in bytes 118-119
    EXPECT_EQ(record[119], 0x27);
    EXPECT_EQ(record[116], 1);
    EXPECT_EQ(record[254], 0xFE);
    EXPECT_EQ(record[255], 0xFF);
    // The round trip compares every cell, so the cells left at zero must also read back as zero.
    EXPECT_EQ(headerFromRecord(record), cells);
}

TEST(DictionaryFormat, LinkSitsInTheLastTwoBytes)
{
    Record record{};
    record[253] = 'x';
    // 0x1234 is stored low byte first, in bytes 254-255; byte 253 keeps its 'x', so setting a link
    // touches only those two bytes.
    setBlockLink(record, 0x1234);
    EXPECT_EQ(record[254], 0x34);
    EXPECT_EQ(record[255], 0x12);
    EXPECT_EQ(record[253], 'x');
    EXPECT_EQ(blockLink(record), 0x1234);
    // A link of -1 reads back as -1, so links are signed like header cells.
    setBlockLink(record, -1);
    EXPECT_EQ(blockLink(record), -1);
}

TEST(DictionaryFormat, LetterRangeFollowsTheFirstCharacter)
{
    // Capitals A to Z give ranges 1 to 26 and small letters a to z give 27 to 52; anything before
    // 'B' falls in 1, '[' and '`' join 'a' in 27, and anything past 'z', kanji included, falls in
    // 52.
    const struct {
        std::u16string_view key;
        int range;
    } rows[] = {
        {u"", 1},
        {u" x", 1},
        {u"0", 1},
        {u"A", 1},
        {u"B", 2},
        {u"Zamenhof", 26},
        {u"[", 27},
        {u"`", 27},
        {u"amiko", 27},
        {u"bona", 28},
        {u"c^u", 29},
        {u"kato", 37},
        {u"z", 52},
        {u"{", 52},
        {u"~", 52},
        {u"\u732B", 52},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.key));
        EXPECT_EQ(letterRangeOf(row.key), row.range);
    }
}

TEST(DictionaryFormat, KeyCodingRules)
{
    // Capitals are lowered and " #" plus one digit per letter is appended; each digit adds 1 for a
    // capital, 2 for a dot and 4 for a hyphen before the letter, so "a.-B" gives 0 for a and 1+2+4
    // = 7 for B.
    const struct {
        const char* name;
        std::u16string_view plain;
        // Both ^ and ~ become U+FF9F and take no digit, which is why "C^u" gets only two digits.
        std::u16string_view coded;
    } rows[] = {
        {"lower case codes to itself", u"amiko", u"amiko"},
        {"capitalised eight letters", u"Parolado", u"parolado #10000000"},
        {"supersigned letter", u"c^evalo", u"c\uFF9Fevalo"},
        {"breve", u"au~to", u"au\uFF9Fto"},
        {"capital supersigned", u"C^u", u"c\uFF9Fu #10"},
        {"dot mark", u"a.b", u"ab #02"},
        {"hyphen mark", u"a-b", u"ab #04"},
        {"dot-hyphen mark", u"a.-B", u"ab #07"},
        {"mark at the end is copied", u"ab.", u"ab."},
        {"dot-hyphen at the end is copied", u"ab.-", u"ab.-"},
        {"mark before a non-letter is dropped", u"a-1", u"a1"},
        {"space, apostrophe, underscore after a letter", u"a b'c_d", u"a<b>c\uFF71d"},
        {"space after a non-letter stays", u"1 a", u"1 a"},
        {"pattern ending in * has no digits", u"Ab*", u"ab*"},
        {"trailing TAB kept at the end", u"Ab\t", u"ab #10\t"},
        {"plain TAB key", u"kato\t", u"kato\t"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(encodeKey(row.plain), row.coded);
    }
}

TEST(DictionaryFormat, DecodingRules)
{
    // U+FF9F decodes to ^ after c, g, h, j or s and to ~ after any other letter; digits past the
    // last one given count as 0, so "abc #1" capitalises only the a.
    const struct {
        const char* name;
        std::u16string_view coded;
        std::u16string_view plain;
    } rows[] = {
        {"nothing to decode", u"amiko", u"amiko"},
        {"digits give case and marks", u"ab #17", u"A.-B"},
        {"circumflex after c g h j s", u"c\uFF9Fg\uFF9Fh\uFF9Fj\uFF9Fs\uFF9F", u"c^g^h^j^s^"},
        {"breve after any other letter", u"u\uFF9F", u"u~"},
        {"mark at the very start stays", u"\uFF9Fa", u"\uFF9Fa"},
        {"other marks without digits", u"a<b>c\uFF71d", u"a b'c_d"},
        {"missing digits count as 0", u"abc #1", u"Abc"},
        {"trailing TAB kept", u"ab #10\t", u"Ab\t"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeKey(row.coded), row.plain);
    }
}

TEST(DictionaryFormat, PlainKeysSurviveCodingAndDecoding)
{
    // Only keys that lose nothing in coding are listed; "a-1", for example, would come back as
    // "a1" because a mark before a non-letter is dropped.
    for (const std::u16string_view plain : {u"Parolado",
                                            u"c^evalo",
                                            u"C^u",
                                            u"a.b",
                                            u"A-b",
                                            u"a.-B",
                                            u"l'o",
                                            u"a b",
                                            u"a_b",
                                            u"kun\t",
                                            u"Zamenhof",
                                            u"au~to",
                                            u"S^i estas",
                                            u"Nov-Jorko",
                                            u"ab.",
                                            u"123",
                                            u"X"}) {
        SCOPED_TRACE(utf16ToUtf8(plain));
        EXPECT_EQ(decodeKey(encodeKey(plain)), plain);
    }
}

}  // namespace
}  // namespace esp
