// Letter normalisation into the "^"-notation.
#include "app/letters.h"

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

}  // namespace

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
