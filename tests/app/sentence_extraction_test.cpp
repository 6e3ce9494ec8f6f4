// Where sentences end: the cut rules, numbering, the overlong cut and the continuation after a
// quotation, checked on whole texts as the main window extracts them one after another.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/sentence_extraction.h"
#include "app/translation_run.h"
#include "table/letters.h"
#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {
namespace {

// The sentences the source box shows one after another for a text typed into it.
std::vector<std::u16string> sentencesOf(std::u16string_view text)
{
    // beginTranslate prepares the text and leaves the first sentence in Text1, or returns false
    // when there is none.
    TranslationRun run;
    run.Text1 = std::u16string(text);
    std::vector<std::u16string> out;
    if (!run.beginTranslate()) {
        return out;
    }
    // Text1 is cleared before each getdata, so it comes back empty only when no sentence is left;
    // that ends the loop.
    while (!run.Text1.empty()) {
        out.push_back(run.Text1);
        run.Text1.clear();
        run.getdata();
    }
    return out;
}

// Brackets around each sentence make leading or trailing blanks and empty sentences visible in a
// failure message.
std::string show(const std::vector<std::u16string>& sentences)
{
    std::string out;
    for (const std::u16string& s : sentences) {
        out += "[" + utf16ToUtf8(s) + "]\n";
    }
    return out;
}

std::u16string repeat(std::u16string_view piece, int times)
{
    std::u16string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

struct Row {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> sentences;
};

void checkRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(show(sentencesOf(row.text)), show(row.sentences));
    }
}

TEST(SentenceExtraction, PunctuationEndsSentences)
{
    // A full stop cuts only with a blank or a line end after it, so "3.50" stays whole; the shown
    // sentences come out in caret form, as "Gxi" becoming "G^i" shows.
    checkRows({
        {"full stop and blank", u"Saluton. Kiel vi fartas?", {u"Saluton.", u"Kiel vi fartas?"}},
        {"full stop inside a number does not cut",
         u"Gxi kostas 3.50 eurojn. Jes.",
         {u"G^i kostas 3.50 eurojn.", u"Jes."}},
        {"question and exclamation before blanks",
         u"Cxu vi venos? Jes! Bone.",
         {u"C^u vi venos?", u"Jes!", u"Bone."}},
        {"question and exclamation at line ends",
         u"Cxu vi venos ankaux morgaux?\r\nJes ja!\r\nBone",
         {u"C^u vi venos ankau^ morgau^?", u"Jes ja!", u"Bone"}},
        {"colon before a blank keeps the colon",
         u"Jen la listo: pomoj kaj piroj.",
         {u"Jen la listo:", u"pomoj kaj piroj."}},
        {"colon at a line end",
         u"Jen la longa listo de fruktoj:\r\npomoj.",
         {u"Jen la longa listo de fruktoj:", u"pomoj."}},
        {"colon inside a time does not cut", u"Je 10:30 ni iros.", {u"Je 10:30 ni iros."}},
        {"full stop at a line end", u"Unua frazo sen blanko.\r\nDua.", {u"Unua frazo sen blanko.", u"Dua."}},
        {"the earliest of several rules wins",
         u"Kion? Nenion: tute. Fino.",
         {u"Kion?", u"Nenion:", u"tute.", u"Fino."}},
        {"text without any end is one sentence", u"sen ajna fino", {u"sen ajna fino"}},
        {"blank text gives nothing", u"   ", {}},
    });
}

TEST(SentenceExtraction, AbbreviationsKeepTheSentenceGoing)
{
    // In the plain rules, the word before the first ". " is lower-cased and looked up with a blank
    // on each side, so "ekz" matches and "pekz" does not; after a listed word the cut moves to the
    // next ". ", as in "ekz. hundon." ending at "hundon.".
    checkRows({
        {"listed abbreviation",
         u"Mi havas ekz. hundon. Kaj katon.",
         {u"Mi havas ekz. hundon.", u"Kaj katon."}},
        {"compared in lower case", u"Ekz. tio. Jes.", {u"Ekz. tio.", u"Jes."}},
        {"x-notation form listed", u"La cx. litero. Fino.", {u"La c^. litero.", u"Fino."}},
        {"caret form listed", u"La c^. litero. Fino.", {u"La c^. litero.", u"Fino."}},
        {"an unlisted word ends the sentence", u"Vidu la hundo. Bone.", {u"Vidu la hundo.", u"Bone."}},
        {"a listed word inside a longer word does not count",
         u"Li estas pekz. Fino.",
         {u"Li estas pekz.", u"Fino."}},
        // Only the first ". " is tested against the list.
        {"a second abbreviation is not recognised",
         u"Vidu p. 5 kaj p. 6 nun. Fino.",
         {u"Vidu p. 5 kaj p.", u"6 nun.", u"Fino."}},
        {"a full stop after a lone blank counts as an abbreviation",
         u"Tio . estas. Fino.",
         {u"Tio . estas.", u"Fino."}},
        {"the line-end full stop after the abbreviation still cuts",
         u"Jen ekz. tio\r\nkaj alio.\r\nFino",
         {u"Jen ekz. tio kaj alio.", u"Fino"}},
        {"no next full stop: the sentence runs on to the end",
         u"Venis s-ro. Petro venis hieraux",
         {u"Venis s-ro. Petro venis hierau^"}},
    });
}

TEST(SentenceExtraction, LinesHeadingsAndParagraphs)
{
    // A line break within the first 19 characters cuts only when its next non-blank character is a
    // capital: "abcdefghijklmnopqr" puts the CR at position 19 and cuts, one more letter puts it
    // at 20 and the lines join.
    checkRows({
        {"short line before a capital is a heading",
         u"Titolo\r\nLa teksto sekvas cxi tie. Fino.",
         {u"Titolo", u"La teksto sekvas c^i tie.", u"Fino."}},
        {"blanks before the capital are skipped",
         u"Titolo\r\n   La teksto sekvas",
         {u"Titolo", u"La teksto sekvas"}},
        {"line break at position 19 still counts",
         u"abcdefghijklmnopqr\r\nSekvas. ",
         {u"abcdefghijklmnopqr", u"Sekvas."}},
        {"line break at position 20 does not",
         u"abcdefghijklmnopqrs\r\nSekvas. ",
         {u"abcdefghijklmnopqrs Sekvas."}},
        {"a lower-case next line is no heading",
         u"Titolo\r\nla teksto. Fino.",
         {u"Titolo la teksto.", u"Fino."}},
        {"empty line ends a paragraph",
         u"Unua linio sen punkto\r\n\r\nDua linio. Fino.",
         {u"Unua linio sen punkto", u"Dua linio.", u"Fino."}},
        {"indented line starts a new sentence",
         u"Unua linio sen punkto\r\n   dua linio. Fino.",
         {u"Unua linio sen punkto", u"dua linio.", u"Fino."}},
        {"line breaks and tabs inside a sentence become blanks",
         u"Unu\tdu\r\ntri kvar kvin ses sep ok. Fino",
         {u"Unu du tri kvar kvin ses sep ok.", u"Fino"}},
        {"lines fed by LF alone break like CR LF",
         u"Titolo\nLa teksto.\n\nDua alineo",
         {u"Titolo", u"La teksto.", u"Dua alineo"}},
        {"leading line breaks and blanks are skipped", u"  \r\n\r\n  Saluton.", {u"Saluton."}},
        {"a cut that leaves only a line break is passed over", u"Abc.\r\n \r\nDef", {u"Abc.", u"Def"}},
    });
}

TEST(SentenceExtraction, ListNumberingStaysWithItsSentence)
{
    // The numbering is taken off only when the text is longer than 10 characters and the full stop
    // is at position 1 to 4 after a positive number; "1. Unu du." has exactly 10, so its "1. " is
    // an ordinary cut.
    checkRows({
        {"number and full stop",
         u"1. Unua punkto estas longa. Dua.",
         {u"1. Unua punkto estas longa.", u"Dua."}},
        {"three-digit number", u"123. Centa punkto. Dua.", {u"123. Centa punkto.", u"Dua."}},
        {"full stop at position five is no numbering",
         u"1234. Numero. Dua.",
         {u"1234.", u"Numero.", u"Dua."}},
        {"zero is no number", u"0. Nulo estas nenio. Jes.", {u"0.", u"Nulo estas nenio.", u"Jes."}},
        {"letters are no number", u"IV. Kvara punkto. Jes.", {u"IV.", u"Kvara punkto.", u"Jes."}},
        {"a negative number is no numbering",
         u"-1. Minus unu punkto. Fino.",
         {u"-1.", u"Minus unu punkto.", u"Fino."}},
        {"digits followed by a letter read as the number",
         u"2a. Dua ero de listo. Fino.",
         {u"2a. Dua ero de listo.", u"Fino."}},
        {"ten characters keep the numbering inside", u"1. Unu du.", {u"1.", u"Unu du."}},
        {"eleven characters take it off", u"1. Unu duo.", {u"1. Unu duo."}},
        {"letter and parenthesis", u"a) Unua ero de listo. Dua.", {u"a) Unua ero de listo.", u"Dua."}},
        {"parenthesised number", u"(3) Tria ero de listo. Dua.", {u"(3) Tria ero de listo.", u"Dua."}},
        {"number then letter", u"3. b) Tria ero. Kvar.", {u"3.   b) Tria ero.", u"Kvar."}},
        {"parenthesis at position five is kept in the text",
         u"abcd) Teksto. Fino.",
         {u"abcd) Teksto.", u"Fino."}},
    });
}

// A closing quote followed by a blank cuts only when a capital comes next; only the first
// quote-and-blank is checked, so in the last row the capital after the second quote does not cut.
TEST(SentenceExtraction, QuotationMarks)
{
    checkRows({
        {"closing quote before a capital",
         u"\"Venu\" Petro diris. Fino.",
         {u"\"Venu\"", u"Petro diris.", u"Fino."}},
        {"closing quote before lower case", u"\"Venu\" diris li. Fino.", {u"\"Venu\" diris li.", u"Fino."}},
        {"typographic quotes count as well",
         u"\u201CVenu\u201D Petro diris.",
         {u"\"Venu\"", u"Petro diris."}},
        {"only the first quote is looked at", u"\"a\" b \"C\" Dio.", {u"\"a\" b \"C\" Dio."}},
    });
}

// 999 letters and the quote make exactly 1000 characters, so the overlong cut falls right after
// the quote; " diris li." then has its ".\r" at position 10, under 20, and joins, while the "ec^."
// row puts it at 20 and does not.
TEST(SentenceExtraction, ContinuationAfterAQuotation)
{
    // A sentence ends with a quotation mark only when no rule cuts within 1000 characters.
    const std::u16string quoted = repeat(u"a", 999) + u"\"";
    checkRows({
        {"short lower-case clause joins", quoted + u" diris li.\r\nFino", {quoted + u" diris li.", u"Fino"}},
        {"its full stop must come before position 20",
         quoted + u" diris la knabo ec^.\r\nFino",
         {quoted, u"diris la knabo ec^.", u"Fino"}},
        {"not when a full stop and blank follows anywhere",
         quoted + u" diris li.\r\nFino. Jes",
         {quoted, u"diris li.", u"Fino.", u"Jes"}},
        {"not before a capital", quoted + u" Diris li.\r\nFino", {quoted, u"Diris li.", u"Fino"}},
    });
}

TEST(SentenceExtraction, OverlongStretches)
{
    // 140 pieces of "abcd " give 700 characters with blanks at 5, 10, ... 700; counting down from
    // 600, the second blank is at 595, so the first sentence is 119 pieces and the remaining 105
    // characters are 21 pieces.
    const std::u16string words = repeat(u"abcd ", 140);  // blanks at every fifth position
    const std::u16string longWord = repeat(u"x", 1200);
    checkRows({
        {"cut before the second blank counted down from 600",
         words,
         {repeat(u"abcd ", 118) + u"abcd", repeat(u"abcd ", 20) + u"abcd"}},
        {"no blanks: cut at 1000", longWord, {repeat(u"x", 1000), repeat(u"x", 200)}},
        {"one blank in the window is not enough",
         repeat(u"x", 550) + u" " + repeat(u"x", 600),
         {repeat(u"x", 550) + u" " + repeat(u"x", 449), repeat(u"x", 151)}},
        {"ideographic full stop wherever it stands",
         repeat(u"x", 1500) + u"。y",
         {repeat(u"x", 1500) + u"。", u"y"}},
        {"ideographic full stop cuts when no other rule does",
         u"短い文。次の文。",
         {u"短い文。", u"次の文。"}},
        {"a rule within 502 characters wins",
         repeat(u"ab ", 160) + u"fino. " + repeat(u"x", 100) + u"。",
         {repeat(u"ab ", 160) + u"fino.", repeat(u"x", 100) + u"。"}},
    });
}

TEST(SentenceExtraction, RunStartPreparation)
{
    // Full-width blanks, commas and full stops are replaced first, so "．" followed by a full-width
    // blank becomes ". " and cuts; only lower-case x after a letter counts as the x-notation.
    checkRows({
        {"full-width blank, full stop and comma",
         u"Unu\u3000du，tri．\u3000Kvar．",
         {u"Unu du,tri.", u"Kvar."}},
        {"x-notation normalised in every sentence", u"Sxi mangxas. Ux, ne!", {u"S^i mang^as.", u"U^, ne!"}},
        {"upper-case X is not the x-notation", u"CX kaj SX.", {u"CX kaj SX."}},
    });
}

// Bad input always gives sentences and never hangs.
TEST(SentenceExtraction, AnyTextEnds)
{
    // A line break alone, punctuation alone or lone CRs must still end, giving either no sentence
    // or the short pieces the ordinary rules cut.
    checkRows({
        {"only line breaks", u"\r\n\r\n\r\n", {}},
        {"only punctuation", u". . . ! ?", {u". .", u". !", u"?"}},
        {"replacement characters", u"\uFFFD\uFFFD. \uFFFD", {u"\uFFFD\uFFFD.", u"\uFFFD"}},
        {"lone carriage returns and blanks", u"\r \r \r x", {u"x"}},
    });
}

// The rules written the plain way, as a reference for the buffered extraction: every search goes
// over the whole rest from its first character, and the rest is copied at every cut.
class PlainExtraction {
public:
    // The same trimming and preparation the run start applies, so both extractions start from the
    // same text.
    explicit PlainExtraction(std::u16string text) : rest_(prepareSourceText(trimBlanks(text))) {}

    // Each cut removes at least one character, since cutAt never drops below 1, so the loop always
    // ends; pieces that come out empty after trimming are dropped.
    std::vector<std::u16string> all()
    {
        std::vector<std::u16string> out;
        while (!rest_.empty()) {
            std::u16string prefix;
            const std::u16string sentence = cut(prefix);
            std::u16string shown(trimBlanks(normaliseLetters(prefix + sentence)));
            if (!shown.empty()) {
                out.push_back(shown);
            }
        }
        return out;
    }

private:
    // 1-based position from 1-based start; 0 when absent.
    std::size_t inStr(std::size_t start, std::u16string_view what) const
    {
        if (start > rest_.size()) {
            return 0;
        }
        const std::size_t hit = rest_.find(what, start - 1);
        return hit == std::u16string::npos ? 0 : hit + 1;
    }

    // Takes a 0-based index, so given a 1-based position from inStr it starts just past the hit;
    // it skips only ' ' and returns 0 at the end.
    char16_t nonBlankAfter(std::size_t index) const
    {
        while (index < rest_.size() && rest_[index] == u' ') {
            ++index;
        }
        return index < rest_.size() ? rest_[index] : 0;
    }

    // Skips blanks and tabs, then reads the leading digits: "2a" gives 2 and counts, while "0",
    // "IV" and "-1" all give 0 and do not.
    static bool positive(std::u16string_view s)
    {
        std::size_t i = 0;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) {
            ++i;
        }
        long value = 0;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            value = value * 10 + (s[i++] - u'0');
        }
        return value > 0;
    }

    std::u16string cut(std::u16string& prefix)
    {
        // Trimming, dropping leading CRs and trimming again leaves the rest starting with its
        // first character that is neither a blank nor a CR, so an empty line between sentences
        // never becomes a sentence.
        rest_ = std::u16string(trimBlanks(rest_));
        while (!rest_.empty() && rest_[0] == u'\r') {
            rest_.erase(0, 1);
        }
        rest_ = std::u16string(trimBlanks(rest_));
        if (rest_.empty()) {
            return {};
        }
        // For "3. b) Tria ero. Kvar." the full stop at 2 after "3" moves "3. " into the prefix;
        // then ")" at position 3 of " b) Tria..." adds " " + " b)" + " ", which is where "3.   b)"
        // with three blanks comes from.
        if (rest_.size() > 10) {
            const std::size_t dot = inStr(1, u".");
            if (dot >= 1 && dot <= 4 && positive(rest_.substr(0, dot - 1))) {
                prefix = rest_.substr(0, dot - 1) + u". ";
                rest_.erase(0, dot);
            }
            const std::size_t paren = inStr(1, u")");
            if (paren >= 1 && paren <= 4) {
                prefix = prefix + u" " + rest_.substr(0, paren) + u" ";
                rest_.erase(0, paren);
            }
        }
        // 1000 is the cut when nothing else applies; lower keeps only the earliest positive hit,
        // so the rule that matches first in the text wins whatever order the rules are checked in.
        std::size_t cutAt = 1000;
        const auto lower = [&](std::size_t p) {
            if (p > 0 && p < cutAt) {
                cutAt = p;
            }
        };
        const auto isCapital = [](char16_t c) { return c >= u'A' && c <= u'Z'; };
        // The heading rule: a CR at position 1 to 19 cuts before itself when the next non-blank
        // character is a capital A to Z.
        const std::size_t cr = inStr(1, u"\r");
        if (cr >= 1 && cr <= 19 && isCapital(nonBlankAfter(cr))) {
            lower(cr);
        }
        for (std::u16string_view p :
             {u"\r\r", u"\r   ", u": ", u":\r", u"! ", u"!\r", u"? ", u"?\r", u".\r"}) {
            lower(inStr(1, p));
        }
        // The word is taken from after the last blank before the stop; when it is listed, only the
        // following ". " and the ".\r" after that are tried, so a second abbreviation ends the
        // sentence.
        const std::size_t stop = inStr(1, u". ");
        if (stop > 0) {
            const std::u16string before = rest_.substr(0, stop - 1);
            const std::size_t blank = before.rfind(u' ');
            const std::u16string word = blank == std::u16string::npos ? before : before.substr(blank + 1);
            if (!contains(kAbbreviations, u" " + toLower(word) + u" ")) {
                lower(stop);
            } else {
                const std::size_t next = inStr(stop + 1, u". ");
                lower(next);
                lower(inStr(next + 1, u".\r"));
            }
        }
        const std::size_t quote = inStr(1, u"\" ");
        if (quote > 0 && isCapital(nonBlankAfter(quote))) {
            lower(quote);
        }
        // Only when no rule cut at or before 502: a "。" anywhere wins even past 1000; otherwise
        // the second blank counted down from 600 to 500; with fewer than two blanks there the cut
        // stays at 1000.
        if (cutAt > 502) {
            const std::size_t ideographic = inStr(1, u"。");
            if (ideographic > 0) {
                cutAt = ideographic;
            } else {
                int blanks = 0;
                for (std::size_t p = 600; p >= 500; --p) {
                    if (p <= rest_.size() && rest_[p - 1] == u' ' && ++blanks == 2) {
                        cutAt = p;
                        break;
                    }
                }
            }
        }
        // A rest shorter than the cut position is taken whole.
        cutAt = std::min(cutAt, rest_.size());
        std::u16string sentence = rest_.substr(0, cutAt);
        rest_.erase(0, cutAt);
        // A sentence that ends in a quote takes in the next clause only when it starts in lower
        // case, no ". " is left anywhere, and its ".\r" sits before position 20.
        if (!sentence.empty() && sentence.back() == u'"') {
            const char16_t first = nonBlankAfter(0);
            if (first >= u'a' && first <= u'z' && inStr(1, u". ") == 0) {
                const std::size_t end = inStr(1, u".\r");
                if (end > 0 && end < 20) {
                    sentence += rest_.substr(0, end);
                    rest_.erase(0, end);
                }
            }
        }
        // Line ends and tabs inside a sentence become blanks, and trimming on both sides of that
        // removes the ones that were at its edges.
        std::u16string s(trimBlanks(sentence));
        for (char16_t& c : s) {
            if (c == u'\r' || c == u'\t') {
                c = u' ';
            }
        }
        return std::u16string(trimBlanks(s));
    }

    std::u16string rest_;
};

// The buffered extraction must cut exactly where the plain one does, on texts made of the pieces
// the rules react to, short and long, so that every cached search is reused and passed by.
TEST(SentenceExtraction, CutsLikeThePlainRules)
{
    // Each listed piece triggers a rule or its edge case; the three entries that are one blank
    // make blanks more likely to be picked.
    const std::u16string_view pieces[] = {
        u"a",  u"bcd",      u"Efg", u"ekz", u"Ekz", u"p",  u"t.e", u"s-ro",   u"cx",
        u"12", u"0",        u"IV",  u" ",   u" ",   u" ",  u"  ",  u"   ",    u"\r\n",
        u"\n", u"\r\n\r\n", u"\t",  u". ",  u".",   u": ", u":",   u"! ",     u"?",
        u"\"", u"\" ",      u")",   u"(",   u"。",  u"，", u"．",  u"\u3000", u"\u201D",
    };
    // A fixed seed gives the same 400 texts on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int text = 0; text < 400; ++text) {
        // Every fourth text may have up to 1500 pieces, the others up to 120.
        std::uniform_int_distribution<int> length(0, text % 4 == 0 ? 1500 : 120);
        std::u16string source;
        const int count = length(random);
        for (int i = 0; i < count; ++i) {
            std::u16string_view piece = pieces[pick(random)];
            // Long stretches of letters bring in the overlong cut.
            if (text % 8 == 1 && i % 50 == 0) {
                source += std::u16string(400, u'w');
            }
            source += piece;
        }
        SCOPED_TRACE(utf16ToUtf8(source));
        // ASSERT stops at the first text that differs, and the trace shows its source.
        ASSERT_EQ(show(sentencesOf(source)), show(PlainExtraction(source).all()));
    }
}

// A text that arrives in pieces of any size gives the sentences of the whole text, however little
// is read ahead: the stream reads on wherever a rule could still be moved by what follows.
TEST(SentenceStream, CutsLikeTheWholeText)
{
    const std::u16string_view pieces[] = {
        u"a",
        u"bcd",
        u"Efg",
        u"ekz",
        u"Ekz",
        u"t.e",
        u"s-ro",
        u"12",
        u"IV",
        u" ",
        u"  ",
        u"   ",
        u"\r\n",
        u"\n",
        u"\r",
        u"\t",
        u". ",
        u".",
        u": ",
        u"! ",
        u"?",
        u"\"",
        u"\" ",
        u")",
        u"(",
        u"。",
        u"，",
        u"．",
        u"\u3000",
        u"\u201D",
        u"\" diris li.\r",
    };
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int text = 0; text < 300; ++text) {
        std::uniform_int_distribution<int> length(0, text % 4 == 0 ? 1500 : 150);
        std::u16string source;
        const int count = length(random);
        for (int i = 0; i < count; ++i) {
            // 700 letters every 40 pieces in every sixth text make stretches longer than a
            // read-ahead of 700.
            if (text % 6 == 1 && i % 40 == 0) {
                source += std::u16string(700, u'w');
            }
            source += pieces[pick(random)];
        }
        const std::vector<std::u16string> whole = sentencesOf(source);
        // Every text is fed in pieces of 1, 7 and 300 characters, each with no read-ahead, 700 and
        // the stream's own default, and each of the nine runs must match the whole-text result.
        for (const std::size_t pieceSize : {std::size_t(1), std::size_t(7), std::size_t(300)}) {
            for (const std::size_t readAhead :
                 {std::size_t(0), std::size_t(700), SentenceStream::kReadAhead}) {
                SCOPED_TRACE(utf16ToUtf8(source) + " / " + std::to_string(pieceSize) + " / " +
                             std::to_string(readAhead));
                std::size_t at = 0;
                // The reader hands out the next slice and returns false once the source is used
                // up; substr shortens the last slice to what is left.
                SentenceStream stream(
                    [&](std::u16string& piece) {
                        if (at >= source.size()) {
                            return false;
                        }
                        piece = source.substr(at, pieceSize);
                        at += pieceSize;
                        return true;
                    },
                    readAhead);
                std::vector<std::u16string> streamed;
                std::u16string sentence;
                while (stream.next(sentence)) {
                    streamed.push_back(sentence);
                }
                ASSERT_EQ(show(streamed), show(whole));
            }
        }
    }
}

TEST(RemainingSource, HitBeyondATrimmedEndIsGone)
{
    // find gives a 0-based index, here 3 for the ". " after "abc"; trimming the trailing blanks
    // removes the blank of that hit, so the search and the non-blank lookahead from 4 both come
    // back empty.
    RemainingSource rest(u"abc.   ");
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), 3u);
    rest.trimBlanks();
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), RemainingSource::npos);
    EXPECT_EQ(rest.firstNonBlank(Lookahead::AtFront, 4), RemainingSource::npos);
}

TEST(RemainingSource, SearchesFollowTheFront)
{
    // Results are counted from the current front: after each takeFront(3) the next ". " is again
    // at 1, a takeFront past the end returns only what is left, and assign starts over on a new
    // text.
    RemainingSource rest(u"a. b. c");
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), 1u);
    EXPECT_EQ(rest.takeFront(3), u"a. ");
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), 1u);
    EXPECT_EQ(rest.takeFront(3), u"b. ");
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), RemainingSource::npos);
    EXPECT_EQ(rest.takeFront(100), u"c");
    EXPECT_TRUE(rest.empty());
    rest.assign(u"x. y");
    EXPECT_EQ(rest.find(Search::FullStopBlank, 0), 1u);
}

}  // namespace
}  // namespace esp
