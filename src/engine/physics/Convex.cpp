/*
 * Builds rounded convex shapes and tests whether they touch, at rest or along a slide. Both tests
 * rest on Measure, which has Box2D find the distance between the bare corners' shapes and then
 * takes off the radii, so a negative width means overlap. Sweep measures again after each advance.
 */
#include "engine/physics/Convex.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Box2DVectors.h"

namespace brindlecot {
namespace {

/// Gaps below this are rounding noise.
constexpr float kTouching = 1e-4f;
// A sweep still short of its target after this many measurements counts as a miss.
constexpr int kMaxAdvances = 24;

struct Gap {
    float width;
    Vec2 pointOnB;
    /// From b to a.
    Vec2 normal;
};

// Measured near the origin, where floats are finest.
Gap Measure(const Convex& a, const Convex& b) {
    const Vec2 origin = b.corners[0];
    const auto cornersOfA = ToBox2D(a.MovedBy(-origin).corners);
    const auto cornersOfB = ToBox2D(b.MovedBy(-origin).corners);

    b2DistanceInput input;
    // The proxies keep pointers to these corners, so both arrays must live until b2Distance
    // returns.
    input.proxyA.Set(cornersOfA.data(), a.count, a.radius);
    input.proxyB.Set(cornersOfB.data(), b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const Vec2 normal = Normalised(FromBox2D(output.pointA - output.pointB));
    // With a point 3 away from the centre of a circle b of radius 1, the width is 2 and the point
    // on b lies on its rim.
    return {output.distance - a.radius - b.radius, origin + FromBox2D(output.pointB) + normal * b.radius,
            normal};
}

}  // namespace

Convex Convex::Box(Vec2 centre, Vec2 size) {
    const Vec2 min = centre - size / 2;
    const Vec2 max = centre + size / 2;
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

Convex Convex::Capsule(Vec2 centre, Vec2 size) {
    if (size.y <= size.x) return Circle(centre, size.x / 2);
    const Vec2 toEnd{0, (size.y - size.x) / 2};
    return {{centre - toEnd, centre + toEnd}, 2, size.x / 2};
}

Rect Convex::GetBounds() const {
    Vec2 min = corners[0];
    Vec2 max = min;
    for (const Vec2 corner : GetCorners()) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::Between(min, max).Grown(radius);
}

Convex Convex::MovedBy(Vec2 shift) const {
    Convex moved = *this;
    for (int i = 0; i < count; ++i) moved.corners[i] += shift;
    return moved;
}

bool AreTouching(const Convex& a, const Convex& b, float margin) {
    return Measure(a, b).width <= margin + kTouching;
}

// Each advance goes as far as the line that separates the two shapes, so it never overshoots.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float length, const Convex& target) {
    Impact impact{.normal = -direction};
    for (int i = 0; i < kMaxAdvances && impact.distance <= length + kTouching; ++i) {
        const Gap gap = Measure(moving.MovedBy(direction * impact.distance), target);
        impact.point = gap.pointOnB;
        if (gap.width <= kTouching) return impact;

        // The share of each unit travelled that closes the gap: with a gap of 2 and an approach of
        // 0.5, the shape can go 4. Near zero or below, it slides past or moves away and never
        // arrives.
        const float approach = -Dot(direction, gap.normal);
        if (approach <= kTouching) break;
        impact.distance += gap.width / approach;
        // Kept from before the advance, since the closest points of shapes that touch may coincide
        // and leave no direction between them.
        impact.normal = gap.normal;
    }
    return std::nullopt;
}

}  // namespace brindlecot
