// The registration window's logic: locating a headword's blocks, rewriting them in place with
// new blocks at the end of the file when the readings grow, and the history records.
#include "dictionary/registration.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "dictionary/block_file.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_writer.h"
#include "table/cp932.h"
#include "table/letters.h"
#include "table/string_utils.h"
#include "table/unicode.h"

namespace esp {

namespace {

// An update fills a block up to its whole text, 254 bytes.
constexpr std::size_t kBlockRoom = kBlockTextSize;

Record blockRecord(std::string_view text, int link)
{
    Record record{};
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kBlockTextSize), record.begin());
    setBlockLink(record, static_cast<std::int16_t>(link));
    return record;
}

std::u16string joinLines(const std::vector<std::u16string>& lines)
{
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += u"\r\n";
        }
        text += lines[i];
    }
    return text;
}

std::u16string record(std::u16string_view date, std::u16string_view operation, std::u16string_view headword,
                      const std::vector<std::u16string>& lines)
{
    return std::u16string(date) + u"(" + std::u16string(operation) + u")" + std::u16string(headword) + u"//" +
           joinLines(lines) + u"\r\n";
}

// The kana a verb's dictionary form ends in, by the conjugation letter of its class code.
constexpr std::pair<char16_t, char16_t> kVerbEndings[] = {
    {u'k', u'く'},
    {u'K', u'く'},
    {u's', u'す'},
    {u't', u'つ'},
    {u'n', u'ぬ'},
    {u'm', u'む'},
    {u'r', u'る'},
    {u'w', u'う'},
    {u'g', u'ぐ'},
    {u'd', u'づ'},
    {u'b', u'ぶ'},
    {u'x', u'る'},
};

// The word classes a reading may end in: those of the word table.
constexpr int kKnownClasses[] = {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                 16, 17, 18, 19, 20, 21, 25, 27, 28, 29, 30, 31, 32, 33, 35,
                                 36, 37, 38, 50, 52, 53, 55, 56, 57, 60, 61, 63, 64, 65, 70,
                                 72, 73, 75, 80, 89, 90, 91, 92, 93, 94, 95, 96, 98, 99};

// A plain reading ends in a known class, a verb's with its row letter before it. Rules (templates,
// cross-references, conditions on the words around) are for those who know them and pass.
bool hasKnownClass(std::u16string_view line)
{
    if (line.find_first_of(u"=#<>") != std::u16string_view::npos) {
        return true;
    }
    if (line.size() < 3 || !isDigit(line[line.size() - 1]) || !isDigit(line[line.size() - 2])) {
        return false;
    }
    const int code = (line[line.size() - 2] - u'0') * 10 + (line[line.size() - 1] - u'0');
    if (std::ranges::find(kKnownClasses, code) == std::end(kKnownClasses)) {
        return false;
    }
    return code != 30 ||
           std::u16string_view(u"kKstnhmrwgbdxSNRQ").find(line[line.size() - 3]) != std::u16string_view::npos;
}

// Only a headword as the box's checks leave it may reach the file: anything else could break
// an entry or the key order.
bool isStorableHeadword(std::u16string_view headword)
{
    const CheckedHeadword checked = checkHeadword(headword);
    return checked.verdict == CheckedHeadword::Verdict::Accepted && checked.headword == headword;
}

}  // namespace

CheckedHeadword checkHeadword(std::u16string_view typed)
{
    CheckedHeadword checked;
    // ĵus, jxus, j^us and ju~s are one headword.
    checked.headword = headwordNotation(typed);
    const std::u16string& h = checked.headword;
    if (h.empty() || h.front() == u'=' || h.front() == u'＝' || contains(h, u'*') || contains(h, u'＊')) {
        checked.verdict = CheckedHeadword::Verdict::Ignored;
        return checked;
    }
    // Keys hold only the characters from the blank to "~"; anything else could not be stored
    // as typed.
    const bool isStorable =
        std::all_of(h.begin(), h.end(), [](char16_t c) { return c >= u' ' && c <= u'~'; });
    checked.verdict = h.front() > u'z' || !isStorable ? CheckedHeadword::Verdict::Invalid
                                                      : CheckedHeadword::Verdict::Accepted;
    return checked;
}

std::u16string trimReadingsText(std::u16string_view text)
{
    std::u16string_view t = trimBlanks(text);
    while (true) {
        if (t.size() >= 2 && t.substr(t.size() - 2) == u"\r\n") {
            t.remove_suffix(2);
        } else if (!t.empty() && t.back() == u' ') {
            t.remove_suffix(1);
        } else {
            break;
        }
    }
    return std::u16string(t);
}

std::vector<std::u16string> readingLines(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    for (const std::u16string_view line : splitLines(text, TrailingLine::Kept)) {
        const std::u16string_view trimmed = trimBlanks(line);
        if (!trimmed.empty()) {
            lines.emplace_back(trimmed);
        }
    }
    return lines;
}

std::u16string offeredWords(const std::vector<std::u16string>& words)
{
    std::u16string list;
    for (const std::u16string& word : words) {
        if (!word.empty() && !contains(u" " + list, u" " + word + u" ")) {
            list += word;
            list += u' ';
        }
    }
    return list;
}

void UnknownWordTally::clear()
{
    words_.clear();
    index_.clear();
}

void UnknownWordTally::addWords(const std::vector<std::u16string>& words)
{
    for (const std::u16string& word : words) {
        const auto [found, isNew] = index_.try_emplace(word, words_.size());
        if (isNew) {
            words_.push_back({word, 1});
        } else {
            ++words_[found->second].count;
        }
    }
}

std::u16string UnknownWordTally::mostFrequentFirst() const
{
    std::vector<Counted> sorted = words_;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const Counted& a, const Counted& b) { return a.count > b.count; });
    std::u16string list;
    for (const Counted& counted : sorted) {
        list += counted.word;
        list += u' ';
    }
    return list;
}

ClassInsertion insertWordClass(std::u16string_view text, int cursor, std::u16string_view item)
{
    ClassInsertion result{std::u16string(text), cursor};
    const std::u16string_view code = item.substr(0, item.find(u' '));
    if (cursor < 2 || code.empty()) {
        return result;
    }
    std::u16string& t = result.text;
    if (code.front() == u'S') {
        if (t.size() > 2 && t.ends_with(u"する")) {
            t.resize(t.size() - 2);
        }
    } else if (t.size() > 1) {
        for (const auto& [letter, kana] : kVerbEndings) {
            if (code.front() == letter && t.back() == kana) {
                t.pop_back();
                break;
            }
        }
    }
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(cursor), t.size());
    t.insert(at, code);
    result.cursor = static_cast<int>(at + code.size());
    return result;
}

std::u16string historyRecords(std::u16string_view date, std::u16string_view headword,
                              const std::vector<std::u16string>& storedLines,
                              const std::vector<std::u16string>& newLines)
{
    if (storedLines.empty()) {
        return newLines.empty() ? std::u16string() : record(date, u"ADD", headword, newLines);
    }
    std::vector<std::u16string> added = newLines;
    std::vector<std::u16string> removed;
    for (const std::u16string& line : storedLines) {
        const auto kept = std::find(added.begin(), added.end(), line);
        if (kept != added.end()) {
            added.erase(kept);
        } else {
            removed.push_back(line);
        }
    }
    if (!added.empty() && !removed.empty()) {
        return record(date, u"OLD", headword, removed) + record(date, u"NEW", headword, added);
    }
    if (!added.empty()) {
        return record(date, u"ADD", headword, added);
    }
    if (!removed.empty() || newLines.empty()) {
        return record(date, u"DEL", headword, removed.empty() ? storedLines : removed);
    }
    return {};
}

std::u16string historyDateToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto twoDigits = [](int n) { return decimal(n / 10 % 10) + decimal(n % 10); };
    return twoDigits(local.tm_mon + 1) + u"-" + twoDigits(local.tm_mday) + u"-" +
           decimal(local.tm_year + 1900);
}

Registration::Registration(Reporter& reporter, Dictionary& dictionary, std::filesystem::path dictionaryPath,
                           std::filesystem::path historyPath, std::u16string& previousHeadword)
    : reporter_(reporter), dictionary_(dictionary), dictionaryPath_(std::move(dictionaryPath)),
      historyPath_(std::move(historyPath)), previousHeadword_(previousHeadword)
{
}

Registration::~Registration() = default;

bool Registration::loadDictionary()
{
    if (dictionary_.openDictionary(dictionaryPath_) < 0) {
        reporter_.fail(Message::FileMissing, dictionaryPath_.u16string());
        loadFailed_ = true;
        return false;
    }
    return true;
}

bool Registration::openHistory()
{
    history_.close();
    history_.clear();
    history_.open(historyPath_, std::ios::binary | std::ios::app);
    if (!history_) {
        reporter_.fail(Message::FileCannotOpen, historyPath_.u16string());
        loadFailed_ = true;
        return false;
    }
    return true;
}

bool Registration::openWindow(const std::vector<std::u16string>& unknownWords)
{
    loadFailed_ = false;
    closed_ = false;
    if (!loadDictionary()) {
        return false;
    }
    text1.clear();
    text2.clear();
    storedReadings_.clear();
    currentHeadword_.clear();
    located_ = false;
    unknownWords_ = offeredWords(unknownWords);
    showsUnknownWords_ = !unknownWords_.empty();
    // Every change must reach the history, so the window does not work without it.
    if (!openHistory()) {
        dictionary_.closeDictionary();
        return false;
    }
    return true;
}

std::u16string Registration::keyFor(std::u16string_view headword) const
{
    const DictionarySlot* s = dictionary_.slot(0);
    return s != nullptr && s->codedKeys == 1 ? encodeKey(headword) : std::u16string(headword);
}

int Registration::locateHeadword(std::u16string_view headword, std::u16string& readings)
{
    entriesBefore_.clear();
    entriesAfter_.clear();
    visitedBlocks_.clear();
    storedReadings_.clear();
    readings.clear();
    located_ = false;

    if (!isStorableHeadword(headword)) {
        reporter_.fail(Message::HeadwordInvalid);
        return -1;
    }
    const DictionarySlot* s = dictionary_.slot(0);
    if (s == nullptr || !dictionary_.isOpen(0)) {
        reporter_.fail(Message::DictionaryCannotOpen);
        return -1;
    }
    const std::u16string key = keyFor(headword);
    std::string probe = toCp932(key);
    probe.push_back('\t');
    const auto broken = [&] {
        reporter_.fail(Message::DictionaryPointerError);
        visitedBlocks_.clear();
        return -1;
    };

    // The reader walks the chain from where its search puts the headword, and cuts every block
    // into entries, exactly as a lookup does; only here each entry is seen where it stands, so
    // that the blocks around the headword can be written back with nothing lost.
    dictionary_.startKeySearch(0, headword);
    std::u16string result;
    bool found = false;
    int shownBlock = 0;
    EntryPlace last;  // the last block that held an entry
    std::string lastEntries;
    EntryPlace place;
    int code = 0;
    while ((code = dictionary_.nextEntryPlace(0, place)) == kDicEntry) {
        if (place.block != shownBlock) {
            shownBlock = place.block;
            last = place;
            lastEntries.assign(place.entries);
            // Once the headword has been found, every further block may hold more of it.
            if (found) {
                visitedBlocks_.push_back({place.block, place.link});
            }
        }
        const std::string_view entry = place.entries.substr(place.begin, place.end - place.begin);
        if (!entry.starts_with(probe)) {
            continue;  // a smaller key
        }
        if (!found) {
            found = true;
            entriesBefore_.assign(place.entries.substr(0, place.begin));
            visitedBlocks_.push_back({place.block, place.link});
        } else {
            result += u"\r\n";
        }
        result += replaceAll(fromCp932(entry.substr(probe.size())), u"\t", u"\r\n");
        entriesAfter_.assign(place.entries.substr(place.end + 1));
    }

    if (code == kDicPastMatches) {
        // The first greater key: the headword's entries, or its place, end before it.
        if (place.block != shownBlock || !found) {
            visitedBlocks_.push_back({place.block, place.link});
        }
        if (!found) {
            entriesBefore_.assign(place.entries.substr(0, place.begin));
        }
        entriesAfter_.assign(place.entries.substr(place.begin));
    } else if (code == kDicRangeEnded || code == kDicDataEnded || code == kDicChainEnded) {
        if (visitedBlocks_.empty()) {
            // The headword sorts after every word of its range: it goes after the last entries.
            // The end block only ends the chain; nothing goes into it.
            if (place.block == s->rangeTable[54] && place.block != 0) {
                place = last;
                place.entries = lastEntries;
            }
            if (place.block == 0) {
                return broken();
            }
            visitedBlocks_.push_back({place.block, place.link});
            entriesBefore_.assign(place.entries);
        }
    } else if (code == kDicNoKey) {
        // An entry without a key: the block cannot be written back as it should be.
        reporter_.fail(Message::DictionaryDataBroken, dictionaryPath_.u16string());
        visitedBlocks_.clear();
        return -1;
    } else {
        // A broken chain; the reader has said so.
        visitedBlocks_.clear();
        return -1;
    }
    storedReadings_ = result;
    readings = result;
    located_ = true;
    locatedKey_ = key;
    return result.empty() ? 0 : 1;
}

int Registration::updateHeadword(std::u16string_view headword, std::u16string_view readings)
{
    if (!isStorableHeadword(headword)) {
        reporter_.fail(Message::HeadwordInvalid);
        return -1;
    }
    for (const std::u16string_view line : splitLines(readings, TrailingLine::Kept)) {
        if (static_cast<long long>(line.size()) >
            kReadingLineLimit - static_cast<long long>(headword.size())) {
            reporter_.fail(Message::ReadingTooLong);
            return -1;
        }
    }
    const std::u16string key = keyFor(headword);
    const std::string keyBytes = toCp932(key);
    const std::vector<std::u16string> lines = readingLines(readings);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string& line = lines[i];
        const auto refuse = [&](Message message) {
            reporter_.fail(message, {static_cast<long long>(i) + 1, line});
            return -1;
        };
        // A control character would cut or split the entry, and a character the code page
        // cannot hold (an invalid byte, an emoji) would be stored, and recorded, as "?".
        if (const std::optional<Message> refusal = refusalOfText(line)) {
            return refuse(*refusal);
        }
        // A plain reading ends in a class the program knows; without one it would never be used.
        if (checksClasses_ && !hasKnownClass(line)) {
            reporter_.fail(Message::ReadingWithoutClass, {static_cast<long long>(i) + 1, line});
            return -1;
        }
        // The headword, its TAB, the reading and the CR must fit one block.
        if (keyBytes.size() + 1 + static_cast<std::size_t>(ansiLength(line)) + 1 > kBlockRoom) {
            return refuse(Message::EntryTooLongForBlock);
        }
    }
    if (!located_ || locatedKey_ != key) {
        std::u16string ignored;
        if (locateHeadword(headword, ignored) < 0) {
            return -1;
        }
    }
    const std::vector<std::u16string> storedLines = readingLines(storedReadings_);
    const auto finish = [&](int code) {
        dictionary_.closeDictionary();
        dictionary_.openDictionary(dictionaryPath_);
        storedReadings_.clear();
        located_ = false;
        return code;
    };
    if (lines == storedLines) {
        return finish(0);
    }

    BlockFile file;
    if (!file.open(dictionaryPath_, BlockFile::Mode::ReadWrite)) {
        reporter_.fail(Message::SystemError, utf8ToUtf16(file.lastError()));
        return finish(-1);
    }
    Record headerRecord;
    if (!file.readRecord(1, headerRecord)) {
        reporter_.fail(Message::SystemError, utf8ToUtf16(file.lastError()));
        return finish(-1);
    }
    HeaderCells header = headerFromRecord(headerRecord);
    // New blocks go past everything in the file, even when the mark lags behind it.
    int mark = std::max<long long>(header[128], file.recordCount() - 1);

    // Plan every block first, so that nothing is written when the update cannot be done.
    struct Planned {
        int block;
        int link;
        std::string text;
        bool isNew;
    };
    std::vector<Planned> plan;
    std::size_t nextVisited = 0;
    std::size_t lastWritten = 0;
    bool isRefused = false;
    const auto writeText = [&](const std::string& text) {
        if (text.empty() || isRefused) {
            return;
        }
        if (nextVisited < visitedBlocks_.size()) {
            plan.push_back(
                {visitedBlocks_[nextVisited].block, visitedBlocks_[nextVisited].link, text, false});
            ++nextVisited;
        } else {
            if (mark + 1 > kMaxBlockNumber || plan.empty()) {
                reporter_.fail(Message::DictionaryTooLarge);
                isRefused = true;
                return;
            }
            ++mark;
            plan.push_back({mark, plan[lastWritten].link, text, true});
            plan[lastWritten].link = mark;
        }
        lastWritten = plan.size() - 1;
    };

    std::string text = entriesBefore_;
    bool hasEntry = false;
    for (const std::u16string& line : lines) {
        const std::string field = toCp932(line);
        if (!hasEntry) {
            if (text.size() + keyBytes.size() + 1 + field.size() > kBlockRoom - 2) {
                writeText(text);
                text.clear();
            }
            text += keyBytes + '\t' + field;
            hasEntry = true;
        } else if (text.size() + field.size() < kBlockRoom - 1) {
            text += '\t' + field;
        } else {
            text += '\r';
            writeText(text);
            text = keyBytes + '\t' + field;
        }
    }
    if (hasEntry) {
        text += '\r';
    }
    if (entriesAfter_.empty()) {
        writeText(text);
    } else if (text.empty()) {
        writeText(entriesAfter_);
    } else if (text.size() + entriesAfter_.size() < kBlockRoom - 1) {
        writeText(text + entriesAfter_);
    } else {
        writeText(text);
        writeText(entriesAfter_);
    }
    if (isRefused) {
        return finish(-1);
    }
    // Blocks the readings no longer need stay in the chain, empty.
    for (std::size_t i = nextVisited; i < visitedBlocks_.size(); ++i) {
        plan.push_back({visitedBlocks_[i].block, visitedBlocks_[i].link, std::string(), false});
    }

    // New blocks first, then the mark that covers them, then the old blocks that link to them:
    // a failure at any point leaves no link and no header cell naming an unwritten block.
    const auto failWrite = [&] {
        reporter_.fail(Message::SystemError, utf8ToUtf16(file.lastError()));
        return finish(-1);
    };
    bool hasNewBlocks = false;
    for (const Planned& p : plan) {
        if (p.isNew) {
            hasNewBlocks = true;
            if (!file.writeRecord(p.block + 1, blockRecord(p.text, p.link))) {
                return failWrite();
            }
        }
    }
    if (hasNewBlocks) {
        header[128] = static_cast<std::int16_t>(mark);
        if (!file.writeRecord(1, recordFromHeader(header))) {
            return failWrite();
        }
    }
    for (const Planned& p : plan) {
        if (!p.isNew && !file.writeRecord(p.block + 1, blockRecord(p.text, p.link))) {
            return failWrite();
        }
    }
    if (!plan.empty()) {
        lastWrittenBlock_ = plan[lastWritten].block;
    }
    if (!file.flush()) {
        return failWrite();
    }
    file.close();

    const std::u16string records = historyRecords(dateSource_(), headword, storedLines, lines);
    if (!records.empty() && !writeHistory(records)) {
        return finish(-1);
    }
    return finish(0);
}

bool Registration::writeHistory(std::u16string_view text)
{
    if (!history_.is_open()) {
        reporter_.fail(Message::FileCannotOpen, historyPath_.u16string());
        return false;
    }
    history_ << toCp932(text);
    history_.flush();
    if (!history_) {
        reporter_.fail(Message::FileCannotCreate, historyPath_.u16string());
        history_.clear();
        return false;
    }
    return true;
}

void Registration::askAndUpdate()
{
    const std::u16string readings = trimReadingsText(text2);
    if (readings != storedReadings_ && !currentHeadword_.empty() && !readings.empty() &&
        reporter_.confirm(Message::ConfirmUpdate, currentHeadword_)) {
        updateHeadword(currentHeadword_, readings);
    }
}

void Registration::lookUp()
{
    askAndUpdate();
    const CheckedHeadword checked = checkHeadword(text1);
    text1 = checked.headword;
    if (checked.verdict == CheckedHeadword::Verdict::Ignored) {
        return;
    }
    if (checked.verdict == CheckedHeadword::Verdict::Invalid) {
        reporter_.fail(Message::HeadwordInvalid);
        return;
    }
    currentHeadword_ = checked.headword;
    std::u16string readings;
    locateHeadword(currentHeadword_, readings);
    text2 = readings;
    text2Cursor = 0;
    focus = Focus::Readings;
}

void Registration::takeUnknownWord()
{
    if (unknownWords_.empty()) {
        text1.clear();
        showsUnknownWords_ = false;
        return;
    }
    const std::size_t blank = unknownWords_.find(u' ');
    text1 = unknownWords_.substr(0, blank);
    unknownWords_.erase(0, blank == std::u16string::npos ? std::u16string::npos : blank + 1);
    lookUp();
}

void Registration::offerUnknownWords(std::u16string words)
{
    unknownWords_ = std::move(words);
    showsUnknownWords_ = !unknownWords_.empty();
}

void Registration::recallPrevious()
{
    text1 = previousHeadword_;
}

void Registration::update()
{
    const std::u16string readings = trimReadingsText(text2);
    status.clear();
    if (readings != storedReadings_ && !currentHeadword_.empty()) {
        // A refused update keeps the boxes as they are, so the user can mend what was refused.
        if (updateHeadword(currentHeadword_, readings) < 0) {
            focus = Focus::Readings;
            return;
        }
        status = messageText(Message::Updated, currentHeadword_);
    }
    previousHeadword_ = text1;
    // The boxes are empty now, so no headword is current: a second press must not take the
    // empty box for a deletion.
    currentHeadword_.clear();
    storedReadings_.clear();
    located_ = false;
    text1.clear();
    text2.clear();
    focus = Focus::Headword;
}

void Registration::cancel()
{
    storedReadings_.clear();
    currentHeadword_.clear();
    located_ = false;
    text1.clear();
    text2.clear();
    focus = Focus::Headword;
}

void Registration::back()
{
    askAndUpdate();
    close();
}

void Registration::close()
{
    dictionary_.closeDictionary();
    history_.close();
    closed_ = true;
}

void Registration::clickWordClass(int item, int cursor)
{
    if (item < 0 || item >= static_cast<int>(kWordClassItems.size())) {
        return;
    }
    const ClassInsertion inserted =
        insertWordClass(text2, cursor, kWordClassItems[static_cast<std::size_t>(item)]);
    text2 = inserted.text;
    text2Cursor = inserted.cursor;
}

}  // namespace esp
