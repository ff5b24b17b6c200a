#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace brindlecot {

class ICreature;

/// The living creatures whose bodies lie within two cells of the point, with no solid block in between.
std::vector<ICreature*> EnemiesWithinRange(Vec2 position);

}  // namespace brindlecot
