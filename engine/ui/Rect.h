#pragma once
#include "engine/ui/Vector2.h"

// An axis-aligned rectangle: x and y are the lower left corner, y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    // From two corners in any order.
    static constexpr Rect MinMax(Vector2 a, Vector2 b) {
        const float left = a.x < b.x ? a.x : b.x;
        const float bottom = a.y < b.y ? a.y : b.y;
        const float right = a.x < b.x ? b.x : a.x;
        const float top = a.y < b.y ? b.y : a.y;
        return {left, bottom, right - left, top - bottom};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left edges belong to the rect, the upper and right ones to its neighbours.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // The common part; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& other) const {
        const float left = x > other.x ? x : other.x;
        const float bottom = y > other.y ? y : other.y;
        const float right = xMax() < other.xMax() ? xMax() : other.xMax();
        const float top = yMax() < other.yMax() ? yMax() : other.yMax();
        if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
        return {left, bottom, right - left, top - bottom};
    }

    constexpr bool operator==(const Rect&) const = default;
};
