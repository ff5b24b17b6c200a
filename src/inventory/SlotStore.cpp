/*
 * Keeps stacks in numbered slots and mirrors each change into the bound save record. Changes to
 * single slots all pass through `Set`, which tidies the stack, writes the record, swaps the slot
 * and then lets `NoteChange` move the two search bounds. The searches trust those bounds, so a
 * slot written in another way could be overlooked. `LendToRecord` alone makes record and slot
 * differ, until `EndLoan` or the next `Set` of that slot.
 */
#include "inventory/SlotStore.h"

#include <algorithm>
#include <utility>

#include "core/DataManager.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

void DropAt(Site site, const ItemAndAmount& stack) {
    GetWorld().SpawnDropObject(stack, site.cell.Centre(), site.layer);
}

}  // namespace

ItemAndAmount ReadSavedStack(int itemID, int quantity, float metaData) {
    const ItemBase* item = GetData().GetItemByID(itemID);
    if (!item || quantity <= 0) return {};
    return {item, quantity, metaData == InventoryData::kEmpty ? 0 : metaData};
}

void SlotStore::Bind(SavedSlots& saved, int slotCount, Site site) {
    BindRecord(saved, slotCount, site);
}

void SlotStore::Bind(std::vector<InventoryDataWithDirection>& saved, int slotCount, Site site) {
    BindRecord(saved, slotCount, site);
}

template <class Entry>
void SlotStore::BindRecord(std::vector<Entry>& saved, int slotCount, Site site) {
    // A copy, because the resize below cuts off entries beyond the last slot and each `Set` writes
    // into `saved` while the loop still reads.
    const std::vector<Entry> entries = saved;
    slots.assign(static_cast<std::size_t>(slotCount), {});
    lastFilled = kNoSlot;
    firstEmpty = 0;
    saved.resize(slots.size());
    record = std::span(saved);
    for (int index = 0; const Entry& entry : entries) {
        const ItemAndAmount stack = ReadSavedStack(entry.itemID, entry.quantity, entry.metaData);
        // With 3 slots and 5 entries, the first three keep their places; the last two go to
        // whatever `FindEmpty` gives, which by then sees only slots whose own entry was empty.
        const int slot = index < slotCount ? index++ : FindEmpty();
        if (slot == kNoSlot) {
            DropAt(site, stack);
        } else {
            Set(slot, stack);
        }
    }
}

bool SlotStore::IsEmpty() const {
    return lastFilled == kNoSlot;
}

int SlotStore::Count(const ItemBase& item, float metaData) const {
    int count = 0;
    // In an empty store `lastFilled` is -1, so the loop does not run.
    for (int slot = 0; slot <= lastFilled; ++slot) {
        const ItemAndAmount& stack = (*this)[slot];
        if (!stack.IsEmpty() && stack.Matches(item, metaData)) count += stack.amount;
    }
    return count;
}

int SlotStore::Find(int itemID, std::optional<float> metaData) const {
    for (int slot = 0; slot <= lastFilled; ++slot) {
        const ItemAndAmount& stack = (*this)[slot];
        if (!stack.IsEmpty() && stack.item->itemID == itemID && (!metaData || stack.metaData == *metaData))
            return slot;
    }
    return kNoSlot;
}

int SlotStore::FindEmpty(Choice choice) const {
    for (int slot = firstEmpty; slot < GetSize(); ++slot) {
        if (choice.Allows(slot) && (*this)[slot].IsEmpty()) return slot;
    }
    return kNoSlot;
}

int SlotStore::FindRoom(int itemID, float metaData, Choice choice) const {
    // Runs backwards to meet the last partial stack first: with a limit of 64 and stacks of 64, 10
    // and 20 of one kind, the unit goes to slot 2.
    for (int slot = lastFilled; slot >= 0; --slot) {
        const ItemAndAmount& stack = (*this)[slot];
        const bool sameKind = !stack.IsEmpty() && stack.item->itemID == itemID && stack.metaData == metaData;
        if (sameKind && stack.amount < stack.item->stackLimit && choice.Allows(slot)) return slot;
    }
    return FindEmpty(choice);
}

bool SlotStore::Add(const ItemBase& item, float metaData, Choice choice) {
    const int slot = FindRoom(item.itemID, metaData, choice);
    if (slot != kNoSlot) AddAt(slot, item, metaData);
    return slot != kNoSlot;
}

void SlotStore::AddOrDrop(const ItemBase& item, float metaData, Site site, Choice choice) {
    if (!Add(item, metaData, choice)) DropAt(site, {&item, 1, metaData});
}

void SlotStore::AddAt(int slot, const ItemBase& item, float metaData, int amount) {
    // A filled slot keeps its own item and metaData; only the amount of the newcomer counts. The
    // caller has to make sure that the items agree.
    const ItemAndAmount& held = (*this)[slot];
    Set(slot, held.IsEmpty() ? ItemAndAmount{&item, amount, metaData}
                             : ItemAndAmount{held.item, held.amount + amount, held.metaData});
}

bool SlotStore::Take(int itemID, std::optional<float> metaData) {
    return TakeAt(Find(itemID, metaData));
}

bool SlotStore::TakeAt(int slot, int amount) {
    if (slot == kNoSlot || (*this)[slot].IsEmpty()) return false;
    const ItemAndAmount& held = (*this)[slot];
    // Taking 5 from a stack of 3 gives -2, which `Set` turns into an empty slot.
    Set(slot, {held.item, held.amount - amount, held.metaData});
    return true;
}

ItemAndAmount SlotStore::Set(int slot, ItemAndAmount stack) {
    if (stack.IsEmpty() || stack.amount <= 0) stack = {};
    WriteRecord(slot, stack);
    ItemAndAmount old = std::exchange(slots[static_cast<std::size_t>(slot)], stack);
    NoteChange(slot);
    return old;
}

bool SlotStore::LendToRecord(int slot, const ItemAndAmount& stack) {
    // A store that was never bound has an empty span here, and so refuses.
    const bool free = std::visit(
        [slot](auto saved) {
            return !saved.empty() && saved[static_cast<std::size_t>(slot)].itemID == InventoryData::kEmpty;
        },
        record);
    if (free) WriteRecord(slot, stack);
    return free;
}

void SlotStore::WriteRecord(int slot, const ItemAndAmount& stack) {
    const auto write = [&](auto saved) {
        if (saved.empty()) return;
        auto& entry = saved[static_cast<std::size_t>(slot)];
        // An empty stack is written through its item pointer as well, so that pointer must not be
        // null.
        entry.itemID = stack.item->itemID;
        entry.quantity = stack.amount;
        entry.metaData = stack.metaData;
    };
    std::visit(write, record);
}

// Must run after the slot has its new stack. With slots 0, 1 and 4 filled, the bounds are
// `lastFilled` 4 and `firstEmpty` 2. Emptying slot 4 walks `lastFilled` back to 1; filling slot 2
// instead moves `firstEmpty` on to 3.
void SlotStore::NoteChange(int slot) {
    if ((*this)[slot].IsEmpty()) {
        firstEmpty = std::min(firstEmpty, slot);
        while (lastFilled != kNoSlot && (*this)[lastFilled].IsEmpty()) --lastFilled;
    } else {
        lastFilled = std::max(lastFilled, slot);
        while (firstEmpty < GetSize() && !(*this)[firstEmpty].IsEmpty()) ++firstEmpty;
    }
}

void SlotStore::Clear() {
    for (int slot = 0; slot < GetSize(); ++slot) Set(slot, {});
}

void SlotStore::Spill(Site site) {
    // `Set` empties the slot and its record before the drop is spawned, so the stack is never in
    // both places.
    for (int slot = 0; slot < GetSize(); ++slot) DropAt(site, Set(slot, {}));
}

}  // namespace brindlecot
