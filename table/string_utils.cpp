// Small string helpers shared by the whole engine.
#include "table/string_utils.h"

namespace esp {

std::u16string_view trimBlanks(std::u16string_view s)
{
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
        pos = hit + from.size();
    }
}

std::u16string toLower(std::u16string_view s)
{
    std::u16string out(s);
    for (char16_t& c : out) {
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<char16_t>(c + 0x20);
        } else if (c >= 0xFF21 && c <= 0xFF3A) {
            c = static_cast<char16_t>(c + 0x20);
        }
    }
    return out;
}

std::u16string decimal(long long n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string decimalWithBlank(long long n)
{
    return n < 0 ? decimal(n) : u" " + decimal(n);
}

void dropTail(std::u16string& s, int n)
{
    if (n < 0 || static_cast<std::size_t>(n) > s.size()) {
        return;
    }
    s.resize(s.size() - n);
}

int wordInList(std::u16string_view list, std::u16string_view w)
{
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
    if (w <= 0) {
        return {};
    }
    if (digits.size() >= static_cast<std::size_t>(w)) {
        return digits.substr(digits.size() - w);
    }
    return std::u16string(w - digits.size(), u' ') + digits;
}

}  // namespace esp
