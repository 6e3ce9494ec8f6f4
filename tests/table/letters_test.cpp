// Letter normalisation into the "^"-notation.
#include <gtest/gtest.h>

#include "table/letters.h"
#include "table/unicode.h"

namespace esp {
namespace {

// normaliseLetters turns an x after c, g, h, j, s or u (either case) into ^. It turns a tilde into
// ^ only after u or U.
TEST(Letters, NormalisesTheXNotationAndTheTilde)
{
    struct Row {
        const char* name;
        std::u16string text;
        std::u16string expected;
    };
    // Only a lower-case x counts, and only once: in "cxx" the first pair becomes c^ and the second
    // x stays a letter. The trim removes spaces but keeps the trailing tab.
    const Row rows[] = {
        {"every small letter", u"cx gx hx jx sx ux", u"c^ g^ h^ j^ s^ u^"},
        {"every capital with small x", u"Cx Gx Hx Jx Sx Ux", u"C^ G^ H^ J^ S^ U^"},
        {"anywhere inside a word", u"mangxacxjxo", u"mang^ac^j^o"},
        {"upper-case X is not recognised", u"CX SX UX cX", u"CX SX UX cX"},
        {"tilde after u", u"u~ U~ ankau~", u"u^ U^ ankau^"},
        {"tilde after other letters stays", u"c~ a~", u"c~ a~"},
        {"a doubled x leaves the second", u"cxx", u"c^x"},
        {"caret notation passes", u"c^u", u"c^u"},
        {"trimmed of blanks only", u"  cxu\t ", u"c^u\t"},
        {"empty", u"", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf16ToUtf8(normaliseLetters(row.text)), utf16ToUtf8(row.expected));
    }
}

}  // namespace
}  // namespace esp
