// Converts an arbitrary text form into an indexed dictionary (text2dic), the way the conversion
// window and `espalvino-cli text2dic` do.
//
// Input: the bytes of the text form (code page 932 lines).
//
// A refused text form leaves no dictionary behind. An accepted one must open, and it must hold
// every reading it was given and nothing else: a scan of the whole file gives back the lines, and
// an exact search for each key that can be searched finds all of its readings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "fuzz/fuzz_support.h"
#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/trace.h"

using namespace esp;
using namespace esp::fuzz;

namespace {

using Readings = std::map<std::u16string, std::vector<std::u16string>>;

// The lines of the text form as the conversion reads them: CR LF, CR and LF each end a line.
std::vector<std::string_view> textLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, stop - start));
        start = stop + 1;
        if (bytes[stop] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

// What an accepted text form must come back as: per stored key (blanks trimmed, control
// characters left out), its readings. Empty readings carry nothing and are not counted.
Readings expectedReadings(std::string_view bytes)
{
    Readings expected;
    for (const std::string_view raw : textLines(bytes)) {
        std::u16string line = fromCp932(raw);
        std::erase(line, u'"');
        std::size_t separator = line.find(u'\t');
        if (separator == std::u16string::npos) {
            separator = line.find(u':', 1);
        }
        std::u16string key;
        for (const char16_t c : trimBlanks(std::u16string_view(line).substr(0, separator))) {
            if (c >= u' ') {
                key.push_back(c);
            }
        }
        const std::u16string reading = line.substr(separator + 1);
        if (!reading.empty()) {
            expected[key].push_back(reading);
        }
    }
    for (auto& [key, readings] : expected) {
        std::sort(readings.begin(), readings.end());
    }
    return expected;
}

// Whether an exact search can reach the key at all: longer patterns, patterns with an asterisk,
// "=" patterns and keys above "z" are no exact searches.
bool isSearchable(std::u16string_view key)
{
    return !key.empty() && key.size() <= static_cast<std::size_t>(kMaxPatternLength) &&
           key.find(u'*') == std::u16string_view::npos && !(key.size() > 1 && key.front() == u'=') &&
           key.front() <= u'z';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = asBytes(data, size);
    const std::filesystem::path textPath = scratch() / "form.text";
    const std::filesystem::path dictionaryPath = scratch() / "form.dic";
    writeFile(textPath, bytes);
    std::error_code ignored;
    std::filesystem::remove(dictionaryPath, ignored);

    QuietReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    DictionaryConversion conversion(reporter, dictionary);
    const ConversionResult result = conversion.text2dic(textPath, dictionaryPath);
    check(!std::filesystem::exists(temporaryPathFor(dictionaryPath), ignored),
          "a partial dictionary was left");
    if (result.outcome != ConversionResult::Outcome::Done) {
        check(!reporter.failures.empty(), "a refused text form without a message");
        check(!std::filesystem::exists(dictionaryPath, ignored), "a refused text form left a dictionary");
        return 0;
    }
    check(dictionary.openDictionary(dictionaryPath) == 0, "a converted dictionary does not open");
    const Readings expected = expectedReadings(bytes);

    // The whole chain, in order, ends at the end block.
    Readings scanned;
    dictionary.startSearch(0, u"*");
    std::u16string key;
    std::u16string fields;
    std::u16string previousKey;
    int code = 0;
    while ((code = dictionary.nextDicMatchSplit(0, key, fields)) == kDicDelivered) {
        check(previousKey <= key || previousKey.empty(), "keys out of order", key);
        std::size_t start = 0;
        while (start <= fields.size()) {
            std::size_t tab = fields.find(u'\t', start);
            if (tab == std::u16string::npos) {
                tab = fields.size();
            }
            if (tab > start) {
                scanned[key].push_back(fields.substr(start, tab - start));
            }
            start = tab + 1;
        }
    }
    check(code == kDicDataEnded, "a scan of a new dictionary did not end at its end block");
    for (auto& [k, readings] : scanned) {
        std::sort(readings.begin(), readings.end());
    }
    Readings expectedTrimmed;
    for (const auto& [k, readings] : expected) {
        auto& into = expectedTrimmed[std::u16string(trimBlanks(k))];
        into.insert(into.end(), readings.begin(), readings.end());
        std::sort(into.begin(), into.end());
    }
    for (const auto& [k, readings] : expectedTrimmed) {
        const auto found = scanned.find(k);
        check(found != scanned.end() && found->second == readings, "readings lost in the conversion", k);
    }
    check(scanned.size() == expectedTrimmed.size(), "the conversion made up readings");

    // Every key that can be searched is found with all of its readings.
    for (const auto& [k, readings] : expected) {
        if (!isSearchable(k)) {
            continue;
        }
        dictionary.startSearch(0, k);
        std::vector<std::u16string> found;
        std::u16string field;
        while (dictionary.nextDicField(0, key, field) == kDicDelivered) {
            check(key == k, "an exact search delivered another key", key);
            if (!field.empty()) {
                found.push_back(field);
            }
        }
        std::sort(found.begin(), found.end());
        check(found == readings, "an exact search misses readings", k);
    }
    return 0;
}
