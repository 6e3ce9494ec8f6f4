// Names the dictionary does not know, written in katakana as Esperanto spells them. Esperanto
// spelling is phonemic (one letter, one sound), so a name reads letter by letter: c is ts, ĉ ch,
// ĝ j, ĥ h, ĵ zh, ŝ sh, ŭ w; a doubled consonant is a small tsu, a consonant without a vowel after
// it takes the u-row (or ん, or nothing for a j glide after a vowel).
#pragma once

#include <string>
#include <string_view>

namespace esp {

// The katakana of a name in the program's letter notation ("Wagner", "Akira", "C^ikago"). Letters
// outside the Esperanto alphabet (q, w, x, y) are read the nearest way; anything that is not a
// letter is left out.
std::u16string katakanaName(std::u16string_view name);

}  // namespace esp
