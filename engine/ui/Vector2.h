/*
 * A plain pair of floats with arithmetic that returns new values, usable in constant expressions.
 */
#pragma once

// A point, offset or size on the screen or in a rect's local space.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Component by component.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    // Built on operator+, so the two cannot drift apart; the result is a reference to this vector,
    // which allows chaining.
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // Compares the floats exactly, with no tolerance, so UiDrag::Move takes even the smallest
    // difference as movement.
    constexpr bool operator==(const Vector2&) const = default;
};
