// Strict, resumable decoding of UTF-8, code page 932 and ISO 8859-3 input.
#include "table/text_decoder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "table/cp932.h"
#include "table/unicode.h"

namespace esp {

namespace {

// Skipped only at the very start of UTF-8 input; a mark later on decodes as an ordinary character.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ISO 8859-3 from A0 on; 0 marks the seven bytes the standard leaves undefined. Below A0 a byte is
// its own character.
constexpr std::array<char16_t, 96> kLatin3High = {
    0x00A0, 0x0126, 0x02D8, 0x00A3, 0x00A4, 0,      0x0124, 0x00A7,  // A0
    0x00A8, 0x0130, 0x015E, 0x011E, 0x0134, 0x00AD, 0,      0x017B,  // A8
    0x00B0, 0x0127, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x0125, 0x00B7,  // B0
    0x00B8, 0x0131, 0x015F, 0x011F, 0x0135, 0x00BD, 0,      0x017C,  // B8
    0x00C0, 0x00C1, 0x00C2, 0,      0x00C4, 0x010A, 0x0108, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0,      0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x0120, 0x00D6, 0x00D7,  // D0
    0x011C, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x016C, 0x015C, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0,      0x00E4, 0x010B, 0x0109, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0,      0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x0121, 0x00F6, 0x00F7,  // F0
    0x011D, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x016D, 0x015D, 0x02D9,  // F8
};

// Bytes of a UTF-8 sequence led by `lead`, and the range its second byte must fall in (which
// rules out overlong forms, surrogates and code points beyond U+10FFFF); 0 for a byte that
// cannot lead.
struct Utf8Lead {
    // A length of 0 marks a byte that cannot lead; the default second-byte range is that of any
    // continuation byte.
    int length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

// Continuation bytes, C0, C1 and F5 to FF fall through to length 0; E0, ED, F0 and F4 narrow the
// second byte's range.
Utf8Lead utf8Lead(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {};
}

void appendCodePoint(char32_t c, std::u16string& out)
{
    if (c == 0) {
        return;
    }
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
    // 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::optional<TextEncoding> encodingNamed(std::string_view name)
{
    // Names are matched without regard to ASCII case; any other name gives no encoding.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    if (lower == "utf-8" || lower == "utf8") {
        return TextEncoding::Utf8;
    }
    if (lower == "cp932" || lower == "shift_jis" || lower == "sjis") {
        return TextEncoding::Cp932;
    }
    if (lower == "latin3" || lower == "iso-8859-3" || lower == "iso8859-3") {
        return TextEncoding::Latin3;
    }
    return std::nullopt;
}

void TextDecoder::advance(unsigned char byte)
{
    // Lines and columns count bytes, and column_ is the column of the next byte still to be read,
    // so a byte refused before its advance is named at its own place.
    if (byte == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
}

bool TextDecoder::refuse(unsigned char value, long long back)
{
    // The first error stays recorded; feed and finish check invalid_ first, so the decoder stops
    // for good after it.
    invalid_ = InvalidByte{line_, column_ - back, value};
    return false;
}

bool TextDecoder::feed(std::string_view bytes, std::u16string& out)
{
    if (invalid_) {
        return false;
    }
    std::string joined;
    // Bytes held back by the last call, an unfinished character or the start of the mark, go in
    // front of the new piece so it decodes whole; `joined` lives to the end of the call, as the
    // view needs.
    if (!pending_.empty()) {
        joined = pending_;
        joined.append(bytes);
        pending_.clear();
        bytes = joined;
    }
    switch (encoding_) {
    case TextEncoding::Utf8:
        return feedUtf8(bytes, out);
    case TextEncoding::Cp932:
        return feedCp932(bytes, out);
    case TextEncoding::Latin3:
        return feedLatin3(bytes, out);
    }
    return false;
}

bool TextDecoder::finish()
{
    if (invalid_) {
        return false;
    }
    // Held bytes mean the input ended inside a character, refused by its first byte; input that so
    // far is only the start of the UTF-8 mark is accepted, so "\xEF\xBB" alone decodes to nothing.
    if (!pending_.empty() && !(isAtStart_ && kByteOrderMark.starts_with(pending_))) {
        return refuse(static_cast<unsigned char>(pending_.front()));
    }
    return true;
}

bool TextDecoder::feedUtf8(std::string_view bytes, std::u16string& out)
{
    if (isAtStart_) {
        // The mark may arrive a byte at a time.
        if (bytes.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(bytes)) {
            pending_ = bytes;
            return true;
        }
        if (bytes.starts_with(kByteOrderMark)) {
            bytes.remove_prefix(kByteOrderMark.size());
        }
        isAtStart_ = false;
    }
    out.reserve(out.size() + bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            // A NUL byte moves the position on but adds nothing to the text.
            if (b != 0) {
                out.push_back(b);
            }
            advance(b);
            ++i;
            continue;
        }
        const Utf8Lead lead = utf8Lead(b);
        if (lead.length == 0) {
            return refuse(b);
        }
        // A character cut off at the end of the piece waits for the next one; what it has so far
        // must already be valid.
        const std::size_t available = std::min<std::size_t>(lead.length, bytes.size() - i);
        // The lead keeps its payload bits: 0x7F >> 2 is 0x1F for a two-byte lead, 0x0F for three
        // bytes and 0x07 for four.
        char32_t c = b & (0x7F >> lead.length);
        // Only the bytes present are checked, so a cut-off character fails as soon as one of them
        // is out of range; the lead is named, since nothing of the character has advanced yet.
        for (std::size_t k = 1; k < available; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char low = k == 1 ? lead.secondLow : 0x80;
            const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
            if (next < low || next > high) {
                return refuse(b);
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (available < static_cast<std::size_t>(lead.length)) {
            // What came before is already written and counted; the held bytes are checked again
            // once joined with the next piece.
            pending_ = bytes.substr(i);
            return true;
        }
        appendCodePoint(c, out);
        for (int k = 0; k < lead.length; ++k) {
            advance(static_cast<unsigned char>(bytes[i + k]));
        }
        i += lead.length;
    }
    return true;
}

bool TextDecoder::feedCp932(std::string_view bytes, std::u16string& out)
{
    // No mark is looked for here; clearing isAtStart_ keeps finish from taking held bytes for one.
    isAtStart_ = false;
    const Cp932& cp932 = Cp932::instance();
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A run of whole characters, decoded at once.
        const std::size_t start = i;
        const long long startLine = line_;
        const long long startColumn = column_;
        while (i < bytes.size()) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (!isLeadByte(b)) {
                advance(b);
                ++i;
                continue;
            }
            if (i + 1 == bytes.size()) {
                break;
            }
            if (!isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                // The whole characters before the bad pair are written out before the lead byte is
                // refused.
                out.append(cp932.decode(bytes.substr(start, i - start)));
                return refuse(b);
            }
            advance(b);
            advance(static_cast<unsigned char>(bytes[i + 1]));
            i += 2;
        }
        const std::u16string text = cp932.decode(bytes.substr(start, i - start));
        // A replacement character in the result is taken as a byte that did not decode.
        const std::size_t bad = text.find(kReplacementChar);
        if (bad != std::u16string::npos) {
            // Walk the run again to name the byte that did not decode.
            line_ = startLine;
            column_ = startColumn;
            std::size_t at = start;
            for (std::size_t unit = 0; unit < bad; ++unit) {
                const bool isPair = isLeadByte(static_cast<unsigned char>(bytes[at]));
                advance(static_cast<unsigned char>(bytes[at]));
                if (isPair) {
                    advance(static_cast<unsigned char>(bytes[at + 1]));
                }
                at += isPair ? 2 : 1;
            }
            out.append(text.substr(0, bad));
            return refuse(static_cast<unsigned char>(bytes[at]));
        }
        for (const char16_t c : text) {
            if (c != 0) {
                out.push_back(c);
            }
        }
        // When the run stopped at a lead byte that ends the piece, i no longer moves, so the byte
        // must be held and the call ended here; otherwise the outer loop would never finish.
        if (i + 1 == bytes.size() && isLeadByte(static_cast<unsigned char>(bytes[i]))) {
            pending_ = bytes.substr(i);
            return true;
        }
    }
    return true;
}

bool TextDecoder::feedLatin3(std::string_view bytes, std::u16string& out)
{
    isAtStart_ = false;
    out.reserve(out.size() + bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Bytes below 0xA0 are their own characters; a zero from the table marks an undefined
        // byte, which is refused, while a NUL byte itself is passed over.
        const char16_t c = b < 0xA0 ? b : kLatin3High[b - 0xA0];
        if (c == 0 && b != 0) {
            return refuse(b);
        }
        if (c != 0) {
            out.push_back(c);
        }
        advance(b);
    }
    return true;
}

std::optional<std::u16string> decodeText(std::string_view bytes, TextEncoding encoding,
                                         std::optional<InvalidByte>* invalid)
{
    TextDecoder decoder(encoding);
    std::u16string text;
    // One piece and then finish, which runs only when the feed succeeded; `invalid`, when given,
    // is filled in either way with what the decoder recorded.
    const bool isValid = decoder.feed(bytes, text) && decoder.finish();
    if (invalid != nullptr) {
        *invalid = decoder.invalid();
    }
    if (!isValid) {
        return std::nullopt;
    }
    return text;
}

std::u16string describeInvalidByte(const InvalidByte& invalid, TextEncoding encoding)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char* name = encoding == TextEncoding::Utf8    ? "UTF-8"
                       : encoding == TextEncoding::Cp932 ? "cp932"
                                                         : "latin3";
    // The byte is written as two hexadecimal digits, high half first, so 0x9F appears as "9F".
    std::string text = std::string(name) + " として読めないバイト 0x" + kHex[invalid.value >> 4] +
                       kHex[invalid.value & 0xF] + " (" + std::to_string(invalid.line) + "行目 " +
                       std::to_string(invalid.column) + "バイト目)";
    return utf8ToUtf16(text);
}

bool looksLikeUtf8(std::string_view bytes)
{
    // The mark decides alone; plain ASCII counts as not UTF-8 even though it would decode, so only
    // text with bytes from 0x80 that all decode as UTF-8 passes.
    if (bytes.starts_with(kByteOrderMark)) {
        return true;
    }
    const bool hasMultibyte =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return hasMultibyte && decodeText(bytes, TextEncoding::Utf8).has_value();
}

}  // namespace esp
