/*
 * Stores items in slots and passes them to neighbours on a repeating timer. Arriving units, new
 * neighbours and word of space start the timer if the pipe holds something; a tick that cannot
 * move its full count stops it.
 */
#include "transport/BaseItemTransfer.h"

#include "world/ConnectionKey.h"

namespace brindlecot {

namespace {

constexpr std::string_view kTickTimer = "UpdateOnTick";

}  // namespace

void BaseItemTransfer::Init() {
    // The order matters: the slots bind to the record, and SetupInputs may start the timer, which
    // needs both the slots and the tick period.
    const ItemTransferBase& definition = GetDefinition();
    tickRate = DrawTickPeriod(definition.TickTime);
    record = &OwnRecord(&SavableBlocks::itemTransferDictionary);
    storedItems.Bind(record->storedItems, definition.storageSlots, GetSite());

    UpdateSelf();
    RefreshNeighbours(GetTileType());
    WatchNeighbours([this] { SetupInputs(); });
    SetupInputs();
}

bool BaseItemTransfer::AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) {
    const int slot = storedItems.FindRoom(item.itemID, metaData);
    if (slot == SlotStore::kNoSlot) return false;
    storedItems.AddAt(slot, item, metaData);
    SourceOf(slot) = sourceDirction;
    StartTicking();
    return true;
}

void BaseItemTransfer::UpdateSelf() {
    if (IsTileable()) ConnectionKey::Find(GetSite(), GetTileType()).Show(*this, GetDefinition().altSprites);
}

void BaseItemTransfer::SetupInputs() {
    for (const Handle<IItemInput>& input : itemInputs.Get(*this)) {
        if (input) input->AddPusher(*this);
    }
    StartTicking();
}

bool BaseItemTransfer::PushUnits() {
    // With a rate of 4 and two units stored, the third try fails and the tick ends as false, which
    // stops the timer.
    for (int moved = 0; moved < GetDefinition().transferRate; ++moved) {
        if (!PushOneUnit()) return false;
    }
    return true;
}

bool BaseItemTransfer::PushOneUnit() {
    return std::ranges::any_of(kAllSides, [this](FacingDirect side) {
        return PushTo(side, [this, side](int slot) { return SourceOf(slot) != side; });
    });
}

void BaseItemTransfer::HasSpace() {
    SpaceAddedToSelf();
}

void BaseItemTransfer::StartTicking() {
    if (ticking || storedItems.IsEmpty()) return;
    ticking = true;
    StartRepeatingTimer(kTickTimer, tickRate, tickRate, [this] { UpdateOnTick(); });
}

bool BaseItemTransfer::UseItemInSlot(int slot) {
    if (!storedItems.TakeAt(slot)) return false;
    // Cleared before HasSpace, so that a unit which arrives in response keeps its own source.
    if (storedItems[slot].IsEmpty()) SourceOf(slot) = FacingDirect::NULL_;
    HasSpace();
    return true;
}

void BaseItemTransfer::UpdateOnTick() {
    if (!storedItems.IsEmpty() && PushUnits()) return;
    CancelTimer(kTickTimer);
    ticking = false;
}

}  // namespace brindlecot
