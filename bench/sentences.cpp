// Sentence extraction over a whole text, as a batch run cuts it: the time must grow linearly
// with the text, however many sentences it holds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/source_input.h"
#include "app/translation_run.h"
#include "table/letters.h"
#include "table/unicode.h"

namespace {

// Real Esperanto text (the proverbs of the fortunes-eo package unless ESPALVINO_CORPUS names
// another UTF-8 file), repeated to the size asked for.
std::u16string corpusOfSize(std::size_t bytes)
{
    const char* named = std::getenv("ESPALVINO_CORPUS");
    const std::string path = named ? named : "/usr/share/games/fortunes/eo/proverbaro";
    std::ifstream in(path, std::ios::binary);
    const std::string piece((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (piece.empty()) {
        return {};
    }
    std::string text;
    while (text.size() < bytes) {
        text += piece;
    }
    text.resize(bytes);
    return esp::toCaretNotation(esp::utf8ToUtf16(text));
}

void BM_ExtractWholeText(benchmark::State& state)
{
    const std::u16string text = corpusOfSize(static_cast<std::size_t>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("no corpus: install fortunes-eo or set ESPALVINO_CORPUS");
        return;
    }
    std::size_t sentences = 0;
    for (auto _ : state) {
        state.PauseTiming();
        esp::TranslationRun run;
        run.Text1 = text;
        state.ResumeTiming();
        run.beginTranslate();
        sentences = 0;
        while (!run.Text1.empty()) {
            ++sentences;
            run.Text1.clear();
            run.getdata();
        }
        benchmark::DoNotOptimize(sentences);
    }
    state.counters["sentences"] = static_cast<double>(sentences);
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtractWholeText)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
