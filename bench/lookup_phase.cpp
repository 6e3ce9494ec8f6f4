// Every proverb of the fortunes-eo package (or of the UTF-8 file that ESPALVINO_CORPUS names, one
// sentence per "%"-separated item) through the sentence translator with the dictionary the build
// makes: words per second, and dictionary block reads and searches per word.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/paths.h"
#include "app/source_input.h"
#include "table/letters.h"
#include "table/unicode.h"

namespace {

// Swallows every failure and notice, and answers no to every question, so the timed loop never
// stops to wait on a reporter.
class SilentReporter : public esp::Reporter {
public:
    void fail(esp::Message, const esp::Detail&) override {}
    void inform(esp::Message, const esp::Detail&, std::u16string_view) override {}
    bool confirm(esp::Message, std::u16string_view) override { return false; }
};

// The items of a fortune file, each with its lines joined by blanks, in the internal notation.
std::vector<std::u16string> proverbs()
{
    const char* named = std::getenv("ESPALVINO_CORPUS");
    // The default path is used only when ESPALVINO_CORPUS is unset.
    const std::string path = named ? named : "/usr/share/games/fortunes/eo/proverbaro";
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, text stays empty, no items are made and the benchmark skips
    // itself.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::u16string> items;
    std::string item;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // A line of exactly "%" closes the item, even when it is empty: two "%" lines in a row
        // push an empty sentence.
        if (line == "%") {
            items.push_back(esp::normaliseLetters(esp::toCaretNotation(esp::utf8ToUtf16(item))));
            item.clear();
            continue;
        }
        // Lines of one item are joined with a single blank, so "Kiu serĉas," and "tiu trovas."
        // become "Kiu serĉas, tiu trovas.".
        if (!item.empty()) {
            item.push_back(' ');
        }
        item += line;
    }
    // A last item with no closing "%" is still kept.
    if (!item.empty()) {
        items.push_back(esp::normaliseLetters(esp::toCaretNotation(esp::utf8ToUtf16(item))));
    }
    return items;
}

// Members are built in declaration order, so the reporter exists before the engine that takes it,
// and isOpen is set only after the engine is built.
struct LookupPhase {
    SilentReporter reporter;
    esp::Engine engine{reporter, esp::Paths::inDirectory(esp::programDirectory())};
    bool isOpen = esp::ensureDictionaryOpen(engine) == 0;
};

void BM_LookupPhase(benchmark::State& state)
{
    // The corpus is read and converted before any timing starts.
    const std::vector<std::u16string> items = proverbs();
    if (items.empty()) {
        state.SkipWithError("no corpus: install fortunes-eo or set ESPALVINO_CORPUS");
        return;
    }
    LookupPhase phase;
    if (!phase.isOpen) {
        state.SkipWithError("espalvino.dic is not beside the benchmark");
        return;
    }
    // The counters of slot 0 are read before the loop, so only the loop's reads and searches are
    // counted.
    const esp::DictionarySlot& slot = *phase.engine.dictionary().slot(0);
    long long words = 0;
    const long long blocksBefore = slot.blocksRead;
    const long long searchesBefore = slot.searches;
    // words, block reads and searches all add up over every iteration, so their quotients are
    // averages per word.
    for (auto _ : state) {
        for (const std::u16string& item : items) {
            words += phase.engine.translator().translate(item).wordTokens;
        }
    }
    // With no words, perWord is 0 and both per-word counters show 0 rather than dividing by zero.
    const double perWord = words > 0 ? 1.0 / static_cast<double>(words) : 0.0;
    state.counters["sentences"] = static_cast<double>(items.size());
    // kIsRate divides the total by the elapsed time, giving words per second.
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
    state.counters["blocks/word"] = static_cast<double>(slot.blocksRead - blocksBefore) * perWord;
    state.counters["searches/word"] = static_cast<double>(slot.searches - searchesBefore) * perWord;
}
BENCHMARK(BM_LookupPhase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
