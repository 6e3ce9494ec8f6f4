// Small string helpers shared by the whole engine. Positions are 1-based where the callers
// count that way (wordInList, insertAt); lengths count UTF-16 units.
#pragma once

#include <string>
#include <string_view>

namespace esp {

// Trims blanks (code 32) only, as the source-text rules expect; tabs and line ends stay.
std::u16string_view trimBlanks(std::u16string_view s);

bool contains(std::u16string_view s, std::u16string_view part);
bool contains(std::u16string_view s, char16_t c);

// Replaces every occurrence, scanning left to right over the original text.
std::u16string replaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to);

// Lower-cases ASCII letters and the Latin-1 and full-width capitals.
std::u16string toLower(std::u16string_view s);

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

// Appends the path separator unless the path already ends in one.
std::u16string withTrailingSeparator(std::u16string_view path);

// n right-aligned in w characters, cut to the last w characters when longer.
std::u16string padNumber(long long n, int w);

}  // namespace esp
