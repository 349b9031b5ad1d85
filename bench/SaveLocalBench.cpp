#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench/MidGameSave.h"
#include "data/CurrentUserId.h"
#include "data/Data.h"
#include "data/LocalSave.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/json/Json.h"

// The local save of a player well into the game, the same save as SaveRecordsBench's: SaveLocal's cost on the frame
// (the call; the start of a write, where the records become text) and on the writer thread (both files encrypted,
// written atomically and flushed to the disk), and LoadLocal (read, decrypt, parse the map and the record). The data
// folder is a fresh one under the temporary folder; point TMPDIR at the disk to measure.
namespace {

// A data folder holding nothing but this run's save, for the signed-in user "bench-user".
class SaveFolder {
public:
    SaveFolder() {
        folder = std::filesystem::temp_directory_path() / ("puppy-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        CurrentUserId::SetSource([] { return std::optional<std::string>("bench-user"); });
        Data::Reset();
        Data::pbData = MidGameSave();
        Data::allowSave = true;
    }
    ~SaveFolder() {
        Data::Reset();
        CurrentUserId::SetSource({});
        DataPath::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::size_t FileBytes() const {
        return std::filesystem::file_size(LocalSave::PathOf(LocalSave::publicFile)) +
               std::filesystem::file_size(LocalSave::PathOf(LocalSave::privateFile));
    }

private:
    std::filesystem::path folder;
};

// What a save costs the frame that calls it: the versions raised and the write asked for, folded into the pending
// one.
void BM_SaveLocalCall(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) Data::SaveLocal();
}
BENCHMARK(BM_SaveLocalCall);

// What a write costs the frame that starts it: both records and both files' maps become text, handed to the writer.
void BM_SaveLocalWriteStart(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        LocalSaveWriter::Flush();
        Data::SaveLocalAtOnce();
        state.ResumeTiming();
        LocalSaveWriter::Pump();
    }
}
BENCHMARK(BM_SaveLocalWriteStart)->Unit(benchmark::kMillisecond);

// What a write costs the writer thread: both files encrypted, written atomically and flushed to the disk.
void BM_SaveLocalWrite(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        Data::SaveLocalAtOnce();
        LocalSaveWriter::Pump();
        state.ResumeTiming();
        LocalSaveWriter::Flush();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.FileBytes()));
    state.counters["file_bytes"] = static_cast<double>(folder.FileBytes());
}
BENCHMARK(BM_SaveLocalWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// SaveLocal's work without the files: how much of it the disk takes.
void BM_SaveLocalSerializeAndEncrypt(benchmark::State& state) {
    SaveFolder folder;
    Data::SaveLocal();
    const std::string key = DataPath::Get();
    for (auto _ : state) {
        Data::pbDic["bench-user"] = ToJson(Data::pbData);
        Data::prDic["bench-user"] = ToJson(Data::prData);
        std::string pb = Crypt::Encrypt(ToJson(Data::pbDic), key);
        std::string pr = Crypt::Encrypt(ToJson(Data::prDic), key);
        benchmark::DoNotOptimize(pb);
        benchmark::DoNotOptimize(pr);
    }
}
BENCHMARK(BM_SaveLocalSerializeAndEncrypt)->Unit(benchmark::kMillisecond);

void BM_LoadLocal(benchmark::State& state) {
    SaveFolder folder;
    Data::SaveLocal();
    for (auto _ : state) {
        Data::LoadLocal();
        if (!Data::pbDataLocal || Data::pbDataLocal->version != Data::pbData.version)
            state.SkipWithError("the save did not load back");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.FileBytes()));
}
BENCHMARK(BM_LoadLocal)->Unit(benchmark::kMillisecond);

}  // namespace
