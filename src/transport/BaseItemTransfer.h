#pragma once

#include "core/definitions/ItemTransferBase.h"
#include "core/interfaces/BlockInterfaces.h"
#include "inventory/ItemIntake.h"
#include "inventory/SlotStore.h"
#include "world/Facing.h"
#include "world/NeighbourCache.h"

namespace brindlecot {

/// The plain item pipe, and the base of every other kind. It takes units from any side and, on a timer of its
/// own, pushes them on one at a time: to the first side in the order of kAllSides that takes one, but never
/// back to where they came from. The timer stops when nothing can move.
class BaseItemTransfer : public BlockComponent, public ItemIntake, public IItemPusher, public ITile {
public:
    void Init() override;

    bool IsFullWithItem(int itemID, float metaData) const override {
        return storedItems.IsFullWithItem(itemID, metaData);
    }
    bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) override;
    void SpaceAdded() override { StartTicking(); }

    std::span<const TileType> GetTileType() const override { return GetDefinition().tileTypes; }
    bool IsTileable() const override { return GetDefinition().tileable; }
    void UpdateSelf() override;

protected:
    const ItemTransferBase& GetDefinition() const { return static_cast<const ItemTransferBase&>(GetBlock()); }
    float GetTickRate() const { return tickRate; }

    /// Registers with the neighbours; runs at set-up and whenever one arrives.
    virtual void SetupInputs();

    /// One tick's pushing. False when it ended because nothing more could move.
    virtual bool PushUnits();
    virtual bool PushOneUnit();

    /// A unit has left, or the player has changed the slots.
    virtual void HasSpace();

    /// Nothing while the timer runs, or the pipe is empty.
    void StartTicking();
    /// After a turn of the wrench: the pipe shows its new way, and what it holds may move on that way.
    void Reroute() {
        UpdateSelf();
        StartTicking();
    }

    /// Moves one unit from the first slot that `allows` and that the neighbour on that side takes.
    template <class Allows>
    bool PushTo(FacingDirect side, Allows allows) {
        IItemInput* receiver = itemInputs.At(*this, side);
        for (int slot = 0; receiver && slot < storedItems.GetSize(); ++slot) {
            const ItemAndAmount& stack = storedItems[slot];
            if (stack.IsEmpty() || !allows(slot) ||
                receiver->IsFullWithItem(stack.item->itemID, stack.metaData))
                continue;
            if (receiver->AddItem(*stack.item, InverseFacingDirection(side), stack.metaData))
                return UseItemInSlot(slot);
        }
        return false;
    }

    bool PushTo(FacingDirect side) {
        return PushTo(side, [](int) { return true; });
    }

    /// The side from which the slot's latest unit came.
    FacingDirect& SourceOf(int slot) {
        return record->storedItems[static_cast<std::size_t>(slot)].facingDirect;
    }

    /// False for an empty slot or `SlotStore::kNoSlot`.
    bool UseItemInSlot(int slot);

    SlotStore storedItems;

    void FetchAhead() const override {
        itemInputs.FetchAhead();
        storedItems.FetchAhead();
        ItemIntake::FetchAhead();
    }

private:
    void onDeactivate() override { storedItems.Spill(GetSite()); }
    void UpdateOnTick();

    SavableItemTransfer* record = nullptr;
    float tickRate = 0;
    /// Mirrors HasTimer("UpdateOnTick"), so that a unit that arrives need not walk the pipe's timers.
    bool ticking = false;
    NeighbourCache<IItemInput> itemInputs;
};

}  // namespace brindlecot
