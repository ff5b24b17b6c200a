#pragma once

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// Shows a sprite with its pivot on the object, turned and scaled with it.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr, SortingLayer layer = SortingLayer::Default,
                            int order = 0);

    /// Null shows nothing.
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);

    /// Mirrors left and right about the pivot.
    void SetFlipX(bool value);

    /// Stretches a part of the picture over the whole sprite: shares of its size, from its top left.
    void SetCrop(Rect value) { crop = value; }

    void SetColour(Colour value) { colour = value; }

    /// 0 (dark) to 1 (fully lit).
    float GetSelfIllum() const { return selfIllum; }
    void SetSelfIllum(float value) { selfIllum = value; }
    /// 0 (invisible) to 1 (opaque).
    void SetTransparency(float value) { transparency = value; }
    /// 0 (plain) to 1 (darkened).
    void SetFlashAmount(float value) { flashAmount = value; }

    /// From now on the light of the cell it lies in and the fading of its object's layer take the place of
    /// its own illumination and transparency. For a block, and for every sprite that is part of one.
    void ShadeAsTile(float blockTransparency = 0) { tileTransparency = blockTransparency; }

    /// The upright world rectangle around the sprite.
    Rect GetBounds() const;
    /// The colour that the sprite is multiplied by when drawn now.
    Colour GetTint() const;

    void Draw(Painter& painter, const View& view) const override;

private:
    std::optional<Rect> GetExtent() const override { return GetBounds(); }
    /// In the world, clockwise from the picture's top left.
    std::array<Vec2, 4> GetCorners() const;

    bool flipX = false;
    const Sprite* sprite;
    Rect crop{0, 0, 1, 1};
    Colour colour;
    float selfIllum = 1;
    float transparency = 1;
    float flashAmount = 0;
    std::optional<float> tileTransparency;
};

}  // namespace brindlecot
