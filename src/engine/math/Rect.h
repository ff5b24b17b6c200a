/*
 * Holds a rectangle as a corner and a size, and combines rectangles by their corners through
 * Between. A size may come out negative, which counts as empty; Overlaps relies on that.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // The corners are not sorted: a `min` beyond `max` gives a negative size.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return Between(centre - size / 2, centre + size / 2);
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }

    constexpr bool Contains(Vec2 point) const {
        // The far edges are outside, so a point on the border of two adjoining rectangles belongs
        // to one only.
        return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h;
    }

    // Rectangles that lie apart give a negative size: 0 to 1 and 3 to 4 make x = 3, w = -2.
    constexpr Rect Intersection(const Rect& other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(x + w, other.x + other.w), std::min(y + h, other.y + other.h)});
    }

    /// The smallest rectangle that holds both.
    constexpr Rect Union(const Rect& other) const {
        // An empty rectangle is not ignored; its corner still stretches the result.
        return Between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(x + w, other.x + other.w), std::max(y + h, other.y + other.h)});
    }

    // Sharing just an edge is no overlap, as the intersection then has no width or no height.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    /// A negative margin shrinks.
    constexpr Rect Grown(float margin) const {
        // The margin applies on each side: a width of 4 with margin -1 becomes 2, and with -3 it
        // becomes -2, which is empty.
        return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace brindlecot
