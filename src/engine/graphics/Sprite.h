#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace brindlecot {

/// One picture of the atlas. Sprites live as long as the process, so a pointer to one is always safe to keep.
struct Sprite {
    /// Drawing units (and interface units) to one cell.
    static constexpr float kUnitsPerCell = 64;

    std::string name;
    /// In cells.
    Vec2 size;
    /// The point that lies on the owner's position, in cells from the lower left corner.
    Vec2 pivot;
    /// Width of the nine-slice frame in drawing units; 0 when the sprite stretches whole.
    float border = 0;
    /// Counter-clockwise polygon around the solid pixels, in cells from the pivot. It may be concave.
    std::vector<Vec2> outline;

    /// Position in the atlas.
    int index = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;

    Vec2 GetSizeInUnits() const { return size * kUnitsPerCell; }
};

}  // namespace brindlecot
