/*
 * Cuts text into rows in one pass by shortening a view from the front, so that just the cells are
 * copied; Load passes a resource's bytes to Parse.
 */
#include "ui/TsvRows.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

std::vector<TsvRows::Row> TsvRows::Parse(std::string_view text) {
    std::vector<Row> rows;
    int line = 0;
    while (!text.empty()) {
        // Counted before the skip below, so blank and comment lines still move the number.
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // A last line without a line break takes all the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        if (content.empty() || content.front() == '#') continue;
        Row row{line, {}};
        while (true) {
            const std::size_t tab = content.find('\t');
            // The text a, TAB, TAB, b gives three cells, the middle one empty.
            row.cells.emplace_back(content.substr(0, tab));
            if (tab == std::string_view::npos) break;
            content.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<TsvRows::Row>> TsvRows::Load(const std::string& resourceName) {
    const auto bytes = Resources::Load(resourceName);
    if (!bytes) {
        Debug::LogError("Missing resource " + resourceName);
        return std::nullopt;
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
