// The conjugation table and the template helpers that the lookup and generation share.
#include "analysis/conjugation.h"

#include <array>

namespace esp {

namespace {

// One row per line: the row letter, then forms 1 to 10 (stems before nai, masu, the plain form,
// the potential or passive stem, the te-form, the past, the stems before nai, passive and
// causative, and the volitional stem).
constexpr std::array<std::u16string_view, ConjugationTable::kRows> kConjugationRows = {
    u"k,か,き,く,け,いて,いた,か,か,か,こ",
    u"K,か,き,く,け,って,った,か,か,か,こ",  // 行く
    u"s,さ,し,す,せ,して,した,さ,さ,さ,そ",
    u"t,た,ち,つ,て,って,った,た,た,た,と",
    u"n,な,に,ぬ,ね,んで,んだ,な,な,な,の",
    u"m,ま,み,む,め,んで,んだ,ま,ま,ま,も",
    u"r,ら,り,る,れ,って,った,ら,ら,ら,ろ",
    u"w,わ,い,う,え,って,った,わ,わ,わ,お",
    u"g,が,ぎ,ぐ,げ,いで,いだ,が,が,が,ご",
    u"d,だ,じ,ず,ぜ,じて,った,だ,だ,だ,ど",
    u"b,ば,び,ぶ,べ,んで,んだ,ば,ば,ば,ぼ",
    u"S,せ,し,する,され,して,した,し,さ,さ,しよ",
    u"x,,,る,られ,て,た,,ら,さ,よ",  // verbs in -eru and -iru
    u"N,,,ない,,,なかった,,,,",
    u"R,,あり,ある,,,あった,,,あら,あろ",
    u"Q,,,,,,,,,,,",  // drops the code and the letter
};

// Letters after which "%" is taken as a code. "R" is not among them, and "h" has no row.
constexpr std::u16string_view kCodeLetters = u"kKstnhmrwgbdxSNQ";
// The letters with a row of their own.
constexpr std::u16string_view kRowLetters = u"kKstnmrwgbdxSNRQ";

bool isHiragana(char16_t c)
{
    return c >= u'あ' && c <= u'ん';
}

}  // namespace

ConjugationTable::ConjugationTable()
{
    for (int r = 0; r < kRows; ++r) {
        const std::u16string_view source = kConjugationRows[r];
        Row& row = rows_[r];
        row.letter = source.front();
        std::size_t pos = source.find(u',');
        for (int column = 0; column < kColumns && pos != std::u16string_view::npos; ++column) {
            const std::size_t next = source.find(u',', pos + 1);
            row.forms[column] =
                std::u16string(source.substr(pos + 1, next == source.npos ? source.npos : next - pos - 1));
            pos = next;
        }
    }
}

const std::u16string* ConjugationTable::cell(char16_t letter, char16_t digit) const
{
    if (digit < u'0' || digit > u'9') {
        return nullptr;
    }
    const int column = digit == u'0' ? kColumns - 1 : digit - u'1';
    for (const Row& row : rows_) {
        if (row.letter == letter) {
            return &row.forms[column];
        }
    }
    return nullptr;
}

namespace {

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

void ConjugationTable::giveBareVerbsPlainForm(std::u16string& text) const
{
    std::size_t p = 1;
    while (p < text.size()) {
        const char16_t letter = text[p];
        // A row letter right after Japanese, and not the start of a Latin word or a code.
        const bool isBare =
            text[p - 1] >= u'\u3000' && kRowLetters.find(letter) != std::u16string_view::npos &&
            (p + 1 == text.size() ||
             !(isAsciiLetterOrDigit(text[p + 1]) || text[p + 1] == u'%' || text[p + 1] == u'^'));
        const std::u16string* form = isBare ? cell(letter, u'3') : nullptr;
        if (form == nullptr) {
            ++p;
            continue;
        }
        text.replace(p, 1, *form);
        p += form->size();
    }
}

void ConjugationTable::cnvkatsu(std::u16string& text) const
{
    // Every round takes one "%" out of the text and no form holds one, so this ends.
    for (std::size_t p = text.find(u'%'); p != std::u16string::npos; p = text.find(u'%')) {
        if (p == 0 || p + 1 == text.size()) {
            text[p] = u' ';
            return;
        }
        const char16_t letter = text[p - 1];
        const char16_t digit = text[p + 1];
        const std::u16string* form =
            kCodeLetters.find(letter) == std::u16string_view::npos ? nullptr : cell(letter, digit);
        if (form == nullptr) {
            text.replace(p - 1, 3, u"   ");
        } else {
            text.replace(p - 1, 3, *form);
        }
    }
}

bool startsWithParticle(std::u16string_view text)
{
    if (text.size() < 3) {
        return false;
    }
    const char16_t first = text[0];
    if (first == u'を' || first == u'が' || first == u'に') {
        return true;
    }
    return (first == u'と' || first == u'へ' || first == u'の') && !isHiragana(text[1]);
}

void dropLeadingParticle(std::u16string& text)
{
    if (startsWithParticle(text)) {
        text.erase(0, 1);
    }
}

void deleteChars(std::u16string& text, int pos, int count)
{
    if (pos < 1 || count < 0) {
        return;
    }
    const std::size_t from = static_cast<std::size_t>(pos - 1);
    if (from + static_cast<std::size_t>(count) < text.size()) {
        text.erase(from, static_cast<std::size_t>(count));
    } else if (pos >= 3 && from < text.size()) {
        text.resize(from);
    }
}

}  // namespace esp
