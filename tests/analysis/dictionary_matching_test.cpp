// Dictionary entries and expression templates matched against the sentence.
#include <gtest/gtest.h>

#include <string>

#include "analysis/lookup_internal.h"
#include "tests/analysis/lookup_rows.h"

namespace esp {
namespace {

using test::addedEntries;
using test::EntryFixture;

// Each row: the sentence, the token looked up, and the entries that brings.
struct MatchRow {
    const char* name;
    std::u16string_view sentence;
    // This is the index of the token whose own text is looked up; entries may still start before
    // it, as in "bona tago" with token 1.
    int token;
    // This is the expected dump of added entries: one line per entry as "[start,end) class
    // reading", with an optional " cond=" part, then the TOP and ex counts.
    std::string entries;
};

// The fixture and its dictionary are shared by all rows. startSentence replaces the sentence
// before each lookup, so entries added by one row are not counted in the next.
void runRows(EntryFixture& f, std::initializer_list<MatchRow> rows)
{
    for (const MatchRow& row : rows) {
        SCOPED_TRACE(row.name);
        f.startSentence(row.sentence);
        jishoS1B(f.lookup, 0, f.table.token(row.token).tokenText, row.token);
        EXPECT_EQ(addedEntries(f.table), row.entries);
    }
}

// A multi-word key behaves differently by length. A two-word key matches only in its own case, a
// three-word key matches in any case, and a four-word key matches only exactly. "bonan tagon"
// brings only the expression, while "bona tagon" also brings the single-word entry for "bona".
TEST(DictionaryMatching, HeadwordsAndExpressions)
{
    EntryFixture f({
        u"hundo\t犬12\tBE#hund\t子犬10",
        u"bona\t良い50",
        u"bona tago\tこんにちは10",
        u"tre bona tago\tとても良い日10",
        u"La Granda Blua Maro\t大海19",
        u"skribi\t書k\t記s30",
        u"legi\t\t読m30",
        u"inter-nacia\t国際的52",
    });
    // A verb entry's field without class digits, or an empty one, is listed with class 99, as "書k"
    // and the empty field of "legi" show.
    runRows(f,
            {
                {"one entry per field, BE# never", u"hundo", 0, "[0,1) 12 犬\n[0,1) 10 子犬\nTOP=2 ex=2\n"},
                {"inflected expression", u"bonan tagon", 0, "[0,2) 10 こんにちは\nTOP=1 ex=1\n"},
                {"plural accusative expression", u"bonajn tagojn", 0, "[0,2) 10 こんにちは\nTOP=1 ex=1\n"},
                {"key followed by n", u"bona tagon", 0, "[0,2) 10 こんにちは\n[0,1) 50 良い\nTOP=2 ex=2\n"},
                {"two words in another case", u"Bona Tago", 0, "TOP=0 ex=0\n"},
                {"three words in any case", u"tre Bona Tago", 0, "[0,3) 10 とても良い日\nTOP=1 ex=1\n"},
                {"four words exactly", u"La Granda Blua Maro", 0, "[0,4) 19 大海\nTOP=1 ex=1\n"},
                {"four words in another case", u"La granda blua maro", 0, "TOP=0 ex=0\n"},
                {"verb entry fields", u"skribi", 0, "[0,1) 99 書k\n[0,1) 30 記s\nTOP=2 ex=2\n"},
                {"an empty field of a verb entry is class 99",
                 u"legi",
                 0,
                 "[0,1) 99 \n[0,1) 30 読m\nTOP=2 ex=2\n"},
                {"hyphen left out", u"internacia", 0, "TOP=0 ex=0\n"},
                {"hyphen in the word", u"inter-nacia", 0, "[0,1) 52 国際的\nTOP=1 ex=1\n"},
                {"nothing found", u"kato", 0, "TOP=0 ex=0\n"},
                {"pattern characters are no word", u"*o", 0, "TOP=0 ex=0\n"},
                {"equals sign first", u"=hundo", 0, "TOP=0 ex=0\n"},
            });
}

TEST(DictionaryMatching, KeyWithoutAnAdjective)
{
    // The sentence agrees like "bonan tagon", but the key has no adjective ending to inflect.
    EntryFixture f({u"bonan tago\tよい日10"});
    // The key's first word already ends in n, so the next word matches both with and without an n
    // after "tago".
    runRows(f,
            {
                {"key followed by n", u"bonan tagon", 0, "[0,2) 10 よい日\nTOP=1 ex=1\n"},
                {"key alone", u"bonan tago", 0, "[0,2) 10 よい日\nTOP=1 ex=1\n"},
            });
}

// An unknown word of 51 characters is added as one entry that reads as itself with class 19. A
// short unknown word such as "kato" adds nothing.
TEST(DictionaryMatching, LongWordIsALiteral)
{
    EntryFixture f({u"hundo\t犬12"});
    const std::u16string word(51, u'a');
    f.startSentence(word);
    jishoS1B(f.lookup, 0, word, 0);
    EXPECT_EQ(addedEntries(f.table), "[0,1) 19 " + std::string(51, 'a') + "\nTOP=1 ex=1\n");
}

TEST(DictionaryMatching, CrossReference)
{
    // Only the verb readings of "iri" marked 1, 3, 5 or 7 count for a word that refers to it.
    EntryFixture f({
        u"ekiri\t=iri30",
        u"iri\t行K130\t歩k230\t去r530",
        u"iru\t=iri\t行け55",
    });
    // From "iri", the reference "=iri30" keeps only "行K" and gives it the class 30. Read plainly,
    // the field "行K130" becomes the reading "行K1" with class 30.
    runRows(f,
            {
                {"verb reference", u"ekiri", 0, "[0,1) 30 行K\nTOP=1 ex=1\n"},
                // Without the verb mark the fields are read as they stand.
                {"plain reference",
                 u"iru",
                 0,
                 "[0,1) 55 行け\n[0,1) 30 行K1\n[0,1) 30 歩k2\n[0,1) 0 去\nTOP=4 ex=4\n"},
            });
}

// The headword's entry ends at the headword and gets cond==, while the word that fills the
// template gets its own one-word entry with cond=*. "*2" lets at most two words fill the gap: "la
// libron" fits, but "la granda libro" does not. No gap crosses a full stop, and "havi monon" shows
// that a gap may be empty and that the template word matches with its ending.
TEST(DictionaryMatching, Templates)
{
    EntryFixture f({
        u"iri\tal=へ行K30",
        u"doni\t* al=に70/与えx30",
        u"porti\t*2 al=に70/運bx30",
        u"preni\tla * el=から70/取r30",
        u"havi\t* mono=お金70/持t30",
    });
    runRows(
        f,
        {
            {"word after the headword", u"iri al", 0, "[0,2) 30 へ行K\nTOP=1 ex=1\n"},
            {"another word after", u"iri hejmen", 0, "TOP=0 ex=0\n"},
            {"gap", u"mi doni la libron al vi", 1, "[1,2) 30 与えx cond==\n[4,5) 70 に cond=*\nTOP=2 ex=2\n"},
            {"gap across a full stop", u"mi doni la libron . al vi", 1, "TOP=0 ex=0\n"},
            {"gap within its reach",
             u"porti la libron al",
             0,
             "[0,1) 30 運bx cond==\n[3,4) 70 に cond=*\nTOP=2 ex=2\n"},
            {"gap beyond its reach", u"porti la granda libro al", 0, "TOP=0 ex=0\n"},
            {"word and gap",
             u"preni la libron el",
             0,
             "[0,2) 30 取r cond==\n[3,4) 70 から cond=*\nTOP=2 ex=2\n"},
            {"gap word with its ending",
             u"havi monon",
             0,
             "[0,1) 30 持t cond==\n[1,2) 70 お金 cond=*\nTOP=2 ex=2\n"},
        });
}

// The recorded cond is not the key's mark: "<<" records "<<", "<>" and ">>" both record ">>", and
// "<" and ">" both record "<". "bona#" instead joins the word before into one entry [0,2) with no
// cond. "tago kaj nokto" fails because "nokto<" needs its word before "tago".
TEST(DictionaryMatching, NeighbourConditions)
{
    EntryFixture f({
        u"tago\tbona#良い日10\tla<<その日10\tsuno<>晴れの日10\tnokto<夜の後の日10\tpost>>翌日10\tvespero>"
        u"夕方の前の日10",
    });
    runRows(f,
            {
                {"first word", u"tago", 0, "TOP=0 ex=0\n"},
                {"word before", u"bona tago", 1, "[0,2) 10 良い日\nTOP=1 ex=1\n"},
                {"word just before", u"la tago", 1, "[1,2) 10 その日 cond=<<\nTOP=1 ex=1\n"},
                {"anywhere in the sentence", u"tago kun suno", 0, "[0,1) 10 晴れの日 cond=>>\nTOP=1 ex=1\n"},
                {"somewhere before", u"nokto kaj tago", 2, "[2,3) 10 夜の後の日 cond=<\nTOP=1 ex=1\n"},
                {"not after", u"tago kaj nokto", 0, "TOP=0 ex=0\n"},
                {"just after", u"tago post", 0, "[0,1) 10 翌日 cond=>>\nTOP=1 ex=1\n"},
                {"somewhere after", u"tago antau^ vespero", 0, "[0,1) 10 夕方の前の日 cond=<\nTOP=1 ex=1\n"},
                {"after across a clause end", u"tago . vespero", 0, "TOP=0 ex=0\n"},
            });
}

// tanSearch returns the index of the word where the pattern starts, searching from first up to
// last, or -1. In the sentence "la kato" starts at word 5 ("la katon"), and "hundo" matches
// "hundojn" at word 3. A search starting before the full stop at word 7 never reaches "poste", but
// starting at 8 finds it.
TEST(DictionaryMatching, TemplateSearch)
{
    WordTable t;
    splitSentence(t, u"mi vidas la hundojn kaj la katon . poste nenion");
    const struct {
        const char* name;
        std::u16string_view pattern;
        int first;
        int last;
        int found;
    } rows[] = {
        {"one word", u"kaj", 0, 999, 4},
        {"plural accusative", u"hundo", 0, 999, 3},
        {"two words", u"la kato", 0, 999, 5},
        {"three words", u"la hundo kaj", 0, 999, 2},
        {"before the range", u"mi", 1, 999, -1},
        {"after the range", u"kaj", 0, 3, -1},
        {"not across a full stop", u"poste", 0, 999, -1},
        {"from after the full stop", u"poste", 8, 999, 8},
        {"one character compared whole", u"l", 0, 999, -1},
        {"four words never", u"la hundojn kaj la", 0, 999, -1},
        {"negative start", u"mi", -1, 999, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tanSearch(t, row.pattern, row.first, row.last), row.found);
    }
    // A template word matches a sentence word that adds the endings j and n. Trailing punctuation
    // or a shorter word does not match.
    EXPECT_TRUE(templateWordMatch(u"hundo", u"hundojn"));
    EXPECT_TRUE(templateWordMatch(u"hundo", u"hundon"));
    EXPECT_FALSE(templateWordMatch(u"hundo", u"hundoj."));
    EXPECT_FALSE(templateWordMatch(u"hundo", u"hund"));
    // Runs of blanks and blanks at either end do not add words.
    EXPECT_EQ(wordCount(u"  la  granda hundo "), 3);
    EXPECT_EQ(wordCount(u""), 0);
}

}  // namespace
}  // namespace esp
