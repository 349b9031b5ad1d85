/*
 * Turns tab-separated rows into named lists of strings and hands out copies by list name. Parse
 * keeps the good rows and logs the rest, BuiltIn runs it once over the bundled resource, and List
 * looks a name up in the result.
 */
#include "data/SpriteLists.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "ui/TsvRows.h"

namespace {
constexpr const char* ResourceName = "art/SpriteLists.tsv";
}  // namespace

SpriteLists SpriteLists::Parse(std::string_view text, std::string_view source) {
    SpriteLists table;
    for (const TsvRows::Row& row : TsvRows::Parse(text)) {
        const std::string where = std::string(source) + " line " + std::to_string(row.line);
        if (row.cells.size() != 3) {
            Debug::LogError(where + ": a row holds a list, a position and an entry");
            continue;
        }
        std::vector<std::string>& list = table.lists[row.cells[0]];
        const std::string& cell = row.cells[1];
        std::size_t position = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), position);
        // The list's current size is the one position accepted: after entries 0 and 1, "2" passes,
        // while a repeated 1, a skipped-to 3 or "2x" is logged and dropped.
        if (error != std::errc() || end != cell.data() + cell.size() || position != list.size()) {
            Debug::LogError(where + ": position " + cell + " of " + row.cells[0] + " is not the next one (" +
                            std::to_string(list.size()) + ")");
            continue;
        }
        list.push_back(row.cells[2]);
    }
    return table;
}

const SpriteLists& SpriteLists::BuiltIn() {
    // Built once and kept, so a failed load leaves an empty table for the rest of the run.
    static const SpriteLists table = [] {
        const auto bytes = Resources::Load(ResourceName);
        if (!bytes) {
            Debug::LogError(std::string("Missing resource ") + ResourceName);
            return SpriteLists();
        }
        return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), ResourceName);
    }();
    return table;
}

std::vector<std::string> SpriteLists::List(std::string_view name) const {
    const auto found = lists.find(name);
    return found == lists.end() ? std::vector<std::string>() : found->second;
}
