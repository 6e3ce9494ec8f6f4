// The word-by-word gloss: readings under their words, alternatives, expressions, unread words and
// spare readings, markers, line wrapping by code page 932 width, the overlap repair and the copy of
// the entries.
#include "analysis/gloss.h"
#include "analysis/predicate_composition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/compound_words.h"
#include "table/unicode.h"
#include "tests/support/lookup_fixture.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

// taisb: the predicate composition, then the gloss.
void composeAndGloss(test::LookupFixture& f)
{
    // The composition runs before the gloss, so a composed predicate such as "ne faris" is shown
    // as the single reading "作らなかった".
    joshiNew(f.sentence);
    makeGloss(f.lookup);
}

using test::fillTable;
using test::Row;

// One pair of gloss lines, as the window shows it.
std::u16string lines(std::u16string_view words, std::u16string_view readings)
{
    std::u16string out(words);
    out += u"\r\n";
    out += readings;
    out += u"\r\n";
    return out;
}

// This struct holds the sentence's words, the entries fillTable puts in the table for them, and
// the expected window text.
struct Case {
    const char* name;
    std::u16string words;
    std::vector<Row> rows;
    std::u16string gloss;
};

void runCases(const std::vector<Case>& cases)
{
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case builds a fresh fixture with a one-entry dictionary, so no case sees the table
        // or gloss of another.
        test::LookupFixture f({u"hundo\t犬10"});
        fillTable(f.table, row.words, row.rows);
        composeAndGloss(f);
        EXPECT_EQ(utf16ToUtf8(f.glossText), utf16ToUtf8(row.gloss));
    }
}

// Each column is as wide as the wider of its word and its reading, counting a kanji as two bytes,
// plus one blank between columns. For "la" over "その", the width is max(2, 4) = 4, so "la" gets two
// blanks of padding before the separator. Alternatives are joined by ";", a repeated reading is
// dropped, and an empty first reading adds no separator.
TEST(Gloss, ReadingsStandUnderTheirWords)
{
    runCases({
        {"one reading each, padded to the wider text",
         u"la hundo kuras",
         {{0, 1, 80, u"その"}, {1, 2, 10, u"犬"}, {2, 3, 30, u"走r%3", u"", 0, -1}},
         lines(u"la   hundo kuras", u"その 犬    走る ")},
        {"two readings of a word",
         u"hundo",
         {{0, 1, 10, u"犬"}, {0, 1, 12, u"子犬"}},
         lines(u"hundo  ", u"犬;子犬")},
        {"the same reading twice is shown once",
         u"hundo",
         {{0, 1, 10, u"犬"}, {0, 1, 12, u"犬"}},
         lines(u"hundo", u"犬   ")},
        {"a reading inside another alternative is still added",
         u"hundo",
         {{0, 1, 10, u"子犬"}, {0, 1, 12, u"犬"}},
         lines(u"hundo  ", u"子犬;犬")},
        {"an empty first reading leaves no leading separator",
         u"hundo",
         {{0, 1, 10, u""}, {0, 1, 12, u"犬"}},
         lines(u"hundo", u"犬   ")},
        {"an expression of two words shares one column",
         u"ekde nun",
         {{0, 2, 60, u"今から"}},
         lines(u"ekde nun", u"今から  ")},
        {"a composed predicate covers its words",
         u"ne faris",
         {{0, 1, 60, u"ない"}, {1, 2, 30, u"作r", u"", 0, 12}},
         lines(u"ne faris    ", u"作らなかった")},
        {"a word no entry reads shows itself",
         u"hundo Zamenhof",
         {{0, 1, 10, u"犬"}},
         lines(u"hundo Zamenhof", u"犬    Zamenhof")},
    });
}

// A pronoun after a verb gets を, but not after a preposition. {否定} turns the verb's ending
// negative, and a leading を is dropped from the class 30 verb but kept on the row with class 32.
TEST(Gloss, MarkersAndParticles)
{
    runCases({
        {"a pronoun in the accusative shows を",
         u"vidas vin",
         {{0, 1, 30, u"見x%3", u"", 0, -1}, {1, 2, 21, u"あなた"}},
         lines(u"vidas vin     ", u"見る  あなたを")},
        {"after a preposition it does not",
         u"al vi",
         {{0, 1, 70, u"に"}, {1, 2, 21, u"あなた"}},
         lines(u"al vi    ", u"に あなた")},
        {"the question word is か", u"c^u", {{0, 1, 91, u"｛{疑問}｝"}}, lines(u"c^u", u"か ")},
        {"a question mark after か alone", u"?", {{0, 1, 1, u"か？"}}, lines(u"? ", u"？")},
        {"a negated verb: the marker goes, the ending turns negative",
         u"malpermesas",
         {{0, 1, 30, u"{否定}許可S%3", u"", 0, -1}},
         lines(u"malpermesas", u"許可しない ")},
        {"a verb loses its case particle",
         u"vidas",
         {{0, 1, 30, u"を見x%3", u"", 0, -1}},
         lines(u"vidas", u"見る ")},
        {"the copula in place keeps it",
         u"estas",
         {{0, 1, 32, u"をであr%3", u"", 0, -1}},
         lines(u"estas   ", u"をである")},
        {"a braced auxiliary shows its plain form",
         u"legas",
         {{0, 1, 30, u"読m%5{いる}", u"", 0, -1}},
         lines(u"legas     ", u"読んでいる")},
        {"working marks are cleaned",
         u"ankau^",
         {{0, 1, 60, u"も??はA?u!&　B 犬"}},
         lines(u"ankau^ ", u"もA B犬")},
        {"a literal in double angle brackets",
         u"<<abc>>",
         {{0, 1, 19, u"<<abc>>"}},
         lines(u"<<abc>>", u"abc    ")},
        {"an at-sign is dropped once", u"a", {{0, 1, 10, u"＠犬＠"}}, lines(u"a   ", u"犬＠")},
    });
}

TEST(Gloss, LongSentencesWrapBeforeNinetyBytes)
{
    // Each column "hundo" over "犬" is five bytes wide: fifteen columns and their blanks take 89
    // bytes, a sixteenth would take 95.
    std::u16string words;
    std::vector<Row> rows;
    for (int i = 0; i < 16; ++i) {
        words += i == 0 ? u"hundo" : u" hundo";
        rows.push_back({i, i + 1, 10, u"犬"});
    }
    std::u16string firstWords;
    std::u16string firstReadings;
    for (int i = 0; i < 15; ++i) {
        firstWords += i == 0 ? u"hundo" : u" hundo";
        firstReadings += i == 0 ? u"犬   " : u" 犬   ";
    }
    // The sixteenth column would pass the limit, so it starts a new pair of lines after an empty
    // line.
    runCases({
        {"sixteen columns",
         words,
         rows,
         lines(firstWords, firstReadings) + u"\r\n" + lines(u"hundo", u"犬   ")},
        {"one column wider than a line comes after an empty pair of lines",
         u"a",
         {{0, 1, 10, std::u16string(50, u'犬')}},
         u"\r\n\r\n\r\n" + lines(u"a" + std::u16string(99, u' '), std::u16string(50, u'犬'))},
    });
}

// The unread token "Zamenhof" takes its spare reading, with the last two characters removed as its
// class. "ザメンホフ" is 10 bytes wide, so "Zamenhof" gets two blanks of padding.
TEST(Gloss, UnreadWordsShowTheSpareReadingOfTheirToken)
{
    struct Case {
        const char* name;
        std::u16string spare;
        std::u16string gloss;
    };
    const Case cases[] = {
        {"a spare reading", u"ザメンホフ19", lines(u"hundo Zamenhof   kaj", u"犬    ザメンホフ と ")},
        // The whole spare reading is cleaned before its last two characters are taken as the
        // class, so a mark before the digits takes one of them with it.
        {"a mark before the class", u"ザメンホフ?19", lines(u"hundo Zamenhof kaj", u"犬    ザメンホ と ")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        test::LookupFixture f({u"hundo\t犬10"});
        fillTable(f.table, u"hundo Zamenhof kaj", {{0, 1, 10, u"犬"}, {2, 3, 90, u"と"}});
        // The spare reading belongs to the token, not to an entry, since no entry covers word 1.
        f.table.token(1).tokenSpareReading = row.spare;
        composeAndGloss(f);
        EXPECT_EQ(utf16ToUtf8(f.glossText), utf16ToUtf8(row.gloss));
    }
}

// After the class 89 title, the next entry's reading is replaced by the word's own spelling, with
// class 19.
TEST(Gloss, NamesAfterATitleKeepTheirSpelling)
{
    test::LookupFixture f({u"hundo\t犬10"});
    fillTable(f.table, u"s-ro Zamenhof", {{0, 1, 89, u"氏"}, {1, 2, 10, u"ザメンホフ"}});
    composeAndGloss(f);
    EXPECT_EQ(f.table[1].entryJapanese, u"Zamenhof");
    EXPECT_EQ(f.table[1].wordClass, 19);

    // A title as the last entry: the empty slot after it is no name.
    fillTable(f.table, u"s-ro", {{0, 1, 89, u"氏"}});
    composeAndGloss(f);
    EXPECT_EQ(f.table[1].wordClass, 0);
    EXPECT_EQ(f.table[1].entryJapanese, u"");
}

// The star's reading is cleared in the table, yet the gloss still shows it under the star.
TEST(Gloss, ALoneStarIsShownButNotTranslated)
{
    test::LookupFixture f({u"hundo\t犬10"});
    fillTable(f.table, u"* hundo", {{0, 1, 19, u"＊"}, {1, 2, 10, u"犬"}});
    composeAndGloss(f);
    EXPECT_EQ(f.table[0].entryJapanese, u"");
    EXPECT_EQ(utf16ToUtf8(f.glossText), utf16ToUtf8(lines(u"*  hundo", u"＊ 犬   ")));
}

// The entry [0,2) runs into [1,3), so it is cut back to its first word, loses its condition, and
// is read again as the component "la". The later entry keeps its end at 3.
TEST(Gloss, OverlappingEntryIsCutBackAndReadAgain)
{
    test::LookupFixture f({u"hundo\t犬10"});
    // "la hundo" runs into "hundo kuras", which ends where the next entry starts.
    fillTable(f.table,
              u"la hundo kuras .",
              {{0, 2, 10, u"その犬", u"", 0, 0, u"<"}, {1, 3, 10, u"犬走り"}, {3, 4, 1, u"。"}});
    composeAndGloss(f);
    EXPECT_EQ(f.table[0].entryStart, 0);
    EXPECT_EQ(f.table[0].entryEnd, 1);
    EXPECT_EQ(f.table[0].entryCondition, u"");
    const ComponentReading again = componentReading(f.lookup, u"la");
    EXPECT_EQ(f.table[0].entryJapanese, again.text);
    // When componentReading gives a negative class, the repaired entry is expected to take class
    // 19.
    EXPECT_EQ(f.table[0].wordClass, again.wordClass < 0 ? 19 : again.wordClass);
    EXPECT_EQ(f.table[1].entryEnd, 3);

    // An alternative reading with the same start is no overlap: it keeps its words.
    fillTable(f.table,
              u"la hundo .",
              {{0, 2, 10, u"その犬"}, {0, 1, 80, u"その"}, {1, 2, 10, u"犬"}, {2, 3, 1, u"。"}});
    composeAndGloss(f);
    EXPECT_EQ(f.table[0].entryEnd, 2);
    EXPECT_EQ(f.table[0].entryJapanese, u"その犬");
}

// With TOP at 2, entries 0 to 2 are copied to slots 4 to 6 behind one empty slot, slot 7 stays
// empty, and lastGlossEntry records 2. TOP and ex are left unchanged.
TEST(Gloss, KeepsACopyOfTheEntriesBehindTheSentence)
{
    test::LookupFixture f({u"hundo\t犬10"});
    fillTable(
        f.table, u"la hundo .", {{0, 1, 80, u"その"}, {1, 2, 10, u"犬", u"", 0, 0, u"<"}, {2, 3, 1, u"。"}});
    composeAndGloss(f);
    EXPECT_EQ(f.lastGlossEntry, 2);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.table[4 + i].entryStart, f.table[i].entryStart);
        EXPECT_EQ(f.table[4 + i].entryEnd, f.table[i].entryEnd);
        EXPECT_EQ(f.table[4 + i].wordClass, f.table[i].wordClass);
        EXPECT_EQ(f.table[4 + i].entryJapanese, f.table[i].entryJapanese);
        EXPECT_EQ(f.table[4 + i].entryCondition, f.table[i].entryCondition);
    }
    EXPECT_EQ(f.table[3].entryEnd, 0);
    EXPECT_EQ(f.table[7].entryEnd, 0);
    // The table itself still ends where it did.
    EXPECT_EQ(f.table.TOP, 2);
    EXPECT_EQ(f.table.ex, 2);
}

}  // namespace
}  // namespace esp
