// Names in katakana by their Esperanto spelling.
#include <gtest/gtest.h>

#include "analysis/katakana.h"
#include "table/unicode.h"

namespace esp {
namespace {

TEST(KatakanaName, ByEsperantoSpelling)
{
    const struct {
        std::u16string_view name;
        std::u16string_view katakana;
    } rows[] = {
        {u"Akira", u"アキラ"},
        {u"Wagner", u"ワグネル"},
        {u"Zamenhof", u"ザメンホフ"},
        {u"C^ikago", u"チカゴ"},       // ĉ is ch
        {u"Cezaro", u"ツェザロ"},      // c is ts
        {u"S^anhajo", u"シャンハヨ"},  // ŝ is sh, j before a vowel is y
        {u"G^ozefo", u"ジョゼフォ"},   // ĝ is j
        {u"J^aneto", u"ジャネト"},     // ĵ
        {u"H^ilo", u"ヒロ"},           // ĥ
        {u"Eu^ropo", u"エウロポ"},     // ŭ after a vowel
        {u"Nikolaj", u"ニコライ"},     // j after a vowel is a glide
        {u"Otto", u"オット"},          // a doubled consonant
        {u"Anna", u"アンナ"},          // doubled n
        {u"Mario", u"マリオ"},
        {u"Bjalistoko", u"ビャリストコ"},  // a consonant before j and a vowel
        {u"Hans", u"ハンス"},              // consonants at the end
        {u"Vladimir", u"ブラディミル"},
        {u"Marx", u"マルクス"},
        {u"", u""},
        {u"O'Neil", u"オネイル"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utf16ToUtf8(row.name));
        EXPECT_EQ(utf16ToUtf8(katakanaName(row.name)), utf16ToUtf8(row.katakana));
    }
}

}  // namespace
}  // namespace esp
