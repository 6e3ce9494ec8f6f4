// How Esperanto text reaches the source box: the decoding of an opened file, and the conversion
// of pasted text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "table/text_decoder.h"

namespace esp {

// The two items of the open menu: "開く" reads code page 932, "開く (UTF-8)" reads UTF-8.
enum class SourceMenuItem { Plain = 0, Utf8 = 1 };

// Text beyond this many bytes of a file, or units of a paste, is left out (with a message): a
// bound against pathological input, far beyond any document a user translates.
inline constexpr std::size_t kSourceByteLimit = 50u * 1024 * 1024;
inline constexpr std::size_t kClipboardUnitLimit = 25u * 1024 * 1024;

// Code page 932 read line by line, each line (ended by CR LF, CR or LF) followed by CR LF. NUL
// bytes are dropped: a text box cannot hold them.
std::u16string decodeCp932Lines(std::string_view bytes);

// A byte order mark starting at one of the offsets 0 to 10, looked for only in inputs of at
// least 16 bytes; it makes the plain item decode UTF-8 as well.
bool hasByteOrderMarkNearStart(std::string_view bytes);

// What a text decoded at an edge (a file, an argument, standard input) keeps for the source box:
// NUL characters dropped, the supersigned letters in "^"-notation. The window and the
// command-line tool share it.
std::u16string sourceBoxText(std::u16string_view decoded);

struct SourceText {
    std::u16string text;
    bool isUtf8 = false;              // decoded as UTF-8
    bool isUtf8Guessed = false;       // the plain item was chosen, but the bytes are UTF-8
    std::uintmax_t leftOutBytes = 0;  // beyond the bound; the text ends at a line break before it
};

// The text of a source file's bytes as the chosen menu item reads them. The UTF-8 item, a byte
// order mark near the start, or bytes that are valid UTF-8 beyond ASCII read UTF-8 (strictly:
// nothing, with `invalid` set, when a byte is not UTF-8); otherwise code page 932.
std::optional<SourceText> decodeSourceBytes(std::string_view bytes, SourceMenuItem item,
                                            std::optional<InvalidByte>* invalid = nullptr);

// Reads the file (no more than the bound) and decodes it. On failure returns nothing and
// `error` says why: the system's description, or the byte that is not UTF-8.
std::optional<SourceText> readSourceFile(const std::filesystem::path& path, SourceMenuItem item,
                                         std::u16string& error);

struct ClipboardText {
    std::u16string text;
    bool isConverted = false;      // at least one unit was converted
    std::size_t leftOutUnits = 0;  // beyond the bound
};

// The conversion of a paste: read up to its first zero unit and no further than the bound, the
// supersigned letters to the "^"-notation, the curly double quotes to '"'.
ClipboardText convertClipboardText(std::u16string_view clipboard);

}  // namespace esp
