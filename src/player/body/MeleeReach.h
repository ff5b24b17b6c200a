#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace brindlecot {

class BaseMob;

/// The living creatures whose bodies lie within two cells of the point, with no solid block in between.
std::vector<BaseMob*> EnemiesWithinRange(Vec2 position);

}  // namespace brindlecot
