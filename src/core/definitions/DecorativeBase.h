#pragma once

#include <vector>

#include "core/definitions/BlockBase.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// A light, a piece of furniture or an ornament.
struct DecorativeBase : BlockBase {
    std::vector<const Sprite*> sprites;  ///< A torch on a wall; a hatch closed and open.
    float lightLevel = 0;                ///< From 0 to 1.
    bool hasColour = false;
    Colour lightColour;
};

}  // namespace brindlecot
