/*
 * Connects a chest's slots to its saved record, its window and its neighbours. `UseItem` and
 * `AddItem` announce a change only if the store accepted it, so a refused unit triggers nothing.
 */
#include "inventory/blocks/Container.h"

#include "core/definitions/ContainerBase.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

void Container::Init() {
    items.Bind(OwnRecord(&SavableBlocks::containerDictionary).items, GetDefinition().slotCount, GetSite());
    RefreshNeighbours(GetTileType());
}

void Container::BuildWindow(BlockWindow& window) {
    window.GetBody().AddSlots(items);
}

// The call doesn't say which way items moved, so both are announced: items if there are any, space
// in either case.
void Container::ItemsUpdated() {
    if (!IsEmpty()) ItemAddedToSelf();
    SpaceAddedToSelf();
}

bool Container::UseItem(int itemNumber, float metaData) {
    if (!items.Take(itemNumber, metaData)) return false;
    SpaceAddedToSelf();
    return true;
}

bool Container::AddItem(const ItemBase& item, FacingDirect /*sourceDirction*/, float metaData) {
    if (!items.Add(item, metaData)) return false;
    ItemAddedToSelf();
    return true;
}

std::span<const TileType> Container::GetTileType() const {
    return GetDefinition().tileTypes;
}

const ContainerBase& Container::GetDefinition() const {
    // The cast is unchecked: the block must be defined as a `ContainerBase`, as slot count and
    // tile types are read through it.
    return static_cast<const ContainerBase&>(GetBlock());
}

}  // namespace brindlecot
