/*
 * Turns the joined sides of a block into a sprite and a rotation. Find collects the sides as bits,
 * the bits index a table of sixteen looks, and Show applies the look, so that six sprites serve
 * every combination.
 */
#include "world/ConnectionKey.h"

#include "world/WorldManager.h"

namespace brindlecot {

namespace {

struct Look {
    int offset;
    float rotation;
};

// By the key's index.
constexpr Look kLooks[] = {
    {0, 0},    // none
    {1, 180},  // S
    {1, 0},    // N
    {2, 0},    // NS
    {1, 90},   // W
    {3, 90},   // WS
    {3, 0},    // NW
    {4, 90},   // NWS
    {1, -90},  // E
    {3, 180},  // ES
    {3, -90},  // NE
    {4, -90},  // NES
    {2, 90},   // WE
    {4, 180},  // WES
    {4, 0},    // NWE
    {5, 0},    // NWES
};

}  // namespace

ConnectionKey ConnectionKey::Find(Site site, std::span<const TileType> tileTypes,
                                  const std::function<bool(const BlockComponent&)>& accepts) {
    ConnectionKey key;
    for (FacingDirect side : kFlatSides) {
        const auto* neighbour = GetWorld().FindBehaviour<BlockComponent>(site.Toward(side));
        const auto* tile = dynamic_cast<const ITile*>(neighbour);
        // The cast of a null neighbour is null, so `accepts` is not called for a side without a
        // behaviour.
        if (tile && tile->Offers(tileTypes) && (!accepts || accepts(*neighbour))) key.Add(side);
    }
    return key;
}

int ConnectionKey::GetSpriteOffset() const {
    // South and east make 1 + 8 = 9, which is {3, 180}: the corner drawn up and left, turned half
    // round.
    return kLooks[sides].offset;
}

float ConnectionKey::GetRotation() const {
    return kLooks[sides].rotation;
}

void ConnectionKey::Show(const BlockComponent& block, std::span<const Sprite* const> sprites,
                         int base) const {
    // With a base of 6 and an offset of 3, this is sprite 9.
    const int index = base + GetSpriteOffset();
    block.Reshape(*sprites[static_cast<std::size_t>(index)]);
    block.GetObject().SetRotation(GetRotation());
}

}  // namespace brindlecot
