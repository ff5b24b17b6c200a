#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class SpriteRenderer;

/// What lies in an open vessel: a picture that stands to some level, and glides when the level changes.
/// It has an object of its own, a child of the vessel's.
class Fill final : public Component {
public:
    /// `area` is what it covers when full, in cells from the vessel's centre.
    Fill(SpriteRenderer& renderer, Rect area) : renderer(renderer), area(area) {}

    /// `level` is 0 to 1.
    void Show(const Sprite* sprite, float level);
    /// Sinks away as it is.
    void Empty() { SetLevel(0); }
    void SetOpacity(float opacity);

private:
    void OnFrame() override;
    void SetLevel(float level);

    SpriteRenderer& renderer;
    Rect area;
    const Sprite* picture = nullptr;
    float shownLevel = 0;
    float wantedLevel = 0;
};

}  // namespace brindlecot
