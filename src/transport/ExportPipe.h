#pragma once

#include "inventory/ItemOutlet.h"
#include "transport/BaseItemTransfer.h"
#include "world/PullTimers.h"

namespace brindlecot {

/// A pipe that takes units out of its neighbours by itself, with one timer for each side that has something
/// to give, and that others may pull from in turn. As it stands it pulls from all sides and pushes like a
/// plain pipe; the extracting pipe and the hopper narrow both.
class ExportPipe : public BaseItemTransfer, public ItemOutlet, public IItemPuller {
public:
    bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) override;

    bool IsEmpty() const override { return storedItems.IsEmpty(); }
    std::span<const ItemAndAmount> GetItems() const override { return storedItems.GetItems(); }
    bool TakeItem(const ItemBase& item, float metaData) override {
        return UseItemInSlot(storedItems.Find(item.itemID, metaData));
    }

    void ItemAdded(FacingDirect key) override { StartPulling(key); }

protected:
    virtual bool PullsFrom(FacingDirect /*side*/) const { return true; }
    virtual std::string_view GetPullTimer(FacingDirect side) const { return GetPullTimerName(side); }

    void SetupInputs() override;

    /// Pulling stops when the pipe has no room, so it starts again here.
    void HasSpace() override;

    void FetchAhead() const override {
        BaseItemTransfer::FetchAhead();
        ItemOutlet::FetchAhead();
        outputs.FetchAhead();
    }

private:
    void AttmeptToPull();
    void StartPulling(FacingDirect side);
    void PullOnTick(FacingDirect side);
    bool PullOneUnit(FacingDirect side);

    PullTimers pulls;
    NeighbourCache<IIntemOutput> outputs;
};

}  // namespace brindlecot
