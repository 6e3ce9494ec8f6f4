// Cost of the word-table operations a sentence goes through, and of the trace writers when
// tracing is off (they must cost next to nothing: every stage calls them).
#include <benchmark/benchmark.h>

#include <string>

#include "table/trace.h"
#include "table/word_table.h"

namespace {

using esp::Head;
using esp::Order;
using esp::Trace;
using esp::WordTable;

// A sentence of n words with one reading each, as the generation receives it.
void fill(WordTable& t, int n)
{
    t.clearForSentence();
    for (int i = 0; i < n; ++i) {
        t.token(i).tokenText = u"vorto";
        esp::Entry& e = t[i];
        e.entryStart = static_cast<std::int16_t>(i);
        e.entryEnd = static_cast<std::int16_t>(i + 1);
        e.wordClass = static_cast<std::int16_t>(i % 2 == 0 ? 10 : 60);
        e.entryJapanese = u"日本語の訳";
    }
    t.tokenCount = static_cast<std::int16_t>(n);
    t.TOP = static_cast<std::int16_t>(n - 1);
    t.ex = t.TOP;
    t.shiftLimit = t.TOP;
    t.sx = 0;
}

void BM_ClearAndFill(benchmark::State& state)
{
    WordTable t;
    for (auto _ : state) {
        fill(t, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(t[0]);
    }
}
BENCHMARK(BM_ClearAndFill)->Arg(40)->Arg(190);

// Joins the whole sentence into entry 0, the way the generation ends.
void BM_JoinSentence(benchmark::State& state)
{
    WordTable t;
    for (auto _ : state) {
        fill(t, static_cast<int>(state.range(0)));
        while (t.ex > 0) {
            t.join(0, Order::AsIs, Head::Right);
        }
        benchmark::DoNotOptimize(t[0].entryJapanese.data());
    }
}
BENCHMARK(BM_JoinSentence)->Arg(40)->Arg(190);

// Removes every other reading, the way overlap elimination thins the table.
void BM_RemoveReadings(benchmark::State& state)
{
    WordTable t;
    for (auto _ : state) {
        fill(t, static_cast<int>(state.range(0)));
        for (int k = 0; k < t.ex; ++k) {
            t.remove(k);
        }
        benchmark::DoNotOptimize(t[0]);
    }
}
BENCHMARK(BM_RemoveReadings)->Arg(40)->Arg(190);

// One of each writer with tracing off.
void BM_TraceWritersOff(benchmark::State& state)
{
    WordTable t;
    fill(t, 40);
    Trace trace;
    for (auto _ : state) {
        trace.line(u"jishoS1-0 k$=");
        trace.line(u"dickey=", t[3].entryJapanese, t[3].wordClass);
        trace.result(u"joshunew ne ", t[2].entryJapanese);
        trace.DumpT(t, u"----joshiNew start ");
        trace.dump(t, u" hincnv start");
        trace.dump4(t, u"sub1 exit####", u"", u"");
        trace.classWindow(t, u"cls", 3);
        trace.lastWord(t);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TraceWritersOff);

}  // namespace

BENCHMARK_MAIN();
