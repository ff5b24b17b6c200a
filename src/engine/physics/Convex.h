#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/math/Rect.h"

namespace brindlecot {

/// Every point within `radius` of a convex polygon. One corner makes a point or a circle, two a capsule.
struct Convex {
    static constexpr int kMaxCorners = 8;

    std::array<Vec2, kMaxCorners> corners;
    int count = 0;
    float radius = 0;

    static Convex Point(Vec2 point) { return Circle(point, 0); }
    static Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Convex Box(Vec2 centre, Vec2 size);

    /// Upright, filling a box of `size`; a circle as wide as the box when that is no taller than wide.
    static Convex Capsule(Vec2 centre, Vec2 size);

    std::span<const Vec2> GetCorners() const { return std::span(corners).first(count); }
    Rect GetBounds() const;
    Convex MovedBy(Vec2 shift) const;

    friend bool operator==(const Convex& a, const Convex& b) {
        return a.radius == b.radius && std::ranges::equal(a.GetCorners(), b.GetCorners());
    }
};

/// Where a moving shape first meets another.
struct Impact {
    float distance = 0;
    Vec2 point;
    /// Out of the shape that was met; against the movement when the two overlapped from the start.
    Vec2 normal;
};

/// The shapes overlap, or are no more than `margin` apart.
bool AreTouching(const Convex& a, const Convex& b, float margin = 0);

/// Slides `moving` up to `length` along the unit vector `direction`.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float length, const Convex& target);

}  // namespace brindlecot
