// The small string helpers every module shares.
#include <gtest/gtest.h>

#include <cmath>

#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {
namespace {

// Converts to UTF-8 so that expected and actual texts can be compared and named in traces as
// ordinary strings.
std::string u8(std::u16string_view s)
{
    return utf16ToUtf8(s);
}

TEST(StringUtils, DropTail)
{
    struct Row {
        std::u16string s;
        int n;
        std::u16string expected;
    };
    // dropTail removes n characters only when 0 < n ≤ length. With n = 3 on the two-character "犬は"
    // the text is left whole, not emptied, and zero or negative n does nothing.
    const Row rows[] = {
        {u"犬は", 1, u"犬"},
        {u"犬は", 2, u""},
        {u"犬は", 3, u"犬は"},
        {u"犬は", 0, u"犬は"},
        {u"犬は", -1, u"犬は"},
        {u"", 0, u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(u8(r.s) + " " + std::to_string(r.n));
        std::u16string s = r.s;
        dropTail(s, r.n);
        EXPECT_EQ(u8(s), u8(r.expected));
    }
}

TEST(StringUtils, WordInList)
{
    // The list is bounded by blanks, and the result is the 0-based index where the word starts.
    // "esti" is at index 1, after the leading blank, and "estas" is at 6. Because index 0 is
    // always that blank, 0 can mean absent.
    const std::u16string_view list = u" esti estas estis estos ";
    EXPECT_EQ(wordInList(list, u"esti"), 1);
    EXPECT_EQ(wordInList(list, u"estas"), 6);
    EXPECT_EQ(wordInList(list, u"estos"), 18);
    EXPECT_EQ(wordInList(list, u"est"), 0);    // only whole words
    EXPECT_EQ(wordInList(list, u"Estas"), 0);  // case matters
    // A pattern containing a blank matches across neighbouring words.
    EXPECT_EQ(wordInList(list, u"estas estis"), 6);
    // Without a leading blank the first word has nothing to match the blank in front of it, so it
    // is not found.
    EXPECT_EQ(wordInList(u"esti estas", u"esti"), 0);  // a list without its outer blanks
}

TEST(StringUtils, AllDigits)
{
    // An empty text counts as all digits.
    EXPECT_TRUE(allDigits(u""));
    EXPECT_TRUE(allDigits(u"0123456789"));
    EXPECT_FALSE(allDigits(u"12a"));
    EXPECT_FALSE(allDigits(u"-1"));
    EXPECT_FALSE(allDigits(u"１２"));  // full-width digits are not digits here
}

TEST(StringUtils, InsertAtAndRemoveAll)
{
    struct Row {
        int pos;
        std::u16string expected;
    };
    // insertAt is 1-based: position 1 inserts before the first character, 3 appends to the
    // two-character text, 9 clamps to the end, and 0 or negative clamp to the front.
    const Row rows[] = {
        {1, u"X犬は"}, {2, u"犬Xは"}, {3, u"犬はX"}, {9, u"犬はX"}, {0, u"X犬は"}, {-4, u"X犬は"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pos);
        std::u16string s = u"犬は";
        insertAt(s, r.pos, u"X");
        EXPECT_EQ(u8(s), u8(r.expected));
    }

    std::u16string s = u"?u犬??は?u";
    // Every occurrence goes. An empty pattern changes nothing. Matches are taken left to right
    // without overlap, so "aaa" loses one "aa" and keeps "a".
    removeAll(s, u"?u");
    EXPECT_EQ(u8(s), u8(u"犬??は"));
    removeAll(s, u"");
    EXPECT_EQ(u8(s), u8(u"犬??は"));
    std::u16string overlapping = u"aaa";
    removeAll(overlapping, u"aa");
    EXPECT_EQ(u8(overlapping), "a");
}

TEST(StringUtils, PadNumberAndDecimals)
{
    struct Row {
        long long n;
        int w;
        std::u16string expected;
    };
    // padNumber right-aligns in width w and keeps only the last w characters when the number is
    // longer. 123 in width 2 gives "23", -123 in width 3 loses its sign and gives "123", and width
    // 0 gives "".
    const Row rows[] = {
        {5, 2, u" 5"},
        {5, 3, u"  5"},
        {12, 2, u"12"},
        {123, 2, u"23"},
        {1234, 4, u"1234"},
        {-5, 3, u" -5"},
        {-123, 3, u"123"},
        {0, 4, u"   0"},
        {7, 0, u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.n) + " in " + std::to_string(r.w));
        EXPECT_EQ(u8(padNumber(r.n, r.w)), u8(r.expected));
    }
    // decimal handles the lowest 16-bit value. decimalWithBlank puts a blank where a minus sign
    // would stand, so 42 and -1 start at the same column.
    EXPECT_EQ(decimal(-32768), u"-32768");
    EXPECT_EQ(decimalWithBlank(0), u" 0");
    EXPECT_EQ(decimalWithBlank(42), u" 42");
    EXPECT_EQ(decimalWithBlank(-1), u"-1");
}

TEST(StringUtils, TrimReplaceLowerAndSeparator)
{
    // trimBlanks strips only spaces. Tabs stay, and all blanks give an empty text.
    EXPECT_EQ(trimBlanks(u"  a b  "), u"a b");
    EXPECT_EQ(trimBlanks(u"\ta\t"), u"\ta\t");  // tabs are not blanks
    EXPECT_EQ(trimBlanks(u"   "), u"");
    EXPECT_EQ(replaceAll(u"aXbXc", u"X", u"YY"), u"aYYbYYc");
    // Each "a" becomes "aa" once, giving six. The written text is not searched again, so there is
    // no endless growth.
    EXPECT_EQ(replaceAll(u"aaa", u"a", u"aa"), u"aaaaaa");  // never rescans what it wrote
    EXPECT_EQ(replaceAll(u"abc", u"", u"x"), u"abc");
    // toLower lowers ASCII, accented Latin-1 capitals and full-width letters, but leaves Ĉ and the
    // caret notation as they are.
    EXPECT_EQ(u8(toLower(u"La HUNDO Ĉu ÀÉ Ｚ c^")), u8(u"la hundo Ĉu àé ｚ c^"));
    EXPECT_EQ(withTrailingSeparator(u"/opt/esp"), u"/opt/esp/");
    EXPECT_EQ(withTrailingSeparator(u"/opt/esp/"), u"/opt/esp/");
    EXPECT_TRUE(contains(u"犬は", u'は'));
    EXPECT_FALSE(contains(u"犬は", u"が"));
}

TEST(StringUtils, OldStringFunctionsNeverFail)
{
    // inStr: 1-based, 0 for absent, the start for an empty pattern, 0 for an empty text.
    EXPECT_EQ(inStr(u"la hundo", u"hundo"), 4);
    EXPECT_EQ(inStr(u"la hundo", u"kato"), 0);
    EXPECT_EQ(inStr(u"la hundo", u""), 1);
    EXPECT_EQ(inStr(u"", u""), 0);
    EXPECT_EQ(inStr(u"", u"a"), 0);
    // A start position of 3 skips the first b and finds the second at 4. A start past the end
    // gives 0, and an empty pattern returns the start itself (4).
    EXPECT_EQ(inStr(u"abab", u"b", 3), 4);
    EXPECT_EQ(inStr(u"abab", u"b", 9), 0);
    EXPECT_EQ(inStr(u"abab", u"", 4), 4);
    // mid: 1-based, "" past the end, the rest without a length.
    EXPECT_EQ(mid(u"abcdef", 2, 3), u"bcd");
    EXPECT_EQ(mid(u"abcdef", 5), u"ef");
    EXPECT_EQ(mid(u"abcdef", 7), u"");
    EXPECT_EQ(mid(u"abc", 2, 99), u"bc");
    // Start 0 is treated as 1.
    EXPECT_EQ(mid(u"abc", 0, 2), u"ab");
}

// val skips blanks even inside the number ("1 9 9 0" reads 1990). It accepts a sign, a decimal
// point and an exponent, and stops at the first character that cannot continue the number. An
// exponent with no digits ("1e") is ignored.
TEST(StringUtils, ValReadsTheLeadingNumber)
{
    const struct {
        std::u16string_view text;
        double value;
    } rows[] = {
        {u"", 0},
        {u"abc", 0},
        {u"5k", 5},
        {u"  42", 42},
        {u"1 9 9 0", 1990},
        {u"-1.5", -1.5},
        {u"+7", 7},
        {u".25", 0.25},
        {u"3.", 3},
        {u"1e3", 1000},
        {u"2E-1x", 0.2},
        {u"1e", 1},
        {u"-", 0},
        {u"5-3", 5},
        {u"12.5.3", 12.5},
        {u"\u0661", 0},  // only ASCII digits count
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.text));
        EXPECT_DOUBLE_EQ(val(row.text), row.value);
    }
    // A number too large for a double is infinite, never an error.
    EXPECT_TRUE(std::isinf(val(std::u16string(400, u'9'))));
    // An underflowing exponent gives 0 rather than an error.
    EXPECT_EQ(val(u"1e-400"), 0.0);
}

}  // namespace
}  // namespace esp
