// The Esperanto prefixes and suffixes that the morphology strips from words it cannot find as
// written, each with the Japanese gloss that goes into the reading.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace esp {

inline constexpr std::int16_t kAffixPrefix = 1;
inline constexpr std::int16_t kAffixSuffix = 2;

struct AffixRow {
    std::int16_t kind = 0;  // kAffixPrefix or kAffixSuffix
    std::u16string affix;
    std::u16string replacement;  // suffixes: the ending that replaces the suffix; "" when none
    std::u16string gloss;
};

// Readers walk it from the first row up to the first row with an empty affix (or the end).
using AffixTable = std::vector<AffixRow>;

// The fixed source rows: code, affix (a suffix may be "suffix/replacement"), gloss.
std::span<const std::u16string_view> affixSourceRows();

// Empties the table and fills it from the source rows; every prefix also gives a row with "-"
// after it, so 153 source rows make 233 table rows.
void buildAffixTable(AffixTable& affixTable);

}  // namespace esp
