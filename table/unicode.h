// UTF-8 at the program's edges; the engine itself works on UTF-16 strings.
#pragma once

#include <string>
#include <string_view>

namespace esp {

inline constexpr char16_t kReplacementChar = 0xFFFD;

// Decodes UTF-8; every malformed, truncated or overlong sequence becomes one U+FFFD and
// decoding goes on with the next byte, so no input stops the read.
std::u16string utf8ToUtf16(std::string_view bytes);

// Encodes UTF-16; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// Drops a UTF-8 byte order mark at the very start.
std::string_view stripUtf8Bom(std::string_view bytes);

}  // namespace esp
