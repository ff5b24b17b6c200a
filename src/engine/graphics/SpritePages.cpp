/*
 * Finds or makes the texture region for a sprite at a given shrink. A request picks a halving
 * level and returns the stored region if there is one; otherwise the image is scaled down, placed
 * on a shelf of the newest page and written there. Large images bypass the pages.
 */
#include "engine/graphics/SpritePages.h"

#include <utility>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Display.h"

namespace brindlecot {
namespace {

constexpr int kPageSide = 2048;
/// A larger sprite gets a texture to itself.
constexpr int kMaxSharedSide = 600;
/// Bilinear sampling copes with a little more than two texels to a pixel.
constexpr float kMaxShrink = 2.3f;

// Adds a border one pixel wide, in which clamping the coordinates repeats the nearest edge pixel.
Image Padded(const Image& image) {
    Image padded(image.GetWidth() + 2, image.GetHeight() + 2);
    for (int y = 0; y < padded.GetHeight(); ++y) {
        for (int x = 0; x < padded.GetWidth(); ++x) {
            padded.At(x, y) = image.At(std::clamp(x - 1, 0, image.GetWidth() - 1),
                                       std::clamp(y - 1, 0, image.GetHeight() - 1));
        }
    }
    return padded;
}

}  // namespace

// Sized once for the whole atlas, so references returned by `Get` stay valid.
SpritePages::SpritePages(Display& display) : display(display), regions(Atlas::GetAll().size()) {}

const SpritePages::Region& SpritePages::Get(const Sprite& sprite, float shrink) {
    int level = 0;
    // A shrink of 5 halves to 2.5 and then to 1.25, which gives level 2, a quarter of the size.
    for (; shrink > kMaxShrink && level < kLevels - 1; shrink /= 2) ++level;
    Region& region = regions[sprite.index][level];
    if (region.texture) return region;

    Image image = Atlas::GetImage(sprite);
    if (level > 0)
        image =
            image.Resized(std::max(sprite.pixelWidth >> level, 1), std::max(sprite.pixelHeight >> level, 1));
    return region = Add(image);
}

SpritePages::Region SpritePages::Add(const Image& image) {
    if (std::max(image.GetWidth(), image.GetHeight()) > kMaxSharedSide) {
        return {backdrops.emplace_back(image).Upload(display), {0, 0, 1, 1}};
    }
    Image padded = Padded(image);
    Shelf& shelf = FindShelf(padded.GetWidth(), padded.GetHeight());
    const int left = std::exchange(shelf.used, shelf.used + padded.GetWidth());
    // The shelves all belong to the last page. `FindShelf` may add one, so it has to run before
    // this.
    SDL_Texture* page = pages.back().Upload(display);
    Display::Write(page, left, shelf.top, std::move(padded));

    const auto share = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
    // Leaves the border out, so the region covers just the image itself.
    return {page, {share(left + 1), share(shelf.top + 1), share(image.GetWidth()), share(image.GetHeight())}};
}

SpritePages::Shelf& SpritePages::FindShelf(int width, int height) {
    // A shelf may be up to half as tall again as needed: a height of 40 takes shelves of 40 to 60,
    // so low sprites do not use up tall rows.
    const auto suits = [&](const Shelf& shelf) {
        return shelf.used + width <= kPageSide && shelf.height >= height &&
               shelf.height <= height + height / 2;
    };
    if (const auto found = std::ranges::find_if(shelves, suits); found != shelves.end()) return *found;

    // With no shelves yet, the top counts as the page's end, which forces the first page to be
    // made.
    const int top = shelves.empty() ? kPageSide : shelves.back().top + shelves.back().height;
    if (top + height <= kPageSide) return shelves.emplace_back(Shelf{top, height});
    pages.emplace_back(kPageSide, kPageSide);
    // Forgets the old page's shelves; the room left on them is not used again.
    shelves = {Shelf{0, height}};
    return shelves.back();
}

}  // namespace brindlecot
