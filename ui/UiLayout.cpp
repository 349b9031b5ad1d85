/*
 * Loads rows of numbers from a text resource once and turns them into rect placements, canvas sort
 * orders and scaler settings. Keyed lookups share one function-local table: Table fills it on
 * first use, and Row adds a length check and an error log for Place, Order and AddCanvas.
 * StackShownRows reads its step through Values, which reports a missing key only by its empty
 * result. Stretch and FitToSafeArea use no table.
 */
#include "ui/UiLayout.h"

#include <charconv>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/TsvRows.h"

namespace {
constexpr const char* ResourceName = "ui/Layout.tsv";

struct LayoutTable {
    bool loaded = false;
    std::map<std::string, std::vector<float>, std::less<>> rows;
};

LayoutTable& Storage() {
    static LayoutTable table;
    return table;
}

LayoutTable& Table() {
    LayoutTable& table = Storage();
    if (table.loaded) return table;
    // Set before the load, so a resource that fails to load is not tried again at each lookup; the
    // table then stays empty until ResetForTests.
    table.loaded = true;
    const auto rows = TsvRows::Load(ResourceName);
    if (!rows) return table;
    for (const TsvRows::Row& row : *rows) {
        std::vector<float> numbers;
        bool ok = true;
        for (std::size_t i = 1; i < row.cells.size() && ok; ++i) {
            const std::string& cell = row.cells[i];
            float value = 0.0f;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // The whole cell has to parse: "12px" stops at the "p" and an empty cell gives an
            // error, and either one drops the entire row.
            ok = error == std::errc() && end == cell.data() + cell.size();
            numbers.push_back(value);
        }
        if (!ok) {
            Debug::LogError(std::string(ResourceName) + " line " + std::to_string(row.line) + ": not a number");
            continue;
        }
        // For a repeated key the last valid row wins; a bad one was skipped above and leaves the
        // earlier numbers in place.
        table.rows[row.cells[0]] = std::move(numbers);
    }
    return table;
}

// The exact count is what lets callers index the result without bounds checks.
std::optional<std::vector<float>> Row(std::string_view key, std::size_t count) {
    const LayoutTable& table = Table();
    const auto found = table.rows.find(key);
    if (found == table.rows.end() || found->second.size() != count) {
        Debug::LogError("UI layout: no row " + std::string(key) + " of " + std::to_string(count) + " numbers");
        return std::nullopt;
    }
    return found->second;
}
}  // namespace

std::optional<std::vector<float>> UiLayout::Values(std::string_view key) {
    const LayoutTable& table = Table();
    const auto found = table.rows.find(key);
    if (found == table.rows.end()) return std::nullopt;
    return found->second;
}

bool UiLayout::Place(RectTransform& rect, std::string_view key) {
    const auto row = Row(key, 8);
    if (!row) return false;
    const std::vector<float>& v = *row;
    rect.anchorMin = {v[0], v[1]};
    rect.anchorMax = {v[2], v[3]};
    rect.anchoredPosition = {v[4], v[5]};
    rect.sizeDelta = {v[6], v[7]};
    return true;
}

int UiLayout::Order(std::string_view key) {
    const auto row = Row(key, 1);
    if (!row) return 0;
    // Cast, an order beyond an int's range (or not a number) would be undefined; it is a bad row instead.
    const float order = row->front();
    // As a float the int maximum 2147483647 rounds up to 2147483648, which no int can hold, so the
    // upper bound is strict; the minimum converts exactly and is allowed. The negated form also
    // catches NaN, which fails both comparisons.
    if (!(order >= static_cast<float>(std::numeric_limits<int>::min()) &&
          order < static_cast<float>(std::numeric_limits<int>::max()))) {
        Debug::LogError("UI layout: the order " + std::string(key) + " is beyond an int's range");
        return 0;
    }
    return static_cast<int>(order);
}

Canvas& UiLayout::AddCanvas(GameObject& object, std::string_view orderKey) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = Order(orderKey);
    // Without this row the canvas still gets its sort order and is returned, just with no scaler.
    if (const auto scaler = Row("CanvasScaler", 3)) {
        CanvasScaler& fit = object.AddComponent<CanvasScaler>();
        fit.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        fit.referenceResolution = {(*scaler)[0], (*scaler)[1]};
        fit.matchWidthOrHeight = (*scaler)[2];
    }
    return canvas;
}

void UiLayout::StackShownRows(RectTransform& content, std::string_view rowKey, std::string_view stepKey) {
    const auto steps = Values(stepKey);
    const float step = steps && !steps->empty() ? (*steps)[0] : 0.0f;
    float top = 0.0f;
    for (GameObject* child : content.gameObject().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& rect = RectTransform::Of(*child);
        Place(rect, rowKey);
        // Shifts down from the position Place took from the row. With a row y of -10 and a step of
        // 120, three shown children land at -10, -130 and -250, and content ends 360 high.
        rect.anchoredPosition.y -= top;
        top += step;
    }
    content.sizeDelta.y = top;
}

void UiLayout::Stretch(RectTransform& rect) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

void UiLayout::FitToSafeArea(RectTransform& rect) {
    const Rect safe = Screen::safeArea();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Anchors are fractions of the parent, so pixels are divided by the screen size: on a height
    // of 2000, a safe area from y 100 with height 1800 gives 0.05 to 0.95. Zero offsets then pin
    // the edges to those anchors.
    rect.anchorMin = {safe.x / width, safe.y / height};
    rect.anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

void UiLayout::ResetForTests() {
    Storage() = LayoutTable{};
}
