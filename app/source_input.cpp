// Decoding of source files and clipboard text into the program's letter notation.
#include "app/source_input.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "table/cp932.h"
#include "table/unicode.h"

namespace esp {

namespace {

struct BytePair {
    unsigned char first;
    unsigned char second;
    std::u16string_view text;
};

// Besides the UTF-8 letters, some code page 932 punctuation pairs are read as well, so a file
// saved in the wrong encoding still gives its blanks, quotes and parentheses.
constexpr BytePair kTwoByteTable[] = {
    {0xC4, 0x88, u"C^"}, {0xC4, 0x89, u"c^"}, {0xC4, 0x9C, u"G^"}, {0xC4, 0x9D, u"g^"}, {0xC4, 0xA4, u"H^"},
    {0xC4, 0xA5, u"h^"}, {0xC4, 0xB4, u"J^"}, {0xC4, 0xB5, u"j^"}, {0xC5, 0x9C, u"S^"}, {0xC5, 0x9D, u"s^"},
    {0xC5, 0xAC, u"U^"}, {0xC5, 0xAD, u"u^"}, {0x81, 0x40, u" "},  // ideographic space in code page 932
    {0xC2, 0xA0, u" "},                                            // no-break space
    {0xC2, 0xAB, u"?"},                                            // guillemets
    {0xC2, 0xBB, u"?"},  {0x81, 0x66, u"'"},  {0x81, 0x69, u"("},  {0x81, 0x67, u"\""}, {0x81, 0x68, u"\""},
    {0x81, 0x6A, u")"},
};

struct ByteTriple {
    std::string_view bytes;
    std::u16string_view text;
};

constexpr ByteTriple kThreeByteTable[] = {
    {"\xEF\xBB\xBF", u""},    // byte order mark
    {"\xE2\x80\x9C", u"\""},  // left double quotation mark
    {"\xE2\x80\x9D", u"\""},  // right double quotation mark
    {"\xEF\xBD\x9E", u"~"},   // full-width tilde
};

constexpr std::u16string_view kUnknownSequence = u"_";

struct UnitText {
    char16_t unit;
    std::u16string_view text;
};

// Capital u-breve becomes "U~", which letter normalisation turns into "U^" later.
constexpr UnitText kClipboardTable[] = {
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
    {0x01D4, u"u^"},  // u with caron, often typed for u-breve
    {0x201C, u"\""},
    {0x201D, u"\""},
    {0x201E, u"\""},
    {0x201F, u"\""},
};

const std::u16string_view* clipboardText(char16_t unit)
{
    for (const UnitText& row : kClipboardTable) {
        if (row.unit == unit) {
            return &row.text;
        }
    }
    return nullptr;
}

// Converts every unit; `isConverted` becomes true when a unit was in the table.
void convertUnits(std::u16string_view units, std::u16string& out, bool& isConverted)
{
    for (const char16_t unit : units) {
        if (const std::u16string_view* text = clipboardText(unit)) {
            out.append(*text);
            isConverted = true;
        } else {
            out.push_back(unit);
        }
    }
}

void appendWithoutNul(std::u16string& out, std::u16string_view text)
{
    for (const char16_t c : text) {
        if (c != 0) {
            out.push_back(c);
        }
    }
}

}  // namespace

// Reading does not stop once the text is longer than the byte count: the size rule has already
// cut the bytes, and a line ended by a lone CR or LF grows by one unit when it gets CR LF, so such
// a stop would drop the last lines of a file within the limit.
std::u16string decodeCp932Lines(std::string_view bytes)
{
    std::u16string text;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // CR and LF never occur as the second byte of a double-byte character, so lines can be
        // split on the bytes before decoding.
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        const std::string_view line = bytes.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (end == std::string_view::npos) {
            pos = bytes.size();
        } else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
            pos = end + 2;
        } else {
            pos = end + 1;
        }
        appendWithoutNul(text, fromCp932(line));
        text.append(u"\r\n");
    }
    return text;
}

std::u16string decodeUtf8ByTable(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b <= 0x7E) {
            if (b != 0) {
                text.push_back(static_cast<char16_t>(b));
            }
            i += 1;
            continue;
        }
        const std::u16string_view* pairText = nullptr;
        if (i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            for (const BytePair& row : kTwoByteTable) {
                if (row.first == b && row.second == next) {
                    pairText = &row.text;
                    break;
                }
            }
        }
        if (pairText) {
            text.append(*pairText);
            i += 2;
            continue;
        }
        // Anything else is taken three bytes at a time, the last piece of the input perhaps
        // shorter, which then matches no row.
        const std::string_view triple = bytes.substr(i, 3);
        std::u16string_view tripleText = kUnknownSequence;
        for (const ByteTriple& row : kThreeByteTable) {
            if (row.bytes == triple) {
                tripleText = row.text;
                break;
            }
        }
        text.append(tripleText);
        i += 3;
    }
    return text;
}

bool hasByteOrderMarkNearStart(std::string_view bytes)
{
    if (bytes.size() < 16) {
        return false;
    }
    const std::size_t at = bytes.find("\xEF\xBB\xBF");
    return at != std::string_view::npos && at <= 10;
}

std::u16string decodeSourceBytes(std::string_view bytes, bool wasCut, SourceMenuItem item)
{
    const bool isUtf8 = item == SourceMenuItem::Utf8 || hasByteOrderMarkNearStart(bytes);
    std::u16string text = isUtf8 ? decodeUtf8ByTable(bytes) : decodeCp932Lines(bytes);
    if (wasCut) {
        text.append(kSourceCutNote);
    }
    return text;
}

std::u16string decodeSourceFile(std::string_view fileBytes, SourceMenuItem item)
{
    const bool wasCut = fileBytes.size() > kSourceSizeLimit;
    return decodeSourceBytes(wasCut ? fileBytes.substr(0, kSourceCutSize) : fileBytes, wasCut, item);
}

std::optional<std::u16string> readSourceFile(const std::filesystem::path& path, SourceMenuItem item,
                                             std::u16string& error)
{
    const auto describe = [&](int code) { error = utf8ToUtf16(std::generic_category().message(code)); };
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        describe(errno != 0 ? errno : ENOENT);
        return std::nullopt;
    }
    // One byte more than the limit tells whether the file is longer; the rest is never read.
    std::string bytes(kSourceSizeLimit + 1, '\0');
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    const int code = errno;
    std::fclose(file);
    if (failed) {
        describe(code != 0 ? code : EIO);
        return std::nullopt;
    }
    bytes.resize(got);
    return decodeSourceFile(bytes, item);
}

ClipboardText convertClipboardText(std::u16string_view clipboard)
{
    std::size_t length = clipboard.find(char16_t(0));
    if (length == std::u16string_view::npos) {
        length = clipboard.size();
    }
    const bool reachedLimit = length >= kClipboardUnitLimit;
    if (reachedLimit) {
        length = kClipboardUnitLimit;
    }
    ClipboardText result;
    result.text.reserve(length + kClipboardCutNote.size());
    convertUnits(clipboard.substr(0, length), result.text, result.isConverted);
    if (reachedLimit) {
        result.text.append(kClipboardCutNote);
    }
    return result;
}

std::u16string toCaretNotation(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    bool isConverted = false;
    convertUnits(text, out, isConverted);
    return out;
}

}  // namespace esp
