/*
 * Decides where blocks, plants and poured liquids may go, and changes the grid accordingly. UseOf
 * sorts an item into a way of use, and PlaceItem, Plant or Pour carries it out; the first two test
 * the site before touching it, while Pour puts its block in without a test. All three end in
 * PlaceInstead, which clears the cell before it places the new block.
 */
#include "world/Placement.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/Stats.h"
#include "engine/physics/Collider.h"
#include "world/Fluids.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

bool IsSupported(Site site) {
    return std::ranges::any_of(kAllSides, [site](FacingDirect side) {
        const Site neighbour = site.Toward(side);
        const Tile* tile = GetWorld().GetTile(neighbour);
        // A differing layer means that the neighbour lies in front or behind.
        return tile && (neighbour.layer != site.layer || Placement::IsSolid(*tile));
    });
}

/// The site is free or holds a fluid.
void PlaceInstead(Site site, const BlockBase& block) {
    WorldManager& world = GetWorld();
    if (world.GetTile(site)) world.RemoveFluidTile(site);
    world.PlaceBlock(site, block);
}

}  // namespace

bool Placement::IsSolid(const Tile& tile) {
    bool solid = false;
    tile.object->ForEachComponent([&solid](const Component& component) {
        const auto* collider = dynamic_cast<const Collider*>(&component);
        // One solid collider settles it, so a block with both a trigger and a solid collider is
        // solid.
        solid = solid || (collider && !collider->IsTrigger());
    });
    return solid;
}

bool Placement::IsPlaceable(const ItemBase& item) {
    using enum ItemTypes;
    constexpr std::array kNeverPlaced{NULL_, TOOLS, WEAPONS, FOOD, ITEMS, CONSUMABLE};
    // The cast also refuses an item of an allowed type whose definition is not a block.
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
    // The two must differ: a sapling gives true and so needs untilled dirt, any other plant gives
    // false and needs tilled.
    return tilled != (plant.itemID == ItemIds::kSapling);
}

Placement::Use Placement::UseOf(const ItemBase& item) {
    // Buckets come first, so a filled one pours whatever its item type is.
    if (Buckets::Find(item.itemID)) return Use::Pour;
    if (!IsPlaceable(item)) return Use::Never;
    return item.itemType == ItemTypes::PLANTS ? Use::Plant : Use::Block;
}

bool Placement::PlaceItem(Site site, const BlockBase& block) {
    if (!CanStand(site, block)) return false;
    PlaceInstead(site, block);
    return true;
}

bool Placement::Plant(Site site, const BlockBase& plant) {
    if (!CanTakeRoot(site, plant)) return false;
    if (plant.itemID != ItemIds::kSapling) Track(Stats::kPickupCrop);
    PlaceInstead(site, plant);
    return true;
}

const BlockBase& Placement::PouredBlock(const Buckets::Filled& bucket) {
    return *GetData().Item(bucket.GetBlockID()).As<BlockBase>();
}

void Placement::Pour(Site site, const Buckets::Filled& bucket) {
    PlaceInstead(site, PouredBlock(bucket));
}

void Placement::Break(Site site) {
    if (Fluids::IsGeneratedStone(site)) {
        Track(Stats::kCobbleGenerated);
    } else {
        GetWorld().RemoveTile(site);
    }
}

}  // namespace brindlecot
