// Cutting sentences into tokens.
#include <gtest/gtest.h>

#include <string>

#include "analysis/tokenizer.h"
#include "table/unicode.h"
#include "table/word_table.h"

namespace esp {
namespace {

// The tokens joined by " | ", in UTF-8 so that a failure is readable.
std::string tokensOf(const WordTable& t)
{
    // Only the first tokenCount tokens are read, so stale text in later slots never shows here;
    // ClearsThePreviousSentence checks those slots directly.
    std::u16string out;
    for (int i = 0; i < t.tokenCount; ++i) {
        // The separator goes only between tokens, so one token has none and an empty table gives
        // "".
        if (i > 0) {
            out.append(u" | ");
        }
        out.append(t.token(i).tokenText);
    }
    return utf16ToUtf8(out);
}

// Each call uses a fresh WordTable, so no row can see tokens left by an earlier row.
std::string split(std::u16string_view sentence)
{
    WordTable t;
    splitSentence(t, sentence);
    return tokensOf(t);
}

TEST(Tokenizer, WordsAndMarks)
{
    const struct {
        const char* name;
        std::u16string_view sentence;
        std::string tokens;
    } rows[] = {
        {"comma and full stop", u"La hundo, kiu bojas.", "La | hundo | , | kiu | bojas | ."},
        {"blanks around", u"   Mi vidas.  ", "Mi | vidas | ."},
        {"elided article", u"l'homo", "l' | homo"},
        {"elided article capitalised", u"L'homo", "L' | homo"},
        {"lone elided article", u"l'", "l'"},
        {"elided noun keeps its apostrophe", u"hund'", "hund'"},
        {"quoted word", u"'vorto'", "' | vorto | '"},
        {"curly apostrophe", u"l’homo", "l' | homo"},
        {"typed xx is an apostrophe", u"lxxhomo", "l' | homo"},
        {"decimal comma", u"1,5", "1,5"},
        {"comma between words", u"a,b", "a | , | b"},
        {"commas in a row", u"a,,b", "a | , | , | b"},
        {"short parenthesised prefix dropped", u"(mal)bona", "bona"},
        {"parenthesised infix", u"hund(et)o", "hund(et)o"},
        {"parenthesis", u"(vidu la libron) nun", "( | vidu | la | libron | ) | nun"},
        {"dash glued", u"vorto--alia", "vorto | -- | alia"},
        {"dash apart", u"vorto -- alia", "vorto | -- | alia"},
        {"two hyphens apart", u"- -", "--"},
        {"dash at the very start", u"--vorto--alia", "-- | vorto--alia"},
        {"ellipsis glued", u"Atendu...", "Atendu | ..."},
        {"four stops inside", u"x....y", "x | .... | y"},
        {"ellipsis after a blank", u"nu ...", "nu | ..."},
        {"colon before a capital", u"Jen:La", "Jen | : | La"},
        {"clock time", u"10:30", "10:30"},
        {"colon inside a long word", u"horo:kvin", "horo | : | kvin"},
        {"semicolon inside", u"unu;du", "unu | ; | du"},
        {"marks around", u"\"Saluton!\"", "\" | Saluton | ! | \""},
        {"question mark glued", u"Kio?!", "Kio | ? | !"},
        {"english possessive", u"John's", "John's"},
        {"possessive cut", u"John ' s", "John | 's"},
        {"hyphen at a word end", u"inter- kaj", "inter | - | kaj"},
        {"parenthesis glued to a word end", u"vorto(j)", "vorto | ( | j | )"},
        {"word broken at a line end", u"inter-\r\nnacia", "inter-nacia"},
        {"line break between words", u"unu\r\ndu", "unu | du"},
        {"asterisk starts a word", u"ab*cd", "ab | *cd"},
        {"guillemets", u"≪vorto≫", "≪ | vorto | ≫"},
        {"control characters only", u"\t\x01\t", ""},
        {"apostrophe first", u"' a", "' | a"},
        {"empty", u"", ""},
    };
    // SCOPED_TRACE names the row on failure, and EXPECT_EQ lets every later row still be checked.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(split(row.sentence), row.tokens);
    }
}

TEST(Tokenizer, KeepsTwoHundredTokens)
{
    // A word is cut only while there is room for a mark after it: 199 words, or 200 marks.
    std::u16string words;
    // With 1000 words, only kMaxTokens - 1 are kept (index 198 is the last one). Slot 199 stays
    // empty, because a word is cut only while a mark could still follow it. Each comma fills a
    // slot, up to kMaxTokens.
    std::u16string commas;
    for (int i = 0; i < 1000; ++i) {
        words.append(u"vorto ");
        commas.append(u", ");
    }
    WordTable t;
    splitSentence(t, words);
    EXPECT_EQ(t.tokenCount, WordTable::kMaxTokens - 1);
    EXPECT_EQ(t.token(198).tokenText, u"vorto");
    EXPECT_TRUE(t.token(199).tokenText.empty());
    // The same table is split again, so this count also relies on splitSentence resetting the 199
    // words before it.
    splitSentence(t, commas);
    EXPECT_EQ(t.tokenCount, WordTable::kMaxTokens);
    EXPECT_TRUE(t.token(200).tokenText.empty());
}

// The 198 "a " words fill indexes 0 to 197, and "abc(def" is token 198. It splits into abc, ( and
// def at 198 to 200, giving a count of 201, one past kMaxTokens. The following "b c" is dropped.
TEST(Tokenizer, SplitPartsMayPassTheLimit)
{
    // The 199th token is split into three: all are kept, then nothing more.
    std::u16string sentence;
    for (int i = 0; i < 198; ++i) {
        sentence.append(u"a ");
    }
    sentence.append(u"abc(def b c");
    WordTable t;
    splitSentence(t, sentence);
    EXPECT_EQ(t.tokenCount, 201);
    EXPECT_EQ(t.token(198).tokenText, u"abc");
    EXPECT_EQ(t.token(199).tokenText, u"(");
    EXPECT_EQ(t.token(200).tokenText, u"def");
    EXPECT_TRUE(t.token(201).tokenText.empty());
}

// The 300-word sentence fills the table. Values are then planted in slots below and above the new
// count, and in entry 150. The second split must clear all of them, not only the two tokens it
// writes.
TEST(Tokenizer, ClearsThePreviousSentence)
{
    WordTable t;
    std::u16string longSentence;
    for (int i = 0; i < 300; ++i) {
        longSentence.append(u"a ");
    }
    splitSentence(t, longSentence);
    t.token(205).tokenText = u"stale";
    t.token(3).tokenCover = 1;
    t.token(3).tokenSpareReading = u"犬12";
    t[150].entryStart = 4;
    t[150].entryJapanese = u"犬";
    splitSentence(t, u"unu du");
    EXPECT_EQ(t.tokenCount, 2);
    EXPECT_TRUE(t.token(205).tokenText.empty());
    EXPECT_EQ(t.token(3).tokenCover, 0);
    EXPECT_TRUE(t.token(3).tokenSpareReading.empty());
    EXPECT_EQ(t[150].entryStart, 0);
    EXPECT_TRUE(t[150].entryJapanese.empty());
}

// A run of 5000 stops stays one token. A run of 5000 hyphens collapses to one "--". A run of 300
// carets stays one token. For 300 quotes only some token is required, and a 51-letter word is kept
// whole.
TEST(Tokenizer, OddInputEnds)
{
    // Long runs of marks, a very long word, nothing but marks: a result every time.
    const std::u16string stops(5000, u'.');
    const std::u16string dashes(5000, u'-');
    const std::u16string quotes(300, u'\'');
    const std::u16string carets(300, u'^');
    EXPECT_EQ(split(u"a " + stops), "a | " + std::string(5000, '.'));
    EXPECT_EQ(split(u"a " + dashes + u" b"), "a | -- | b");
    EXPECT_EQ(split(carets), std::string(300, '^'));
    WordTable t;
    splitSentence(t, quotes);
    EXPECT_GT(t.tokenCount, 0);
    EXPECT_EQ(split(std::u16string(51, u'a')), std::string(51, 'a'));
}

}  // namespace
}  // namespace esp
