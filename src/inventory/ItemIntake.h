#pragma once

#include "inventory/Listeners.h"

namespace brindlecot {

/// The pipes that push units into a block, and that wait to hear of room in it.
class ItemIntake : public IItemInput {
public:
    void AddPusher(IItemPusher& itemPusher) final { itemPushers.Add(itemPusher); }
    void RemovePusher(IItemPusher& itemPusher) final { itemPushers.Remove(itemPusher); }

protected:
    /// Tells the pipes that there is room.
    void SpaceAddedToSelf() const { itemPushers.Tell(&IItemPusher::SpaceAdded); }
    /// Asks memory for the pipes, ahead of a timer that may tell them.
    void FetchAhead() const { itemPushers.FetchAhead(); }

private:
    ItemPushers itemPushers;
};

}  // namespace brindlecot
