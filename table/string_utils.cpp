// Small string helpers shared by the whole engine.
#include "table/string_utils.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace esp {

std::u16string_view trimBlanks(std::u16string_view s)
{
    // The result is a view into s, so it lives only as long as the characters s points at; input
    // that is empty or all blanks gives an empty view.
    const std::size_t first = s.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    const std::size_t last = s.find_last_not_of(u' ');
    return s.substr(first, last - first + 1);
}

bool contains(std::u16string_view s, std::u16string_view part)
{
    return s.find(part) != std::u16string_view::npos;
}

bool contains(std::u16string_view s, char16_t c)
{
    return s.find(c) != std::u16string_view::npos;
}

std::u16string replaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to)
{
    // An empty `from` would be found at every position without pos ever moving, so the text is
    // returned unchanged instead.
    if (from.empty()) {
        return std::u16string(s);
    }
    std::u16string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = s.find(from, pos);
        if (hit == std::u16string_view::npos) {
            out.append(s.substr(pos));
            return out;
        }
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // The search resumes after the match, so matches never overlap ("aaa" with "aa" is
        // replaced once) and text put in from `to` is never searched again.
        pos = hit + from.size();
    }
}

char16_t lowerLetter(char16_t c)
{
    // Each range lies 0x20 below its lower-case form: A to Z, the Latin-1 capitals 0xC0 to 0xDE
    // without the multiplication sign 0xD7, and the full-width A to Z.
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0xFF21 && c <= 0xFF3A)) {
        return static_cast<char16_t>(c + 0x20);
    }
    return c;
}

std::u16string toLower(std::u16string_view s)
{
    std::u16string out(s);
    for (char16_t& c : out) {
        c = lowerLetter(c);
    }
    return out;
}

bool equalsLowered(std::u16string_view lowered, std::u16string_view s)
{
    // Lowering maps one unit to one unit, so texts of different lengths cannot match; only s is
    // lowered, so a capital in `lowered` never matches.
    if (lowered.size() != s.size()) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (lowered[i] != lowerLetter(s[i])) {
            return false;
        }
    }
    return true;
}

std::u16string decimal(long long n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string decimalWithBlank(long long n)
{
    // A negative number already fills the sign column with its minus, so only the others get a
    // blank.
    return n < 0 ? decimal(n) : u" " + decimal(n);
}

void dropTail(std::u16string& s, int n)
{
    // A negative n, or one larger than the length, leaves s as it was.
    if (n < 0 || static_cast<std::size_t>(n) > s.size()) {
        return;
    }
    s.resize(s.size() - n);
}

int wordInList(std::u16string_view list, std::u16string_view w)
{
    // The blanks on both sides let only whole words match, so " bc " is not found in " abc "; for
    // list " a bc " and w "bc" the hit is at index 2 and 3 is returned, the place of the leading
    // blank.
    std::u16string needle;
    needle.reserve(w.size() + 2);
    needle.push_back(u' ');
    needle.append(w);
    needle.push_back(u' ');
    const std::size_t hit = list.find(needle);
    return hit == std::u16string_view::npos ? 0 : static_cast<int>(hit) + 1;
}

bool allDigits(std::u16string_view s)
{
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

void insertAt(std::u16string& s, int pos, std::u16string_view t)
{
    // A position below 1 inserts at the front; one past the length or more appends.
    std::size_t at = pos < 1 ? 0 : static_cast<std::size_t>(pos - 1);
    if (at > s.size()) {
        at = s.size();
    }
    s.insert(at, t);
}

void removeAll(std::u16string& s, std::u16string_view t)
{
    if (!t.empty() && s.find(t) != std::u16string::npos) {
        s = replaceAll(s, t, u"");
    }
}

std::u16string withTrailingSeparator(std::u16string_view path)
{
    std::u16string out(path);
    if (out.empty() || out.back() != u'/') {
        out.push_back(u'/');
    }
    return out;
}

std::u16string padNumber(long long n, int w)
{
    std::u16string digits = decimal(n);
    // A width of 0 or less gives the empty string; a longer number keeps its rightmost characters,
    // so 12345 in 3 gives "345" and -123 in 3 gives "123", losing the sign.
    if (w <= 0) {
        return {};
    }
    if (digits.size() >= static_cast<std::size_t>(w)) {
        return digits.substr(digits.size() - w);
    }
    return std::u16string(w - digits.size(), u' ') + digits;
}

int inStr(std::u16string_view s, std::u16string_view pattern, int start)
{
    if (start < 1) {
        start = 1;
    }
    // Example: inStr("abcabc", "c", 4) searches from index 3 and returns 6; an empty pattern
    // returns start only when start lies within s.
    if (s.empty() || static_cast<std::size_t>(start) > s.size()) {
        return 0;
    }
    if (pattern.empty()) {
        return start;
    }
    const std::size_t hit = s.find(pattern, static_cast<std::size_t>(start - 1));
    return hit == std::u16string_view::npos ? 0 : static_cast<int>(hit) + 1;
}

std::u16string mid(std::u16string_view s, int start, int length)
{
    if (start < 1) {
        start = 1;
    }
    // A length of 0 gives "", a negative length all the rest, and substr stops a longer count at
    // the end, so mid("abc", 2, 9) is "bc".
    if (static_cast<std::size_t>(start) > s.size() || length == 0) {
        return {};
    }
    const std::size_t count = length < 0 ? std::u16string_view::npos : static_cast<std::size_t>(length);
    return std::u16string(s.substr(static_cast<std::size_t>(start - 1), count));
}

double val(std::u16string_view s)
{
    // Gather the characters that can form a number, dropping white space as the old function did.
    std::string number;
    // What has been read so far; these flags keep a second point, a point in the exponent and a
    // second exponent from being taken.
    bool digits = false;
    bool point = false;
    bool exponent = false;
    for (const char16_t c : s) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            continue;
        }
        // A sign is taken only first or straight after the exponent letter, so "1-2" reads as 1;
        // any character that fits nowhere ends the scan.
        const char last = number.empty() ? '\0' : number.back();
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if ((c == u'+' || c == u'-') && (number.empty() || last == 'e')) {
        } else if (c == u'.' && !point && !exponent) {
            point = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digits && !exponent) {
            // D and d mark an exponent as E does and are written as 'e' for from_chars; an
            // exponent letter before any digit ends the scan.
            exponent = true;
            number.push_back('e');
            continue;
        } else {
            break;
        }
        number.push_back(static_cast<char>(c));
    }
    // Texts such as "-", "." or "abc" have no digit and give 0.
    if (!digits) {
        return 0.0;
    }
    // from_chars reads the longest valid prefix ("1e" is 1) and ignores the locale; it takes no
    // plus sign.
    const char* first = number.data();
    const char* const last = number.data() + number.size();
    if (*first == '+') {
        ++first;
    }
    double value = 0.0;
    // When the value is out of range it is set here: 0 when the exponent is negative ("1e-999"),
    // otherwise infinity with the number's sign.
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        const bool negative = *first == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

bool cutFirst(std::u16string& s, std::u16string_view part)
{
    const std::size_t at = s.find(part);
    if (at == std::u16string::npos) {
        return false;
    }
    s.erase(at, part.size());
    return true;
}

bool endsWithAny(std::u16string_view s, std::initializer_list<std::u16string_view> endings)
{
    for (const std::u16string_view e : endings) {
        if (s.ends_with(e)) {
            return true;
        }
    }
    return false;
}

std::vector<std::u16string_view> splitLines(std::u16string_view text, TrailingLine trailing)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    // With Kept the loop runs once more at the very end for the final empty line: "a\nb\n" yields
    // "a", "b" with Dropped and "a", "b", "" with Kept; an empty text yields nothing or one empty
    // line.
    while (start < text.size() || (trailing == TrailingLine::Kept && start == text.size())) {
        const std::size_t stop = text.find_first_of(u"\r\n", start);
        if (stop == std::u16string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
        // CR followed by LF ends one line, while LF followed by CR ends two.
        if (text[stop] == u'\r' && start < text.size() && text[start] == u'\n') {
            ++start;
        }
    }
    return lines;
}

}  // namespace esp
