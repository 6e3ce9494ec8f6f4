// Writes the seed corpus of every fuzz target from real input: the proverbs of fortunes-eo, the
// shipped dictionary's text parts (and small dictionaries the program's own conversion builds
// from them), and the stress text of the test suite.
//
// Usage: fuzz_seeds OUTPUT_DIR [FORTUNES_DIR]
// Each target gets OUTPUT_DIR/<target>/; a missing FORTUNES_DIR leaves the proverbs out.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_writer.h"
#include "table/cp932.h"
#include "table/reporter.h"
#include "table/trace.h"
#include "table/unicode.h"
#include "tests/support/stress_text.h"

using namespace esp;
namespace fs = std::filesystem;

namespace {

class SilentReporter : public Reporter {
public:
    void fail(Message message, const Detail& detail) override
    {
        std::fprintf(stderr, "fuzz_seeds: %s\n", utf16ToUtf8(messageText(message, detail)).c_str());
    }
    void inform(Message, const Detail&, std::u16string_view) override {}
    bool confirm(Message, std::u16string_view) override { return false; }
};

std::string readFile(const fs::path& path)
{
    // Opens in binary so CR LF pairs reach splitLines unchanged; a file that cannot be opened
    // gives an empty string, and callers cannot tell that apart from an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    // Truncates any earlier file of the same name, so a rerun overwrites earlier seeds name by
    // name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Holds one target's seed directory and names files in the order they are added.
class Corpus {
public:
    Corpus(const fs::path& root, const std::string& target) : dir_(root / target)
    {
        // Creates the output root as well when needed, and does nothing if the directory already
        // exists.
        fs::create_directories(dir_);
    }
    void add(const std::string& bytes)
    {
        char name[32];
        // Zero-padded so names sort in adding order, e.g. the eighth seed is "seed-0007"; from
        // seed 10000 on the number just grows wider.
        std::snprintf(name, sizeof name, "seed-%04d", count_++);
        writeFile(dir_ / name, bytes);
    }

private:
    fs::path dir_;
    // Counted per instance, so a second Corpus for the same target would start at seed-0000 again
    // and overwrite.
    int count_ = 0;
};

// Splits on LF, drops one trailing CR, and leaves empty lines out; e.g. "a\r\n\r\nb" gives {"a",
// "b"}, because the middle line is "\r" and becomes empty.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) {
            stop = text.size();
        }
        std::string line = text.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        // When no LF was found, stop is text.size(), so this steps past the end and ends the loop.
        start = stop + 1;
    }
    return lines;
}

// Every line of the shipped text form, code page 932, part by part in name order.
std::vector<std::vector<std::string>> textParts()
{
    std::vector<fs::path> paths;
    for (const auto& item : fs::directory_iterator(ESPALVINO_DICTIONARY_TEXT)) {
        if (item.path().extension() == ".text") {
            paths.push_back(item.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the seeds the same from run to run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::vector<std::string>> parts;
    for (const fs::path& path : paths) {
        parts.push_back(splitLines(readFile(path)));
    }
    return parts;
}

// Every line gets the terminator, the last one included.
std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

// Every n-th line of all parts, starting at `offset`, at most `limit` lines.
std::vector<std::string> sample(const std::vector<std::vector<std::string>>& parts, std::size_t n,
                                std::size_t offset, std::size_t limit)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    for (const auto& part : parts) {
        for (const std::string& line : part) {
            if (i++ % n == offset && lines.size() < limit) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

std::string keyOf(const std::string& line)
{
    // With no TAB, find gives npos and the whole line is the key.
    return line.substr(0, line.find('\t'));
}

// The indexed file the conversion makes from the lines.
std::string buildDictionary(const fs::path& work, const std::vector<std::string>& lines)
{
    SilentReporter reporter;
    Trace trace;
    Dictionary dictionary(reporter, trace);
    DictionaryConversion conversion(reporter, dictionary);
    // Each call reuses the same two file names in work, overwriting the previous slice's files.
    writeFile(work / "seed.text", joinLines(lines));
    if (conversion.text2dic(work / "seed.text", work / "seed.dic").outcome !=
        ConversionResult::Outcome::Done) {
        // An empty result tells the caller to add no seed for this slice.
        return {};
    }
    return readFile(work / "seed.dic");
}

// The same headwords in a file with coded keys, which the conversion never writes.
std::string buildCodedDictionary(const fs::path& work, const std::vector<std::string>& lines)
{
    std::vector<std::pair<std::u16string, std::u16string>> entries;
    for (const std::string& line : lines) {
        const std::size_t tab = line.find('\t');
        // Lines without a TAB are skipped; any other line becomes one entry, so duplicate keys
        // stay separate entries.
        if (tab != std::string::npos) {
            entries.emplace_back(encodeKey(fromCp932(line.substr(0, tab))), fromCp932(line.substr(tab + 1)));
        }
    }
    // Sorting the pairs orders them by encoded key, then by field, before they reach the writer.
    std::sort(entries.begin(), entries.end());
    SilentReporter reporter;
    DictionaryWriter writer(reporter);
    if (writer.openWriter(work / "coded.dic", 1) != 0) {
        return {};
    }
    for (const auto& [key, field] : entries) {
        writer.addEntry(key + u'\t' + field);
    }
    writer.finishWriter();
    return readFile(work / "coded.dic");
}

// Patterns of every search mode around the keys of the lines.
std::string searchPatterns(const std::vector<std::string>& lines)
{
    std::vector<std::string> patterns = {"*", "=10"};
    for (std::size_t i = 0; i < lines.size() && patterns.size() < 10; i += 7) {
        const std::string key = keyOf(lines[i]);
        patterns.push_back(key);
        // The key is still code page 932 bytes here, so these lengths and cuts count bytes.
        if (key.size() > 2) {
            patterns.push_back(key.substr(0, 2) + "*");
            patterns.push_back("*" + key.substr(key.size() - 2));
            patterns.push_back(key.substr(0, 1) + "*" + key.substr(key.size() - 1));
            patterns.push_back("*" + key.substr(1, 2) + "*");
            patterns.push_back(key.substr(0, 2) + "**");
        }
    }
    std::string text;
    for (const std::string& p : patterns) {
        // Patterns are written in UTF-8, one per line.
        text += utf16ToUtf8(fromCp932(p));
        text += '\n';
    }
    return text;
}

void dictionarySearchSeeds(const fs::path& out, const fs::path& work,
                           const std::vector<std::vector<std::string>>& parts)
{
    Corpus corpus(out, "dictionary_search");
    // Four slices: every 40th line (up to 400), every 97th from 3 (up to 200), every 13th from 5
    // (up to 120), and all of the first part.
    const std::vector<std::vector<std::string>> slices = {sample(parts, 40, 0, 400),
                                                          sample(parts, 97, 3, 200),
                                                          sample(parts, 13, 5, 120),
                                                          parts.empty() ? std::vector<std::string>()
                                                                        : parts.front()};
    for (const auto& lines : slices) {
        const std::string patterns = searchPatterns(lines);
        const std::string plain = buildDictionary(work, lines);
        if (!plain.empty()) {
            // A NUL byte separates the pattern lines from the dictionary bytes in each seed.
            corpus.add(patterns + '\0' + plain);
        }
        const std::string coded = buildCodedDictionary(work, lines);
        if (!coded.empty()) {
            corpus.add(patterns + '\0' + coded);
        }
    }
}

void textFormSeeds(const fs::path& out, const std::vector<std::vector<std::string>>& parts)
{
    Corpus corpus(out, "text_form");
    for (const auto& part : parts) {
        for (std::size_t i = 0; i < part.size(); i += 120) {
            const std::vector<std::string> lines(
                part.begin() + static_cast<std::ptrdiff_t>(i),
                part.begin() + static_cast<std::ptrdiff_t>(std::min(i + 40, part.size())));
            corpus.add(joinLines(lines, i % 240 == 0 ? "\r\n" : "\n"));
        }
    }
    // The other ways a line may be written: a colon for the TAB, quotes, blanks around the key,
    // one headword with readings enough for several entries.
    corpus.add("\"hundo\":\x8c\xa2"
               "10\r\n kato \t\x94\x4c"
               "10\r\nhundo\t\x8c\xa2"
               "12\r\n");
    std::string many;
    for (int i = 0; i < 40; ++i) {
        // One headword with 40 numbered readings in a single seed.
        many += "vorto\t\x8c\xea" + std::to_string(i) + "10\r\n";
    }
    corpus.add(many);
}

// The proverbs of fortunes-eo, each without the "%" lines around it.
std::vector<std::string> proverbs(const fs::path& dir)
{
    std::vector<std::string> found;
    std::error_code ignored;
    // A missing or unreadable directory gives no proverbs, so the two proverb-based steps write
    // only their stress-text seeds.
    if (!fs::is_directory(dir, ignored)) {
        return found;
    }
    std::vector<fs::path> files;
    // Files ending in ".dat" are left out.
    for (const auto& item : fs::directory_iterator(dir)) {
        if (item.is_regular_file() && item.path().extension() != ".dat") {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string proverb;
        for (const std::string& line : splitLines(readFile(file))) {
            // A "%" line closes the proverb before it; empty proverbs between two "%" lines are
            // dropped, and the text after the last "%" is kept too.
            if (line == "%") {
                if (!proverb.empty()) {
                    found.push_back(proverb);
                }
                proverb.clear();
            } else {
                // Blank lines inside a proverb are already gone, because splitLines drops them.
                proverb += proverb.empty() ? line : "\n" + line;
            }
        }
        if (!proverb.empty()) {
            found.push_back(proverb);
        }
    }
    return found;
}

// UTF-8 text with the supersigned letters in "^"-notation and in code page 932.
std::string asCp932(const std::string& utf8)
{
    std::u16string text = utf8ToUtf16(utf8);
    static constexpr std::u16string_view kLetters = u"ĉĝĥĵŝŭĈĜĤĴŜŬ";
    static constexpr std::u16string_view kBases = u"cghjsuCGHJSU";
    std::u16string caret;
    for (const char16_t c : text) {
        // kLetters and kBases line up by index, so e.g. "ĉu" becomes "c^u".
        const std::size_t letter = kLetters.find(c);
        if (letter == std::u16string_view::npos) {
            caret.push_back(c);
        } else {
            caret.push_back(kBases[letter]);
            caret.push_back(u'^');
        }
    }
    return toCp932(caret);
}

void sourceSeeds(const fs::path& out, const std::vector<std::string>& sayings)
{
    Corpus corpus(out, "source_decoding");
    std::string chunk;
    int chunks = 0;
    for (const std::string& saying : sayings) {
        // The separator alternates with the chunk count: even chunks use "%" lines, odd ones use
        // blank CR LF lines.
        chunk += saying + (chunks % 2 == 0 ? "\n%\n" : "\r\n\r\n");
        if (chunk.size() > 2000) {
            // Each chunk over 2000 bytes is written, cycling through a UTF-8 byte order mark in
            // front, bare UTF-8 and code page 932; a last chunk of 2000 bytes or fewer is not
            // written.
            corpus.add(chunks % 3 == 0 ? "\xEF\xBB\xBF" + chunk : chunks % 3 == 1 ? chunk : asCp932(chunk));
            chunk.clear();
            ++chunks;
        }
    }
    for (unsigned seed = 1; seed <= 8; ++seed) {
        corpus.add(esp::test::stressText(12, seed));
    }
}

void translationSeeds(const fs::path& out, const std::vector<std::string>& sayings)
{
    Corpus corpus(out, "translation");
    for (std::size_t i = 0; i < sayings.size(); i += 12) {
        std::string sentence = sayings[i];
        // Newlines become spaces, so each proverb is one line.
        std::replace(sentence.begin(), sentence.end(), '\n', ' ');
        corpus.add(sentence);
    }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        corpus.add(esp::test::stressText(1, seed));
    }
}

void registrationSeeds(const fs::path& out, const std::vector<std::vector<std::string>>& parts)
{
    Corpus corpus(out, "registration");
    const std::vector<std::string> lines = sample(parts, 25, 0, 400);
    const auto utf8 = [](const std::string& cp932) { return utf16ToUtf8(fromCp932(cp932)); };
    // The loop condition keeps lines[i + 3] in range.
    for (std::size_t i = 0; i + 3 < lines.size(); i += 9) {
        const std::string key = utf8(keyOf(lines[i]));
        // With no TAB, npos + 1 wraps to 0, and the field is the whole line.
        const std::string field = utf8(lines[i].substr(lines[i].find('\t') + 1));
        const std::string other = utf8(keyOf(lines[i + 3]));
        std::string updates;
        // A changed reading, a reading added, a new headword beside it, a deletion.
        updates += key + "\n" + field +
                   "\n\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84"
                   "50\n";
        updates += '\xFF' + key + "x\n" + field + "\n";
        updates += '\xFF' + other + "\n";
        if (i % 2 == 0) {
            // Readings enough to outgrow a block.
            updates += '\xFF' + key + "\n";
            // Fourteen readings, the field followed by 0 to 13.
            for (int n = 0; n < 14; ++n) {
                updates += field + std::to_string(n) + "\n";
            }
        }
        corpus.add(updates);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTPUT_DIR [FORTUNES_DIR]\n");
        // Exits with status 2 when no output directory is given.
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path work = out / ".work";
    // Also creates OUTPUT_DIR itself, so the Corpus directories can go beside the work directory.
    fs::create_directories(work);
    // The text parts are read once and shared by three steps; the proverbs are shared by two.
    const std::vector<std::vector<std::string>> parts = textParts();
    const std::vector<std::string> sayings = argc > 2 ? proverbs(argv[2]) : std::vector<std::string>();

    dictionarySearchSeeds(out, work, parts);
    textFormSeeds(out, parts);
    sourceSeeds(out, sayings);
    translationSeeds(out, sayings);
    registrationSeeds(out, parts);
    // Removes the scratch files so that only target directories stay in OUTPUT_DIR.
    fs::remove_all(work);
    return 0;
}
