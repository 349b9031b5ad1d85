#pragma once
#include <optional>
#include <string_view>

// An RGBA colour, each channel 0..1; white unless given.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (case-insensitive) or one of the names rich text accepts
    // (white, black, red, green, blue, yellow, orange, purple, grey/gray, cyan, magenta, clear); nullopt otherwise.
    static std::optional<Color> Parse(std::string_view text);

    constexpr bool operator==(const Color&) const = default;
};
