#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>

#include "core/Enums.h"
#include "engine/graphics/Atlas.h"

namespace brindlecot {

struct SavedList;

namespace Utilities {

/// The bytes of a cloud copy; none for a null record.
[[nodiscard]] std::string SerializeToByteArray(const SavedList* world);

/// Null when the bytes hold no readable world.
[[nodiscard]] std::shared_ptr<SavedList> Deserialize(std::string_view bytes);

/// The first id that an `OrderedMap` does not use, counting up from its smallest; `minimum` when it is empty.
[[nodiscard]] int FirstFreeId(const auto& table, int minimum) {
    int id = table.empty() ? minimum : std::ranges::min(table | std::views::keys);
    while (table.Contains(id)) ++id;
    return id;
}

[[nodiscard]] int FirstFreeTree(const auto& trees, int minimum) {
    return FirstFreeId(trees, minimum);
}

[[nodiscard]] int FirstFreeMob(const auto& creatures, int minimum) {
    return FirstFreeId(creatures, minimum);
}

[[nodiscard]] constexpr FacingDirect InverseFacingDirection(FacingDirect side) {
    switch (side) {
        case FacingDirect::DOWN: return FacingDirect::UP;
        case FacingDirect::UP: return FacingDirect::DOWN;
        case FacingDirect::LEFT: return FacingDirect::RIGHT;
        case FacingDirect::RIGHT: return FacingDirect::LEFT;
        case FacingDirect::FRONT: return FacingDirect::BACK;
        case FacingDirect::BACK: return FacingDirect::FRONT;
        default: return side;
    }
}

/// The text without any occurrence of the word.
[[nodiscard]] std::string removeStringFromString(std::string text, std::string_view word);

/// A picture of its own with the sprite's pixels.
[[nodiscard]] inline Image SetTexture(const Sprite& sprite) {
    return Atlas::GetImage(sprite);
}

/// The truncated mean of red, green and blue over all pixels, with alpha 0.
[[nodiscard]] Pixel GetAverageColour(const Image& texture);

}  // namespace Utilities
}  // namespace brindlecot
