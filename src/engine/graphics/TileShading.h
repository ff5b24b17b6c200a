#pragma once

#include "engine/math/Cell.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// Asked for each tile as it is drawn, so a change of light touches no renderer.
class ITileLight {
public:
    /// 0 (dark) to 1 (fully lit).
    virtual float GetBrightness(Cell cell) const = 0;

protected:
    ~ITileLight() = default;
};

/// Asked for each tile as it is drawn, so a change of layer touches no renderer.
class ITileFading {
public:
    /// 0 (invisible) to 1 (opaque), for a tile on that object layer whose block has that `transparency`.
    virtual float GetOpacity(int layer, float transparency) const = 0;

protected:
    ~ITileFading() = default;
};

/// The tint that shows a brightness of 0 to 1. Shadows lean to blue, and dim light still shows shapes.
constexpr Colour LightTint(float brightness) {
    constexpr Colour kDarkness{0.17f, 0.18f, 0.34f};
    const float shadow = 1 - brightness;
    return Lerp(kWhite, kDarkness, shadow * (1 + shadow) / 2);
}

}  // namespace brindlecot
