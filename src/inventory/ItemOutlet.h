#pragma once

#include "inventory/Listeners.h"

namespace brindlecot {

/// The pipes that pull units from a block, one under each key.
class ItemOutlet : public IIntemOutput {
public:
    void AddOutput(IItemPuller& itemPuller, FacingDirect key) final { itemPullers.Add(itemPuller, key); }
    void RemoveOutput(FacingDirect key) final { itemPullers.Remove(key); }

protected:
    /// Tells the pipes that there is something to pull.
    void ItemAddedToSelf() const { itemPullers.Tell(&IItemPuller::ItemAdded); }
    /// Asks memory for the pipes, ahead of a timer that may tell them.
    void FetchAhead() const { itemPullers.FetchAhead(); }

private:
    ItemPullers itemPullers;
};

}  // namespace brindlecot
