#pragma once

#include "engine/math/Rect.h"

namespace brindlecot {

/// What a camera sees: maps the world (y up) to pixels (y down, from the top left).
struct View {
    Vec2 centre;
    Vec2 pixelSize;
    float pixelsPerCell = 1;

    Vec2 ToPixels(Vec2 point) const {
        return pixelSize / 2 + (point - centre) * Vec2{pixelsPerCell, -pixelsPerCell};
    }
    Vec2 ToWorld(Vec2 pixel) const {
        return centre + (pixel - pixelSize / 2) / Vec2{pixelsPerCell, -pixelsPerCell};
    }
    Rect GetWorldRect() const { return Rect::Around(centre, pixelSize / pixelsPerCell); }
};

}  // namespace brindlecot
