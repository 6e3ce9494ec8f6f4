// The supersigned Esperanto letters travel inside the program as the base letter followed by
// "^"; this brings the x-notation and the tilde for u-breve into that notation.
#pragma once

#include <string>
#include <string_view>

namespace esp {

// Trims blanks, then replaces "cx" by "c^" ... "Ux" by "U^", "u~" by "u^" and "U~" by "U^".
// An upper-case X is left alone: "CX" is not a letter of the x-notation.
std::u16string normaliseLetters(std::u16string_view text);

}  // namespace esp
