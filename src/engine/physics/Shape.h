#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Convex.h"

namespace brindlecot {

struct Sprite;

/// The form of a collider around its object's position, as convex pieces. Copies share the pieces, so
/// make a polygon once and hand it to every collider that needs it.
class Shape {
public:
    /// One whole cell by default.
    static Shape Box(Vec2 size = {1, 1});
    static Shape Circle(float radius);
    static Shape Capsule(Vec2 size);

    /// Of either winding, and concave if need be, but never crossing itself.
    static Shape Polygon(std::span<const Vec2> outline);

    /// Worked out once for each sprite. A sprite without an outline gives its rectangle.
    static Shape Outline(const Sprite& sprite);

    std::span<const Convex> GetPieces() const { return *pieces; }

    friend bool operator==(const Shape&, const Shape&) = default;

private:
    explicit Shape(std::vector<Convex> convexPieces);

    std::shared_ptr<const std::vector<Convex>> pieces;
};

}  // namespace brindlecot
