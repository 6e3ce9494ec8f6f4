// The supersigned Esperanto letters travel inside the program as the base letter followed by
// "^"; this brings the supersigned letters, the x-notation and the tilde for u-breve into that
// notation, wherever the text came from (typed, pasted, opened, an argument).
#pragma once

#include <string>
#include <string_view>

namespace esp {

// Trims blanks, then replaces "cx" by "c^" ... "Ux" by "U^", "u~" by "u^" and "U~" by "U^".
// An upper-case X is left alone: "CX" is not a letter of the x-notation.
std::u16string normaliseLetters(std::u16string_view text);

// The supersigned letters to the "^"-notation (capital u-breve to "U~", which normaliseLetters
// turns into "U^"; u with caron, often typed for u-breve, to "u^") and the curly double quotes to
// '"'. `isConverted`, when given, tells whether anything was converted.
std::u16string toCaretNotation(std::u16string_view text, bool* isConverted = nullptr);

// A headword as a user may type it (ĵus, jxus, j^us, ju~s) in the notation of the keys (j^us),
// trimmed.
std::u16string headwordNotation(std::u16string_view typed);

}  // namespace esp
