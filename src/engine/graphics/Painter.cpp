/*
 * Turns sprites, textures and plain shapes into quads and hands them to SDL in batches. Draw and
 * fill calls all go through Add, which collects vertices and indices until the texture changes or
 * the batch is full. Begin and ApplyClip flush as well, since target and clip apply to a whole
 * batch. Colours are premultiplied on the way in, to suit the blend mode that Display sets. What
 * remains in the batch is not drawn until the next Flush.
 */
#include "engine/graphics/Painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/graphics/Display.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpritePages.h"

namespace brindlecot {
namespace {

// Add brings four vertices and tests the limit first, so a batch holds at most 4096 quads.
constexpr std::size_t kMaxBatchVertices = 16384;

/// With premultiplied colours, light that adds is simply light that covers nothing.
Pixel Premultiplied(Colour colour, Blend blend = Blend::Normal) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    // An orange of 1, 0.5, 0 at alpha 0.5 becomes 128, 64, 0, with alpha 128 when normal and 0
    // when additive.
    const float alpha = std::clamp(colour.a, 0.0f, 1.0f);
    return {byte(colour.r * alpha), byte(colour.g * alpha), byte(colour.b * alpha),
            byte(blend == Blend::Normal ? alpha : 0)};
}

Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.x + part.x * whole.w, whole.y + part.y * whole.h, part.w * whole.w, part.h * whole.h};
}

/// The four lines that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 frame) {
    return {rect.Min(), rect.Min() + frame, rect.Max() - frame, rect.Max()};
}

Rect Slice(const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

Quad ToQuad(const Rect& rect) {
    return {rect.Min(), Vec2{rect.x + rect.w, rect.y}, rect.Max(), Vec2{rect.x, rect.y + rect.h}};
}

Painter::Painter(Display& display, SpritePages& pages) : display(display), pages(pages) {}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Colour tint, const Rect& part) {
    DrawSprite(sprite, ToQuad(rect), tint, part);
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& quad, Colour tint, const Rect& part, Blend blend) {
    if (tint.a <= 0) return;
    // Source pixels per drawn pixel, on the axis that shrinks least: 128 columns over 32 pixels
    // give 4, 64 rows over 32 give 2, and 2 is used.
    const float shrink =
        std::min(static_cast<float>(sprite.pixelWidth) * part.w / Distance(quad[0], quad[1]),
                 static_cast<float>(sprite.pixelHeight) * part.h / Distance(quad[0], quad[3]));
    const auto& region = pages.Get(sprite, shrink);
    const Pixel colour = Premultiplied(tint, blend);
    Add(region.texture, quad, PartOf(region.uv, part), colour, colour);
}

void Painter::DrawNineSlice(const Sprite& sprite, const Rect& rect, float pixelsPerUnit, Colour tint) {
    if (rect.IsEmpty() || tint.a <= 0) return;
    if (sprite.border <= 0) return DrawSprite(sprite, rect, tint);
    // Half the rectangle is the limit, so opposite frames may meet but never overlap.
    const float frame = std::min({sprite.border * pixelsPerUnit, rect.w / 2, rect.h / 2});
    const Vec2 frameShare = Vec2{sprite.border, sprite.border} / sprite.GetSizeInUnits();
    // The scale is taken from the frame, since the middle is stretched freely. A sprite 64 pixels
    // and 2 units wide with a border of 0.5 has 16 pixels of frame; drawn 20 wide, that is 0.8.
    const auto& region = pages.Get(sprite, frameShare.x * static_cast<float>(sprite.pixelWidth) / frame);
    const auto lines = SliceLines(rect, {frame, frame});
    const auto uvLines = SliceLines(region.uv, frameShare * region.uv.Size());
    const Pixel colour = Premultiplied(tint);
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            Add(region.texture, ToQuad(Slice(lines, column, row)), Slice(uvLines, column, row), colour,
                colour);
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& rect, Colour tint, const Rect& part) {
    DrawTexture(texture, ToQuad(rect), tint, part);
}

void Painter::DrawTexture(const Texture& texture, const Quad& quad, Colour tint, const Rect& part) {
    const Pixel colour = Premultiplied(tint);
    Add(texture.Upload(display), quad, part, colour, colour);
    // The texture need not outlive this call.
    Flush();
}

void Painter::FillRect(const Rect& rect, Colour colour) {
    FillQuad(ToQuad(rect), colour);
}

void Painter::FillQuad(const Quad& quad, Colour colour) {
    if (colour.a > 0) Add(nullptr, quad, kWhole, Premultiplied(colour), Premultiplied(colour));
}

void Painter::FillGradient(const Rect& rect, Colour top, Colour bottom) {
    Add(nullptr, ToQuad(rect), kWhole, Premultiplied(top), Premultiplied(bottom));
}

void Painter::PushClip(const Rect& rect) {
    // Each entry is already cut by those below it, so the last one alone is the clip in force.
    clips.push_back(clips.empty() ? rect : rect.Intersection(clips.back()));
    ApplyClip();
}

void Painter::PopClip() {
    clips.pop_back();
    ApplyClip();
}

void Painter::Begin(const Texture* target, Vec2 targetSize) {
    // Quads still waiting belong to the old target and have to reach it before the switch.
    Flush();
    SDL_SetRenderTarget(display.GetRenderer(), target ? target->Upload(display) : nullptr);
    size = targetSize;
}

void Painter::Clear(Colour colour) {
    const Pixel pixel = Premultiplied(colour);
    SDL_SetRenderDrawColor(display.GetRenderer(), pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(display.GetRenderer());
}

void Painter::Flush() {
    if (vertices.empty()) return;
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    // Vertex is handed over as SDL_Vertex, so its fields must keep the order position, colour,
    // texture coordinate.
    SDL_RenderGeometry(display.GetRenderer(), batchTexture,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void Painter::Add(SDL_Texture* texture, const Quad& quad, const Rect& uv, Pixel top, Pixel bottom) {
    if (!clips.empty() && clips.back().IsEmpty()) return;
    // The flush draws with the old batchTexture, so it has to come before the new one is stored.
    if (texture != batchTexture || vertices.size() >= kMaxBatchVertices) Flush();
    batchTexture = texture;
    const int first = static_cast<int>(vertices.size());
    const Quad uvs = ToQuad(uv);
    for (const int corner : {0, 1, 2, 3}) {
        // SDL refuses a whole batch for one coordinate that rounding has pushed past the texture's edge.
        const Vec2 inside{std::clamp(uvs[corner].x, 0.0f, 1.0f), std::clamp(uvs[corner].y, 0.0f, 1.0f)};
        vertices.push_back({quad[corner], corner < 2 ? top : bottom, inside});
    }
    // Two triangles share the diagonal from corner 0 to corner 2; a second quad in the batch gets
    // 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Painter::ApplyClip() {
    Flush();
    if (clips.empty()) {
        SDL_RenderSetClipRect(display.GetRenderer(), nullptr);
        return;
    }
    const auto whole = [](float value) { return static_cast<int>(std::lrint(value)); };
    const Rect& clip = clips.back();
    // A clip 0.4 pixels wide would round to nothing and is kept at one pixel. Under a clip that is
    // really empty, Add drops the quads itself.
    const SDL_Rect area{whole(clip.x), whole(clip.y), std::max(whole(clip.w), 1), std::max(whole(clip.h), 1)};
    SDL_RenderSetClipRect(display.GetRenderer(), &area);
}

}  // namespace brindlecot
