#pragma once

#include <span>
#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"

namespace brindlecot {

/// Every sprite of the game, by name. Read once per process, immutable, and usable without a window.
/// The first call throws `AssetError` when the baked file is missing or damaged.
class Atlas {
public:
    /// Never null: an unknown name is logged and gives a placeholder.
    static const Sprite* Get(std::string_view name);
    /// Null when no sprite has that name.
    static const Sprite* Find(std::string_view name);
    static std::span<const Sprite> GetAll();

    /// A copy of the sprite's pixels.
    static Image GetImage(const Sprite& sprite);
};

/// A picture of its own with the sprite's pixels.
[[nodiscard]] inline Image SetTexture(const Sprite& sprite) {
    return Atlas::GetImage(sprite);
}

}  // namespace brindlecot
