// Code page 932 (Shift-JIS as Windows writes it): the encoding of every data file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace esp {

// The bytes that begin a two-byte character, and those that may follow one. CR, LF, TAB, 0x00
// and 0xFF are neither, so lines and fields can be cut in the bytes without decoding.
inline bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool isTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Both directions as lookup tables, filled once from iconv and read-only afterwards, so
// conversion is a table walk and any number of threads can share one instance.
class Cp932 {
public:
    static const Cp932& instance();

    // A byte or byte pair that is not code page 932 becomes U+FFFD and the read goes on;
    // a lead byte whose second byte cannot follow it is decoded alone, so CR and LF survive.
    std::u16string decode(std::string_view bytes) const;

    // A character code page 932 cannot hold becomes "?".
    std::string encode(std::u16string_view text) const;

    // Whether encode() writes every character of the text as itself, with no "?" for one.
    bool canEncode(std::u16string_view text) const;

    // Bytes that encode() produces for the text, without building it.
    int byteLength(std::u16string_view text) const;

    // Bytes of one UTF-16 unit: 1 or 2; an unencodable unit counts 1 (its "?").
    int byteLength(char16_t c) const { return encodeTable_[c] > 0xFF ? 2 : 1; }

private:
    Cp932();

    static constexpr char16_t kInvalid = 0xFFFF;  // code page 932 never produces U+FFFF
    std::array<char16_t, 256> single_{};          // kInvalid also marks lead bytes
    std::array<bool, 256> isLead_{};
    std::unique_ptr<char16_t[]> double_;            // (lead << 8 | trail) -> character
    std::unique_ptr<std::uint16_t[]> encodeTable_;  // character -> bytes; 0 unencodable
};

inline std::u16string fromCp932(std::string_view bytes)
{
    return Cp932::instance().decode(bytes);
}
inline std::string toCp932(std::u16string_view text)
{
    return Cp932::instance().encode(text);
}

inline bool canEncodeCp932(std::u16string_view text)
{
    return Cp932::instance().canEncode(text);
}

// Length of a text in bytes of code page 932.
inline int ansiLength(std::u16string_view text)
{
    return Cp932::instance().byteLength(text);
}

}  // namespace esp
