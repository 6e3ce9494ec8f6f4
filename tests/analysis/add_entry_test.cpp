// Composing a reading's Japanese and inserting it into the table.
#include <gtest/gtest.h>

#include <string>

#include "analysis/lookup_internal.h"
#include "analysis/tokenizer.h"
#include "table/string_utils.h"
#include "table/unicode.h"
#include "tests/support/lookup_fixture.h"

namespace esp {
namespace {

// The entries of the table as the lookup leaves them (TOP is the number of entries): one line
// each, "[start,end) class japanese vf=form cond=condition".
std::string entries(const WordTable& t)
{
    // The lines are built in UTF-16 and converted once at the end, so expectations are plain UTF-8
    // literals. Only the first TOP slots are printed; tests look at slots at or past TOP directly
    // through entryEnd.
    std::u16string out;
    for (int k = 0; k < t.TOP; ++k) {
        const Entry& e = t[k];
        out += u"[" + decimal(e.entryStart) + u"," + decimal(e.entryEnd) + u") " + decimal(e.wordClass) +
               u" " + e.entryJapanese;
        // A verb form of 0 is left out, so most rows expect a bare "[start,end) class text" line.
        if (e.verbForm != 0) {
            out += u" vf=" + decimal(e.verbForm);
        }
        if (!e.entryCondition.empty()) {
            out += u" cond=" + e.entryCondition;
        }
        out += u"\n";
    }
    // TOP and ex are printed on a closing line so that every expectation also checks them; in
    // every expectation here ex equals TOP after the adds.
    out += u"TOP=" + decimal(t.TOP) + u" ex=" + decimal(t.ex) + u"\n";
    return utf16ToUtf8(out);
}

struct Sentence {
    explicit Sentence(std::u16string_view text)
    {
        // The sentence is split into tokens first. TOP and ex are then reset so that the entries
        // start from an empty table, whatever splitting left in them.
        splitSentence(f.table, text);
        f.table.TOP = 0;
        f.table.ex = 0;
    }
    void add(int first, int end, std::u16string_view reading, std::u16string_view condition = {},
             const WordForm& form = {})
    {
        // first and end are token indices with end exclusive, the same [start,end) that the
        // printed lines show.
        jihsoSB4(f.sentence, 0, first, end, reading, condition, form);
    }
    test::LookupFixture f;
};

TEST(AddEntry, ComposesTheJapanese)
{
    // Each row is a one-token sentence with one reading added over token 0. The row checks how the
    // reading and the word form turn into class, text, verb form and condition.
    const struct {
        const char* name;
        std::u16string_view token;
        std::u16string_view reading;
        WordForm form;
        std::string entry;  // empty: nothing is added
    } rows[] = {
        {"plain reading", u"hundo", u"犬12", {}, "[0,1) 12 犬\n"},
        {"t and a digit is a code", u"x", u"t3こと30", {}, "[0,1) 30 %3こと\n"},
        {"8080 is a blank determiner", u"x", u"8080", {}, "[0,1) 80  \n"},
        {"one character is no reading", u"x", u"x", {}, ""},
        {"a class that is no number", u"x", u"犬ab", {}, "[0,1) 0 犬\n"},
        {"a literal of four equals signs", u"x", u"====a19", {}, "[0,1) 0 ====a\n"},
        {"preceding condition", u"x", u"犬10-12", {}, "[0,1) 12 犬 cond=10-\n"},
        {"several conditions", u"x", u"犬10-5x+12", {}, "[0,1) 12 犬 cond=10-5x+\n"},
        {"na-adjective as adverb", u"trankvile", u"静かだ55", {6, 0, {}}, "[0,1) 60 静かで\n"},
        {"i-adjective as adverb", u"rapide", u"早い50", {6, 0, {}}, "[0,1) 60 早く\n"},
        {"no-adjective as adverb", u"x", u"静か53", {6, 0, {}}, "[0,1) 60 静かに\n"},
        {"a verb is no adverb", u"x", u"書k30", {6, 0, {}}, ""},
        {"infinitive as a noun", u"iri", u"行k30", {0, 10, {}}, "[0,1) 13 行くこと vf=10\n"},
        {"suru-verb infinitive", u"studi", u"勉強S30", {0, 10, {}}, "[0,1) 13 勉強 vf=10\n"},
        {"object kept with suru", u"x", u"英語をS30", {0, 10, {}}, "[0,1) 13 英語をすること vf=10\n"},
        {"particle dropped", u"legi", u"を読m30", {0, 10, {}}, "[0,1) 13 読むこと vf=10\n"},
        {"copula infinitive", u"esti", u"であr31", {0, 10, {}}, "[0,1) 13 であること vf=10\n"},
        {"tense on a noun adds nothing", u"x", u"犬10", {0, 11, {}}, ""},
        {"present tense", u"kuras", u"走r30", {0, 11, {}}, "[0,1) 30 走r vf=11\n"},
        {"active adverbial participle", u"kurante", u"走r30", {0, 36, {}}, "[0,1) 37 走r%5\n"},
        {"passive adverbial participle", u"farite", u"作r30", {0, 36, {}}, "[0,1) 37 作r%8れて\n"},
        {"attribute of a noun", u"ligna", u"木10", {8, 0, {}}, "[0,1) 52 木\n"},
        {"adverb of a noun", u"ligne", u"木10", {8, 0, {}}, "[0,1) 60 木で\n"},
        {"noun of an adjective", u"beleco", u"美しい50", {20, 0, {}}, "[0,1) 10 美しい\n"},
        {"suffix making a noun", u"x", u"書k30", {0, 0, u"+事10"}, "[0,1) 10 書k%3<事>\n"},
        {"prefix", u"x", u"書k30", {0, 0, u"反"}, "[0,1) 30 <反>書k\n"},
        {"prefix after the particle", u"x", u"を書k30", {0, 0, u"反"}, "[0,1) 30 を<反>書k\n"},
        {"verb suffix", u"x", u"書k30", {0, 0, u"+%2かけx"}, "[0,1) 30 書<%2かけx>k\n"},
        {"participle suffix", u"x", u"読m30", {0, 0, u"+%8れている55"}, "[0,1) 55 読m%8れている\n"},
        {"suffix of a noun", u"x", u"家10", {0, 0, u"+場所"}, "[0,1) 10 家<場所>\n"},
        {"suffix ni", u"x", u"家10", {0, 0, u"+に60"}, "[0,1) 60 家に\n"},
        {"direction", u"hejmen", u"家で60", {}, "[0,1) 60 家に\n"},
        {"verb suffix on an empty text", u"x", u"30", {0, 0, u"+%2かけx"}, "[0,1) 30 <%2かけx>\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh Sentence for each row keeps entries and token cover from leaking between rows.
        Sentence s(row.token);
        s.add(0, 1, row.reading, {}, row.form);
        // A row that yields an entry leaves TOP=1 ex=1; a rejected reading such as the single
        // character "x" leaves TOP=0 ex=0.
        const std::string expected = row.entry + (row.entry.empty() ? "TOP=0 ex=0\n" : "TOP=1 ex=1\n");
        EXPECT_EQ(entries(s.f.table), expected);
        // The token is covered (1) only when an entry was actually added over it.
        EXPECT_EQ(s.f.table.token(0).tokenCover, row.entry.empty() ? 0 : 1);
    }
}

// Entries are ordered by start token, and the longer span comes first among equal starts. Readings
// with the same span keep the order they were added. A reading equal to an earlier one in text,
// class and condition is dropped: eight adds, seven entries.
TEST(AddEntry, SortedInsertionAndDuplicates)
{
    Sentence s(u"unu du tri");
    // Added first but printed sixth: its place follows its start token, not the order of arrival.
    s.add(1, 2, u"二56");
    s.add(0, 1, u"一56");
    // Printed first, ahead of the [0,1) reading added before it, because it spans two tokens.
    s.add(0, 2, u"一二56");
    s.add(0, 1, u"壱56");
    s.add(0, 1, u"一56");        // the same again
    s.add(0, 1, u"一55");        // another class
    s.add(0, 1, u"一56", u"=");  // another condition
    // Token 2 is last in the sentence, so this entry lands at the end.
    s.add(2, 3, u"三56");
    EXPECT_EQ(entries(s.f.table),
              "[0,2) 56 一二\n"
              "[0,1) 56 一\n"
              "[0,1) 56 壱\n"
              "[0,1) 55 一\n"
              "[0,1) 56 一 cond==\n"
              "[1,2) 56 二\n"
              "[2,3) 56 三\n"
              "TOP=7 ex=7\n");
}

TEST(AddEntry, LongExpressionReplacesTheWordsInside)
{
    Sentence s(u"a b c d e");
    for (int k = 0; k < 5; ++k) {
        s.add(k, k + 1, u"語10");
    }
    // The expression over tokens 2 to 4 takes out the three one-token readings inside it: 5
    // entries plus 1 minus 3 leaves TOP=3.
    s.add(2, 5, u"慣用句10");
    EXPECT_EQ(entries(s.f.table),
              "[0,1) 10 語\n"
              "[1,2) 10 語\n"
              "[2,5) 10 慣用句\n"
              "TOP=3 ex=3\n");
    // Tokens 2 to 4 stay covered, now by the expression instead of their own readings.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(s.f.table.token(k).tokenCover, 1) << k;
    }
}

TEST(AddEntry, ReplacementStaysInsideTheTable)
{
    // The expression starts at token 0 and its place is not the first entry: the empty slot
    // after the last entry must not count as a word inside it.
    Sentence s(u"a b c d e");
    s.add(0, 5, u"全体10");
    // [0,1) lies inside the later [0,3) and is removed. [0,5) contains [0,3) rather than lying
    // inside it, so it stays.
    s.add(0, 1, u"語10");
    s.add(0, 3, u"句10");
    EXPECT_EQ(entries(s.f.table),
              "[0,5) 10 全体\n"
              "[0,3) 10 句\n"
              "TOP=2 ex=2\n");
    // The slot freed by the removal, just past the new TOP, is left blank.
    EXPECT_EQ(s.f.table[2].entryEnd, 0);
}

TEST(AddEntry, ReplacementShiftsThroughTheCurrentTable)
{
    // A word with two readings, then a three-word expression: the removals shift the whole
    // table whatever the shift limit held before the sentence.
    for (const int staleLimit : {0, 1, 300}) {
        SCOPED_TRACE(staleLimit);
        Sentence s(u"a b c d");
        // The shift limit is set to a value held over from before the sentence: 0, 1, or 300,
        // which is far past TOP.
        s.f.table.shiftLimit = static_cast<std::int16_t>(staleLimit);
        s.add(0, 1, u"あ10");
        s.add(1, 2, u"い10");
        s.add(1, 2, u"ゐ10");
        s.add(2, 3, u"う10");
        s.add(3, 4, u"え10");
        // Before this add the table holds five entries. The expression over tokens 1 to 3 removes
        // い, ゐ, う and え, leaving two.
        s.add(1, 4, u"いうえ10");
        EXPECT_EQ(entries(s.f.table),
                  "[0,1) 10 あ\n"
                  "[1,4) 10 いうえ\n"
                  "TOP=2 ex=2\n");
        // Both slots vacated by the shift read as blank afterwards.
        EXPECT_EQ(s.f.table[2].entryEnd, 0);
        EXPECT_EQ(s.f.table[3].entryEnd, 0);
    }
}

TEST(AddEntry, ExpressionAtTheFirstEntryKeepsTheWordsAfterIt)
{
    Sentence s(u"a b c");
    s.add(0, 1, u"あ10");
    s.add(1, 2, u"い10");
    s.add(2, 3, u"う10");
    // Of the readings inside [0,3), only あ, which shares its start, is taken out; い and う stay
    // after the expression.
    s.add(0, 3, u"あいう10");
    EXPECT_EQ(entries(s.f.table),
              "[0,3) 10 あいう\n"
              "[1,2) 10 い\n"
              "[2,3) 10 う\n"
              "TOP=3 ex=3\n");
}

}  // namespace
}  // namespace esp
