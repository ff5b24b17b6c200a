#include "inventory/Pouring.h"

#include "core/DataManager.h"
#include "world/Buckets.h"
#include "world/WorldManager.h"

namespace brindlecot {

bool PourBucket(SlotStore& store, int slot, LiquidType liquid, Site site, SlotStore::Choice choice) {
    const Buckets::Filled* bucket = Buckets::Find(store[slot].item->itemID, liquid);
    if (!bucket) return false;
    store.TakeAt(slot);
    if (bucket->usedUp) return true;
    const ItemBase& empty = GetData().Item(bucket->emptyID);
    if (!store.Add(empty, empty.metaData, choice))
        GetWorld().SpawnDropObject(empty, empty.metaData, 1, site.cell.Centre(), site.layer);
    return true;
}

}  // namespace brindlecot
