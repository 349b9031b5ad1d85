// The two ways the sheet store is filled at start-up: converting the downloaded 62-sheet workbook into sheet
// texts, and reading the built-in set (decrypt and parse). Both use what the build packed from content/.
#include <benchmark/benchmark.h>

#include "data/ExcelReader.h"
#include "engine/io/Resources.h"
#include "engine/xlsx/XlsxWorkbook.h"

namespace {
std::vector<std::uint8_t> Packed(benchmark::State& state, const std::string& name) {
    std::optional<std::vector<std::uint8_t>> bytes = Resources::Load(name);
    if (!bytes) state.SkipWithError(("no " + name + " in " + Resources::Root()).c_str());
    return bytes.value_or(std::vector<std::uint8_t>{});
}

void ConvertWorkbookToSheetText(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Packed(state, "tables.xlsx");
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t sheets = 0;
    for (auto _ : state) {
        std::string error;
        const auto texts = ExcelReader::ConvertWorkbook(XlsxWorkbook::FromBytes(view), ExcelReader::Xl1, error);
        if (!texts) {
            state.SkipWithError(error.c_str());
            break;
        }
        sheets = texts->size();
        benchmark::DoNotOptimize(texts);
    }
    state.counters["sheets"] = static_cast<double>(sheets);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ConvertWorkbookToSheetText)->Unit(benchmark::kMillisecond);

void FillStoreFromBuiltInSet(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Packed(state, "dt_crbin");
    const std::string address = ExcelReader::SourceAddress();
    for (auto _ : state) {
        std::optional<std::map<std::string, std::string>> data = ExcelReader::DecryptStore(bytes, address);
        if (!data) {
            state.SkipWithError("dt_crbin does not decrypt with the workbook address");
            break;
        }
        ExcelReader::SetData(std::move(*data));
        // completeList grows by every fill, as it does in the game; the bench keeps it from growing without end.
        ExcelReader::completeList.clear();
    }
    state.counters["sheets"] = static_cast<double>(ExcelReader::tsvData.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(FillStoreFromBuiltInSet)->Unit(benchmark::kMillisecond);
}  // namespace
