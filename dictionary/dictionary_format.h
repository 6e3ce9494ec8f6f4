// The indexed dictionary file: 256-byte records, record 1 a header of 128 16-bit cells, every
// other record a block of entry text with a link to the next block in key order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/block_file.h"
#include "table/reporter.h"

namespace esp {

inline constexpr int kBlockTextSize = 254;  // bytes 0-253; 254-255 hold the link
inline constexpr int kHeaderCells = 128;
inline constexpr int kRangeCount = 52;
inline constexpr int kCheckValue = 9999;      // header cell 60
inline constexpr int kWriterBlockFill = 251;  // a new file keeps a block's entries within this

// Header cells as numbered in the file, 1 to 128 (index 0 unused).
using HeaderCells = std::array<std::int16_t, kHeaderCells + 1>;

HeaderCells headerFromRecord(const Record& record);
Record recordFromHeader(const HeaderCells& cells);

// Link of a block record (bytes 254-255, little-endian).
std::int16_t blockLink(const Record& record);
void setBlockLink(Record& record, std::int16_t link);

// Where the entry that begins at `pos` of a block's text ends: the position of its CR; npos when
// the block's data has ended there (a 0x00 or 0xFF byte where an entry would begin, or no CR
// after it: an entry that lost its CR is no entry). Every reader of blocks cuts them with this.
std::size_t entryEndAt(std::string_view blockText, std::size_t pos);

// A block's data as the readers take it: its whole entries, each with its CR.
std::string_view blockEntries(std::string_view blockText);

// The message that refuses a key or a reading for the file, or none when it can be stored as it
// stands: a control character would cut or split an entry (TAB separates fields, CR ends an
// entry, 0x00 ends a block's data), and a character that code page 932 cannot hold would be
// written as "?".
std::optional<Message> refusalOfText(std::u16string_view text);

// Letter range 1-52 of a key by the code of its first character.
int letterRangeOf(std::u16string_view key);

// Key coding: plain to coded and back; a trailing TAB is kept at the end.
std::u16string encodeKey(std::u16string_view plain);
std::u16string decodeKey(std::u16string_view coded);

}  // namespace esp
