#pragma once

#include <string_view>

#include "engine/math/Colour.h"
#include "engine/math/Rect.h"

namespace brindlecot {

class Painter;
class TextBlock;
class Texture;
struct Sprite;

/// Draws in interface units, on whole pixels, with the opacity and the clipping of a widget's ancestors.
/// Each widget gets its own copy.
class WidgetPainter {
public:
    WidgetPainter(Painter& painter, float scale, const Rect& visibleArea)
        : painter(painter), scale(scale), visibleArea(visibleArea) {}

    /// Covers the rectangle; a nine-slice sprite keeps its frame.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Colour tint = kWhite);
    void DrawSprite(std::string_view name, const Rect& rect, Colour tint = kWhite);
    void DrawTurned(const Sprite& sprite, const Rect& rect, float degreesClockwise, Colour tint = kWhite);
    void DrawTexture(const Texture& texture, const Rect& rect, float degreesClockwise = 0,
                     Colour tint = kWhite);
    void DrawText(TextBlock& text, const Rect& box);
    void FillRect(const Rect& rect, Colour colour);

    void Fade(float factor) { alpha *= factor; }
    bool IsInvisible() const { return alpha <= 0; }
    bool CanSee(const Rect& rect) const { return visibleArea.Overlaps(rect); }

    /// Calls `draw` with a painter that stays inside `rect`.
    template <typename Draw>
    void Clipped(const Rect& rect, const Draw& draw) const {
        WidgetPainter inner = PushClip(rect);
        draw(inner);
        PopClip();
    }

private:
    WidgetPainter PushClip(const Rect& rect) const;
    void PopClip() const;
    Rect ToPixels(const Rect& rect) const;
    Colour Faded(Colour colour) const { return colour.WithAlpha(colour.a * alpha); }

    Painter& painter;
    float scale;
    Rect visibleArea;
    float alpha = 1;
};

}  // namespace brindlecot
