// Dictionary lookups on a 50,000-line dictionary: time per lookup and blocks read per lookup,
// for the single-key search the analysis makes for every word, a prefix search and a full scan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/dictionary_writer.h"
#include "table/cp932.h"
#include "table/reporter.h"
#include "table/trace.h"

namespace {

constexpr int kLines = 50000;

class SilentReporter : public esp::Reporter {
public:
    void fail(esp::Message, const esp::Detail&) override {}
    void inform(esp::Message, const esp::Detail&, std::u16string_view) override {}
    bool confirm(esp::Message, std::u16string_view) override { return false; }
};

// Esperanto-looking headwords from common syllables, initial letters weighted roughly as in a
// real word list, some with supersigned letters and a few capitalised.
std::u16string makeKey(std::mt19937& random)
{
    static const std::vector<std::u16string> syllables = {
        u"a",  u"ko", u"ma", u"ri", u"to", u"ne", u"la", u"si", u"vi", u"pa",  u"de",  u"ka",  u"lo",
        u"mo", u"ro", u"sa", u"ta", u"en", u"el", u"ur", u"is", u"an", u"c^e", u"g^i", u"s^a", u"au^"};
    static const std::u16string initials = u"aabbcddeeffgghiijjkkkkllmmmnnoppppprrsssssttuvvz";
    std::u16string key(1, initials[random() % initials.size()]);
    const int parts = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < parts; ++i) {
        key += syllables[random() % syllables.size()];
    }
    key += std::u16string(1, u"oaieu"[random() % 5]);
    if (random() % 20 == 0) {
        key[0] = static_cast<char16_t>(key[0] - 32);
    }
    return key;
}

std::u16string makeReading(std::mt19937& random)
{
    static const std::u16string kana = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめ"
                                       u"もやゆよらりるれろわん語学人物事";
    static const std::vector<std::u16string> codes = {
        u"10", u"11", u"12", u"50", u"52", u"60", u"k30", u"r30", u"S30"};
    std::u16string reading;
    const int length = 2 + static_cast<int>(random() % 6);
    for (int i = 0; i < length; ++i) {
        reading.push_back(kana[random() % kana.size()]);
    }
    return reading + codes[random() % codes.size()];
}

struct Fixture {
    std::filesystem::path path;
    std::vector<std::u16string> keys;  // every headword, in file order
    int blocks = 0;

    Fixture()
    {
        std::mt19937 random(20261213);
        std::map<std::u16string, std::vector<std::u16string>> readings;
        for (int line = 0; line < kLines; ++line) {
            // About one line in four adds a reading to a headword that has one already.
            if (!readings.empty() && random() % 4 == 0) {
                auto it = readings.lower_bound(makeKey(random));
                if (it == readings.end()) {
                    it = readings.begin();
                }
                it->second.push_back(makeReading(random));
                continue;
            }
            readings[makeKey(random)].push_back(makeReading(random));
        }
        // Readings of one headword joined into entries that fit a block, as the conversion does.
        std::vector<std::u16string> entries;
        for (const auto& [key, fields] : readings) {
            std::u16string entry = key;
            for (const std::u16string& field : fields) {
                if (esp::ansiLength(entry) + esp::ansiLength(field) + 1 >= 250) {
                    entries.push_back(entry);
                    entry = key;
                }
                entry += u'\t';
                entry += field;
            }
            entries.push_back(entry);
            keys.push_back(key);
        }
        path = std::filesystem::temp_directory_path() /
               ("espalvino-bench-" + std::to_string(::getpid()) + ".dic");
        SilentReporter reporter;
        esp::DictionaryWriter writer(reporter);
        if (writer.openWriter(path, 0) != 0) {
            std::fprintf(stderr, "cannot create %s\n", path.c_str());
            std::exit(1);
        }
        for (const std::u16string& entry : entries) {
            writer.addEntry(entry);
        }
        writer.finishWriter();
        blocks = static_cast<int>(std::filesystem::file_size(path) / esp::kRecordSize) - 1;
        std::printf("dictionary: %d lines, %zu headwords, %d blocks\n", kLines, keys.size(), blocks);
    }
    ~Fixture() { std::filesystem::remove(path); }
};

Fixture& fixture()
{
    static Fixture f;  // built once for the whole run; removed at exit
    return f;
}

struct OpenDictionary {
    SilentReporter reporter;
    esp::Trace trace;
    esp::Dictionary dictionary{reporter, trace};
    OpenDictionary() { dictionary.openDictionary(fixture().path); }
};

// One word as the analysis looks it up: search, then every field until the matches end.
void lookUp(esp::Dictionary& dictionary, std::u16string_view word, std::u16string& key, std::u16string& field)
{
    dictionary.startSearch(0, word);
    while (dictionary.nextDicField(0, key, field) == esp::kDicDelivered) {
        benchmark::DoNotOptimize(field.data());
    }
}

void runLookups(benchmark::State& state, const std::vector<std::u16string>& words)
{
    OpenDictionary open;
    std::u16string key;
    std::u16string field;
    std::size_t i = 0;
    const long long before = open.dictionary.slot(0)->blocksRead;
    long long lookups = 0;
    for (auto _ : state) {
        lookUp(open.dictionary, words[i], key, field);
        i = (i + 1) % words.size();
        ++lookups;
    }
    const double blocks = static_cast<double>(open.dictionary.slot(0)->blocksRead - before);
    state.counters["blocks_per_lookup"] = blocks / static_cast<double>(lookups);
}

std::vector<std::u16string> sampleKeys(std::size_t count, std::u16string_view suffix)
{
    std::mt19937 random(7);
    std::vector<std::u16string> words;
    const auto& keys = fixture().keys;
    for (std::size_t i = 0; i < count; ++i) {
        words.push_back(keys[random() % keys.size()] + std::u16string(suffix));
    }
    return words;
}

void BM_LookupPresentKey(benchmark::State& state)
{
    runLookups(state, sampleKeys(4096, u""));
}

// Absent words cost as much as present ones: the analysis tries many stems that are not there.
void BM_LookupAbsentKey(benchmark::State& state)
{
    runLookups(state, sampleKeys(4096, u"xq"));
}

void BM_LookupPrefix(benchmark::State& state)
{
    std::vector<std::u16string> words = sampleKeys(4096, u"");
    for (std::u16string& w : words) {
        w = w.substr(0, std::min<std::size_t>(w.size(), 4)) + u"*";
    }
    runLookups(state, words);
}

// Every entry once, as the conversion to text reads them.
void BM_FullScan(benchmark::State& state)
{
    OpenDictionary open;
    std::u16string key;
    std::u16string fields;
    long long entries = 0;
    for (auto _ : state) {
        open.dictionary.startSearch(0, u"*");
        while (open.dictionary.nextDicMatchSplit(0, key, fields) == esp::kDicDelivered) {
            ++entries;
        }
    }
    state.counters["entries"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}

void BM_BlocksPerLookupWorstCase(benchmark::State& state)
{
    // The largest number of blocks any headword's lookup reads, over every headword.
    OpenDictionary open;
    std::u16string key;
    std::u16string field;
    long long worst = 0;
    long long total = 0;
    for (auto _ : state) {
        for (const std::u16string& word : fixture().keys) {
            const long long before = open.dictionary.slot(0)->blocksRead;
            lookUp(open.dictionary, word, key, field);
            const long long read = open.dictionary.slot(0)->blocksRead - before;
            worst = std::max(worst, read);
            total += read;
        }
    }
    state.counters["worst_blocks"] = static_cast<double>(worst);
    state.counters["mean_blocks"] =
        static_cast<double>(total) / static_cast<double>(fixture().keys.size() * state.iterations());
}

}  // namespace

BENCHMARK(BM_LookupPresentKey);
BENCHMARK(BM_LookupAbsentKey);
BENCHMARK(BM_LookupPrefix);
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlocksPerLookupWorstCase)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
