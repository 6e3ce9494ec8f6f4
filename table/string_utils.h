// Small string helpers shared by the whole engine. Positions are 1-based where the callers
// count that way (wordInList, insertAt); lengths count UTF-16 units.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace esp {

// An ASCII digit.
inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Trims blanks (code 32) only, as the source-text rules expect; tabs and line ends stay.
std::u16string_view trimBlanks(std::u16string_view s);

bool contains(std::u16string_view s, std::u16string_view part);
bool contains(std::u16string_view s, char16_t c);

// Replaces every occurrence, scanning left to right over the original text.
std::u16string replaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to);

// Lower-cases ASCII letters and the Latin-1 and full-width capitals.
std::u16string toLower(std::u16string_view s);
// One character as toLower lowers it.
char16_t lowerLetter(char16_t c);
// toLower(lowered) == toLower(s), given that `lowered` is lower case already.
bool equalsLowered(std::u16string_view lowered, std::u16string_view s);

// "123" for 123 and "-5" for -5.
std::u16string decimal(long long n);

// A number with a blank where a minus sign would stand: " 123", "-5".
std::u16string decimalWithBlank(long long n);

// Removes the last n characters: empty when n equals the length, unchanged when n exceeds it.
void dropTail(std::u16string& s, int n);

// 1-based position of " w " within list (a list written with a blank at both ends); 0 when absent.
int wordInList(std::u16string_view list, std::u16string_view w);

// Every character is "0" to "9"; true for the empty string.
bool allDigits(std::u16string_view s);

// s becomes its first pos - 1 characters, then t, then the rest.
void insertAt(std::u16string& s, int pos, std::u16string_view t);

void removeAll(std::u16string& s, std::u16string_view t);

// Cuts the first occurrence of `part` out of s; false when there is none.
bool cutFirst(std::u16string& s, std::u16string_view part);

// s ends in one of the endings.
bool endsWithAny(std::u16string_view s, std::initializer_list<std::u16string_view> endings);

// The lines of a text, ended by CR LF, CR or LF. With TrailingLine::Kept a text that ends in a
// line end (or is empty) has one more, empty, line after it.
enum class TrailingLine { Dropped, Kept };
std::vector<std::u16string_view> splitLines(std::u16string_view text,
                                            TrailingLine trailing = TrailingLine::Dropped);

// The old string functions the rules are written in, with their forgiving edges: positions are
// 1-based, nothing ever fails.
// Position of the first `pattern` in s at or after `start`; 0 when absent, when s is empty or when
// start lies past its end; `start` itself for an empty pattern.
int inStr(std::u16string_view s, std::u16string_view pattern, int start = 1);
// Up to `length` characters from position `start` (all the rest when length < 0); "" past the end.
std::u16string mid(std::u16string_view s, int start, int length = -1);
// The number a text begins with: blanks, tabs and line ends are skipped wherever they stand, then
// an optional sign, digits, a decimal part and an exponent are read ("5k" is 5, "-1.5e2" is
// -150); 0 when there is none. Far too many digits give infinity, never an error.
double val(std::u16string_view s);

// Appends the path separator unless the path already ends in one.
std::u16string withTrailingSeparator(std::u16string_view path);

// n right-aligned in w characters, cut to the last w characters when longer.
std::u16string padNumber(long long n, int w);

}  // namespace esp
