/*
 * Swaps a filled bucket in a slot for what pouring leaves of it.
 */
#include "inventory/Pouring.h"

#include "core/DataManager.h"
#include "world/Buckets.h"

namespace brindlecot {

bool PourBucket(SlotStore& store, int slot, LiquidType liquid, Site site, SlotStore::Choice choice) {
    const Buckets::Filled* bucket = Buckets::Find(store[slot].item->itemID, liquid);
    if (!bucket) return false;
    // Taken out first, so that a bucket that lay alone frees its slot for the empty one.
    store.TakeAt(slot);
    if (const std::optional<int> emptyID = bucket->Leaves()) {
        const ItemBase& empty = GetData().Item(*emptyID);
        store.AddOrDrop(empty, empty.metaData, site, choice);
    }
    return true;
}

}  // namespace brindlecot
