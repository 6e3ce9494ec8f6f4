// Tests of the main window's text tools.
#include "app/text_tools.h"

#include <gtest/gtest.h>

#include "table/cp932.h"
#include "tests/support/cli_runner.h"

namespace esp {
namespace {

TEST(InsertBlankLines, EveryLineFollowedByOneEmptyLine)
{
    struct Row {
        const char* name;
        std::u16string_view text;
        std::u16string_view expected;
    };
    // The rows show a single break becoming two, a pair staying as it is, three breaks becoming
    // four, and a trailing break also gaining an empty line.
    const Row rows[] = {
        {"empty box", u"", u""},
        {"no line break", u"Unu du tri", u"Unu du tri"},
        {"single breaks double", u"a\r\nb\r\nc", u"a\r\n\r\nb\r\n\r\nc"},
        {"already spaced stays", u"a\r\n\r\nb\r\n\r\nc", u"a\r\n\r\nb\r\n\r\nc"},
        {"break at the end", u"a\r\nb\r\n", u"a\r\n\r\nb\r\n\r\n"},
        {"two empty lines keep one more", u"a\r\n\r\n\r\nb", u"a\r\n\r\n\r\n\r\nb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(insertBlankLines(row.text), row.expected);
    }
}

TEST(InsertBlankLines, LongTextLosesNothing)
{
    std::u16string text;
    for (int i = 0; i < 30000; ++i) {
        text += u"linio\r\n";
    }
    const std::u16string out = insertBlankLines(text);
    // Each of the 30,000 seven-unit lines gains one CR LF, two units, so the output grows by
    // exactly 60,000.
    EXPECT_EQ(out.size(), text.size() + 30000 * 2);
    EXPECT_TRUE(out.ends_with(u"linio\r\n\r\n"));
}

TEST(ReadTextLines, LinesOfACodePage932File)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "help.txt", toCp932(u"ヘルプ\r\n二行目\nlast"));
    std::u16string error;
    const auto text = readTextLines(dir / "help.txt", error);
    ASSERT_TRUE(text.has_value());
    // The file is converted from code page 932, the bare LF becomes CR LF, and the last line,
    // which had no break, gains one.
    EXPECT_EQ(*text, u"ヘルプ\r\n二行目\r\nlast\r\n");

    EXPECT_FALSE(readTextLines(dir / "missing.txt", error).has_value());
    EXPECT_FALSE(error.empty());
}

// A record: marker, sentence, empty, translation, empty.
std::u16string record(int n, std::u16string_view sentence, std::u16string_view translation)
{
    // The number is a single character '0' + n, so only n from 0 to 9 gives a digit.
    return u"（" + std::u16string(1, static_cast<char16_t>(u'0' + n)) + u"）\r\n" + std::u16string(sentence) +
           u"\r\n\r\n" + std::u16string(translation) + u"\r\n\r\n";
}

TEST(BilingualPages, TitleThenPagesThatEndAtARecord)
{
    test::TempDir dir;
    // Records of 20,000 characters: the fourth starts past the page size and goes to page two.
    const std::u16string longSentence(20000, u'a');
    std::u16string file = u"/tmp/teksto.txt\r\n";
    for (int n = 1; n <= 5; ++n) {
        file += record(n, longSentence, u"訳");
    }
    test::writeFileBytes(dir / "espalvino_EJ.txt", toCp932(file));

    BilingualPages pages;
    std::u16string error;
    ASSERT_TRUE(pages.open(dir / "espalvino_EJ.txt", error));
    EXPECT_EQ(pages.title(), u"/tmp/teksto.txt");
    const std::u16string first = pages.nextPage();
    EXPECT_TRUE(pages.hasMore());
    EXPECT_TRUE(first.starts_with(u"（1）\r\n"));
    EXPECT_NE(first.find(u"（4）"), std::u16string::npos);
    EXPECT_EQ(first.find(u"（5）"), std::u16string::npos);
    const std::u16string second = pages.nextPage();
    EXPECT_TRUE(second.starts_with(u"（5）\r\n"));
    EXPECT_FALSE(pages.hasMore());
    // Joined, the pages give back the file without its title line, so no record is split, lost or
    // repeated; by the checks above, page one runs through record four and page two begins at
    // record five.
    EXPECT_EQ(first + second, file.substr(file.find(u"\r\n") + 2));

    EXPECT_FALSE(pages.open(dir / "missing.txt", error));
    EXPECT_FALSE(error.empty());
}

TEST(BilingualPairs, SentenceAndTranslationOfEveryRecord)
{
    const std::u16string file = u"titolo\r\n" + record(1, u"Unu.", u"一。") + record(2, u"Du.", u"二。");
    // Each record gives its sentence, a tab and its translation, ending in CR LF; the title line
    // gives nothing, so a file with only a title yields an empty string.
    EXPECT_EQ(bilingualPairs(file), u"Unu.\t一。\r\nDu.\t二。\r\n");
    EXPECT_EQ(bilingualPairs(u"titolo\r\n"), u"");
}

}  // namespace
}  // namespace esp
