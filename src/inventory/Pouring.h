#pragma once

#include "core/Enums.h"
#include "core/Site.h"
#include "inventory/SlotStore.h"

namespace brindlecot {

/// Takes a filled bucket of that liquid from the slot, if it holds one, for its contents. The empty bucket
/// goes back among the slots that `choice` allows, or else falls out at `site`; one that pouring uses up
/// leaves nothing.
bool PourBucket(SlotStore& store, int slot, LiquidType liquid, Site site,
                SlotStore::Choice choice = SlotStore::kAnySlot);

}  // namespace brindlecot
