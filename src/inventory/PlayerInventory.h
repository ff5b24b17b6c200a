#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "inventory/IInventoryUser.h"
#include "inventory/StackHand.h"
#include "save/SaveParticipants.h"
#include "world/WorldLinks.h"

namespace brindlecot {

/// All that the player carries: the four grids and the stacks under the fingers. It is restored from the
/// moment it exists, raises "InventoryLoaded" at its first frame, and writes itself into every save.
class PlayerInventory final : public Component,
                              public Singleton<PlayerInventory>,
                              public IPlayerItems,
                              public ISaveContributor {
public:
    static constexpr int kToolbarSlots = 9;
    static constexpr int kBagSlots = 24;
    static constexpr int kSplitterSlots = 3;

    PlayerInventory() : Singleton(this) {}

    void SetUser(IInventoryUser& value) { user = value; }

    InventoryScript& GetToolbar() { return toolbar; }
    InventoryScript& GetBag() { return bag; }

    /// A slot of the bag or the toolbar.
    struct Holder {
        InventoryScript* grid;
        int slot;
    };
    /// Where the item lies first, in the bag and then in the toolbar; nowhere, when neither holds it.
    std::optional<Holder> FindInMainInventories(int itemID, float metaData, bool metaSpecific);
    /// The one slot that crafting fills.
    InventoryScript& GetOutput() { return output; }
    InventoryScript& GetSplitter() { return splitter; }
    StackHand& GetHand() { return hand; }

    int GetActiveSlot() const { return activeSlot; }
    const ItemAndAmount& GetHeld() const { return toolbar[activeSlot]; }
    void ChangeSelectedSlot(int slot);
    void RefreshHeldItem() const;

    bool TryPickUp(const ItemBase& item, float metaData) override;
    /// New units, one by one by the rules of the bag's `AddItem`, so that they count as picked up.
    void AddToBag(const ItemAndAmount& stack);
    void DropAtFeet(const ItemAndAmount& stack) const;

    bool IsInventoryOpen() const override { return inventoryOpen; }

    /// A stack under a finger is saved in its old slot if it can be, and else in the bag. A block's slot is
    /// lent it only while the file is written.
    void ContributeTo(SavedList& save) override;
    void Written() override;

private:
    friend class InventoryScreen;

    struct SavedGrid {
        const char* inventoryName;
        InventoryScript* grid;
    };

    /// A block's slot whose record holds a lifted stack for a save.
    struct Loan {
        Handle<InventoryScript> grid;
        int slot;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void SetInventoryOpen(bool open);
    std::array<SavedGrid, 4> GetSavedGrids();
    void SaveLifted(const ItemData& lifted, SavedList& save);

    SlotStore toolbarSlots{kToolbarSlots};
    SlotStore bagSlots{kBagSlots};
    SlotStore outputSlot{1};
    SlotStore splitterSlots{kSplitterSlots};
    InventoryScript toolbar{InventoryType::TOOLBAR, toolbarSlots, *this};
    InventoryScript bag{InventoryType::MAIN, bagSlots, *this};
    InventoryScript output{InventoryType::STANDARD, outputSlot, *this};
    InventoryScript splitter{InventoryType::SPLIT, splitterSlots, *this};
    StackHand hand{*this};

    /// Saved stacks for which there is no slot. They go into the bag, or at the player's feet, once the
    /// player stands in the world.
    std::vector<ItemAndAmount> homeless;
    std::vector<Loan> loans;
    Handle<IInventoryUser> user;
    int activeSlot = 0;
    int unreportedTorches = 0;
    bool inventoryOpen = false;
};

/// The inventory of the world that is being played.
inline PlayerInventory& GetInventory() {
    return *PlayerInventory::instance;
}

}  // namespace brindlecot
