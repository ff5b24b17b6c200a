#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "core/interfaces/ItemExchange.h"
#include "inventory/SlotStore.h"
#include "inventory/window/WindowBlock.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// Destroys whatever is dropped into its window or pushed into it. It is never full, so no pipe waits for it.
class Bin final : public BlockComponent, public WindowBlock, public IItemInput, public ITile {
public:
    void Init() override { RefreshNeighbours(GetTileType()); }

    void BuildWindow(BlockWindow& window) override;
    void ItemsUpdated() override { mouth.Clear(); }

    bool IsFullWithItem(int /*itemID*/, float /*metaData*/) const override { return false; }
    bool AddItem(const ItemBase& /*item*/, FacingDirect /*sourceDirction*/, float /*metaData*/) override {
        return true;
    }
    void AddPusher(IItemPusher& /*itemPusher*/) override {}
    void RemovePusher(IItemPusher& /*itemPusher*/) override {}

    std::span<const TileType> GetTileType() const override;

private:
    SlotStore mouth{1};
};

}  // namespace brindlecot
