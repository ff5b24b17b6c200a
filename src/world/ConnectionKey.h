#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "core/interfaces/BlockInterfaces.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// The sides of its own layer on which a cable or pipe joins a neighbour, and the look that shows them.
class ConnectionKey {
public:
    /// A look is a group of this many sprites: no arm, one (up), straight, corner (up and left), three-way
    /// (up, left and right) and four-way.
    static constexpr int kSpritesPerLook = 6;

    /// Joins the neighbours that offer one of these kinds of connection and, if given, pass `accepts`.
    static ConnectionKey Find(Site site, std::span<const TileType> tileTypes,
                              const std::function<bool(const BlockComponent&)>& accepts = {});

    /// FRONT and BACK are never joined.
    void Add(FacingDirect side) { sides |= Bit(side); }

    /// 0 to 15: south counts 1, north 2, west 4 and east 8.
    std::size_t GetIndex() const { return sides; }

    int GetSpriteOffset() const;

    /// Degrees, counter-clockwise.
    float GetRotation() const;

    /// Gives the block the sprite, outline and rotation of this key, in the look that begins at `base`.
    void Show(const BlockComponent& block, std::span<const Sprite* const> sprites, int base = 0) const;

private:
    static constexpr std::uint8_t Bit(FacingDirect side) {
        return side <= FacingDirect::RIGHT ? static_cast<std::uint8_t>(1 << static_cast<int>(side)) : 0;
    }

    std::uint8_t sides = 0;
};

}  // namespace brindlecot
