// Reading the indexed dictionary: up to three files open at once, each searched by key or by
// pattern and read one block at a time through a cache of fixed size, so memory stays bounded
// whatever the size of the dictionary. Matching works on the file's code page 932 bytes; only
// what is delivered is turned into UTF-16.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/block_file.h"
#include "dictionary/dictionary_format.h"

namespace esp {

class Reporter;
class Trace;

inline constexpr int kDictionarySlots = 3;
inline constexpr int kMaxPatternLength = 50;  // a longer pattern finds nothing

// Search modes chosen by startSearch from the pattern.
inline constexpr int kSearchNone = -1;      // no search, or one that delivers nothing
inline constexpr int kSearchAll = 0;        // "*"
inline constexpr int kSearchSuffix = 2;     // "*text"
inline constexpr int kSearchContains = 3;   // "*text*"
inline constexpr int kSearchLine = 5;       // "=text"
inline constexpr int kSearchFrom = 6;       // "text**"
inline constexpr int kSearchPrefix = 7;     // "text*"
inline constexpr int kSearchFrontBack = 8;  // "front*back"
inline constexpr int kSearchExact = 9;      // "text"

// Result codes of the fetch operations.
inline constexpr int kDicDelivered = 1;       // nextDicMatch and friends: an item was delivered
inline constexpr int kDicEntry = 0;           // nextDicEntry: an entry was delivered
inline constexpr int kDicRangeEnded = -1;     // the letter range ended (modes 7-9); also "nothing to search"
inline constexpr int kDicChainEnded = -2;     // the chain ended when another block was needed
inline constexpr int kDicDataEnded = -3;      // the chain ended at the end of a block's data
inline constexpr int kDicNoKey = -5;          // an entry without a key
inline constexpr int kDicPastMatches = -7;    // the entry lies beyond the last possible match (modes 7-9)
inline constexpr int kDicPointerError = -10;  // a broken chain: " 辞書ポインターエラー"

// Blocks read from one file since it was opened or last seen to change, so that the probes of
// the binary search and the blocks of common words are read from the file once. Direct-mapped
// and of fixed size: memory stays the same whatever the size of the dictionary.
class BlockCache {
public:
    static constexpr int kLines = 1024;  // 256 KiB of records

    // False when the block is not held; `record` is then unchanged.
    bool find(long long block, Record& record) const;
    void keep(long long block, const Record& record);
    void clear();

private:
    struct Line {
        long long block = 0;  // 0: empty
        Record record;
    };
    std::vector<Line> lines_;  // allocated at the first block kept
};

// The state of one dictionary slot. Strings the callers read are UTF-16; the block itself and
// the working copies used for matching are the file's bytes.
struct DictionarySlot {
    std::filesystem::path path;  // the file opened last, kept after closing for reopening
    BlockFile file;
    BlockCache cache;
    std::optional<FileStamp> stamp;  // the file as the cache holds it; nothing: hold nothing

    std::array<std::int16_t, 61> rangeTable{};  // header cells 1-60 (index 0 unused)
    int rangeEnd = 0;                           // first block of the range after the searched key's range
    int allocationMark = 0;                     // header cell 128
    int codedKeys = 0;                          // header cell 59

    int searchMode = kSearchNone;
    std::u16string searchKey;
    std::u16string searchTail;  // mode 8: the text after the asterisk, with its TAB
    std::u16string rangeHigh;   // modes 7-9: upper bound of the keys that can still match
    std::u16string filterText;  // modes 0-5: text a block must hold to be looked at

    int cursorBlock = 0;  // next block to read; 0 = the chain has ended
    int cursorPos = 255;  // bytes of blockText used up (just past the last CR); 255 = block used up

    std::array<char, kBlockTextSize> blockText{};  // bytes of the block last read
    int blockLink = 0;                             // its link

    std::string entryKey;  // bytes of the last entry's key, with its TAB

    std::u16string pendingKey;     // nextDicField: key of the entry being worked through
    std::u16string pendingFields;  // and its fields not yet delivered

    // Working copies in file bytes, so a scan compares without converting.
    std::string searchKeyBytes;
    std::string searchTailBytes;
    std::string rangeHighBytes;
    std::string filterBytes;
    bool isUnmatchable = false;  // the pattern holds a character the file cannot hold
    long long blockCount = 0;    // blocks in the file, to bound a scan
    long long scanReads = 0;     // blocks read by the forward scan since startSearch
    long long blocksRead = 0;    // every block a search took in, from the file or the cache
    long long fileReads = 0;     // those read from the file; both for measuring
    long long searches = 0;      // searches started, for measuring
    int loadedBlock = 0;         // number of the block in blockText
    bool isProbeKept = false;    // the search left the scan's first block in blockText
    int endCode = 0;             // the code that ended the scan; repeated by later fetches
    int entryBegin = 0;          // the last entry's bytes within blockText
    int entryEnd = 0;
};

// Where an entry stands in the file, in the bytes of its block: for the registration update,
// which rewrites the blocks around a headword in place.
struct EntryPlace {
    int block = 0;             // the block the scan read last; 0 when it has read none
    int link = 0;              // its link
    std::string_view entries;  // its data: whole entries, each with its CR (valid until the next read)
    std::size_t begin = 0;     // the entry's bytes within `entries`, up to its CR
    std::size_t end = 0;
};

class Dictionary {
public:
    Dictionary(Reporter& reporter, Trace& trace) : reporter_(reporter), trace_(trace) {}
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // Opens slot 0 and loads its header: the coded-key flag (0 or 1); -1 when the file cannot
    // be opened; -2 when its header is invalid (reported, file closed).
    int openDictionary(const std::filesystem::path& path);
    int openDictionary(int slot, const std::filesystem::path& path);

    // Closes slot 0 (or the slot) if open; 0.
    int closeDictionary();
    int closeDictionary(int slot);

    // Slot 0 closed and opened again on the same file, so that the range table and the
    // allocation mark are current after an update rewrote blocks; the result of openDictionary.
    int reopenDictionary();

    bool isOpen(int slot = 0) const;

    // Prepares a search and returns its mode; delivers nothing.
    int startSearch(int slot, std::u16string_view pattern);

    // Prepares the search for one key (mode 9) whatever its length: a key longer than a pattern
    // may be can be stored, and the registration must still find it. Returns the mode.
    int startKeySearch(int slot, std::u16string_view key);

    // Reads a block into blockText and blockLink; in modes 0-5 skips along the chain to the
    // first block that holds filterText. 0, or -1 when it cannot be read.
    int readBlock(int slot, int block);

    // The next entry along the chain from the cursor, unfiltered: 0 or a negative code.
    int nextDicEntry(int slot, std::u16string& entry);

    // As nextDicEntry, with where the entry stands instead of its text; for -7 the place of the
    // entry beyond the search, for the other codes that of the block read last.
    int nextEntryPlace(int slot, EntryPlace& place);

    // Whether an entry (key, TAB, fields) is accepted by the slot's current search.
    bool matchesPattern(int slot, std::u16string_view entry);

    // The next entry the search accepts: 1, or the negative code that ended the scan.
    int nextDicMatch(int slot, std::u16string& entry);

    // As nextDicMatch, split at the first TAB: key (blanks trimmed) and fields as stored.
    // 1; 0 when the entry has no TAB; the negative codes otherwise.
    int nextDicMatchSplit(int slot, std::u16string& key, std::u16string& fields);

    // nextDicMatchSplit in two steps, for a caller that wants the fields of few keys: the key
    // alone, then, until the next call, the fields of the same entry.
    int nextDicMatchKey(int slot, std::u16string& key);
    void matchedFields(int slot, std::u16string& fields);

    // The fields of the matching entries one at a time, key decoded in a coded-key file.
    // 1 while a field is delivered, else the code that ended nextDicMatch.
    int nextDicField(int slot, std::u16string& key, std::u16string& field);

    // The word class of a word's first plain reading in slot 0 and its gloss; -1 (gloss = the
    // word) when it has none.
    int wordClassOf(std::u16string_view word, std::u16string& gloss);

    // Read access for the registration and conversion code; nullptr for a slot outside 0-2.
    const DictionarySlot* slot(int n) const;

    // The registration update raises the mark when it adds a block at the end of the file.
    void setAllocationMark(int slot, int mark);

    // Asks the system whether an open file has been written since its blocks were cached, and
    // forgets them if so. Every search starts with this; a caller that keeps results of its own
    // calls it before using them.
    void noteFileChanges();

    // While one is alive, searches trust the last check instead of asking the system each time.
    // For a caller that calls noteFileChanges first and writes nothing meanwhile.
    class FileCheckHold {
    public:
        explicit FileCheckHold(Dictionary& dictionary) : dictionary_(dictionary)
        {
            wasHeld_ = dictionary_.areFileChecksHeld_;
            dictionary_.areFileChecksHeld_ = true;
        }
        ~FileCheckHold() { dictionary_.areFileChecksHeld_ = wasHeld_; }
        FileCheckHold(const FileCheckHold&) = delete;
        FileCheckHold& operator=(const FileCheckHold&) = delete;

    private:
        Dictionary& dictionary_;
        bool wasHeld_ = false;
    };

    // Grows each time what the searches find may have changed: a file opened, closed or seen
    // to be written. Results kept from earlier searches hold while it stays the same.
    std::uint64_t changeCount() const { return changeCount_; }

private:
    enum class ReadResult { Ok, Failed, Loop };

    DictionarySlot* checkedSlot(int slot);
    int beginSearch(int slot, std::u16string_view pattern, bool isKey);
    bool loadBlock(DictionarySlot& s, long long block);
    void checkFile(DictionarySlot& s);
    void forgetBlocks(DictionarySlot& s);
    bool withinScanBound(DictionarySlot& s, long long reads);
    ReadResult readFiltered(DictionarySlot& s, int block, long long& reads);
    void positionCursor(DictionarySlot& s, std::string_view probe, int range);
    int nextEntry(DictionarySlot& s);
    int scanEntry(DictionarySlot& s);
    int nextMatch(DictionarySlot& s);
    bool matchesEntry(const DictionarySlot& s, std::string_view entry, std::string_view key) const;
    std::string_view blockView(const DictionarySlot& s) const;
    std::string_view currentEntry(const DictionarySlot& s) const;

    Reporter& reporter_;
    Trace& trace_;
    std::array<DictionarySlot, kDictionarySlots> slots_;
    std::uint64_t changeCount_ = 0;
    bool areFileChecksHeld_ = false;
};

}  // namespace esp
