// The unknowns subcommand: the words of a text that neither the dictionary nor the morphology
// reads, most frequent first, and how much of the text was read.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/cli/cli_support.h"
#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/translation_driver.h"
#include "app/translation_run.h"
#include "table/letters.h"
#include "table/string_utils.h"

namespace esp::cli {

namespace {

struct UnknownsOptions {
    std::string dict;
    std::string file;
    std::string encoding = "utf-8";
    int top = 50;
};

struct WordCount {
    std::u16string word;
    long long count = 0;
};

// Most frequent first; among equals, the word met first. A word capitalised at the start of a
// sentence is the same word as written small; it is shown capitalised only when never written small
// (a name).
std::vector<WordCount> countWords(const std::vector<std::u16string>& words)
{
    std::vector<WordCount> counts;
    std::unordered_map<std::u16string, std::size_t> index;
    for (const std::u16string& w : words) {
        const std::u16string lower = toLower(w);
        const auto [at, isNew] = index.try_emplace(lower, counts.size());
        if (isNew) {
            counts.push_back({w, 0});
        }
        WordCount& entry = counts[at->second];
        if (w == lower) {
            entry.word = w;
        }
        ++entry.count;
    }
    std::ranges::stable_sort(counts, std::ranges::greater{}, &WordCount::count);
    return counts;
}

std::u16string percentage(long long part, long long whole)
{
    const double p = whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", p);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

void runUnknowns(Context& context, const UnknownsOptions& options)
{
    InputReader reader(context, options.file, encodingOption(options.encoding));
    if (reader.failed()) {
        return;
    }
    Engine engine(context.reporter, context.pathsFor(options.dict));
    if (ensureDictionaryOpen(engine) != 0) {
        context.exitCode = kExitFailure;
        return;
    }
    UnknownWordLog log;
    // Sentence by sentence as a batch run takes them.
    SentenceStream sentences = sentencesOf(reader);
    std::u16string sentence;
    while (sentences.next(sentence)) {
        SentenceResult result = engine.translator().translate(sentence);
        log.wordTokens += result.wordTokens;
        std::move(
            result.unknownWords.begin(), result.unknownWords.end(), std::back_inserter(log.unknownWords));
    }
    releaseDictionary(engine);
    if (reader.failed()) {
        return;
    }

    const std::vector<WordCount> counts = countWords(log.unknownWords);
    const std::size_t shown = std::min(counts.size(), static_cast<std::size_t>(std::max(options.top, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        context.writeLine(decimal(counts[i].count) + u'\t' + counts[i].word);
    }
    const long long unknown = static_cast<long long>(log.unknownWords.size());
    const long long read = log.wordTokens - unknown;
    context.writeLine(u"# read " + decimal(read) + u" of " + decimal(log.wordTokens) + u" word tokens (" +
                      percentage(read, log.wordTokens) + u"%)");
}

}  // namespace

void addUnknownsCommand(CLI::App& app, Context& context)
{
    auto options = std::make_shared<UnknownsOptions>();
    CLI::App* unknowns = app.add_subcommand(
        "unknowns", "The words of a text left to the unknown-word reading, most frequent first");
    unknowns->add_option("--dict", options->dict, "indexed dictionary (default: espalvino.dic)");
    unknowns->add_option("--top", options->top, "how many words to list (default 50)")
        ->check(CLI::NonNegativeNumber);
    unknowns->add_option("FILE", options->file, "text (standard input when left out)");
    addEncodingOption(unknowns, options->encoding);
    unknowns->callback([&context, options] { runUnknowns(context, *options); });
}

}  // namespace esp::cli
