#include "world/Placement.h"

#include <algorithm>

#include "core/ItemIds.h"
#include "engine/physics/Collider.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

bool IsSupported(Site site) {
    return std::ranges::any_of(kAllSides, [site](FacingDirect side) {
        const Site neighbour = site.Toward(side);
        const Tile* tile = GetWorld().GetTile(neighbour);
        return tile && (neighbour.layer != site.layer || Placement::IsSolid(*tile));
    });
}

}  // namespace

bool Placement::IsSolid(const Tile& tile) {
    bool solid = false;
    tile.object->ForEachComponent([&solid](const Component& component) {
        const auto* collider = dynamic_cast<const Collider*>(&component);
        solid = solid || (collider && !collider->IsTrigger());
    });
    return solid;
}

bool Placement::IsPlaceable(const ItemBase& item) {
    using enum ItemTypes;
    constexpr std::array kNeverPlaced{NULL_, TOOLS, WEAPONS, FOOD, ITEMS, CONSUMABLE};
    return std::ranges::count(kNeverPlaced, item.itemType) == 0 && item.As<BlockBase>();
}

bool Placement::CanStand(Site site, const BlockBase& block) {
    const auto* large = block.As<LargeBlockBase>();
    return IsSupported(site) && (!large || GetWorld().CheckSpawnLargeBlock(site, *large));
}

bool Placement::CanTakeRoot(Site site, const ItemBase& plant) {
    const Tile* soil = GetWorld().GetTile(site.Below());
    if (!soil || soil->block->materialType != MaterialType::DIRT) return false;
    const bool tilled = soil->block->itemName == ItemNames::kTilledDirt;
    return tilled != (plant.itemID == ItemIds::kSapling);
}

}  // namespace brindlecot
