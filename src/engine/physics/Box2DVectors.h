/*
 * Converts between the engine's vectors and Box2D's, one at a time or a whole array.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/math/Vec2.h"

// A declaration is enough for the signatures here; code that calls these functions needs Box2D's
// full definition.
struct b2Vec2;

namespace brindlecot {

b2Vec2 ToBox2D(Vec2 vector);
Vec2 FromBox2D(b2Vec2 vector);

template <std::size_t Count>
std::array<b2Vec2, Count> ToBox2D(const std::array<Vec2, Count>& points) {
    std::array<b2Vec2, Count> converted;
    std::ranges::transform(points, converted.begin(), [](auto point) { return ToBox2D(point); });
    return converted;
}

}  // namespace brindlecot
