/*
 * Converts drawing in interface units to pixels and passes it to the shared `Painter`. Rectangles
 * go through `ToPixels` and colours through `Faded`, so a copy of this object carries the scale,
 * opacity and visible area down the widget tree.
 */
#include "engine/widgets/WidgetPainter.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"
#include "engine/text/TextBlock.h"

namespace brindlecot {
namespace {

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

Quad Turned(const Rect& rect, float degrees) {
    Quad quad = ToQuad(rect);
    for (Vec2& corner : quad) corner = rect.Centre() + Rotated(corner - rect.Centre(), degrees);
    return quad;
}

}  // namespace

void WidgetPainter::DrawSprite(const Sprite& sprite, const Rect& rect, Colour tint) {
    painter.DrawNineSlice(sprite, ToPixels(rect), scale, Faded(tint));
}

void WidgetPainter::DrawSprite(std::string_view name, const Rect& rect, Colour tint) {
    DrawSprite(*Atlas::Get(name), rect, tint);
}

void WidgetPainter::DrawTurned(const Sprite& sprite, const Rect& rect, float degreesClockwise, Colour tint) {
    painter.DrawSprite(sprite, Turned(ToPixels(rect), degreesClockwise), Faded(tint));
}

void WidgetPainter::DrawTexture(const Texture& texture, const Rect& rect, float degreesClockwise,
                                Colour tint) {
    painter.DrawTexture(texture, Turned(ToPixels(rect), degreesClockwise), Faded(tint));
}

void WidgetPainter::DrawText(TextBlock& text, const Rect& box) {
    if (text.GetWords().empty()) return;
    const TextBlock::Raster& raster = text.Rasterise(box.Size(), scale);
    // The raster is already made at this scale, so it is drawn at its texture's own size and not
    // stretched to the box.
    const Vec2 corner = ToPixels(box).Min() + raster.offset;
    painter.DrawTexture(*raster.texture, Rect::Between(corner, corner + raster.texture->GetSize()),
                        Faded(kWhite));
}

void WidgetPainter::FillRect(const Rect& rect, Colour colour) {
    painter.FillRect(ToPixels(rect), Faded(colour));
}

WidgetPainter WidgetPainter::PushClip(const Rect& rect) const {
    // The clip lands on the shared painter, while the visible area narrows in the copy alone;
    // `PopClip` must follow.
    painter.PushClip(ToPixels(rect));
    WidgetPainter inner = *this;
    inner.visibleArea = visibleArea.Intersection(rect);
    return inner;
}

void WidgetPainter::PopClip() const {
    painter.PopClip();
}

Rect WidgetPainter::ToPixels(const Rect& rect) const {
    // Rounds both corners rather than the size, so neighbours keep a common edge: at scale 1.5,
    // spans 0 to 3 and 3 to 6 become 0 to 5 and 5 to 9.
    return Rect::Between(Rounded(rect.Min() * scale), Rounded(rect.Max() * scale));
}

}  // namespace brindlecot
