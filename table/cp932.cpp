// Builds the code page 932 tables from the C library's iconv and converts with them.
#include "table/cp932.h"

#include <iconv.h>

#include <algorithm>

namespace esp {

namespace {

// Converts one short byte run with an open iconv descriptor; empty on failure.
std::u16string iconvDecode(iconv_t cd, const char* bytes, std::size_t length)
{
    // Room for four UTF-16 units (eight bytes); a run that decodes to more fails with iconv's
    // full-buffer error and returns empty.
    char16_t out[4];
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = length;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    // The call with null input resets the descriptor's shift state, so each run converts on its
    // own, whatever an earlier run left behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Either an iconv error or input left unread gives empty, which the constructor takes as no
    // character for those bytes.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return {};
    }
    // Units written are bytes used over two: with 2 of 8 bytes left, 6 were written, giving 3
    // units.
    return std::u16string(out, (sizeof out - outLeft) / sizeof(char16_t));
}

// Encodes one UTF-16 unit into at most eight bytes with the same reset and failure rules as
// iconvDecode.
std::string iconvEncode(iconv_t cd, char16_t c)
{
    char out[8];
    char* in = reinterpret_cast<char*>(&c);
    std::size_t inLeft = sizeof c;
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return {};
    }
    return std::string(out, sizeof out - outLeft);
}

}  // namespace

const Cp932& Cp932::instance()
{
    // A function-local static is built on the first call, and the language makes that construction
    // happen once even when first calls race.
    static const Cp932 table;
    return table;
}

// The "()" zero-fills encodeTable_, marking every character unencodable until set; double_ gets no
// such fill, so the loop below sets it to kInvalid.
Cp932::Cp932() : double_(new char16_t[0x10000]), encodeTable_(new std::uint16_t[0x10000]())
{
    single_.fill(kInvalid);
    for (int i = 0; i < 0x10000; ++i) {
        double_[i] = kInvalid;
    }
    // ASCII maps to itself without iconv, so plain text still decodes and encodes when iconv_open
    // fails.
    for (unsigned b = 0; b < 0x80; ++b) {
        single_[b] = static_cast<char16_t>(b);
    }

    iconv_t toUnicode = iconv_open("UTF-16LE", "CP932");
    iconv_t fromUnicode = iconv_open("CP932", "UTF-16LE");
    const bool haveIconv =
        toUnicode != reinterpret_cast<iconv_t>(-1) && fromUnicode != reinterpret_cast<iconv_t>(-1);
    if (haveIconv) {
        for (unsigned b = 0x80; b < 0x100; ++b) {
            const char byte = static_cast<char>(b);
            const std::u16string s = iconvDecode(toUnicode, &byte, 1);
            if (s.size() == 1) {
                single_[b] = s[0];
            }
        }
        // Leads are 0x81–0x9F and 0xE0–0xFC, as in isLeadByte. isLead_ is only set here, so
        // without iconv a lead byte is read as a single byte and becomes U+FFFD.
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (lead >= 0xA0 && lead <= 0xDF) {
                continue;
            }
            isLead_[lead] = true;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrailByte(trail)) {
                    continue;
                }
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const std::u16string s = iconvDecode(toUnicode, pair, 2);
                if (s.size() == 1) {
                    double_[lead << 8 | trail] = s[0];
                }
            }
        }
    }
    // Only characters that survive the round trip are encodable; the rest write "?".
    for (unsigned b = 0; b < 0x100; ++b) {
        const char16_t c = single_[b];
        // Single bytes are taken first, so a character a single byte already encodes keeps that
        // byte; among single bytes the lowest wins.
        if (c != kInvalid && encodeTable_[c] == 0) {
            encodeTable_[c] = static_cast<std::uint16_t>(b);
        }
    }
    if (haveIconv) {
        for (unsigned code = 0x8100; code < 0x10000; ++code) {
            const char16_t c = double_[code];
            if (c == kInvalid || encodeTable_[c] != 0) {
                continue;
            }
            // Taking the bytes from iconv, not from the pair just decoded, means that when several
            // pairs decode to one character, the pair iconv writes is the one stored.
            const std::string bytes = iconvEncode(fromUnicode, c);
            if (bytes.size() == 2) {
                encodeTable_[c] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                                             static_cast<unsigned char>(bytes[1]));
            } else if (bytes.size() == 1) {
                encodeTable_[c] = static_cast<unsigned char>(bytes[0]);
            }
        }
        iconv_close(toUnicode);
        iconv_close(fromUnicode);
    }
    // Zero in the table means unencodable, so NUL is kept at zero; encode and canEncode treat it
    // separately.
    encodeTable_[0] = 0;
}

std::u16string Cp932::decode(std::string_view bytes) const
{
    std::u16string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned b = p[i];
        if (isLead_[b]) {
            // A lead at the end, or before a byte that cannot trail, becomes U+FFFD alone and the
            // next byte is read fresh: 0x81 0x0A gives U+FFFD then LF.
            if (i + 1 < n && isTrailByte(p[i + 1])) {
                const char16_t c = double_[b << 8 | p[i + 1]];
                out.push_back(c == kInvalid ? u'\uFFFD' : c);
                ++i;
            } else {
                out.push_back(u'\uFFFD');
            }
            continue;
        }
        const char16_t c = single_[b];
        out.push_back(c == kInvalid ? u'\uFFFD' : c);
    }
    return out;
}

std::string Cp932::encode(std::u16string_view text) const
{
    std::string out;
    // Each unit writes at most two bytes, and a surrogate pair writes one.
    out.reserve(text.size() * 2);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        // Written directly because the table's zero for NUL would otherwise turn it into "?".
        if (c == 0) {
            out.push_back('\0');
            continue;
        }
        // A surrogate pair is one character, and one "?".
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out.push_back('?');
            ++i;
            continue;
        }
        const std::uint16_t bytes = encodeTable_[c];
        if (bytes == 0) {
            out.push_back('?');
        } else if (bytes > 0xFF) {
            out.push_back(static_cast<char>(bytes >> 8));
            out.push_back(static_cast<char>(bytes & 0xFF));
        } else {
            out.push_back(static_cast<char>(bytes));
        }
    }
    return out;
}

bool Cp932::canEncode(std::u16string_view text) const
{
    // A surrogate is never encodable, so a pair fails on its first half.
    return std::all_of(text.begin(), text.end(), [&](char16_t c) { return c == 0 || encodeTable_[c] != 0; });
}

int Cp932::byteLength(std::u16string_view text) const
{
    int length = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // A pair counts the single byte of the one "?" that encode writes for it.
            ++length;
            ++i;
            continue;
        }
        length += byteLength(c);
    }
    return length;
}

}  // namespace esp
