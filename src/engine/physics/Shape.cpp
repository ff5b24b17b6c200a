#include "engine/physics/Shape.h"

#include <algorithm>
#include <unordered_map>

#include "engine/graphics/Sprite.h"
#include "engine/physics/Decomposition.h"

namespace brindlecot {

Shape::Shape(std::vector<Convex> convexPieces)
    : pieces(std::make_shared<const std::vector<Convex>>(std::move(convexPieces))) {}

Shape Shape::Box(Vec2 size) {
    constexpr Vec2 kCellSize{1, 1};
    static const Shape cell({Convex::Box({}, kCellSize)});
    return size == kCellSize ? cell : Shape({Convex::Box({}, size)});
}

Shape Shape::Circle(float radius) {
    return Shape({Convex::Circle({}, radius)});
}

Shape Shape::Capsule(Vec2 size) {
    return Shape({Convex::Capsule({}, size)});
}

Shape Shape::Polygon(std::span<const Vec2> outline) {
    return Shape(SplitIntoConvexPieces(outline));
}

Shape Shape::Outline(const Sprite& sprite) {
    static std::unordered_map<const Sprite*, Shape> outlines;
    if (const auto known = outlines.find(&sprite); known != outlines.end()) return known->second;

    std::vector<Convex> found = SplitIntoConvexPieces(sprite.outline);
    if (found.empty()) found.push_back(Convex::Box(sprite.size / 2 - sprite.pivot, sprite.size));
    // Looks of one block, lit and unlit say, often share their outline. Sharing the shape as well lets a
    // collider see that a change of look leaves it as it was, and so spares the physics a refresh.
    static std::vector<Shape> distinct;
    auto same = std::ranges::find_if(
        distinct, [&](const Shape& shape) { return std::ranges::equal(shape.GetPieces(), found); });
    if (same == distinct.end()) same = distinct.insert(distinct.end(), Shape(std::move(found)));
    return outlines.emplace(&sprite, *same).first->second;
}

}  // namespace brindlecot
