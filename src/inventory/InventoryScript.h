#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Handle.h"
#include "inventory/SlotStore.h"

namespace brindlecot {

class IAltUI;
class PlayerInventory;

/// A grid of slots within the player's reach: a store, and the rules by which units come and go there.
/// A unit that finds no room falls at the player's feet.
class InventoryScript final : public Tracked {
public:
    static constexpr int kChoose = SlotStore::kNoSlot;

    /// One of the player's own grids.
    InventoryScript(InventoryType inventoryType, SlotStore& store, PlayerInventory& player);
    /// A grid of a window, over a store of the window's owner.
    InventoryScript(IAltUI& owner, SlotStore& store, PlayerInventory& player);

    InventoryType GetType() const { return inventoryType; }
    SlotStore& GetStore() const { return store; }
    std::span<const ItemAndAmount> GetItems() const { return store.GetItems(); }
    const ItemAndAmount& operator[](int slot) const { return store[slot]; }
    /// The store has gone with its block, and nothing else may be asked.
    bool IsGone() const { return inventoryType == InventoryType::MACHINE && !lastAltUi; }

    /// Adds one unit. With `kChoose` it joins the last partial stack of its kind; the bag then prefers the
    /// toolbar to an empty slot of its own. A named slot must be empty or hold the item, and has no limit.
    /// What lands in the bag or the toolbar counts as picked up.
    void AddItem(int itemNumber, int slotNum, float metaData) {
        AddUnit(itemNumber, slotNum, metaData, true);
    }
    void AddMultipleItems(int itemNum, int slotNum, int quantity, float metaData);
    /// Adds the units where `AddItem` would choose, for a stack that only changes places, as from another
    /// slot or a window: none of it counts as picked up.
    void Rehouse(const ItemAndAmount& stack);
    bool isFullCheckWithItem(int itemID, float metaData) const {
        return store.IsFullWithItem(itemID, metaData);
    }
    bool isFullCheck() const { return store.FindEmpty() == SlotStore::kNoSlot; }
    /// The stack that `AddItem` would grow; else -1 when a slot is empty, and -2 when none is.
    int getStackSlot(int itemID, float metaData) const;

    /// Takes one unit from the first slot of that kind; false when there is none.
    bool UseItem(int itemNumber, float metaData);
    bool UseItemInSlot(int slot);
    /// Takes one unit from this grid, or else one with exactly that metaData from the toolbar.
    bool UseItemInMainInventories(int itemNumber, float metaData, bool metaSpecific);
    /// Takes one unit as `UseItemInMainInventories` does and adds one of `givenID` in its place, as for a
    /// bucket filled or emptied; false, with nothing changed, when there is no such unit.
    bool ExchangeOne(int usedID, float metaData, std::optional<int> givenID);
    void UseMultipleItems(int itemNum, int quantity, float metaData, bool metaSpecific);
    /// Removes the first stack of exactly that amount, or else that many units from the first larger one.
    void RemoveItemStack(int itemNumber, int amount, float metaData);
    /// Destroys every stack; the bag clears the toolbar too.
    void ClearInventorys();
    /// Throws every stack into the world at the player.
    void EmptyItems();

    /// MAIN or TOOLBAR, whichever holds the item first; STANDARD for neither.
    InventoryType FindItemInMainInventories(const ItemBase& item, float metaData, bool metaSpecific) const;
    /// -1 when no slot holds it.
    int FindItemSlot(int itemID, float metaData, bool metaSpecific) const;
    bool checkIfItemAdded(const ItemBase& item, float metaData) const;
    void ChangeMetaData(float newValue, int slotNum);

    Inventory SaveInventory() const;
    /// Puts each saved stack into its own slot, and gives back those that have none.
    [[nodiscard]] std::vector<ItemAndAmount> LoadInventory(const Inventory& saved);

    /// Tells the grid's owner that the player has changed its slots.
    void InventoryUpdated() const;
    /// Has the held item read again, if this is the toolbar.
    void RefreshSlot() const;

    std::function<void()> onUpdated;

private:
    void AddUnit(int itemNumber, int slotNum, float metaData, bool pickedUp);

    InventoryType inventoryType;
    SlotStore& store;
    PlayerInventory& player;
    Handle<IAltUI> lastAltUi;
};

/// The grid, unless it is gone or its store has gone with its block.
inline InventoryScript* Present(const Handle<InventoryScript>& grid) {
    return grid && !grid->IsGone() ? grid.Get() : nullptr;
}

}  // namespace brindlecot
