#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class Canvas;

// Layout values of the UI the code builds: canvas sort orders, the screen scaler and the boxes of fixed-size
// panels and widgets. They live in the resource "ui/Layout.tsv" (content/ui/Layout.tsv), one row per key, and are
// read on first use. A missing row logs an error and leaves the widget as it was.
class UiLayout {
public:
    // The numbers of key's row.
    static std::optional<std::vector<float>> Values(std::string_view key);
    // Row: anchorMin x y, anchorMax x y, anchoredPosition x y, sizeDelta width height.
    static bool Place(RectTransform& rect, std::string_view key);
    // A new child of parent named name that holds a T, placed by key's row.
    template <typename T>
    static T& AddPlaced(GameObject& parent, const std::string& name, std::string_view key) {
        T& widget = GameObject::Create(name, &parent).AddComponent<T>();
        Place(RectTransform::Of(widget.gameObject()), key);
        return widget;
    }
    // Row: one sort order; 0 when missing.
    static int Order(std::string_view key);
    // A canvas with the sort order of orderKey, sized for the screen by the "CanvasScaler" row (reference width
    // and height, match).
    static Canvas& AddCanvas(GameObject& object, std::string_view orderKey);
    // Stands the shown children of content one under the other in sibling order, each placed by rowKey's row and
    // the first number of stepKey's row apart, hidden ones taking no place; content grows to hold them.
    static void StackShownRows(RectTransform& content, std::string_view rowKey, std::string_view stepKey);
    // Covers the parent's rect exactly.
    static void Stretch(RectTransform& rect);
    // Covers the screen's safe area, for a rect whose parent covers the screen.
    static void FitToSafeArea(RectTransform& rect);

    // Read the resource again on next use.
    static void ResetForTests();
};
