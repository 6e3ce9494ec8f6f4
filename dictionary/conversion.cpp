// Conversion between the indexed dictionary and its text form. Both directions build their
// output under a temporary name beside the target and rename it into place when complete.
#include "dictionary/conversion.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_writer.h"
#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/text_decoder.h"
#include "table/unicode.h"

namespace esp {

namespace {

constexpr char16_t kFirstTableCode = 32;  // the character table holds codes 32 to 224
constexpr char16_t kLastTableCode = 224;

// No line that can be taken is longer than a block, but for quotes and blanks around the key;
// reading a line stops this far past a block, so that one endless line cannot fill the memory.
constexpr std::size_t kLineByteLimit = kBlockTextSize + 256;
constexpr std::size_t kShownLineLength = 60;  // characters of such a line the message shows

// Reads a file line by line; CR LF, CR and LF all end a line (CR and LF never occur inside a
// code page 932 character).
class LineReader {
public:
    explicit LineReader(std::ifstream& in) : in_(in) {}

    // The next line; false at the end of the file. A line longer than `limit` bytes is cut one
    // byte past it and its rest left unread: the caller refuses it and reads no further.
    bool next(std::string& line, std::size_t limit)
    {
        line.clear();
        bool isStarted = false;
        while (true) {
            if (pos_ == size_ && !fill()) {
                return isStarted;
            }
            if (afterCr_) {
                afterCr_ = false;
                if (buffer_[pos_] == '\n') {
                    ++pos_;
                    continue;
                }
            }
            isStarted = true;
            const char* begin = buffer_.data() + pos_;
            const char* end = buffer_.data() + size_;
            const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
            const std::size_t room = limit + 1 - line.size();
            if (static_cast<std::size_t>(stop - begin) >= room) {
                line.append(begin, room);
                pos_ += room;
                return true;
            }
            line.append(begin, stop);
            pos_ += static_cast<std::size_t>(stop - begin);
            if (stop != end) {
                afterCr_ = *stop == '\r';
                ++pos_;
                return true;
            }
        }
    }

    bool failed() const { return in_.bad(); }

private:
    bool fill()
    {
        if (!in_) {
            return false;
        }
        in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        size_ = static_cast<std::size_t>(in_.gcount());
        pos_ = 0;
        return size_ > 0;
    }

    std::ifstream& in_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    bool afterCr_ = false;  // a CR ended the last line; an LF right after it belongs to it
};

void removeQuietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Whether two paths name one existing file: by the same name, written alike or not, or by two
// names of it (a hard or a symbolic link).
bool namesSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// Puts a complete temporary file in place of the target; reports and removes it on failure.
bool replaceWith(Reporter& reporter, const std::filesystem::path& temporary,
                 const std::filesystem::path& target, Message failure)
{
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (!error) {
        return true;
    }
    reporter.fail(Message::SystemError, utf8ToUtf16(error.message()));
    reporter.fail(failure, target.u16string());
    removeQuietly(temporary);
    return false;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    return temporary;
}

std::u16string sortBufferKey(std::u16string_view key)
{
    std::u16string coded;
    coded.reserve(key.size() * 3);
    for (const char16_t c : key) {
        if (c < kFirstTableCode) {
            continue;
        }
        const int n = c - 31;
        coded.push_back(static_cast<char16_t>(u'0' + n / 100 % 10));
        coded.push_back(static_cast<char16_t>(u'0' + n / 10 % 10));
        coded.push_back(static_cast<char16_t>(u'0' + n % 10));
    }
    return coded;
}

std::u16string keyFromSortBufferKey(std::u16string_view coded)
{
    std::u16string key;
    key.reserve(coded.size() / 3);
    for (std::size_t i = 0; i + 3 <= coded.size(); i += 3) {
        const int n = (coded[i] - u'0') * 100 + (coded[i + 1] - u'0') * 10 + (coded[i + 2] - u'0');
        const int code = kFirstTableCode + n - 1;
        if (code >= kFirstTableCode && code <= kLastTableCode) {
            key.push_back(static_cast<char16_t>(code));
        }
    }
    return key;
}

ConversionResult DictionaryConversion::dic2text(const std::filesystem::path& dictionaryPath,
                                                const std::filesystem::path& textPath)
{
    try {
        return writeText(dictionaryPath, textPath);
    } catch (const std::exception& error) {
        return unexpectedError(error.what(), temporaryPathFor(textPath));
    }
}

ConversionResult DictionaryConversion::text2dic(const std::filesystem::path& textPath,
                                                const std::filesystem::path& dictionaryPath)
{
    try {
        return writeDictionary(textPath, dictionaryPath);
    } catch (const std::exception& error) {
        return unexpectedError(error.what(), temporaryPathFor(writerTargetPath(dictionaryPath)));
    }
}

// Running out of memory or the like: the count, the key and the error are reported, the
// half-made file is dropped and the old one stays.
ConversionResult DictionaryConversion::unexpectedError(const char* what,
                                                       const std::filesystem::path& temporary)
{
    removeQuietly(temporary);
    phase_ = ConversionPhase::Idle;
    reporter_.fail(Message::SystemError,
                   decimalWithBlank(progressCount_) + u" " + progressKey_ + u" " + utf8ToUtf16(what));
    return ConversionResult{};
}

bool DictionaryConversion::refusesSameFile(const std::filesystem::path& source,
                                           const std::filesystem::path& target)
{
    if (!namesSameFile(source, target) && !namesSameFile(source, temporaryPathFor(target))) {
        return false;
    }
    reporter_.fail(Message::SameFileForBoth, source.u16string());
    return true;
}

ConversionResult DictionaryConversion::writeText(const std::filesystem::path& dictionaryPath,
                                                 const std::filesystem::path& textPath)
{
    progressCount_ = 0;
    progressKey_.clear();
    cancelRequested_ = false;
    outputCreated_ = false;
    ConversionResult result;
    if (refusesSameFile(dictionaryPath, textPath)) {
        return result;
    }

    dictionary_.closeDictionary();
    if (dictionary_.openDictionary(dictionaryPath) < 0) {
        reporter_.fail(Message::FileCannotOpen, dictionaryPath.u16string());
        return result;
    }

    const std::filesystem::path temporary = temporaryPathFor(textPath);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        reporter_.fail(Message::FileCannotOpen, textPath.u16string());
        return result;
    }

    phase_ = ConversionPhase::Writing;
    dictionary_.startSearch(0, u"*");
    std::u16string key;
    std::u16string fields;
    std::u16string line;
    int code = 0;
    while ((code = dictionary_.nextDicMatchSplit(0, key, fields)) == 1) {
        progressKey_ = key;
        std::size_t start = 0;
        while (!fields.empty() && start <= fields.size()) {
            std::size_t tab = fields.find(u'\t', start);
            if (tab == std::u16string::npos) {
                tab = fields.size();
            }
            line.assign(key);
            line.push_back(u'\t');
            line.append(fields, start, tab - start);
            line.append(u"\r\n");
            out << (isUtf8Written_ ? utf16ToUtf8(line) : toCp932(line));
            ++result.count;
            progressCount_ = result.count;
            start = tab + 1;
        }
        reporter_.keepResponsive();
        if (cancelRequested_) {
            break;
        }
    }
    phase_ = ConversionPhase::Idle;
    out.close();

    if (cancelRequested_) {
        removeQuietly(temporary);
        result.outcome = ConversionResult::Outcome::Cancelled;
        return result;
    }
    // The chain of a sound file ends at the end block; any other code means the scan broke off
    // (a pointer error is reported by the reader itself).
    if (code == -5) {
        reporter_.fail(Message::DictionaryDataBroken, {result.count, dictionaryPath.u16string()});
    }
    if (code < -3 || !out) {
        if (!out) {
            reporter_.fail(Message::FileCannotCreate, textPath.u16string());
        }
        removeQuietly(temporary);
        return result;
    }
    if (!replaceWith(reporter_, temporary, textPath, Message::FileCannotCreate)) {
        return result;
    }
    result.outcome = ConversionResult::Outcome::Done;
    reporter_.inform(Message::ConvertedCount, result.count, textPath.u16string());
    return result;
}

ConversionResult DictionaryConversion::writeDictionary(const std::filesystem::path& textPath,
                                                       const std::filesystem::path& dictionaryPath)
{
    progressCount_ = 0;
    progressKey_.clear();
    cancelRequested_ = false;
    outputCreated_ = false;
    ConversionResult result;
    if (refusesSameFile(textPath, writerTargetPath(dictionaryPath))) {
        return result;
    }
    // The old file is read no more; the caller opens the dictionary again afterwards.
    dictionary_.closeDictionary();

    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        reporter_.fail(Message::FileCannotOpenSpaced, textPath.u16string());
        return result;
    }

    // A text form saved as UTF-8 (an editor's default) is read as such: a byte order mark, or text
    // that is valid UTF-8 beyond ASCII, which code page 932 text almost never is.
    std::string sample(1 << 20, '\0');
    in.read(sample.data(), static_cast<std::streamsize>(sample.size()));
    sample.resize(static_cast<std::size_t>(in.gcount()));
    if (sample.size() == (1u << 20)) {
        sample.resize(sample.find_last_of('\n') == std::string::npos ? 0 : sample.find_last_of('\n') + 1);
    }
    const bool isUtf8 = looksLikeUtf8(sample);
    in.clear();
    in.seekg(0);
    if (isUtf8 && sample.starts_with("\xEF\xBB\xBF")) {
        in.seekg(3);
    }
    // A UTF-8 line takes more bytes than its code page 932 form; the limit is on the latter.
    const std::size_t byteLimit = isUtf8 ? 2 * kLineByteLimit : kLineByteLimit;

    // Lines are sorted into the buffers as they are read and merged in one pass afterwards.
    phase_ = ConversionPhase::Reading;
    std::vector<std::vector<std::u16string>> buffers(1);
    long long bufferTotal = 0;
    long long lineNumber = 0;
    LineReader reader(in);
    std::string raw;
    std::u16string line;
    while (!cancelRequested_) {
        reporter_.keepResponsive();
        if (!reader.next(raw, byteLimit)) {
            break;
        }
        ++lineNumber;
        progressCount_ = lineNumber;
        // A line that breaks a rule stops the conversion; the message shows it as read, or only
        // its beginning when it is too long to be taken.
        const std::u16string decoded = isUtf8 ? utf8ToUtf16(raw) : fromCp932(raw);
        const bool isTooLong =
            raw.size() > byteLimit || static_cast<std::size_t>(ansiLength(decoded)) > kLineByteLimit;
        const std::u16string asRead = isTooLong ? decoded.substr(0, kShownLineLength) + u"…" : decoded;
        const auto refuseLine = [&](Message message) {
            reporter_.fail(message, {lineNumber, asRead});
            phase_ = ConversionPhase::Idle;
            return result;
        };
        if (isTooLong) {
            return refuseLine(Message::EntryTooLongForBlock);
        }
        line = asRead;
        removeAll(line, u"\"");

        std::size_t separator = line.find(u'\t');
        if (separator == std::u16string::npos && line.size() > 1) {
            separator = line.find(u':', 1);
        }
        if (separator == std::u16string::npos) {
            return refuseLine(Message::NoSeparator);
        }
        const std::u16string_view key = trimBlanks(std::u16string_view(line).substr(0, separator));
        const std::u16string_view reading = std::u16string_view(line).substr(separator + 1);
        progressKey_.assign(key);
        // A key of blanks only is no headword either.
        if (separator == 0 || key.empty()) {
            return refuseLine(Message::NoHeadword);
        }
        if (contains(reading, u'\t')) {
            return refuseLine(Message::TooManyTabs);
        }
        if (std::any_of(key.begin(), key.end(), [](char16_t c) { return c > u'~'; })) {
            return refuseLine(Message::HeadwordNotHalfWidth);
        }
        // A control character would cut or split an entry, and bytes that are not code page
        // 932 would come back as "?".
        for (const std::u16string_view part : {key, reading}) {
            if (const std::optional<Message> refusal = refusalOfText(part)) {
                return refuseLine(*refusal);
            }
        }
        std::u16string sortLine = sortBufferKey(key);
        const std::size_t keyLength = key.size();
        // The key, its TAB, the reading and the CR must fit one block.
        if (keyLength + 1 + static_cast<std::size_t>(ansiLength(reading)) + 1 >
            static_cast<std::size_t>(kBlockTextSize)) {
            return refuseLine(Message::EntryTooLongForBlock);
        }
        sortLine.push_back(u'\t');
        sortLine.append(reading);

        const long long counted = static_cast<long long>(sortLine.size()) + 1;
        if (bufferTotal + counted > kSortBufferCharacters) {
            // A dictionary of the lines read so far would lose the rest: the old one stays.
            if (static_cast<int>(buffers.size()) == kSortBufferCount) {
                return refuseLine(Message::DataOver);
            }
            buffers.emplace_back();
            bufferTotal = 0;
        }
        buffers.back().push_back(std::move(sortLine));
        bufferTotal += counted;
    }
    if (reader.failed()) {
        reporter_.fail(Message::FileCannotOpenSpaced, textPath.u16string());
        phase_ = ConversionPhase::Idle;
        return result;
    }
    in.close();
    if (cancelRequested_) {
        phase_ = ConversionPhase::Idle;
        result.outcome = ConversionResult::Outcome::Cancelled;
        return result;
    }
    // Ordinal order of the whole line: by the coded key (its TAB below every digit), then by
    // the reading.
    for (auto& buffer : buffers) {
        std::sort(buffer.begin(), buffer.end());
    }

    const std::filesystem::path target = writerTargetPath(dictionaryPath);
    const std::filesystem::path temporary = temporaryPathFor(target);
    DictionaryWriter writer(reporter_);
    if (writer.openWriter(temporary, 0) != 0) {
        reporter_.fail(Message::FileCannotCreate, target.u16string());
        removeQuietly(temporary);
        phase_ = ConversionPhase::Idle;
        return result;
    }
    outputCreated_ = true;
    phase_ = ConversionPhase::Writing;

    const auto giveUp = [&](ConversionResult::Outcome outcome) {
        writer.abandon();
        removeQuietly(temporary);
        phase_ = ConversionPhase::Idle;
        result.outcome = outcome;
        return result;
    };

    // Merge: the smallest head line wins; on equal lines the earlier buffer.
    std::vector<std::size_t> heads(buffers.size(), 0);
    std::u16string pendingKeyCode;
    std::u16string pending;
    std::size_t pendingBytes = 0;
    std::u16string lastReading;
    long long taken = 0;
    while (true) {
        reporter_.keepResponsive();
        if (cancelRequested_) {
            return giveUp(ConversionResult::Outcome::Cancelled);
        }
        int best = -1;
        for (std::size_t i = 0; i < buffers.size(); ++i) {
            if (heads[i] < buffers[i].size() &&
                (best < 0 ||
                 buffers[i][heads[i]] <
                     buffers[static_cast<std::size_t>(best)][heads[static_cast<std::size_t>(best)]])) {
                best = static_cast<int>(i);
            }
        }
        if (best < 0) {
            break;
        }
        const std::u16string& taking =
            buffers[static_cast<std::size_t>(best)][heads[static_cast<std::size_t>(best)]++];
        const std::size_t tab = taking.find(u'\t');
        const std::u16string_view keyCode = std::u16string_view(taking).substr(0, tab);
        const std::u16string_view reading = std::u16string_view(taking).substr(tab + 1);
        const std::size_t readingBytes = static_cast<std::size_t>(ansiLength(reading));
        if (!pending.empty() && keyCode == pendingKeyCode &&
            pendingBytes + readingBytes < kJoinedEntryLimit) {
            pending.push_back(u'\t');
            pending.append(reading);
            pendingBytes += 1 + readingBytes;
        } else {
            if (!pending.empty() && writer.addEntry(pending) != 0) {
                reporter_.fail(Message::WriterError, {taken, reading});
                return giveUp(ConversionResult::Outcome::Failed);
            }
            pendingKeyCode.assign(keyCode);
            pending = keyFromSortBufferKey(keyCode);
            progressKey_ = pending;
            pendingBytes = pending.size() + 1 + readingBytes;
            pending.push_back(u'\t');
            pending.append(reading);
        }
        lastReading.assign(reading);
        ++taken;
        progressCount_ = taken;
        if (writer.hasFailed()) {
            return giveUp(ConversionResult::Outcome::Failed);
        }
    }
    buffers.clear();
    if (!pending.empty() && writer.addEntry(pending) != 0) {
        reporter_.fail(Message::WriterError, {taken, lastReading});
        return giveUp(ConversionResult::Outcome::Failed);
    }
    result.count = taken;
    if (writer.finishWriter() != 0) {
        return giveUp(ConversionResult::Outcome::Failed);
    }
    phase_ = ConversionPhase::Idle;
    if (!replaceWith(reporter_, temporary, target, Message::FileCannotCreate)) {
        return result;
    }
    result.outcome = ConversionResult::Outcome::Done;
    reporter_.inform(Message::ConvertedTotal, taken, target.u16string());
    return result;
}

}  // namespace esp
