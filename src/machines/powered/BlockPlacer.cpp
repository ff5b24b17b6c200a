#include "machines/powered/BlockPlacer.h"

#include "core/DataManager.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr int kPlacingSlot = 0;

}  // namespace

bool BlockPlacer::OutputItems() {
    if (!HasWork()) return true;
    const ItemBase& item = *inputItems[kPlacingSlot].item;
    if (const Buckets::Filled* bucket = Buckets::Find(item.itemID)) {
        Pour(*bucket);
        return true;
    }
    if (!Placement::IsPlaceable(item)) return false;
    const BlockBase& block = *item.As<BlockBase>();
    if (item.itemType == ItemTypes::PLANTS) return Plant(block);
    // Only a block that can stand there clears the target's liquid: clearing it first would pour the liquid
    // away for a block that is then not placed.
    if (Placement::CanStand(GetTarget(), block)) PlaceItem(block);
    return true;
}

bool BlockPlacer::HasInputItems() const {
    for (int slot = 0; slot < inputItems.GetSize(); ++slot) {
        if (GetIngredientSlots().Allows(slot) && !inputItems[slot].IsEmpty()) return true;
    }
    return false;
}

bool BlockPlacer::PlaceSpaceFull() const {
    const Tile* tile = GetWorld().GetTile(GetTarget());
    return tile ? !tile->IsFluid() : !GetTarget().Exists();
}

void BlockPlacer::Pour(const Buckets::Filled& bucket) {
    PlaceItem(*GetData().Item(bucket.GetBlockID()).As<BlockBase>());
    if (const std::optional<int> emptyID = bucket.Leaves()) AddItemToOutPut(UnitOf(GetData().Item(*emptyID)));
}

bool BlockPlacer::Plant(const BlockBase& plant) {
    if (!Placement::CanTakeRoot(GetTarget(), plant)) return false;
    if (plant.itemID != ItemIds::kSapling) Track("Pickup Crop");
    PlaceItem(plant);
    return true;
}

void BlockPlacer::PlaceItem(const BlockBase& block) {
    if (GetWorld().CheckSpaceAvailable(GetTarget())) GetWorld().RemoveFluidTile(GetTarget());
    GetWorld().PlaceBlock(GetTarget(), block);
    inputItems.TakeAt(kPlacingSlot);
    HasSpace();
}

}  // namespace brindlecot
