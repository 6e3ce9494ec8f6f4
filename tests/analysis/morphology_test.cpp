// Endings and affixes: which headword a word form is read through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/lookup_internal.h"
#include "tests/analysis/lookup_rows.h"

namespace esp {
namespace {

using test::addedEntries;
using test::EntryFixture;

// Each row looks one word up against the same eleven-headword dictionary. The rows cover case
// endings, verb endings, participles, elision, prefixes and suffixes, and two words that read
// through nothing.
TEST(Morphology, EndingsAndDerivations)
{
    EntryFixture f({
        u"hundo\t犬12",
        u"kuri\t走r30",
        u"fari\t作r30",
        u"bona\t良い50",
        u"labori\t働k30",
        u"legi\t読m30",
        u"legato\tレガート10",
        u"hejme\t家で60",
        u"trankvila\t静かだ55",
        u"ligno\t木10",
        u"s^ati\t好m30",
    });
    // A row's expected entries are lines as entryLines prints them, without the counter line. An
    // empty string means the word reads through no headword.
    const struct {
        const char* name;
        std::u16string_view word;
        std::string entries;
    } rows[] = {
        {"as written", u"hundo", "[0,1) 12 犬\n"},
        {"plural accusative", u"hundojn", "[0,1) 12 犬\n"},
        {"capitalised plural", u"Hundoj", "[0,1) 12 犬\n"},
        {"present", u"kuras", "[0,1) 30 走r vf=11\n"},
        {"past", u"kuris", "[0,1) 30 走r vf=12\n"},
        {"future", u"kuros", "[0,1) 30 走r vf=13\n"},
        {"conditional", u"kurus", "[0,1) 30 走r vf=14\n"},
        {"volitive", u"kuru", "[0,1) 30 走r vf=15\n"},
        {"capitalised volitive", u"Kuru", "[0,1) 30 走r vf=15\n"},
        {"active adverbial participle", u"kurante", "[0,1) 37 走r%5\n"},
        {"passive adverbial participle", u"farite", "[0,1) 37 作r%8れて\n"},
        {"adverb of an adjective", u"bone", "[0,1) 60 良く\n"},
        {"adverb of a na-adjective", u"trankvile", "[0,1) 60 静かで\n"},
        {"elided noun", u"hund'", "[0,1) 12 犬\n"},
        {"the act of doing", u"laborado", "[0,1) 10 働k%3<事>\n"},
        {"the act, accusative", u"laboradon", "[0,1) 10 働k%3<事>\n"},
        {"infinitive as a noun", u"kuro", "[0,1) 13 走ること vf=10\n"},
        {"noun of an adjective", u"bono", "[0,1) 10 良い\n"},
        {"participle and attribute", u"legata", "[0,1) 30 読m vf=21\n[0,1) 52 レガート\n"},
        {"active participle", u"kuranta", "[0,1) 30 走r vf=31\n"},
        {"attribute of a noun", u"ligna", "[0,1) 52 木\n"},
        {"adverb of a noun", u"ligne", "[0,1) 60 木で\n"},
        {"prefix", u"malbona", "[0,1) 50 <正反対>良い\n"},
        {"prefix on a verb form", u"malkuras", "[0,1) 30 <正反対>走r vf=11\n"},
        {"suffix", u"legebla", "[0,1) 55 読m%3<事ができる>\n"},
        {"direction", u"hejmen", "[0,1) 60 家に\n"},
        {"supersigned letter", u"s^atas", "[0,1) 30 好m vf=11\n"},
        {"two letters never reach the affixes", u"ek", ""},
        {"unknown", u"foobaro", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row reuses one fixture, so startSentence must empty the table first; otherwise the
        // entries of the previous row would still be counted.
        f.startSentence(row.word);
        espDSB2(f.lookup, f.table.token(0).tokenText, 0);
        // The number of lines in the expected text is the number of entries, and both TOP and ex
        // must equal it. For example, "legata" has two lines, the participle of legi and the
        // attribute of legato, so it expects TOP=2 ex=2.
        const int count = row.entries.empty()
                              ? 0
                              : static_cast<int>(std::count(row.entries.begin(), row.entries.end(), '\n'));
        EXPECT_EQ(addedEntries(f.table),
                  row.entries + "TOP=" + std::to_string(count) + " ex=" + std::to_string(count) + "\n");
    }
}

TEST(Morphology, AffixesStopAtTheFirstRowThatReads)
{
    // "ebla" has two rows; the second is tried only when the first reads nothing.
    EntryFixture f({u"legi\t読m30"});
    f.startSentence(u"legebla");
    // Called directly with no derivation flag, the affix lookup gives the single [0,1) class 55
    // entry for legebla, read through the first "ebla" row.
    espDSB5(f.lookup, u"legebla", 0, kDeriveNone, 0);
    EXPECT_EQ(addedEntries(f.table), "[0,1) 55 読m%3<事ができる>\nTOP=1 ex=1\n");
    // A covered token is left alone.
    espDSB5(f.lookup, u"malbona", 0, kDeriveNone, 0);
    // TOP is still 1: malbona, looked up for token 0, which the legebla entry already covers, adds
    // nothing.
    EXPECT_EQ(f.table.TOP, 1);
}

}  // namespace
}  // namespace esp
