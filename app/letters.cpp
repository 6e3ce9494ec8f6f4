// Letter normalisation into the "^"-notation.
#include "app/letters.h"

#include "table/string_utils.h"

namespace esp {

namespace {

struct LetterPair {
    std::u16string_view from;
    std::u16string_view to;
};

// Applied one pair after the other in this order; no replacement can form a pair that an
// earlier row would have matched, so one pass per row replaces every occurrence.
constexpr LetterPair kLetterPairs[] = {
    {u"cx", u"c^"},
    {u"Cx", u"C^"},
    {u"gx", u"g^"},
    {u"Gx", u"G^"},
    {u"hx", u"h^"},
    {u"Hx", u"H^"},
    {u"jx", u"j^"},
    {u"Jx", u"J^"},
    {u"sx", u"s^"},
    {u"Sx", u"S^"},
    {u"ux", u"u^"},
    {u"Ux", u"U^"},
    {u"u~", u"u^"},
    {u"U~", u"U^"},  // the clipboard gives capital u-breve as "U~"
};

}  // namespace

std::u16string normaliseLetters(std::u16string_view text)
{
    std::u16string out(trimBlanks(text));
    for (const LetterPair& pair : kLetterPairs) {
        if (out.find(pair.from) != std::u16string::npos) {
            out = replaceAll(out, pair.from, pair.to);
        }
    }
    return out;
}

}  // namespace esp
