/*
 * Turns the rows of the comic resource into a ComicStage. Load hands each row to ReadRow, which
 * picks a reader by the first cell and the exact number of cells. A row that fails is logged with
 * its line number, and the rest are still read. Order matters in one place: a figure's row has to
 * come before its waypoints.
 */
#include "guide/ComicStage.h"

#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "ui/TsvRows.h"

namespace {
// The whole cell has to be a number: "12" reads as 12, while "12px", " 12" and an empty cell give
// nullopt.
std::optional<float> Number(const std::string& cell) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

// cells[at] and cells[at + 1] as a point.
std::optional<Vector2> Point(const std::vector<std::string>& cells, std::size_t at) {
    if (cells.size() < at + 2) return std::nullopt;
    const std::optional<float> x = Number(cells[at]);
    const std::optional<float> y = Number(cells[at + 1]);
    if (!x || !y) return std::nullopt;
    return Vector2(*x, *y);
}

// The pointer leads into stage.figures and holds only until the next figure is added.
ComicStage::Figure* FigureNamed(ComicStage& stage, const std::string& name) {
    for (ComicStage::Figure& figure : stage.figures)
        if (figure.name == name) return &figure;
    return nullptr;
}

// One row into stage; false when it does not read.
bool ReadRow(const std::vector<std::string>& cells, ComicStage& stage) {
    const std::string& kind = cells[0];
    if (kind == "page" && cells.size() == 2) {
        stage.pages.push_back(cells[1]);
        return true;
    }
    if ((kind == "background" || kind == "fire") && cells.size() == 4) {
        const std::optional<Vector2> size = Point(cells, 2);
        if (!size) return false;
        (kind == "background" ? stage.background : stage.fire) = {cells[1], *size};
        return true;
    }
    if (kind == "figure" && cells.size() == 4) {
        const std::optional<Vector2> start = Point(cells, 2);
        // Names have to be unique, because waypoints find their figure by name.
        if (!start || FigureNamed(stage, cells[1])) return false;
        stage.figures.push_back({cells[1], *start, {}});
        return true;
    }
    if (kind == "waypoint" && cells.size() == 4) {
        ComicStage::Figure* figure = FigureNamed(stage, cells[1]);
        const std::optional<Vector2> at = Point(cells, 2);
        if (!figure || !at) return false;
        figure->waypoints.push_back(*at);
        return true;
    }
    if (kind == "bubbleChars" && cells.size() == 2) {
        const std::optional<float> chars = Number(cells[1]);
        // Fractions are cut off after the check: 40.9 becomes 40, and 0.5 is refused instead of
        // becoming 0.
        if (!chars || *chars < 1) return false;
        stage.bubbleChars = static_cast<int>(*chars);
        return true;
    }
    return false;
}
}  // namespace

ComicStage ComicStage::Load() {
    const auto rows = TsvRows::Load(ResourceName);
    // Without the resource the stage has no pages or figures, and bubbleChars stays at 40.
    if (!rows) return {};
    ComicStage stage;
    for (const TsvRows::Row& row : *rows) {
        if (!ReadRow(row.cells, stage))
            Debug::LogError(std::string(ResourceName) + " line " + std::to_string(row.line) + ": not a comic row");
    }
    return stage;
}
