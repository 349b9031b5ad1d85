/*
 * A small value type with componentwise arithmetic usable in constant expressions; the compound
 * operators reuse the plain ones.
 */
#pragma once

// A point or an offset in world units.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    // Compares floats exactly, so results that differ only by rounding are unequal, and a vector
    // holding NaN does not equal itself.
    constexpr bool operator==(const Vector3&) const = default;
};
