// How Esperanto text reaches the source box: the two decoders of the open command, with its
// size rule, and the conversion of clipboard text before a paste.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace esp {

// The two items of the open menu: "開く" reads code page 932, "開く (UTF-8)" reads UTF-8.
enum class SourceMenuItem { Plain = 0, Utf8 = 1 };

// Files longer than kSourceSizeLimit bytes are read only up to kSourceCutSize bytes, and the
// note tells the user that the box does not hold the whole file.
inline constexpr std::size_t kSourceSizeLimit = 40000;
inline constexpr std::size_t kSourceCutSize = 32000;
inline constexpr std::u16string_view kSourceCutNote = u" ...... ";

// Code page 932 read line by line, each line (ended by CR LF, CR or LF) followed by CR LF. NUL
// bytes are dropped: a text box cannot hold them.
std::u16string decodeCp932Lines(std::string_view bytes);

// UTF-8 by table: ASCII up to 7E (a 00 byte gives nothing), the supersigned letters and a few
// punctuation pairs by the two-byte table, the byte order mark, curly quotes and the full-width
// tilde by the three-byte table, and "_" for any other three bytes, which are consumed whole.
std::u16string decodeUtf8ByTable(std::string_view bytes);

// A byte order mark starting at one of the offsets 0 to 10, looked for only in inputs of at
// least 16 bytes; it makes the plain item decode UTF-8 as well.
bool hasByteOrderMarkNearStart(std::string_view bytes);

// The text for the source box from the bytes actually read (`wasCut`: the file was longer than
// the limit and these are its first kSourceCutSize bytes).
std::u16string decodeSourceBytes(std::string_view bytes, bool wasCut, SourceMenuItem item);

// The same from the whole content of a file, applying the size rule.
std::u16string decodeSourceFile(std::string_view fileBytes, SourceMenuItem item);

// Reads the file (no more than the size rule uses) and decodes it. On failure returns nothing
// and `error` holds the system's description of what went wrong.
std::optional<std::u16string> readSourceFile(const std::filesystem::path& path, SourceMenuItem item,
                                             std::u16string& error);

// The clipboard is read up to its first zero unit and never beyond this many units.
inline constexpr std::size_t kClipboardUnitLimit = 25001;
inline constexpr std::u16string_view kClipboardCutNote = u" ..... ";

struct ClipboardText {
    std::u16string text;
    // At least one unit was converted; only then does the clipboard get the new text.
    bool isConverted = false;
};

// The conversion before a paste: supersigned letters to the "^"-notation (capital u-breve to
// "U~"), the curly double quotes to '"'.
ClipboardText convertClipboardText(std::u16string_view clipboard);

// The same conversion over the whole text, with no limit and no stop at a zero unit.
std::u16string toCaretNotation(std::u16string_view text);

}  // namespace esp
