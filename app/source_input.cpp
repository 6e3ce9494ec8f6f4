// Decoding of source files and clipboard text into the program's letter notation.
#include "app/source_input.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "table/cp932.h"
#include "table/letters.h"
#include "table/text_decoder.h"
#include "table/unicode.h"

namespace esp {

namespace {

void appendWithoutNul(std::u16string& out, std::u16string_view text)
{
    for (const char16_t c : text) {
        if (c != 0) {
            out.push_back(c);
        }
    }
}

// The bytes up to the bound, ending at a line break so that no character is cut in two.
std::string_view withinBound(std::string_view bytes, std::size_t bound)
{
    if (bytes.size() <= bound) {
        return bytes;
    }
    const std::size_t lastBreak = bytes.substr(0, bound).find_last_of('\n');
    return bytes.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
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

bool hasByteOrderMarkNearStart(std::string_view bytes)
{
    if (bytes.size() < 16) {
        return false;
    }
    const std::size_t at = bytes.find("\xEF\xBB\xBF");
    return at != std::string_view::npos && at <= 10;
}

std::u16string sourceBoxText(std::u16string_view decoded)
{
    std::u16string text;
    appendWithoutNul(text, decoded);
    return toCaretNotation(text);
}

std::optional<SourceText> decodeSourceBytes(std::string_view bytes, SourceMenuItem item,
                                            std::optional<InvalidByte>* invalid)
{
    SourceText source;
    const std::string_view kept = withinBound(bytes, kSourceByteLimit);
    source.leftOutBytes = bytes.size() - kept.size();
    const bool isPlain = item == SourceMenuItem::Plain;
    const bool hasMark = hasByteOrderMarkNearStart(kept);
    source.isUtf8 = !isPlain || hasMark || looksLikeUtf8(kept);
    source.isUtf8Guessed = isPlain && source.isUtf8 && !hasMark;
    if (!source.isUtf8) {
        source.text = toCaretNotation(decodeCp932Lines(kept));
        return source;
    }
    std::optional<std::u16string> text = decodeText(kept, TextEncoding::Utf8, invalid);
    if (!text) {
        return std::nullopt;
    }
    // A mark a few bytes in (after a blank line, say) is no character of the text.
    std::erase(*text, u'\uFEFF');
    source.text = sourceBoxText(*text);
    return source;
}

std::optional<SourceText> readSourceFile(const std::filesystem::path& path, SourceMenuItem item,
                                         std::u16string& error)
{
    const auto describe = [&](int code) { error = utf8ToUtf16(std::generic_category().message(code)); };
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        describe(EISDIR);
        return std::nullopt;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        describe(errno != 0 ? errno : ENOENT);
        return std::nullopt;
    }
    // One byte more than the bound tells whether the file is longer; the rest is never read.
    std::string bytes;
    std::string chunk(1 << 16, '\0');
    bool failed = false;
    int code = 0;
    while (bytes.size() <= kSourceByteLimit) {
        errno = 0;
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
        bytes.append(chunk, 0, got);
        if (got < chunk.size()) {
            failed = std::ferror(file) != 0;
            code = errno;
            break;
        }
    }
    std::fclose(file);
    if (failed) {
        describe(code != 0 ? code : EIO);
        return std::nullopt;
    }
    std::optional<InvalidByte> invalid;
    std::optional<SourceText> source = decodeSourceBytes(bytes, item, &invalid);
    if (!source) {
        error = describeInvalidByte(*invalid, TextEncoding::Utf8);
        return std::nullopt;
    }
    if (source->leftOutBytes > 0) {
        // Only the size is known of what lies beyond the bytes read.
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
        source->leftOutBytes =
            sizeError ? source->leftOutBytes : size - (bytes.size() - source->leftOutBytes);
    }
    return source;
}

ClipboardText convertClipboardText(std::u16string_view clipboard)
{
    std::size_t length = clipboard.find(char16_t(0));
    if (length == std::u16string_view::npos) {
        length = clipboard.size();
    }
    ClipboardText result;
    if (length > kClipboardUnitLimit) {
        result.leftOutUnits = length - kClipboardUnitLimit;
        length = kClipboardUnitLimit;
        // A surrogate pair is not cut in two.
        if (length > 0 && clipboard[length - 1] >= 0xD800 && clipboard[length - 1] <= 0xDBFF) {
            --length;
            ++result.leftOutUnits;
        }
    }
    result.text = toCaretNotation(clipboard.substr(0, length), &result.isConverted);
    return result;
}

}  // namespace esp
