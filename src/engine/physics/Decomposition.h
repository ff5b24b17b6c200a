#pragma once

#include <span>
#include <vector>

#include "engine/physics/Convex.h"

namespace brindlecot {

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

/// Covers a simple polygon with few convex pieces. One without an area gives none.
std::vector<Convex> SplitIntoConvexPieces(std::span<const Vec2> outline);

}  // namespace brindlecot
