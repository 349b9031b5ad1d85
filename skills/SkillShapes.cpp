/*
 * Serves skill numbers from a text table by key. The first lookup loads and parses the table,
 * which then stays in memory; Number, Count and Size go through Values and use the caller's
 * fallback when it finds no fitting row.
 */
#include "skills/SkillShapes.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "ui/TsvRows.h"

namespace {
constexpr const char* ResourceName = "skills/SkillShapes.tsv";

struct ShapeTable {
    bool loaded = false;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::vector<float>, std::less<>> rows;
};

ShapeTable& Storage() {
    static ShapeTable table;
    return table;
}

void Fill(ShapeTable& table, const std::vector<TsvRows::Row>& rows) {
    for (const TsvRows::Row& row : rows) {
        std::vector<float> numbers;
        bool ok = row.cells.size() > 1;
        for (std::size_t i = 1; i < row.cells.size() && ok; ++i) {
            const std::string& cell = row.cells[i];
            float value = 0.0f;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // The whole cell must be a number, so "1.5x" fails, and so do "inf" and "nan", which
            // from_chars accepts.
            ok = error == std::errc() && end == cell.data() + cell.size() && std::isfinite(value);
            numbers.push_back(value);
        }
        if (!ok) {
            Debug::LogError(std::string(ResourceName) + " line " + std::to_string(row.line) + ": not a row of numbers");
            continue;
        }
        // A repeated key replaces the earlier row.
        table.rows[row.cells[0]] = std::move(numbers);
    }
}

const ShapeTable& Table() {
    ShapeTable& table = Storage();
    if (table.loaded) return table;
    // Set before loading, so a failed load is not tried again at every lookup.
    table.loaded = true;
    if (const auto rows = TsvRows::Load(ResourceName)) Fill(table, *rows);
    return table;
}
}  // namespace

// The count must match exactly: a row of three numbers is refused when two are asked for.
std::optional<std::vector<float>> SkillShapes::Values(std::string_view key, std::size_t count) {
    const ShapeTable& table = Table();
    const auto found = table.rows.find(key);
    if (found == table.rows.end() || found->second.size() != count) {
        Debug::LogError("skill shapes: no row " + std::string(key) + " of " + std::to_string(count) + " numbers");
        return std::nullopt;
    }
    return found->second;
}

float SkillShapes::Number(std::string_view key, float fallback) {
    const auto row = Values(key, 1);
    return row ? row->front() : fallback;
}

int SkillShapes::Count(std::string_view key, int fallback) {
    const auto row = Values(key, 1);
    // Rounds to the nearest whole number, so 2.6 gives 3 where a plain cast would give 2.
    return row ? static_cast<int>(std::lround(row->front())) : fallback;
}

Vector2 SkillShapes::Size(std::string_view key, Vector2 fallback) {
    const auto row = Values(key, 2);
    return row ? Vector2{(*row)[0], (*row)[1]} : fallback;
}

void SkillShapes::ResetForTests() {
    Storage() = ShapeTable{};
}

void SkillShapes::SetTextForTests(std::string_view text) {
    ShapeTable& table = Storage();
    table = ShapeTable{};
    // Marks the table as loaded so that the next lookup does not read the resource over the given
    // text.
    table.loaded = true;
    Fill(table, TsvRows::Parse(text));
}
