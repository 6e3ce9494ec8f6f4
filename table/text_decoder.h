// Decoding of input text that arrives piece by piece (a pipe, a large file), in one of the
// encodings Esperanto texts come in, refusing what is not valid in it instead of guessing: a
// byte that does not belong is named by its line and its place in the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace esp {

// UTF-8 (the default), code page 932, or ISO 8859-3, the legacy Esperanto encoding.
enum class TextEncoding { Utf8, Cp932, Latin3 };

// "utf-8" (or "utf8"), "cp932" (or "shift_jis", "sjis"), "latin3" (or "iso-8859-3"), in any case.
std::optional<TextEncoding> encodingNamed(std::string_view name);

// Where an input stopped being valid: the line (from 1), the byte in that line (from 1) and its
// value.
struct InvalidByte {
    long long line = 0;
    long long column = 0;
    unsigned char value = 0;
};

class TextDecoder {
public:
    explicit TextDecoder(TextEncoding encoding) : encoding_(encoding) {}

    // Appends the text of the next piece of input to `out`. A character cut between two pieces
    // is completed by the next one. False at the first byte that is not valid (`invalid()`
    // says where); nothing after it is decoded. A byte order mark opening a UTF-8 input and NUL
    // characters give nothing.
    bool feed(std::string_view bytes, std::u16string& out);

    // The end of the input: a character left unfinished is invalid.
    bool finish();

    const std::optional<InvalidByte>& invalid() const { return invalid_; }

private:
    bool feedUtf8(std::string_view bytes, std::u16string& out);
    bool feedCp932(std::string_view bytes, std::u16string& out);
    bool feedLatin3(std::string_view bytes, std::u16string& out);
    bool refuse(unsigned char value, long long back = 0);
    void advance(unsigned char byte);

    TextEncoding encoding_;
    std::string pending_;    // the bytes of a character not yet complete
    bool isAtStart_ = true;  // a byte order mark is dropped only here
    long long line_ = 1;     // of the next byte
    long long column_ = 1;
    std::optional<InvalidByte> invalid_;
};

// "UTF-8 として読めないバイト 0xFC (3行目 17バイト目)": what a message says of the byte.
std::u16string describeInvalidByte(const InvalidByte& invalid, TextEncoding encoding);

// The whole of a text that is known to be complete; nothing when it is not valid.
std::optional<std::u16string> decodeText(std::string_view bytes, TextEncoding encoding,
                                         std::optional<InvalidByte>* invalid = nullptr);

// Whether the bytes are UTF-8 with at least one character beyond ASCII: a text in another
// encoding almost never is, so such bytes are taken for UTF-8 whatever was asked. A byte order
// mark counts too.
bool looksLikeUtf8(std::string_view bytes);

}  // namespace esp
