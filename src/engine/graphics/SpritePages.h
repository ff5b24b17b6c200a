#pragma once

#include <array>
#include <list>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Rect.h"

namespace brindlecot {

struct Sprite;

/// Packs sprites into shared textures as they are first drawn, so that start-up and memory pay only for the
/// sprites in use. A sprite drawn small gets a halved copy, which keeps it from shimmering; every copy
/// repeats its edge pixels outwards, which keeps seams from showing between tiles.
class SpritePages {
public:
    struct Region {
        SDL_Texture* texture = nullptr;
        /// In fractions of the texture's size.
        Rect uv;
    };

    explicit SpritePages(Display& display);

    /// The copy that suits a sprite drawn at 1 / `shrink` of its baked size.
    const Region& Get(const Sprite& sprite, float shrink);

private:
    static constexpr int kLevels = 6;

    /// A row of the current page, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Region Add(const Image& image);
    Shelf& FindShelf(int width, int height);

    Display& display;
    std::vector<std::array<Region, kLevels>> regions;
    std::list<Texture> pages;
    std::list<Texture> backdrops;
    std::vector<Shelf> shelves;
};

}  // namespace brindlecot
