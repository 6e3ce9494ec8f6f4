// The dictionary reader: opening, the search modes, the block scan and the fetch operations.
// A scan works on the block's bytes: CR, TAB, 0x00 and 0xFF are never the second byte of a
// code page 932 character, so entries and keys can be cut without decoding.
#include "dictionary/dictionary.h"

#include <algorithm>
#include <cstring>

#include "table/cp932.h"
#include "table/reporter.h"
#include "table/string_utils.h"
#include "table/trace.h"
#include "table/unicode.h"

namespace esp {

namespace {

constexpr char kTabByte = '\t';
constexpr int kBlockUsedUp = 255;
constexpr int kLastTextPos = kBlockTextSize - 1;  // a cursor beyond it needs the next block
constexpr int kReadsPerCall = 141;                // blocks with text one fetch may read without an entry
constexpr std::u16string_view kHighBound = u"\u00FF\u00FF";
constexpr std::string_view kHighBoundBytes = "\xFF\xFF";

// Bytes of the character at i: a lead byte takes its trail byte with it, as the decoder does.
std::size_t charLength(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    if (isLeadByte(b) && i + 1 < text.size() && isTrailByte(static_cast<unsigned char>(text[i + 1]))) {
        return 2;
    }
    return 1;
}

// Whether part occurs in text starting on a character, not on the second byte of one.
bool containsChars(std::string_view text, std::string_view part)
{
    std::size_t candidate = text.find(part);
    std::size_t i = 0;
    while (candidate != std::string_view::npos) {
        while (i < candidate) {
            i += charLength(text, i);
        }
        if (i == candidate) {
            return true;
        }
        candidate = text.find(part, candidate + 1);
    }
    return false;
}

bool endsWithChars(std::string_view text, std::string_view part)
{
    if (part.size() > text.size() || text.substr(text.size() - part.size()) != part) {
        return false;
    }
    const std::size_t start = text.size() - part.size();
    std::size_t i = 0;
    while (i < start) {
        i += charLength(text, i);
    }
    return i == start;
}

// The text in file bytes. A character the code page cannot hold becomes 0xFF, which sorts
// above every key byte and never appears in entry text; false when that happened.
bool toFileBytes(std::u16string_view text, std::string& bytes)
{
    bytes.clear();
    bool isExact = true;
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
            continue;
        }
        const std::string encoded = toCp932(std::u16string_view(&c, 1));
        if (encoded == "?") {
            bytes.push_back('\xFF');
            isExact = false;
        } else {
            bytes += encoded;
        }
    }
    return isExact;
}

// File bytes as UTF-16; plain ASCII is copied without a table walk or a new string.
void decodeInto(std::string_view bytes, std::u16string& out)
{
    const bool isAscii =
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (!isAscii) {
        out = fromCp932(bytes);
        return;
    }
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[i] = static_cast<char16_t>(bytes[i]);
    }
}

std::u16string pathText(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

bool isRangeMode(int mode)
{
    return mode >= kSearchPrefix && mode <= kSearchExact;
}
bool isTextMode(int mode)
{
    return mode >= kSearchAll && mode <= kSearchLine;
}

}  // namespace

bool BlockCache::find(long long block, Record& record) const
{
    if (lines_.empty() || block < 1) {
        return false;
    }
    const Line& line = lines_[static_cast<std::size_t>(block % kLines)];
    if (line.block != block) {
        return false;
    }
    record = line.record;
    return true;
}

void BlockCache::keep(long long block, const Record& record)
{
    if (block < 1) {
        return;
    }
    if (lines_.empty()) {
        lines_.resize(kLines);
    }
    Line& line = lines_[static_cast<std::size_t>(block % kLines)];
    line.block = block;
    line.record = record;
}

void BlockCache::clear()
{
    // The memory goes too: a closed dictionary holds none.
    std::vector<Line>().swap(lines_);
}

DictionarySlot* Dictionary::checkedSlot(int slot)
{
    if (slot < 0 || slot >= kDictionarySlots) {
        reporter_.fail(Message::DictionarySlotInvalid, slot);
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(slot)];
}

const DictionarySlot* Dictionary::slot(int n) const
{
    if (n < 0 || n >= kDictionarySlots) {
        return nullptr;
    }
    return &slots_[static_cast<std::size_t>(n)];
}

bool Dictionary::isOpen(int slot) const
{
    const DictionarySlot* s = this->slot(slot);
    return s != nullptr && s->file.isOpen();
}

void Dictionary::setAllocationMark(int slot, int mark)
{
    if (DictionarySlot* s = checkedSlot(slot)) {
        s->allocationMark = mark;
    }
}

int Dictionary::openDictionary(const std::filesystem::path& path)
{
    return openDictionary(0, path);
}

int Dictionary::openDictionary(int slot, const std::filesystem::path& path)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    const std::filesystem::path wanted = path;  // path may name the slot's own member
    closeDictionary(slot);
    s->path = wanted;
    const std::u16string shownPath = pathText(wanted);
    if (!s->file.open(wanted, BlockFile::Mode::Read)) {
        reporter_.fail(Message::SystemError, shownPath + u": " + utf8ToUtf16(s->file.lastError()));
        return -1;
    }

    // A file too short for a header reads as zeros, so the check below refuses it.
    Record header{};
    const long long records = s->file.recordCount();
    if (records >= 1 && !s->file.readRecord(1, header)) {
        reporter_.fail(Message::SystemError, shownPath + u": " + utf8ToUtf16(s->file.lastError()));
        s->file.close();
        return -1;
    }
    const HeaderCells cells = headerFromRecord(header);
    s->allocationMark = cells[128];
    int invalidAt = 0;
    for (int k = 1; k <= 60; ++k) {
        s->rangeTable[static_cast<std::size_t>(k)] = cells[k];
        if (k >= 3 && k <= kRangeCount && invalidAt == 0 && cells[k] < cells[k - 1]) {
            invalidAt = k;
        }
    }
    if (invalidAt == 0 && cells[60] != kCheckValue) {
        invalidAt = 60;
    }
    if (invalidAt != 0) {
        reporter_.fail(Message::DictionaryIndexInvalid, {invalidAt, shownPath});
        s->file.close();
        return -2;
    }
    s->codedKeys = cells[59];
    s->blockCount = std::max(0LL, records - 1);
    forgetBlocks(*s);
    s->stamp = s->file.stamp();
    return s->codedKeys;
}

int Dictionary::closeDictionary()
{
    return closeDictionary(0);
}

int Dictionary::closeDictionary(int slot)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return 0;
    }
    s->file.close();
    forgetBlocks(*s);
    s->searchMode = kSearchNone;
    s->cursorBlock = 0;
    s->cursorPos = kBlockUsedUp;
    s->pendingFields.clear();
    s->blockCount = 0;
    s->loadedBlock = 0;
    s->isProbeKept = false;
    // A scan cut off by closing ends; the block still in memory is not delivered.
    s->endCode = kDicChainEnded;
    return 0;
}

void Dictionary::forgetBlocks(DictionarySlot& s)
{
    s.cache.clear();
    s.stamp.reset();
    ++changeCount_;
}

// The stamp is taken once per search, not per block: asking the system costs about as much as
// reading a block.
void Dictionary::checkFile(DictionarySlot& s)
{
    if (!s.file.isOpen()) {
        return;
    }
    const std::optional<FileStamp> now = s.file.stamp();
    if (!now || !s.stamp || *now != *s.stamp) {
        forgetBlocks(s);
        s.stamp = now;
    }
}

void Dictionary::noteFileChanges()
{
    for (DictionarySlot& s : slots_) {
        checkFile(s);
    }
}

int Dictionary::reopenDictionary()
{
    const std::filesystem::path path = slots_[0].path;
    return openDictionary(0, path);
}

// Reads one record into the slot's block; false (block unchanged) when the block lies outside
// the file or the read fails.
bool Dictionary::loadBlock(DictionarySlot& s, long long block)
{
    if (!s.file.isOpen() || block < 1) {
        return false;
    }
    if (block > s.blockCount) {
        // An update may have added blocks since the file was opened.
        s.blockCount = std::max(0LL, s.file.recordCount() - 1);
        if (block > s.blockCount) {
            return false;
        }
    }
    Record record;
    if (!s.cache.find(block, record)) {
        if (!s.file.readRecord(block + 1, record)) {
            return false;
        }
        ++s.fileReads;
        // Only a file whose stamp is known is cached, so that a change cannot go unseen.
        if (s.stamp) {
            s.cache.keep(block, record);
        }
    }
    ++s.blocksRead;
    s.loadedBlock = static_cast<int>(block);
    std::memcpy(s.blockText.data(), record.data(), kBlockTextSize);
    s.blockLink = esp::blockLink(record);
    return true;
}

std::string_view Dictionary::blockView(const DictionarySlot& s) const
{
    return std::string_view(s.blockText.data(), s.blockText.size());
}

// A sound chain visits each block once, so a scan that has read more blocks than the file
// holds is going round a loop.
bool Dictionary::withinScanBound(DictionarySlot& s, long long reads)
{
    if (reads <= s.blockCount) {
        return true;
    }
    s.blockCount = std::max(0LL, s.file.recordCount() - 1);
    return reads <= s.blockCount;
}

// The block, and in modes 0-5 the first block along the chain that holds the filter text.
// `reads` counts every block read so that a chain that loops ends the scan.
Dictionary::ReadResult Dictionary::readFiltered(DictionarySlot& s, int block, long long& reads)
{
    if (!withinScanBound(s, ++reads)) {
        return ReadResult::Loop;
    }
    if (!loadBlock(s, block)) {
        return ReadResult::Failed;
    }
    if (!isTextMode(s.searchMode)) {
        return ReadResult::Ok;
    }
    while (s.blockLink != 0 && !s.filterBytes.empty() &&
           blockView(s).find(s.filterBytes) == std::string_view::npos) {
        if (!withinScanBound(s, ++reads)) {
            return ReadResult::Loop;
        }
        if (!loadBlock(s, s.blockLink)) {
            return ReadResult::Failed;
        }
    }
    return ReadResult::Ok;
}

int Dictionary::readBlock(int slot, int block)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    long long reads = 0;
    const ReadResult result = readFiltered(*s, block, reads);
    if (result == ReadResult::Loop) {
        reporter_.fail(Message::DictionaryPointerError);
    }
    return result == ReadResult::Ok ? 0 : -1;
}

int Dictionary::startSearch(int slot, std::u16string_view pattern)
{
    return beginSearch(slot, pattern, false);
}

int Dictionary::startKeySearch(int slot, std::u16string_view key)
{
    return beginSearch(slot, key, true);
}

int Dictionary::beginSearch(int slot, std::u16string_view pattern, bool isKey)
{
    DictionarySlot* sp = checkedSlot(slot);
    if (sp == nullptr) {
        return -1;
    }
    DictionarySlot& s = *sp;
    ++s.searches;
    if (!areFileChecksHeld_) {
        checkFile(s);
    }
    if (trace_.linesEnabled()) {
        trace_.line(u"dickey=" + std::u16string(pattern) + decimalWithBlank(s.codedKeys));
    }

    // Full-width "＊" and a leading "＝" count as their ASCII forms; done before the key
    // coding, so that a coded-key file sees the same pattern as a plain one.
    std::u16string p(pattern);
    std::replace(p.begin(), p.end(), u'\uFF0A', u'*');
    if (p.size() > 2 && p.front() == u'\uFF1D') {
        p.front() = u'=';
    }
    if (s.codedKeys == 1 && !p.empty() && p.front() != u'*' && p.front() != u'=') {
        p = encodeKey(p);
    }

    s.searchMode = kSearchNone;
    s.pendingFields.clear();
    // Nothing of an earlier search may be fetched after a refused one.
    s.endCode = 0;
    s.cursorBlock = 0;
    s.cursorPos = kBlockUsedUp;
    if (!isKey && p.size() > static_cast<std::size_t>(kMaxPatternLength)) {
        return kSearchNone;
    }
    s.cursorBlock = 1;
    s.filterText.clear();
    s.searchKey.clear();
    s.searchTail.clear();
    s.rangeHigh = kHighBound;
    s.scanReads = 0;
    s.endCode = 0;
    s.isProbeKept = false;

    const std::size_t n = p.size();
    int mode = kSearchExact;
    if (isKey) {
        // One key, taken as it stands.
    } else if (n > 1 && p.front() == u'=') {
        mode = kSearchLine;
    } else if (p == u"*") {
        mode = kSearchAll;
    } else if (n > 0 && p.front() == u'*') {
        mode = p.back() == u'*' ? kSearchContains : kSearchSuffix;
    } else if (n >= 2 && p.ends_with(u"**")) {
        mode = kSearchFrom;
    } else if (n > 0 && p.back() == u'*') {
        mode = kSearchPrefix;
    } else if (p.find(u'*') != std::u16string::npos) {
        mode = kSearchFrontBack;
    }

    switch (mode) {
    case kSearchLine:
        s.searchKey = p.substr(1);
        s.filterText = s.searchKey;
        break;
    case kSearchAll:
        break;
    case kSearchContains:
    case kSearchSuffix:
        s.searchKey = mode == kSearchContains ? p.substr(1, n - 2) : p.substr(1) + u'\t';
        // Coded keys are matched after decoding, and a coded block holds the text in another
        // form (lower case, marks moved to the end), so there every block is looked at.
        if (s.codedKeys != 1) {
            s.filterText = s.searchKey;
        }
        break;
    case kSearchFrom:
        s.searchKey = p.substr(0, n - 2);
        break;
    case kSearchPrefix:
        s.searchKey = p.substr(0, n - 1);
        s.rangeHigh = s.searchKey + std::u16string(kHighBound);
        break;
    case kSearchFrontBack: {
        const std::size_t star = p.find(u'*');
        s.searchKey = p.substr(0, star);
        s.rangeHigh = s.searchKey + std::u16string(kHighBound);
        s.searchTail = p.substr(star + 1) + u'\t';
        break;
    }
    default:
        s.searchKey = p + u'\t';
        s.rangeHigh = s.searchKey;
        break;
    }

    bool isExact = toFileBytes(s.searchKey, s.searchKeyBytes);
    isExact = toFileBytes(s.searchTail, s.searchTailBytes) && isExact;
    toFileBytes(s.filterText, s.filterBytes);
    if (mode == kSearchPrefix || mode == kSearchFrontBack) {
        s.rangeHighBytes = s.searchKeyBytes;
        s.rangeHighBytes += kHighBoundBytes;
    } else if (mode == kSearchExact) {
        s.rangeHighBytes = s.searchKeyBytes;
    } else {
        s.rangeHighBytes = kHighBoundBytes;
    }
    // Keys are code page 932, so text it cannot hold matches nothing; mode 6 still orders.
    s.isUnmatchable = !isExact && mode != kSearchFrom && mode != kSearchAll;
    s.searchMode = mode;

    if (!s.file.isOpen()) {
        s.cursorBlock = 0;
        return mode;
    }
    if (mode >= kSearchFrom) {
        const std::size_t star = p.find(u'*');
        std::string probe;
        toFileBytes(std::u16string_view(p).substr(0, star), probe);
        probe.push_back(kTabByte);
        positionCursor(s, probe, letterRangeOf(s.searchKey));
    }
    return mode;
}

// Binary search over the blocks of one letter range: the cursor rests on the last probed block
// that began below the probe, so every entry with the wanted key lies ahead of it.
void Dictionary::positionCursor(DictionarySlot& s, std::string_view probe, int range)
{
    int low = s.rangeTable[static_cast<std::size_t>(range)];
    const int next = s.rangeTable[static_cast<std::size_t>(range + 1)];
    int high = next + 1;
    s.rangeEnd = next;
    int best = low;
    for (;;) {
        s.cursorBlock = low;
        const int half = (high - low) / 2;
        if (half < 2) {
            break;
        }
        int p = low + half;
        if (!loadBlock(s, p)) {
            break;
        }
        bool isStopped = false;
        while (s.blockText[0] == '\0') {
            ++low;
            p = low + half;
            // Empty blocks are stepped over only within the range's own records: beyond them
            // lie other letters, the end block and added blocks, which say nothing about this one.
            if (p >= next || !loadBlock(s, p)) {
                isStopped = true;
                break;
            }
        }
        if (isStopped) {
            break;
        }
        // A block that begins with the key itself narrows the search like a greater one: the
        // key's first entries may lie in blocks before it, and stopping here would leave the
        // cursor on an earlier probe and scan every block in between.
        const int order = blockView(s).substr(0, probe.size()).compare(probe);
        if (order >= 0) {
            high = p;
        } else {
            low = p;
            best = p;
        }
    }
    if (best != 0) {
        s.cursorBlock = best;
    }
    // The scan starts on the block the search read last more often than not; it is kept.
    s.isProbeKept = s.loadedBlock == s.cursorBlock;
}

std::string_view Dictionary::currentEntry(const DictionarySlot& s) const
{
    return blockView(s).substr(static_cast<std::size_t>(s.entryBegin),
                               static_cast<std::size_t>(s.entryEnd - s.entryBegin));
}

int Dictionary::nextEntry(DictionarySlot& s)
{
    const int result = scanEntry(s);
    // Once the chain or the range has ended, or the keys have passed the pattern, nothing can
    // follow: later fetches give the same code instead of reading on from where it stopped.
    if (result < 0 && result != kDicNoKey) {
        s.endCode = result;
    }
    return result;
}

int Dictionary::scanEntry(DictionarySlot& s)
{
    if (s.endCode != 0) {
        return s.endCode;
    }
    int readsThisCall = 0;
    for (;;) {
        if (s.cursorPos == 0 || s.cursorPos > kLastTextPos) {
            if (s.cursorBlock == 0) {
                return kDicChainEnded;
            }
            if (readsThisCall >= kReadsPerCall) {
                reporter_.fail(Message::DictionaryPointerError);
                return kDicPointerError;
            }
            ReadResult result = ReadResult::Ok;
            if (s.isProbeKept && s.loadedBlock == s.cursorBlock) {
                ++s.scanReads;
            } else {
                result = readFiltered(s, s.cursorBlock, s.scanReads);
            }
            s.isProbeKept = false;
            if (result != ReadResult::Ok) {
                // A link outside the file, a loop or an unreadable record: the chain is broken,
                // and going on would deliver the previous block's entries again.
                if (result == ReadResult::Failed && s.file.isOpen() && s.cursorBlock >= 1 &&
                    s.cursorBlock <= s.blockCount) {
                    reporter_.fail(Message::SystemError,
                                   pathText(s.path) + u": " + utf8ToUtf16(s.file.lastError()));
                } else {
                    reporter_.fail(Message::DictionaryPointerError);
                }
                s.cursorBlock = 0;
                s.cursorPos = kBlockUsedUp;
                return kDicPointerError;
            }
            s.cursorPos = 0;
            s.cursorBlock = s.blockLink;
            // Empty blocks do not count: an update leaves the blocks it empties in the chain,
            // and a sound chain stays readable however many follow each other. A loop is still
            // caught, by the scan's bound on the blocks in the file.
            if (s.blockText[0] != '\0') {
                ++readsThisCall;
            }
        }

        const std::size_t cr = entryEndAt(blockView(s), static_cast<std::size_t>(s.cursorPos));
        if (cr == std::string_view::npos) {
            // The block's data has ended (or its last entry has no CR and is no entry).
            if (s.cursorBlock == 0) {
                return kDicDataEnded;
            }
            if (isRangeMode(s.searchMode) && s.cursorBlock == s.rangeEnd) {
                return kDicRangeEnded;
            }
            s.cursorPos = kBlockUsedUp;
            continue;
        }

        s.entryBegin = s.cursorPos;
        s.entryEnd = static_cast<int>(cr);
        s.cursorPos = static_cast<int>(cr) + 1;
        const std::string_view entry = currentEntry(s);
        const std::size_t tab = entry.find(kTabByte);
        if (tab == std::string_view::npos || tab == 0) {
            return kDicNoKey;
        }
        s.entryKey.assign(entry.substr(0, tab + 1));
        if (isRangeMode(s.searchMode) && entry.substr(0, s.rangeHighBytes.size()) > s.rangeHighBytes) {
            return kDicPastMatches;
        }
        return kDicEntry;
    }
}

bool Dictionary::matchesEntry(const DictionarySlot& s, std::string_view entry, std::string_view key) const
{
    const int mode = s.searchMode;
    if (mode == kSearchAll) {
        return true;
    }
    if (mode < 0 || (s.isUnmatchable && mode != kSearchFrom)) {
        return false;
    }
    if ((mode == kSearchSuffix || mode == kSearchContains) && s.codedKeys == 1) {
        std::u16string stored;
        decodeInto(key.substr(0, key.size() - (key.ends_with(kTabByte) ? 1 : 0)), stored);
        std::u16string plain = decodeKey(stored);
        plain.push_back(u'\t');
        return mode == kSearchSuffix ? plain.ends_with(s.searchKey)
                                     : plain.find(s.searchKey) != std::u16string::npos;
    }
    switch (mode) {
    case kSearchSuffix:
        return endsWithChars(key, s.searchKeyBytes);
    case kSearchContains:
        return containsChars(key, s.searchKeyBytes);
    case kSearchLine:
        return containsChars(entry, s.searchKeyBytes);
    case kSearchFrom:
        return key.substr(0, s.searchKeyBytes.size()) >= s.searchKeyBytes;
    case kSearchPrefix:
        return entry.starts_with(s.searchKeyBytes);
    case kSearchFrontBack:
        return key.starts_with(s.searchKeyBytes) && endsWithChars(key, s.searchTailBytes);
    default:
        return key == s.searchKeyBytes;
    }
}

bool Dictionary::matchesPattern(int slot, std::u16string_view entry)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return false;
    }
    std::string bytes;
    if (!toFileBytes(entry, bytes)) {
        return false;
    }
    const std::size_t tab = bytes.find(kTabByte);
    const std::string_view key =
        tab == std::string::npos ? std::string_view(bytes) : std::string_view(bytes).substr(0, tab + 1);
    return matchesEntry(*s, bytes, key);
}

int Dictionary::nextMatch(DictionarySlot& s)
{
    reporter_.keepResponsive();
    if (s.searchMode < 0) {
        return kDicRangeEnded;
    }
    if (s.searchMode != kSearchLine && !s.searchKey.empty() && s.searchKey.front() > u'z') {
        return kDicRangeEnded;
    }
    for (;;) {
        const int result = nextEntry(s);
        if (result < 0) {
            return result;
        }
        if (matchesEntry(s, currentEntry(s), s.entryKey)) {
            return kDicDelivered;
        }
    }
}

int Dictionary::nextDicEntry(int slot, std::u16string& entry)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    const int result = nextEntry(*s);
    if (result == kDicEntry) {
        decodeInto(currentEntry(*s), entry);
    }
    return result;
}

int Dictionary::nextEntryPlace(int slot, EntryPlace& place)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    const int result = nextEntry(*s);
    place.block = s->scanReads > 0 ? s->loadedBlock : 0;
    place.link = s->blockLink;
    place.entries = blockEntries(blockView(*s));
    place.begin = static_cast<std::size_t>(s->entryBegin);
    place.end = static_cast<std::size_t>(s->entryEnd);
    return result;
}

int Dictionary::nextDicMatch(int slot, std::u16string& entry)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    const int result = nextMatch(*s);
    if (result == kDicDelivered) {
        decodeInto(currentEntry(*s), entry);
    }
    return result;
}

int Dictionary::nextDicMatchSplit(int slot, std::u16string& key, std::u16string& fields)
{
    const int result = nextDicMatchKey(slot, key);
    if (result == kDicDelivered) {
        matchedFields(slot, fields);
    }
    return result;
}

int Dictionary::nextDicMatchKey(int slot, std::u16string& key)
{
    DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        return -1;
    }
    const int result = nextMatch(*s);
    if (result != kDicDelivered) {
        return result;
    }
    const std::string_view entry = currentEntry(*s);
    const std::size_t tab = entry.find(kTabByte);
    if (tab == std::string_view::npos) {
        return 0;
    }
    std::string_view keyBytes = entry.substr(0, tab);
    while (!keyBytes.empty() && keyBytes.front() == ' ') {
        keyBytes.remove_prefix(1);
    }
    while (!keyBytes.empty() && keyBytes.back() == ' ') {
        keyBytes.remove_suffix(1);
    }
    decodeInto(keyBytes, key);
    return kDicDelivered;
}

void Dictionary::matchedFields(int slot, std::u16string& fields)
{
    const DictionarySlot* s = checkedSlot(slot);
    if (s == nullptr) {
        fields.clear();
        return;
    }
    const std::string_view entry = currentEntry(*s);
    const std::size_t tab = entry.find(kTabByte);
    if (tab == std::string_view::npos) {
        fields.clear();
        return;
    }
    decodeInto(entry.substr(tab + 1), fields);
}

int Dictionary::nextDicField(int slot, std::u16string& key, std::u16string& field)
{
    DictionarySlot* sp = checkedSlot(slot);
    if (sp == nullptr) {
        return -1;
    }
    DictionarySlot& s = *sp;
    int result = kDicDelivered;
    // An entry whose key is followed by a bare TAB has no reading to give: the next one is taken.
    while (s.pendingFields.empty()) {
        result = nextMatch(s);
        if (result != kDicDelivered) {
            break;
        }
        const std::string_view entry = currentEntry(s);
        const std::size_t tab = entry.find(kTabByte);
        decodeInto(entry.substr(0, tab), s.pendingKey);
        if (s.codedKeys == 1) {
            s.pendingKey = decodeKey(s.pendingKey);
        }
        if (tab == std::string_view::npos) {
            s.pendingFields.clear();
        } else {
            decodeInto(entry.substr(tab + 1), s.pendingFields);
        }
    }
    if (result == kDicDelivered) {
        const std::size_t tab = s.pendingFields.find(u'\t');
        if (tab == std::u16string::npos) {
            field = s.pendingFields;
            s.pendingFields.clear();
        } else {
            field.assign(s.pendingFields, 0, tab);
            s.pendingFields.erase(0, tab + 1);
        }
    }
    key = s.pendingKey;
    return result;
}

int Dictionary::wordClassOf(std::u16string_view word, std::u16string& gloss)
{
    startSearch(0, word);
    std::u16string key;
    std::u16string field;
    while (nextDicField(0, key, field) == kDicDelivered) {
        // Short fields and rule fields (expressions, references, conditions) are no reading.
        if (field.size() < 4 || field.find_first_of(u"#=><+") != std::u16string::npos) {
            continue;
        }
        const std::size_t n = field.size();
        const char16_t last = field[n - 1];
        if (last < u'0' || last > u'9') {
            gloss = field;
            return 39;
        }
        const int codeLength = field[n - 3] >= u'1' && field[n - 3] <= u'9' ? 3 : 2;
        // The class is the number the last two characters read as, like a numeric field does.
        const char16_t tens = field[n - 2];
        const int wordClass = tens >= u'0' && tens <= u'9' ? (tens - u'0') * 10 + (last - u'0') : 0;
        gloss = field.substr(0, n - static_cast<std::size_t>(codeLength));
        return wordClass;
    }
    gloss = word;
    return -1;
}

}  // namespace esp
