#pragma once

#include <functional>

#include "engine/graphics/Renderer.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// Rain over the whole view. It thickens and thins over a few seconds when its intensity changes.
class RainEffect final : public Renderer {
public:
    /// 0 (dry) to 1 (a downpour).
    void SetIntensity(float value);
    /// How heavy the rain looks now, 0 to 1. Even the faintest shower is plain to see.
    float GetHeaviness() const;

    void SetColour(Colour value) { colour = value; }
    /// No drop is drawn in a cell for which `test` holds.
    void SetShelterTest(std::function<bool(Cell)> test) { isSheltered = std::move(test); }

    void Draw(Painter& painter, const View& view) const override;

private:
    float intensity = 0;
    float heavinessAtChange = 0;
    double changeTime = 0;
    Colour colour;
    std::function<bool(Cell)> isSheltered;
};

}  // namespace brindlecot
