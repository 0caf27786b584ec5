/*
 * Gives 2D positions and directions plain value arithmetic. The operators return new vectors,
 * except the compound assignments, which change the left side in place. The length functions build
 * on each other, from SqrMagnitude through Magnitude to Normalized and Distance.
 */
#pragma once
#include <cmath>
#include <string>

// The host's two-component float vector (design pixels, directions, UVs).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // Needs no square root, which is enough for comparing lengths: (3, 4) gives 25, and Magnitude
    // gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector shorter than 0.00001 normalises to the zero vector.
    Vector2 Normalized() const {
        const float len = Magnitude();
        // (3, 4) becomes (0.6, 0.8). A NaN length fails the comparison too and gives the zero
        // vector.
        return len >= 0.00001f ? Vector2(x / len, y / len) : Vector2();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

    // The host's text form: "(x.x, y.y)" with one decimal.
    std::string ToString() const;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
