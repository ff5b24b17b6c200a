/*
 * Spends units from the first input slot on the cell in front, choosing by the item's use whether
 * to pour, plant or place. OutputItems asks HasWork again, as the slot or the cell may have
 * changed during the cycle, then hands over to Pour, Plant or PlaceItem. Its result tells whether
 * the cycle is done; false leaves it waiting.
 */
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
    switch (Placement::UseOf(item)) {
        case Placement::Use::Pour: Pour(*Buckets::Find(item.itemID)); return true;
        case Placement::Use::Plant: return Plant(*item.As<BlockBase>());
        // A block that cannot stand there stays in the slot, and the cycle still counts as done.
        case Placement::Use::Block: PlaceItem(*item.As<BlockBase>()); return true;
        case Placement::Use::Never: return false;
    }
    return false;
}

bool BlockPlacer::HasInputItems() const {
    for (int slot = 0; slot < inputItems.GetSize(); ++slot) {
        if (GetIngredientSlots().Allows(slot) && !inputItems[slot].IsEmpty()) return true;
    }
    return false;
}

// A cell without a tile is free if it exists; one outside the world counts as full, so HasWork is
// false there.
bool BlockPlacer::PlaceSpaceFull() const {
    const Tile* tile = GetWorld().GetTile(GetTarget());
    return tile ? !tile->IsFluid() : !GetTarget().Exists();
}

void BlockPlacer::Pour(const Buckets::Filled& bucket) {
    Placement::Pour(GetTarget(), bucket);
    UseItem();
    if (const std::optional<int> emptyID = bucket.Leaves()) AddItemToOutPut(UnitOf(GetData().Item(*emptyID)));
}

bool BlockPlacer::Plant(const BlockBase& plant) {
    if (!Placement::Plant(GetTarget(), plant)) return false;
    UseItem();
    return true;
}

void BlockPlacer::PlaceItem(const BlockBase& block) {
    if (Placement::PlaceItem(GetTarget(), block)) UseItem();
}

void BlockPlacer::UseItem() {
    inputItems.TakeAt(kPlacingSlot);
    HasSpace();
}

}  // namespace brindlecot
