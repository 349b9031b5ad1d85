#include <benchmark/benchmark.h>

#include <string>

#include "bench/MidGameSave.h"
#include "data/PublicData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

// Writing and reading the public save of a player well into the game.
namespace {

void BM_WriteSave(benchmark::State& state) {
    const PublicData save = MidGameSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ToJson(save);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["save_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSave);

// The same text through a tree of values, as the save was written before it went straight from the records.
void BM_WriteSaveThroughTree(benchmark::State& state) {
    const PublicData save = MidGameSave();
    for (auto _ : state) {
        std::string text = JsonWriter::Write(ToJsonNode(save));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteSaveThroughTree);

void BM_ReadSave(benchmark::State& state) {
    const std::string text = ToJson(MidGameSave());
    for (auto _ : state) {
        PublicData save;
        if (!FromJson(text, save)) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSave);

}  // namespace
