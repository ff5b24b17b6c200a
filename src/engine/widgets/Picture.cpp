/*
 * Shows either a sprite or a texture; setting one drops the other. `Draw` settles the area and
 * clips it to the filled part, then `DrawWhole` picks the painter's call. `Update` does nothing
 * but turn a spinning picture.
 */
#include "engine/widgets/Picture.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

constexpr float kFullTurn = 360;

Rect Inscribed(Vec2 shape, const Rect& box) {
    // The smaller ratio fits both ways: 100 x 50 in a box of 80 x 80 is scaled by 0.8 to 80 x 40.
    return Rect::Around(box.Centre(), shape * std::min(box.w / shape.x, box.h / shape.y));
}

Rect FilledPart(Rect rect, float fill, FillFrom from) {
    // Keeps the far edge in place: at a fill of 0.25, a width of 100 moves right by 75 and shrinks
    // to 25.
    if (from == FillFrom::Right) rect.x += rect.w * (1 - fill);
    if (from == FillFrom::Bottom) rect.y += rect.h * (1 - fill);
    (from == FillFrom::Left || from == FillFrom::Right ? rect.w : rect.h) *= fill;
    return rect;
}

}  // namespace

Picture::Picture(std::string_view spriteName, Colour tint) : tint(tint) {
    SetSprite(spriteName);
}

void Picture::SetSprite(const Sprite* value) {
    sprite = value;
    texture.reset();
}

void Picture::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : Atlas::Get(name));
}

void Picture::SetTexture(std::shared_ptr<const Texture> value) {
    sprite = nullptr;
    texture = std::move(value);
}

void Picture::SetFill(float amount, FillFrom from) {
    // Anything not above 0, NaN included, shows nothing.
    fill = amount > 0 ? std::min(amount, 1.0f) : 0;
    fillFrom = from;
}

void Picture::Update(float seconds) {
    // Kept within one turn, as a float that grew for ever would lose its fine steps.
    if (spin != 0) rotation = std::fmod(rotation + spin * seconds, kFullTurn);
}

void Picture::Draw(WidgetPainter& painter, const Rect& rect) const {
    if ((!sprite && !texture) || fill <= 0) return;
    const bool covers = stretched || (sprite && sprite->border > 0);
    const Rect area = covers ? rect : Inscribed(sprite ? sprite->size : texture->GetSize(), rect);
    if (fill >= 1) return DrawWhole(painter, area);
    // Draws at full size through a clip, so that a growing fill uncovers the picture and does not
    // squeeze it.
    painter.Clipped(FilledPart(area, fill, fillFrom), [&](WidgetPainter& inner) { DrawWhole(inner, area); });
}

void Picture::DrawWhole(WidgetPainter& painter, const Rect& area) const {
    if (texture) {
        painter.DrawTexture(*texture, area, rotation, tint);
    } else if (rotation != 0) {
        painter.DrawTurned(*sprite, area, rotation, tint);
    } else {
        painter.DrawSprite(*sprite, area, tint);
    }
}

}  // namespace brindlecot
