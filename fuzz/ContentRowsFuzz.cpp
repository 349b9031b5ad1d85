#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "ui/TsvRows.h"
#include "ui/UiLayout.h"

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char folder[] = "/dev/shm/content_rows_fuzz.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    Folder() = folder;
    std::filesystem::create_directory(Folder() + "/ui");
    Resources::SetRoot(Folder());
    return 0;
}

// A content table splits into rows of cells holding no line break or TAB, none a comment, in rising line order;
// as the UI layout table, each key is taken with the numbers of one of its rows or left out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TsvRows::Row> rows = TsvRows::Parse(text);
    int last = 0;
    for (const TsvRows::Row& row : rows) {
        if (row.line <= last || row.cells.empty() || row.cells[0].rfind('#', 0) == 0) __builtin_trap();
        if (row.cells.size() == 1 && row.cells[0].empty()) __builtin_trap();
        for (const std::string& cell : row.cells)
            if (cell.find_first_of("\t\n") != std::string::npos) __builtin_trap();
        last = row.line;
    }

    std::ofstream(Folder() + "/ui/Layout.tsv", std::ios::binary | std::ios::trunc).write(text.data(), text.size());
    UiLayout::ResetForTests();
    // A key may have several rows; the numbers taken are those of one of them.
    std::map<std::string, std::set<std::size_t>> numbersByKey;
    for (const TsvRows::Row& row : rows) numbersByKey[row.cells[0]].insert(row.cells.size() - 1);
    for (const auto& [key, counts] : numbersByKey) {
        const auto values = UiLayout::Values(key);
        if (values && !counts.count(values->size())) __builtin_trap();
        UiLayout::Order(key);
    }
    return 0;
}
