/*
 * Places a sprite's four corners in the world and draws them as a tinted quad. The same corners
 * give the bounds under which the renderer is filed, so a setter that moves them has to refresh
 * the extent. Colour, light and opacity are worked out at each draw and need no refresh.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <utility>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/View.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {
namespace {

constexpr Colour kFullFlash{0.55f, 0.3f, 0.6f};

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* sprite, SortingLayer layer, int order) : sprite(sprite) {
    SetSorting(layer, order);
}

void SpriteRenderer::SetSprite(const Sprite* value) {
    if (std::exchange(sprite, value) != value) RefreshExtent();
}

void SpriteRenderer::SetFlipX(bool value) {
    // Mirroring is about the pivot, so one that is off centre moves the bounds.
    if (std::exchange(flipX, value) != value) RefreshExtent();
}

Rect SpriteRenderer::GetBounds() const {
    // An empty rectangle at the object keeps the renderer filed under its place while it has no
    // sprite.
    if (!sprite) return Rect::Around(GetObject().GetPosition(), {});
    const auto [a, b, c, d] = GetCorners();
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return Rect::Between({left, bottom}, {right, top});
}

Colour SpriteRenderer::GetTint() const {
    float brightness = selfIllum;
    float opacity = transparency;
    // Each value gives way only if the stage has a source for it; otherwise the sprite's own stays
    // in force.
    if (tileTransparency) {
        const Stage& stage = GetStage();
        if (stage.tileLight)
            brightness = stage.tileLight->GetBrightness(Cell::Nearest(GetObject().GetPosition()));
        if (stage.tileFading)
            opacity = stage.tileFading->GetOpacity(GetObject().GetLayer(), *tileTransparency);
    }
    return colour * Lerp(kWhite, kFullFlash, flashAmount) * LightTint(brightness).WithAlpha(opacity);
}

void SpriteRenderer::Draw(Painter& painter, const View& view) const {
    if (!sprite) return;
    const Vec2 offset = GetObject().GetDrawOffset();
    Quad quad = GetCorners();
    // The offset is added here only; the bounds leave it out.
    for (Vec2& corner : quad) corner = view.ToPixels(corner + offset);
    painter.DrawSprite(*sprite, quad, GetTint(), crop);
}

std::array<Vec2, 4> SpriteRenderer::GetCorners() const {
    const Vec2 mirror{flipX ? -1.0f : 1.0f, 1};
    const auto corner = [&](float x, float y) {
        // With size (2, 1) and pivot (0.5, 0.5), the top right corner is (1.5, 0.5) from the
        // object, or (-1.5, 0.5) when flipped, before the object's own turn and scale.
        return GetObject().ToWorld((sprite->size * Vec2{x, y} - sprite->pivot) * mirror);
    };
    return {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
}

}  // namespace brindlecot
