// Letter normalisation into the "^"-notation.
#include "table/letters.h"

#include "table/string_utils.h"

namespace esp {

namespace {

// The letters that take a supersign, written with "x" after them ("cx"), and u-breve also with
// "~" (the clipboard gives capital u-breve as "U~"). The second character of a pair never starts
// one, so pairs cannot overlap and one pass from the left replaces every one.
bool takesSupersign(char16_t letter)
{
    return std::u16string_view(u"cCgGhHjJsSuU").find(letter) != std::u16string_view::npos;
}

struct UnitText {
    char16_t unit;
    std::u16string_view text;
};

constexpr UnitText kCaretTable[] = {
    {0x0108, u"C^"},
    {0x0109, u"c^"},
    {0x011C, u"G^"},
    {0x011D, u"g^"},
    {0x0124, u"H^"},
    {0x0125, u"h^"},
    {0x0134, u"J^"},
    {0x0135, u"j^"},
    {0x015C, u"S^"},
    {0x015D, u"s^"},
    {0x016C, u"U~"},
    {0x016D, u"u^"},
    {0x01D4, u"u^"},
    {0x201C, u"\""},
    {0x201D, u"\""},
    {0x201E, u"\""},
    {0x201F, u"\""},
};

const std::u16string_view* caretText(char16_t unit)
{
    // Everything the table holds lies in these two ranges; the rest of a text passes fast.
    if (unit < 0x0108 || (unit > 0x01D4 && unit < 0x201C) || unit > 0x201F) {
        return nullptr;
    }
    for (const UnitText& row : kCaretTable) {
        if (row.unit == unit) {
            return &row.text;
        }
    }
    return nullptr;
}

}  // namespace

std::u16string toCaretNotation(std::u16string_view text, bool* isConverted)
{
    std::u16string out;
    out.reserve(text.size());
    bool converted = false;
    for (const char16_t unit : text) {
        if (const std::u16string_view* caret = caretText(unit)) {
            out.append(*caret);
            converted = true;
        } else {
            out.push_back(unit);
        }
    }
    if (isConverted != nullptr) {
        *isConverted = converted;
    }
    return out;
}

std::u16string headwordNotation(std::u16string_view typed)
{
    return normaliseLetters(toCaretNotation(typed));
}

std::u16string normaliseLetters(std::u16string_view text)
{
    std::u16string out(trimBlanks(text));
    for (std::size_t i = 1; i < out.size(); ++i) {
        const char16_t mark = out[i];
        const char16_t letter = out[i - 1];
        if ((mark == u'x' && takesSupersign(letter)) ||
            (mark == u'~' && (letter == u'u' || letter == u'U'))) {
            out[i] = u'^';
        }
    }
    return out;
}

}  // namespace esp
