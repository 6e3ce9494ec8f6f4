// Opens an arbitrary file as the indexed dictionary and searches it with arbitrary patterns,
// fetching with each of the four fetch operations in turn; then converts it to the text form
// and registers a reading under the first pattern, as the two dictionary windows would.
//
// Input: search patterns in UTF-8, one per line, then a NUL byte, then the bytes of the file.
//
// Whatever the file holds, every scan must end (a chain may loop or point anywhere), the end
// code must repeat once reached, and in a plain-key file what an exact or a prefix search
// delivers must carry the pattern. The conversion and the update either finish or say why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/registration.h"
#include "fuzz/fuzz_support.h"
#include "table/trace.h"

using namespace esp;
using namespace esp::fuzz;

namespace {

constexpr std::size_t kMaxPatterns = 12;

enum class Fetch { Match, Split, Field, Entry };

bool isPlainAscii(std::u16string_view text)
{
    for (const char16_t c : text) {
        if (c >= 0x80 || c == u'\t' || c == u'\r' || c == 0) {
            return false;
        }
    }
    return true;
}

// What an exact or prefix search of a plain-key file may deliver: the pattern is known to
// hold only ASCII, which the file's bytes carry unchanged.
void checkDelivered(int mode, std::u16string_view pattern, std::u16string_view entry, std::u16string_view key)
{
    if (mode == kSearchExact) {
        check(entry.starts_with(std::u16string(pattern) + u'\t'),
              "an exact search delivered another key",
              entry);
    }
    if (mode == kSearchPrefix) {
        check(entry.starts_with(pattern.substr(0, pattern.size() - 1)),
              "a prefix search delivered a key without the prefix",
              entry);
    }
    if (mode == kSearchExact && !key.empty()) {
        check(key == pattern, "a field came with another key", key);
    }
}

void search(Dictionary& dictionary, std::u16string_view pattern, Fetch fetch)
{
    const int mode = dictionary.startSearch(0, pattern);
    const DictionarySlot& slot = *dictionary.slot(0);
    const bool isCheckable = slot.codedKeys == 0 && isPlainAscii(pattern) && !pattern.empty() &&
                             (mode == kSearchExact || mode == kSearchPrefix);
    // An entry takes at least one byte of a block, so no scan can deliver more than this.
    const long long blocks = slot.file.isOpen() ? std::max(0LL, slot.file.recordCount() - 1) : 0;
    const long long bound = (blocks + 2) * 256;

    std::u16string entry;
    std::u16string key;
    std::u16string fields;
    long long fetches = 0;
    int code = 0;
    for (;;) {
        check(++fetches <= bound, "a scan does not end", pattern);
        switch (fetch) {
        case Fetch::Match:
            code = dictionary.nextDicMatch(0, entry);
            if (code == kDicDelivered && isCheckable) {
                checkDelivered(mode, pattern, entry, {});
            }
            break;
        case Fetch::Split:
            code = dictionary.nextDicMatchSplit(0, key, fields);
            // An entry without a TAB is reported as 0 and the scan goes on.
            if (code == 0) {
                continue;
            }
            break;
        case Fetch::Field:
            code = dictionary.nextDicField(0, key, fields);
            if (code == kDicDelivered && isCheckable) {
                checkDelivered(mode, pattern, key + u'\t', key);
            }
            break;
        case Fetch::Entry:
            code = dictionary.nextDicEntry(0, entry);
            // The raw walk delivers 0 for an entry and -5 for a line without a key; both go on.
            if (code == kDicEntry || code == kDicNoKey) {
                continue;
            }
            break;
        }
        if (code != kDicDelivered) {
            break;
        }
    }
    // A line without a key stops one fetch but not the scan; every other end is final.
    if (code < 0 && code != kDicNoKey) {
        int again = 0;
        switch (fetch) {
        case Fetch::Match:
            again = dictionary.nextDicMatch(0, entry);
            break;
        case Fetch::Split:
            again = dictionary.nextDicMatchSplit(0, key, fields);
            break;
        case Fetch::Field:
            again = dictionary.nextDicField(0, key, fields);
            break;
        case Fetch::Entry:
            again = dictionary.nextDicEntry(0, entry);
            break;
        }
        check(again == code, "a scan that ended delivered again", pattern);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [patternPart, fileBytes] = splitAtNul(asBytes(data, size));
    const std::filesystem::path path = scratch() / "search.dic";
    writeFile(path, fileBytes);

    QuietReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    // Searches on a file that did not open must end at once, so they run either way.
    dictionary.openDictionary(path);

    std::vector<std::string_view> lines = splitBytes(patternPart, '\n');
    if (lines.size() > kMaxPatterns) {
        lines.resize(kMaxPatterns);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string pattern = utf8ToUtf16(lines[i]);
        search(dictionary, pattern, static_cast<Fetch>(i % 4));
        std::u16string gloss;
        const int wordClass = dictionary.wordClassOf(pattern, gloss);
        check(wordClass >= -1 && wordClass <= 99, "a word class outside the codes", gloss);
    }

    DictionaryConversion conversion(reporter, dictionary);
    reporter.failures.clear();
    const ConversionResult converted = conversion.dic2text(path, scratch() / "search.text");
    check(converted.outcome == ConversionResult::Outcome::Done || !reporter.failures.empty(),
          "a conversion to text that stopped without a message");

    if (!lines.empty()) {
        const CheckedHeadword checked = checkHeadword(utf8ToUtf16(lines.front()));
        if (checked.verdict == CheckedHeadword::Verdict::Accepted) {
            std::u16string previous;
            writeFile(scratch() / "search.his", {});
            Registration registration(reporter, dictionary, path, scratch() / "search.his", previous);
            if (registration.loadDictionary() && registration.openHistory()) {
                std::u16string stored;
                if (registration.locateHeadword(checked.headword, stored) >= 0) {
                    reporter.failures.clear();
                    if (registration.updateHeadword(checked.headword, stored + u"\r\n新しい読み10") != 0) {
                        check(!reporter.failures.empty(),
                              "an update refused without a message",
                              checked.headword);
                    }
                }
            }
        }
    }
    return 0;
}
