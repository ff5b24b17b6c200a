/*
 * Keeps items in one `SlotStore` and exposes it both as an outlet to take from and as an intake to
 * add to. Questions go straight to the store, while changes by pipes pass through `UseItem` and
 * `AddItem`, which also announce the new space or item.
 */
#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "inventory/ItemIntake.h"
#include "inventory/ItemOutlet.h"
#include "inventory/SlotStore.h"
#include "inventory/window/WindowBlock.h"
#include "world/BlockComponent.h"

namespace brindlecot {

struct ContainerBase;

/// A chest: slots that the player and pipes fill and empty, and that spill when it is removed.
class Container final : public BlockComponent,
                        public WindowBlock,
                        public ItemOutlet,
                        public ItemIntake,
                        public ITile {
public:
    void Init() override;

    void BuildWindow(BlockWindow& window) override;
    void ItemsUpdated() override;

    bool IsEmpty() const override { return items.IsEmpty(); }
    std::span<const ItemAndAmount> GetItems() const override { return items.GetItems(); }
    // The item's id and the metaData alone choose the unit; false means that nothing was taken.
    bool TakeItem(const ItemBase& item, float metaData) override { return UseItem(item.itemID, metaData); }
    [[nodiscard]] bool UseItem(int itemNumber, float metaData);

    bool IsFullWithItem(int itemID, float metaData) const override {
        return items.IsFullWithItem(itemID, metaData);
    }
    bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) override;

    std::span<const TileType> GetTileType() const override;

private:
    void onDeactivate() override { items.Spill(GetSite()); }
    const ContainerBase& GetDefinition() const;

    // Gets its slot count only in `Init`, which binds it to the block's saved record.
    SlotStore items;
};

}  // namespace brindlecot
