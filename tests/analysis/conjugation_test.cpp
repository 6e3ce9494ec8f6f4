// Conjugation of predicate templates and the small template helpers.
#include <gtest/gtest.h>

#include <string>

#include "analysis/conjugation.h"
#include "table/unicode.h"

namespace esp {
namespace {

// Each row runs cnvkatsu on one template. The letter names a conjugation row and the digit after %
// picks the form, so "書k%5" becomes "書いて". The later rows expect a malformed code to be
// overwritten with blanks in place rather than removed: "書z%3です" keeps its length as "書   です". A
// percent sign at the start turns into one blank and ends the work, so the later "k%3" in that row
// is left as it is.
TEST(Conjugation, CodesBecomeForms)
{
    // A default-constructed table is enough here; the rows rely on no other loading step.
    const ConjugationTable table;
    const struct {
        const char* name;
        std::u16string_view in;
        std::u16string_view out;
    } rows[] = {
        {"plain form", u"書k%3", u"書く"},
        {"te-form", u"書k%5", u"書いて"},
        {"row of iku", u"行K%6", u"行った"},
        {"ichidan before nai", u"食べx%7ない", u"食べない"},
        {"suru", u"勉強S%3", u"勉強する"},
        {"zero is the tenth form", u"書k%0う", u"書こう"},
        {"a code makes a new template", u"書k%8れx%3", u"書かれる"},
        {"Q drops code and letter", u"何Q%3だ", u"何だ"},
        {"N conjugates nai", u"行かN%6", u"行かなかった"},
        {"empty cell", u"見x%2ます", u"見ます"},
        {"no code", u"犬", u"犬"},
        {"percent first: a blank, then stop", u"%3こと書k%3", u" 3こと書k%3"},
        {"percent last", u"書k%", u"書k "},
        {"letter without a row", u"書z%3です", u"書   です"},
        {"R takes no code", u"あR%3", u"あ   "},
        {"h is accepted but has no row", u"h%3h%3", u"      "},
        {"no digit after the percent", u"書k%xと", u"書   と"},
        {"percent after a blanked code", u"書z%3%", u"書    "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // cnvkatsu edits the string in place, so each row works on its own copy of the input.
        std::u16string text(row.in);
        table.cnvkatsu(text);
        // Both sides are converted to UTF-8 so that a failing row prints readable text.
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.out));
    }
}

// giveBareVerbsPlainForm gives a row letter that follows Japanese text its plain form, so "読m書k"
// becomes "読む書く" and Q simply disappears. The rows expect a letter to stay as it is when it
// follows Latin letters (as in "Wagner" or "ok"), when it has no row (h), or when a % code follows
// it, since that case is left to cnvkatsu.
TEST(Conjugation, BareVerbsGetTheirPlainForm)
{
    const ConjugationTable table;
    const struct {
        const char* name;
        std::u16string_view in;
        std::u16string_view out;
    } rows[] = {
        {"godan row inside a sentence", u"善は行wを失われている。", u"善は行うを失われている。"},
        {"suru row", u"美しさ評価Sを。", u"美しさ評価するを。"},
        {"ichidan row at the end", u"彼が食べx", u"彼が食べる"},
        {"aru row", u"本がR。", u"本がある。"},
        {"Q leaves nothing", u"何Q。", u"何。"},
        {"two verbs", u"読m書k", u"読む書く"},
        {"a Latin word after Japanese stays", u"私はWagnerとSmithを見た", u"私はWagnerとSmithを見た"},
        {"caret notation stays", u"彼はc^iutagig^iした", u"彼はc^iutagig^iした"},
        {"a letter after Latin letters stays", u"ok", u"ok"},
        {"h has no row", u"彼h。", u"彼h。"},
        {"a code is left to the conjugation", u"書k%3", u"書k%3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::u16string text(row.in);
        table.giveBareVerbsPlainForm(text);
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.out));
    }
}

// startsWithParticle and dropLeadingParticle agree on every row. A leading を, が, に, と or の counts
// only when the text has at least three characters and the next character is not hiragana; "とる"
// and "のむr" stay whole.
TEST(Conjugation, Particles)
{
    const struct {
        std::u16string_view text;
        bool particle;
        std::u16string_view dropped;
    } rows[] = {
        {u"を読m", true, u"読m"},
        {u"が好きだ", true, u"好きだ"},
        {u"に行K", true, u"行K"},
        {u"と話s", true, u"話s"},
        {u"とる", false, u"とる"},  // a hiragana follows: part of the word
        {u"の飲m", true, u"飲m"},
        {u"のむr", false, u"のむr"},
        {u"をk", false, u"をk"},  // shorter than three characters
        {u"読m", false, u"読m"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.text));
        EXPECT_EQ(startsWithParticle(row.text), row.particle);
        std::u16string text(row.text);
        dropLeadingParticle(text);
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.dropped));
    }
}

// In the rows, position 2 with count 4 removes "{否定}" from "行{否定}かない", so the position counts from
// 1. Position 0, or a position past the end, leaves the text unchanged. When the span reaches the
// end of the text, the rows expect the text to be cut at that position only from position 3 on.
TEST(Conjugation, DeleteChars)
{
    const struct {
        std::u16string_view text;
        int pos;
        int count;
        std::u16string_view out;
    } rows[] = {
        {u"行{否定}かない", 2, 4, u"行かない"},
        {u"{否定}行k", 1, 4, u"行k"},
        {u"{否定}", 1, 4, u"{否定}"},    // ends the text from position 1: unchanged
        {u"x{否定}", 2, 4, u"x{否定}"},  // from position 2: unchanged
        {u"xy{否定}", 3, 4, u"xy"},      // from position 3: cut there
        {u"xy{否", 3, 4, u"xy"},         // too short: cut
        {u"abc", 0, 4, u"abc"},          // a pattern that was not found
        {u"abc", 9, 4, u"abc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.text));
        std::u16string text(row.text);
        deleteChars(text, row.pos, row.count);
        EXPECT_EQ(utf16ToUtf8(text), utf16ToUtf8(row.out));
    }
}

}  // namespace
}  // namespace esp
