#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/math/Colour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

struct SDL_Texture;

namespace brindlecot {

class Display;
class SpritePages;
class Texture;
struct Sprite;

/// Where a picture's top left, top right, bottom right and bottom left corners go; any rotation or mirroring.
using Quad = std::array<Vec2, 4>;

/// The corners of a rectangle whose y runs down.
Quad ToQuad(const Rect& rect);

enum class Blend { Normal, Additive };

/// Draws in call order, in pixels from the top left of the screen or texture, and joins what it can into
/// batches.
class Painter {
public:
    /// The part of a picture that is all of it. Parts are in fractions of its size, from its top left.
    static constexpr Rect kWhole{0, 0, 1, 1};

    Painter(Display& display, SpritePages& pages);

    /// Size of what is being drawn into, in pixels.
    Vec2 GetSize() const { return size; }

    void DrawSprite(const Sprite& sprite, const Rect& rect, Colour tint = kWhite, const Rect& part = kWhole);
    void DrawSprite(const Sprite& sprite, const Quad& quad, Colour tint = kWhite, const Rect& part = kWhole,
                    Blend blend = Blend::Normal);
    /// Keeps the sprite's frame at `pixelsPerUnit` pixels a drawing unit (less where `rect` is too small for
    /// that) and stretches the rest. A sprite without a border is stretched whole.
    void DrawNineSlice(const Sprite& sprite, const Rect& rect, float pixelsPerUnit, Colour tint = kWhite);
    void DrawTexture(const Texture& texture, const Rect& rect, Colour tint = kWhite,
                     const Rect& part = kWhole);
    void DrawTexture(const Texture& texture, const Quad& quad, Colour tint = kWhite,
                     const Rect& part = kWhole);
    void FillRect(const Rect& rect, Colour colour);
    void FillQuad(const Quad& quad, Colour colour);
    void FillGradient(const Rect& rect, Colour top, Colour bottom);

    /// Until the matching `PopClip`, nothing is drawn outside `rect`, nor outside the clips pushed before it.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Starts drawing into `target`, or into the window when that is null.
    void Begin(const Texture* target, Vec2 targetSize);
    void Clear(Colour colour);
    /// Hands over what has been batched; needed before the result is shown or read.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Pixel colour;
        Vec2 uv;
    };

    void Add(SDL_Texture* texture, const Quad& quad, const Rect& uv, Pixel top, Pixel bottom);
    void ApplyClip();

    Display& display;
    SpritePages& pages;
    Vec2 size;
    SDL_Texture* batchTexture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> clips;
};

}  // namespace brindlecot
