// Header cells, block links, letter ranges and the key coding of the indexed dictionary file.
#include "dictionary/dictionary_format.h"

#include <algorithm>

#include "table/cp932.h"

namespace esp {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kSemiVoiced = u'\uFF9F';  // half-width "ﾟ": a "^" or "~" after a letter
constexpr char16_t kKatakanaA = u'\uFF71';   // half-width "ｱ": an "_" after a letter

bool isUpper(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}
bool isLower(char16_t c)
{
    return c >= u'a' && c <= u'z';
}
bool isLetter(char16_t c)
{
    return isUpper(c) || isLower(c);
}

// Assembles a little-endian 16-bit cell and reinterprets it as signed, so bytes 0xFF 0xFF read as
// -1 rather than 65535.
std::int16_t readCell(const unsigned char* bytes)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
}

// Inverse of readCell: low byte first, then high byte, with negative values stored in two's
// complement.
void writeCell(unsigned char* bytes, std::int16_t value)
{
    const auto v = static_cast<std::uint16_t>(value);
    bytes[0] = static_cast<unsigned char>(v & 0xFF);
    bytes[1] = static_cast<unsigned char>(v >> 8);
}

// What a letter's follower turns into in the coded form; 0 when it is kept as it stands.
char16_t codedFollower(char16_t c)
{
    switch (c) {
    case u'^':
    case u'~':
        return kSemiVoiced;
    case u' ':
        return u'<';
    case u'\'':
        return u'>';
    case u'_':
        return kKatakanaA;
    default:
        return 0;
    }
}

// Letters before which a "ﾟ" reads as a circumflex; after any other it was a breve ("u~").
bool takesCircumflex(char16_t c)
{
    switch (c) {
    case u'c':
    case u'C':
    case u'g':
    case u'G':
    case u'h':
    case u'H':
    case u'j':
    case u'J':
    case u's':
    case u'S':
        return true;
    default:
        return false;
    }
}

}  // namespace

// Cell k sits at bytes 2k-2 and 2k-1, so cell 1 is bytes 0-1 and cell 128 is bytes 254-255; the
// 128 cells fill the whole 256-byte record and index 0 stays zero.
HeaderCells headerFromRecord(const Record& record)
{
    HeaderCells cells{};
    for (int k = 1; k <= kHeaderCells; ++k) {
        cells[k] = readCell(record.data() + 2 * k - 2);
    }
    return cells;
}

Record recordFromHeader(const HeaderCells& cells)
{
    Record record{};
    for (int k = 1; k <= kHeaderCells; ++k) {
        writeCell(record.data() + 2 * k - 2, cells[k]);
    }
    return record;
}

// The link follows the 254 text bytes, at bytes 254-255, read the same way as a header cell.
std::int16_t blockLink(const Record& record)
{
    return readCell(record.data() + kBlockTextSize);
}

void setBlockLink(Record& record, std::int16_t link)
{
    writeCell(record.data() + kBlockTextSize, link);
}

std::size_t entryEndAt(std::string_view blockText, std::size_t pos)
{
    if (pos >= blockText.size()) {
        return std::string_view::npos;
    }
    const auto first = static_cast<unsigned char>(blockText[pos]);
    // A record padded with zeros, or filled with 0xFF, has its data end at the first such byte.
    if (first == 0x00 || first == 0xFF) {
        return std::string_view::npos;
    }
    return blockText.find('\r', pos);
}

// Advances `end` past each CR until entryEndAt finds no further entry; for "ab\rcd" the result is
// "ab\r", because "cd" has no CR.
std::string_view blockEntries(std::string_view blockText)
{
    std::size_t end = 0;
    for (std::size_t cr = entryEndAt(blockText, 0); cr != std::string_view::npos;
         cr = entryEndAt(blockText, end)) {
        end = cr + 1;
    }
    return blockText.substr(0, end);
}

std::optional<Message> refusalOfText(std::u16string_view text)
{
    // Checked before the code page test, so a text that fails both is refused as a control
    // character; TAB and CR fall below ' '.
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c < u' '; })) {
        return Message::ControlCharacter;
    }
    if (!canEncodeCp932(text)) {
        return Message::UnreadableCharacter;
    }
    return std::nullopt;
}

// Worked values: an empty key or 'A' (65) gives 1, 'B' gives 2, 'Z' gives 26, codes 91-97 ('[' to
// 'a') give 27, 'b' gives 28, 'z' gives 52, and anything above 122 also gives 52.
int letterRangeOf(std::u16string_view key)
{
    const int code = key.empty() ? 0 : key.front();
    if (code <= 65) {
        return 1;
    }
    if (code <= 90) {
        return code - 64;
    }
    if (code <= 97) {
        return 27;
    }
    if (code <= 122) {
        return code - 70;
    }
    return 52;
}

// Lowercases each letter, replaces its follower by a coded character, and records one digit per
// letter (1 for upper case plus twice the mark). For example, ".Ca" becomes "ca #30": the '.'
// gives mark 1 to 'C' (digit 3), and 'a' gets digit 0.
std::u16string encodeKey(std::u16string_view plain)
{
    const bool hasTab = !plain.empty() && plain.back() == kTab;
    if (hasTab) {
        plain.remove_suffix(1);
    }
    std::u16string coded;
    coded.reserve(plain.size() + 8);
    std::u16string digits;
    const std::size_t n = plain.size();
    for (std::size_t i = 0; i < n; ++i) {
        char16_t c = plain[i];
        int mark = 0;
        // "." and "-" mark the letter after them; ".-" is the third mark.
        if (c == u'.' || c == u'-') {
            // A '.' or '-' at the very end has no letter to mark and is copied as it stands.
            if (i + 1 == n) {
                coded.push_back(c);
                break;
            }
            if (plain[i + 1] != u'-') {
                mark = c == u'.' ? 1 : 2;
                ++i;
            } else {
                mark = 3;
                // Likewise, ".-" at the end is copied literally.
                if (i + 2 == n) {
                    coded.push_back(c);
                    coded.push_back(u'-');
                    break;
                }
                i += 2;
            }
            c = plain[i];
        }
        if (!isLetter(c)) {
            coded.push_back(c);
            continue;
        }
        // Only ASCII letters are shifted; adding 32 turns 'A'-'Z' into 'a'-'z'.
        coded.push_back(isUpper(c) ? static_cast<char16_t>(c + 32) : c);
        if (i + 1 < n) {
            const char16_t follower = codedFollower(plain[i + 1]);
            if (follower != 0) {
                coded.push_back(follower);
                ++i;
            }
        }
        // Exactly one digit is written per letter, and decodeKey consumes them in the same order.
        digits.push_back(static_cast<char16_t>(u'0' + (isUpper(c) ? 1 : 0) + 2 * mark));
    }
    // A search pattern ending in "*" matches every case and mark, so it carries no digits.
    const bool isPattern = !plain.empty() && plain.back() == u'*';
    // A key whose digits are all zero needs no " #" part, so an all-lowercase, unmarked key is
    // stored unchanged apart from its followers.
    if (!isPattern && digits.find_first_not_of(u'0') != std::u16string::npos) {
        coded += u" #";
        coded += digits;
    }
    if (hasTab) {
        coded.push_back(kTab);
    }
    return coded;
}

std::u16string decodeKey(std::u16string_view coded)
{
    const bool hasTab = !coded.empty() && coded.back() == kTab;
    if (hasTab) {
        coded.remove_suffix(1);
    }
    std::u16string_view text = coded;
    std::u16string_view digits;
    // Splits at the last " #", so an earlier " #" inside the text stays part of the text.
    const std::size_t hash = coded.rfind(u" #");
    if (hash != std::u16string_view::npos) {
        text = coded.substr(0, hash);
        digits = coded.substr(hash + 2);
    } else if (coded.find_first_of(u"\uFF9F<>\uFF71") == std::u16string_view::npos) {
        std::u16string same(coded);
        if (hasTab) {
            same.push_back(kTab);
        }
        return same;
    }

    std::u16string plain;
    plain.reserve(text.size() + 4);
    std::size_t next = 0;
    for (const char16_t c : text) {
        if (isLetter(c)) {
            int d = 0;
            // Digits that run short or are not decimal count as 0, leaving the letter lowercase
            // and unmarked.
            if (next < digits.size() && digits[next] >= u'0' && digits[next] <= u'9') {
                d = digits[next] - u'0';
            }
            ++next;
            const int mark = d / 2;
            if (mark == 1 || mark == 3) {
                plain.push_back(u'.');
            }
            if (mark == 2 || mark == 3) {
                plain.push_back(u'-');
            }
            const bool upper = d % 2 == 1;
            // Only a lowercase letter is raised; "ca #30" decodes back to ".Ca".
            if (upper && isLower(c)) {
                plain.push_back(static_cast<char16_t>(c - 32));
            } else {
                plain.push_back(c);
            }
            continue;
        }
        switch (c) {
        case kSemiVoiced:
            // A "ﾟ" at the start follows no letter, so it is kept as it stands.
            if (plain.empty()) {
                plain.push_back(c);
            } else {
                // The letter just written decides the follower: after 'c' the result is "c^",
                // after 'u' it is "u~".
                plain.push_back(takesCircumflex(plain.back()) ? u'^' : u'~');
            }
            break;
        case u'<':
            plain.push_back(u' ');
            break;
        case u'>':
            plain.push_back(u'\'');
            break;
        case kKatakanaA:
            plain.push_back(u'_');
            break;
        default:
            plain.push_back(c);
            break;
        }
    }
    if (hasTab) {
        plain.push_back(kTab);
    }
    return plain;
}

}  // namespace esp
