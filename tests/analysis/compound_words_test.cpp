// Readings of components, compounds and unknown words.
#include <gtest/gtest.h>

#include <string>

#include "analysis/lookup_internal.h"
#include "table/unicode.h"
#include "tests/support/lookup_fixture.h"
#include "tests/support/table_rows.h"

namespace esp {
namespace {

std::string u8(std::u16string_view s)
{
    return utf16ToUtf8(s);
}

// The dictionary the component readings are looked up in.
test::LookupFixture componentDictionary()
{
    return test::LookupFixture({
        u"hundo\t犬12",
        u"kato\t猫12",
        u"domo\t家10",
        u"bona\t良い50",
        u"granda\t大きい50",
        u"vorto\t単語10",
        u"libro\t本10",
        u"jaro\t年14",
        u"kuri\t走r30",
        u"legi\t読m130",
        u"skribi\tを書k130",
        u"kun\tと一緒に70",
        u"malpli\tより少なく60",
        u"fari\tx/作r130",
        u"Japanio\t日本15",
    });
}

TEST(ComponentReading, EndingsStripped)
{
    test::LookupFixture f = componentDictionary();
    const struct {
        std::u16string_view word;
        int wordClass;
        std::u16string_view text;
    } rows[] = {
        {u"x", 19, u"x"},                  // one character reads as itself
        {u"hundo", 12, u"犬"},             // a headword
        {u"Hundo", 12, u"犬"},             // found in lower case
        {u"hundojn", 12, u"犬"},           // plural accusative
        {u"hundoj", 12, u"犬"},            // plural
        {u"domon", 10, u"家"},             // accusative
        {u"bonajn", 50, u"良い"},          // adjective in agreement
        {u"hunda", 52, u"犬"},             // attribute of a noun
        {u"hundaj", 52, u"犬"},            // the same in the plural
        {u"hundajn", 52, u"犬"},           // and the accusative
        {u"legis", 3055, u"読m%6"},        // a verb in the past inside a compound
        {u"legos", 3055, u"読m%3だろう"},  // and the future
        {u"legas", 3055, u"読m%3"},        // the present keeps the plain form
        {u"kuras", -1, u"kuras"},          // a verb field without its third digit is no reading
        {u"bone", 60, u"良いに"},          // adverb of an adjective
        {u"first", 52, u"一番"},           // the one English word
        {u"fari", 55, u"作r%3"},           // only a verb field: its text after "/"
        {u"nenio", -1, u"nenio"},          // unknown
        {u"", -1, u""},                    // nothing
        {u"*o", -1, u"*o"},                // a pattern, not a word: never searched
        {u"=犬", -1, u"=犬"},              // likewise
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.word));
        const ComponentReading r = componentReading(f.lookup, row.word);
        EXPECT_EQ(r.wordClass, row.wordClass);
        EXPECT_EQ(u8(r.text), u8(row.text));
    }
}

TEST(ComponentReading, FieldsAsReadings)
{
    const struct {
        std::u16string_view field;
        int wordClass;
        std::u16string_view text;
        bool isVerb;
    } rows[] = {
        {u"犬12", 12, u"犬12", false},
        {u"犬＠注意12", 12, u"犬12", false},  // a comment is cut out
        {u"a=b10", -1, u"a=b10", false},      // rules are no readings
        {u"に+10", -1, u"に+10", false},
        {u"読m130", 30, u"読m%3", true},        // three class digits
        {u"走r30", -1, u"走r", true},           // two
        {u"を書k130", 30, u"を書k%3", true},    // one particle stays
        {u"への行K130", 30, u"の行K%3", true},  // of two, the first goes
        {u"話s(よく)130", 30, u"話s%3", true},  // a remark goes
        {u"を30", -1, u"", true},               // nothing left after the particle
        {u"30", -1, u"", true},                 // nothing at all
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.field));
        const FieldReading r = readingOfTranslation(row.field);
        EXPECT_EQ(r.wordClass, row.wordClass);
        EXPECT_EQ(u8(r.text), u8(row.text));
        EXPECT_EQ(r.isVerb, row.isVerb);
    }
}

TEST(ComponentReading, SmallHelpers)
{
    const struct {
        std::u16string_view text;
        std::u16string_view digits;
        std::u16string_view rest;
    } classDigits[] = {
        {u"読m130", u"130", u"読m"},
        {u"読m430", u"430", u"読m"},
        {u"犬12", u"12", u"犬"},
        {u"犬530", u"530", u"犬"},
        {u"x30", u"30", u"x"},
        {u"9", u"9", u""},
        {u"", u"", u""},
    };
    for (const auto& row : classDigits) {
        SCOPED_TRACE(u8(row.text));
        const ClassDigits split = splitClassDigits(row.text);
        EXPECT_EQ(u8(split.digits), u8(row.digits));
        EXPECT_EQ(u8(split.text), u8(row.rest));
    }
    EXPECT_EQ(u8(dropNumberCase(u"hundojn")), "hundo");
    EXPECT_EQ(u8(dropNumberCase(u"bonan")), "bona");
    EXPECT_EQ(u8(dropNumberCase(u"hundo")), "hundo");
    EXPECT_EQ(u8(dropNumberCase(u"n")), "n");
    const struct {
        std::u16string_view word;
        std::u16string_view infinitive;
        int verbForm;
    } infinitives[] = {
        {u"kuras", u"kuri", 11},
        {u"kuris", u"kuri", 12},
        {u"kuros", u"kuri", 13},
        {u"kurus", u"kuri", 14},
        {u"kuru", u"kuri", 15},
        {u"kuri", u"kuri", 10},
        {u"kuro", u"kuro", 0},
        {u"as", u"as", 0},
    };
    for (const auto& row : infinitives) {
        SCOPED_TRACE(u8(row.word));
        const Infinitive inf = toInfinitive(row.word);
        EXPECT_EQ(u8(inf.word), u8(row.infinitive));
        EXPECT_EQ(inf.verbForm, row.verbForm);
    }
}

TEST(ComponentReading, Affixes)
{
    test::LookupFixture f = componentDictionary();
    const struct {
        std::u16string_view word;
        int wordClass;
        std::u16string_view text;
    } rows[] = {
        {u"malbona", 50, u"<正反対>良い"},     // prefix
        {u"malbonajn", 50, u"<正反対>良い"},   // with its endings
        {u"legebla", 55, u"読m%3事ができる"},  // suffix making an adjective of a verb
        {u"hundejo", -1, u"hundejo"},          // "hundo" is too short a field to count
        {u"ab", -1, u"ab"},                    // too short to analyse
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.word));
        const ComponentReading r = affixReading(f.lookup, row.word);
        EXPECT_EQ(r.wordClass, row.wordClass);
        EXPECT_EQ(u8(r.text), u8(row.text));
    }
}

TEST(UnknownWords, ReadingByEnding)
{
    const struct {
        std::u16string_view word;
        std::u16string_view reading;
        int verbForm;
    } rows[] = {
        {u"foobojn", u"foobo10", 0},
        {u"foobon", u"foobo10", 0},
        {u"fooba", u"fooba55", 0},
        {u"foobe", u"foobe60", 0},
        {u"foobi", u"foobiS30", 0},
        {u"foobu", u"foobiS30", 15},
        {u"foobas", u"foobiS30", 11},
        {u"foobis", u"foobiS30", 12},
        {u"foobos", u"foobiS30", 13},
        {u"foobus", u"foobiS30", 14},
        {u"foobx", u"foobx19", 0},
        {u"Smith", u"Smith19", 0},
        {u"ab", u"ab19", 0},
        {u"＊", u"＊19", 0},
        {u"^^^", u"^^^19", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.word));
        const FormReading r = unknownWordReading(row.word);
        EXPECT_EQ(u8(r.reading), u8(row.reading));
        EXPECT_EQ(r.verbForm, row.verbForm);
    }
}

TEST(UnknownWords, UnfoundWordAnalysis)
{
    test::LookupFixture f = componentDictionary();
    const struct {
        std::u16string_view word;
        bool isRead;
        std::u16string_view reading;
        int verbForm;
    } rows[] = {
        {u"grandas", true, u"<大きい>S30", 11},  // an adjective used as a verb
        {u"grandu", true, u"<大きい>S30", 15},
        {u"grandi", true, u"<大きい>S30", 10},
        {u"foobas", false, u"", 0},                // a verb ending and no adjective: nothing more
        {u"vortolibro", true, u"単語+本10", 0},    // split after the linking "o"
        {u"hunddomo", true, u"犬+家10", 0},        // split between consonants
        {u"kure", true, u"走って60", 0},           // te-form of the verb
        {u"domkat", false, u"", 0},                // six letters: never split
        {u"vortolibrovortolibr", false, u"", 0},   // nineteen letters, no split reads
        {u"abcdefghijklmnopqrst", false, u"", 0},  // twenty letters and more: never split
        {u"u", false, u"", 0},                     // a word that is only an ending is not one
        {u"i", false, u"", 0},
        {u"as", false, u"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.word));
        FormReading r;
        EXPECT_EQ(analyseUnfound(f.lookup, row.word, r), row.isRead);
        if (row.isRead) {
            EXPECT_EQ(u8(r.reading), u8(row.reading));
            EXPECT_EQ(r.verbForm, row.verbForm);
        }
    }
}

TEST(Compounds, HeadAndTail)
{
    test::LookupFixture f = componentDictionary();
    const struct {
        std::u16string_view head;
        std::u16string_view tail;
        std::u16string_view reading;
    } rows[] = {
        {u"vorto", u"libro", u"単語+本10"},
        {u"malpli", u"bona", u""},  // a comparative, not a compound
        {u"Malpli", u"bona", u""},
        {u"sen", u"hundo", u"無+犬12"},  // "without"
        {u"sin", u"hundo", u"自分+犬12"},
        {u"de", u"hundo", u"から+犬12"},
        {u"hund", u"domo", u"犬+家10"},        // head read with its "o"
        {u"kun", u"hundo", u"と一緒に+犬12"},  // a preposition may lead
        {u"hundo", u"kun", u""},               // but not end a compound
        {u"hundo", u"kuras", u"犬+走r30"},     // a verb tail through its infinitive
        {u"hundo", u"bone", u"犬+良いに60"},
        {u"hundo", u"skribas", u"犬+書k30"},  // its particle and plain form go
        {u"xyz", u"hundo", u""},              // no head reading
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.head) + "+" + u8(row.tail));
        EXPECT_EQ(u8(glossCompound(f.lookup, row.head, row.tail)), u8(row.reading));
    }
}

TEST(Compounds, WrittenWithSeparators)
{
    const struct {
        std::u16string_view word;
        char16_t separator;
        int wordClass;
        std::u16string_view japanese;
    } rows[] = {
        {u"bona-hundo", u'-', 12, u"良い-犬"},
        {u"bona-hundo-domo", u'-', 10, u"良い-犬-家"},
        {u"hund-domo", u'-', 10, u"犬-家"},  // a part read with its "o"
        {u"foo-bar", u'-', 19, u"foo-bar"},
        {u"hundo/kato", u'/', 12, u"犬／猫"},
        {u"10-jara", u'-', 52, u"10-年"},
        {u"hundo-", u'-', 19, u"犬-"},
        {u"--", u'-', 19, u"--"},  // a dash is no compound of "o"
        {u"a--b", u'-', 19, u"a--b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(u8(row.word));
        test::LookupFixture f = componentDictionary();
        f.table.clearForSentence();
        f.table.TOP = 0;
        splitCompound(f.lookup, row.word, 0, row.separator);
        ASSERT_EQ(f.table.TOP, 1);
        EXPECT_EQ(f.table[0].wordClass, row.wordClass);
        EXPECT_EQ(u8(f.table[0].entryJapanese), u8(row.japanese));
        EXPECT_EQ(f.table[0].entryEnd, 1);
    }
}

TEST(Compounds, PatternsNeverSearched)
{
    // Searched as patterns, "*o" would find every noun and "=良" every line holding 良.
    test::LookupFixture f = componentDictionary();
    std::u16string gloss;
    EXPECT_EQ(classOfWord(f.lookup, u"*o", gloss), -1);
    EXPECT_EQ(classOfWord(f.lookup, u"=良い", gloss), -1);
    EXPECT_EQ(classOfWord(f.lookup, u"＝良い", gloss), -1);
    EXPECT_EQ(classOfWord(f.lookup, u"hund＊", gloss), -1);
    EXPECT_EQ(firstReading(f.lookup, u"*o").wordClass, -1);
    EXPECT_EQ(firstReading(f.lookup, u"bon*").wordClass, -1);
    EXPECT_EQ(classOfWord(f.lookup, u"granda", gloss), 50);
    EXPECT_EQ(u8(gloss), "大きい");
}

}  // namespace
}  // namespace esp
