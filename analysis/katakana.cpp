// Katakana for names, by Esperanto spelling.
#include "analysis/katakana.h"

#include <array>

namespace esp {

namespace {

// One sound each: the Esperanto letters, the supersigned ones as capitals (C ĉ, G ĝ, H ĥ, J ĵ,
// S ŝ, W ŭ).
constexpr std::u16string_view kVowels = u"aiueo";

struct ConsonantRow {
    char16_t letter;
    std::array<std::u16string_view, 5> withVowel;  // a i u e o
    std::u16string_view alone;                     // before another consonant or at the end
};

// The letters without a vowel of their own take the u-row (t and d the o-row, as Japanese writes
// them), n is ん and a j after a vowel is the glide い.
constexpr ConsonantRow kRows[] = {
    {u'k', {u"カ", u"キ", u"ク", u"ケ", u"コ"}, u"ク"},
    {u'g', {u"ガ", u"ギ", u"グ", u"ゲ", u"ゴ"}, u"グ"},
    {u's', {u"サ", u"シ", u"ス", u"セ", u"ソ"}, u"ス"},
    {u'z', {u"ザ", u"ジ", u"ズ", u"ゼ", u"ゾ"}, u"ズ"},
    {u't', {u"タ", u"ティ", u"トゥ", u"テ", u"ト"}, u"ト"},
    {u'd', {u"ダ", u"ディ", u"ドゥ", u"デ", u"ド"}, u"ド"},
    {u'n', {u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ"}, u"ン"},
    {u'h', {u"ハ", u"ヒ", u"フ", u"ヘ", u"ホ"}, u"フ"},
    {u'H', {u"ハ", u"ヒ", u"フ", u"ヘ", u"ホ"}, u"フ"},
    {u'b', {u"バ", u"ビ", u"ブ", u"ベ", u"ボ"}, u"ブ"},
    {u'p', {u"パ", u"ピ", u"プ", u"ペ", u"ポ"}, u"プ"},
    {u'm', {u"マ", u"ミ", u"ム", u"メ", u"モ"}, u"ム"},
    {u'r', {u"ラ", u"リ", u"ル", u"レ", u"ロ"}, u"ル"},
    {u'l', {u"ラ", u"リ", u"ル", u"レ", u"ロ"}, u"ル"},
    {u'v', {u"バ", u"ビ", u"ブ", u"ベ", u"ボ"}, u"ブ"},
    {u'f', {u"ファ", u"フィ", u"フ", u"フェ", u"フォ"}, u"フ"},
    {u'c', {u"ツァ", u"ツィ", u"ツ", u"ツェ", u"ツォ"}, u"ツ"},
    {u'C', {u"チャ", u"チ", u"チュ", u"チェ", u"チョ"}, u"チ"},
    {u'G', {u"ジャ", u"ジ", u"ジュ", u"ジェ", u"ジョ"}, u"ジ"},
    {u'J', {u"ジャ", u"ジ", u"ジュ", u"ジェ", u"ジョ"}, u"ジュ"},
    {u'S', {u"シャ", u"シ", u"シュ", u"シェ", u"ショ"}, u"シュ"},
    {u'j', {u"ヤ", u"イ", u"ユ", u"イェ", u"ヨ"}, u"イ"},
    {u'W', {u"ワ", u"ウィ", u"ウ", u"ウェ", u"ウォ"}, u"ウ"},
};

constexpr std::array<std::u16string_view, 5> kVowelKana = {u"ア", u"イ", u"ウ", u"エ", u"オ"};
// After a consonant's i-sound, j and a vowel: ビャ, ピョ.
constexpr std::array<std::u16string_view, 5> kSmallGlide = {u"ャ", u"", u"ュ", u"ェ", u"ョ"};

const ConsonantRow* rowOf(char16_t letter)
{
    for (const ConsonantRow& row : kRows) {
        if (row.letter == letter) {
            return &row;
        }
    }
    return nullptr;
}

bool isVowel(char16_t c)
{
    return kVowels.find(c) != std::u16string_view::npos;
}

std::size_t vowelIndex(char16_t c)
{
    return kVowels.find(c);
}

// The name as one letter per sound, lower case, the supersigned letters as capitals; the letters
// that Esperanto does not have read the nearest way.
std::u16string soundLetters(std::u16string_view name)
{
    std::u16string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char16_t c = name[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        const bool isSupersigned = i + 1 < name.size() && (name[i + 1] == u'^' || name[i + 1] == u'~');
        if (isSupersigned) {
            ++i;
            switch (c) {
            case u'c':
                out += u'C';
                continue;
            case u'g':
                out += u'G';
                continue;
            case u'h':
                out += u'H';
                continue;
            case u'j':
                out += u'J';
                continue;
            case u's':
                out += u'S';
                continue;
            case u'u':
                out += u'W';
                continue;
            default:
                break;
            }
        }
        switch (c) {
        case u'w':
            out += u'W';
            break;
        case u'q':
            out += u'k';
            break;
        case u'x':
            out += u"ks";
            break;
        case u'y':
            out += u'j';
            break;
        default:
            if ((c >= u'a' && c <= u'z')) {
                out += c;
            }
        }
    }
    return out;
}

}  // namespace

std::u16string katakanaName(std::u16string_view name)
{
    const std::u16string s = soundLetters(name);
    std::u16string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char16_t c = s[i];
        if (isVowel(c)) {
            out += kVowelKana[vowelIndex(c)];
            ++i;
            continue;
        }
        const ConsonantRow* row = rowOf(c);
        if (row == nullptr) {
            ++i;
            continue;
        }
        const char16_t next = i + 1 < s.size() ? s[i + 1] : 0;
        // A doubled consonant: ン for n and m, one letter for l and r, a small tsu for the rest.
        if (next == c && i + 2 < s.size() && isVowel(s[i + 2])) {
            if (c == u'n' || c == u'm') {
                out += u"ン";
            } else if (c != u'l' && c != u'r') {
                out += u"ッ";
            }
            ++i;
            continue;
        }
        if (next != 0 && isVowel(next)) {
            out += row->withVowel[vowelIndex(next)];
            i += 2;
            continue;
        }
        // A consonant, j and a vowel: the consonant's i-sound and a small glide.
        if (c != u'j' && next == u'j' && i + 2 < s.size() && isVowel(s[i + 2])) {
            out += row->withVowel[1];
            out += kSmallGlide[vowelIndex(s[i + 2])];
            i += 3;
            continue;
        }
        out += row->alone;
        ++i;
    }
    return out;
}

}  // namespace esp
