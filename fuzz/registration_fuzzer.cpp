// Registration updates with arbitrary headwords and readings, one after another on a copy of a
// dictionary made from the shipped text form, as the registration window and `espalvino-cli
// register` make them.
//
// Input: updates separated by 0xFF bytes (never part of UTF-8, so that readings may hold any
// character, NUL included); each is a headword line in UTF-8 followed by the new readings, one
// per line (none deletes the headword).
//
// A refused update leaves the file as it was and says why. After an accepted one the headword has
// exactly its new readings, and every other headword is still found, by a scan of the whole chain
// in key order and by its own exact search, with the readings it had.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/registration.h"
#include "fuzz/fuzz_support.h"
#include "table/cp932.h"
#include "table/string_utils.h"
#include "table/trace.h"

using namespace esp;
using namespace esp::fuzz;

namespace {

constexpr std::size_t kMaxUpdates = 4;
constexpr std::size_t kEveryNthLine = 60;  // of the root parts; function words and names go in whole

// Each key with its fields in stored order; empty fields carry nothing and are left out.
using Model = std::map<std::u16string, std::vector<std::u16string>>;

// The pieces of a text between separators, empty ones left out.
std::vector<std::u16string> piecesOf(std::u16string_view text, std::u16string_view separator)
{
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find(separator, start);
        if (stop == std::u16string_view::npos) {
            stop = text.size();
        }
        if (stop > start) {
            pieces.emplace_back(text.substr(start, stop - start));
        }
        start = stop + separator.size();
    }
    return pieces;
}

std::vector<std::u16string> fieldsOf(std::u16string_view text)
{
    return piecesOf(text, u"\t");
}

// Every entry along the chain: keys must never decrease, and the scan ends at the end block.
Model scanAll(Dictionary& dictionary)
{
    Model model;
    dictionary.startSearch(0, u"*");
    std::u16string entry;
    std::u16string previousKey;
    int code = 0;
    while ((code = dictionary.nextDicMatch(0, entry)) == kDicDelivered) {
        const std::size_t tab = entry.find(u'\t');
        check(tab != std::u16string::npos, "an entry without a TAB", entry);
        const std::u16string key = entry.substr(0, tab);
        check(previousKey.empty() || previousKey + u'\t' <= key + u'\t',
              "keys out of order along the chain",
              previousKey + u" > " + key);
        previousKey = key;
        for (std::u16string& field : fieldsOf(std::u16string_view(entry).substr(tab + 1))) {
            model[key].push_back(std::move(field));
        }
    }
    check(code == kDicDataEnded, "the chain did not end at its end block");
    return model;
}

bool isSearchable(std::u16string_view key)
{
    return key.size() <= static_cast<std::size_t>(kMaxPatternLength) && key.front() <= u'z';
}

void checkDictionary(const std::filesystem::path& path, const Model& model)
{
    QuietReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    check(dictionary.openDictionary(path) == 0, "the dictionary no longer opens after an update");
    const Model scanned = scanAll(dictionary);
    for (const auto& [key, fields] : model) {
        const auto found = scanned.find(key);
        check(
            found != scanned.end() && found->second == fields, "a headword lost readings in the chain", key);
    }
    check(scanned.size() == model.size(), "an update made up a headword");
    for (const auto& [key, fields] : model) {
        if (!isSearchable(key)) {
            continue;
        }
        dictionary.startSearch(0, key);
        std::vector<std::u16string> found;
        std::u16string foundKey;
        std::u16string field;
        while (dictionary.nextDicField(0, foundKey, field) == kDicDelivered) {
            if (!field.empty()) {
                found.push_back(field);
            }
        }
        check(found == fields, "an exact search no longer finds a headword's readings", key);
    }
    check(reporter.failures.empty(), "reading the updated dictionary reported a failure", reporter.lastText);
}

struct Template {
    std::string bytes;
    Model model;
};

// A dictionary of a few hundred headwords over every letter, built by the program's own
// conversion from the shipped text form.
Template makeTemplate()
{
    std::string text;
    std::vector<std::filesystem::path> parts;
    for (const auto& item : std::filesystem::directory_iterator(ESPALVINO_DICTIONARY_TEXT)) {
        if (item.path().extension() == ".text") {
            parts.push_back(item.path());
        }
    }
    std::sort(parts.begin(), parts.end());
    for (const std::filesystem::path& part : parts) {
        const bool isWhole = !part.stem().string().starts_with("roots");
        std::size_t n = 0;
        const std::string content = readFile(part);
        for (const std::string_view line : splitBytes(content, '\n')) {
            if (!line.empty() && (isWhole || n++ % kEveryNthLine == 0)) {
                text.append(line);
                text.push_back('\n');
            }
        }
    }
    const std::filesystem::path textPath = scratch() / "template.text";
    const std::filesystem::path dicPath = scratch() / "template.dic";
    writeFile(textPath, text);
    QuietReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    DictionaryConversion conversion(reporter, dictionary);
    check(conversion.text2dic(textPath, dicPath).outcome == ConversionResult::Outcome::Done,
          "the template dictionary was not built");
    check(dictionary.openDictionary(dicPath) == 0, "the template dictionary does not open");
    Template made;
    made.model = scanAll(dictionary);
    made.bytes = readFile(dicPath);
    return made;
}

const Template& dictionaryTemplate()
{
    static const Template made = makeTemplate();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    warmUp();
    dictionaryTemplate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Template& base = dictionaryTemplate();
    const std::filesystem::path dicPath = scratch() / "work.dic";
    const std::filesystem::path historyPath = scratch() / "work.his";
    writeFile(dicPath, base.bytes);
    writeFile(historyPath, {});
    Model model = base.model;

    QuietReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    std::u16string previousHeadword;
    Registration registration(reporter, dictionary, dicPath, historyPath, previousHeadword);
    check(registration.loadDictionary() && registration.openHistory(), "the registration did not open");

    std::vector<std::string_view> updates = splitBytes(asBytes(data, size), '\xFF');
    if (updates.size() > kMaxUpdates) {
        updates.resize(kMaxUpdates);
    }
    for (const std::string_view update : updates) {
        const std::size_t lineEnd = update.find('\n');
        const std::u16string typed = utf8ToUtf16(update.substr(0, lineEnd));
        const std::u16string readings =
            lineEnd == std::string_view::npos ? std::u16string() : utf8ToUtf16(update.substr(lineEnd + 1));
        const CheckedHeadword checked = checkHeadword(typed);
        if (checked.verdict != CheckedHeadword::Verdict::Accepted) {
            continue;
        }
        const std::u16string& headword = checked.headword;

        std::u16string shown;
        check(registration.locateHeadword(headword, shown) >= 0,
              "a sound dictionary broke under locating",
              headword);
        const auto stored = model.find(headword);
        check(piecesOf(shown, u"\r\n") ==
                  (stored == model.end() ? std::vector<std::u16string>() : stored->second),
              "locating shows other readings than stored",
              headword);

        const std::string before = readFile(dicPath);
        const std::size_t failuresBefore = reporter.failures.size();
        if (registration.updateHeadword(headword, readings) != 0) {
            check(reporter.failures.size() > failuresBefore, "an update refused without a message", headword);
            check(readFile(dicPath) == before, "a refused update changed the file", headword);
            continue;
        }
        check(reporter.failures.size() == failuresBefore,
              "an update that succeeded reported a failure",
              reporter.lastText);
        const std::vector<std::u16string> lines = readingLines(readings);
        if (lines != readingLines(shown)) {
            std::vector<std::u16string> fields;
            for (const std::u16string& line : lines) {
                for (std::u16string& field : fieldsOf(line)) {
                    fields.push_back(std::move(field));
                }
            }
            if (fields.empty()) {
                model.erase(headword);
            } else {
                model[headword] = std::move(fields);
            }
        }
        checkDictionary(dicPath, model);
    }
    return 0;
}
