/*
 * Supplies the float vector arithmetic that rectangles, touches and colliders build on. Points,
 * directions and sizes share one type, so the caller must keep them apart. Angles are given in
 * degrees and turned into radians just before the trigonometry.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindlecot {

/// A point, direction or size.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    // Goes component by component, as for scaling, and is not the dot product: (2, 3) * (4, 5) is
    // (8, 15).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Division by zero gives infinities or NaN, which is why Normalised tests the length first.
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 vector) {
    return std::sqrt(Dot(vector, vector));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// The zero vector stays zero.
inline Vec2 Normalised(Vec2 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec2{};
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Turns counter-clockwise when y points up.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    // Spares an unturned vector the sine and cosine.
    if (degrees == 0) return vector;
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    // Turning (1, 0) by 90 degrees gives (0, 1), but for rounding.
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    // Works for any type that can be added, subtracted and multiplied by a float. From 10 to 20, a
    // `t` of 0.25 gives 12.5 and a `t` of 1.5 stops at 20.
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace brindlecot
