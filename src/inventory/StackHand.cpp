/*
 * Moves stacks between grid slots and fingers. `Lift` empties a slot into `lifted`, and `Drop` and
 * `PutBack` take the stack out again through `Release` before they place it, so it is held in one
 * place at a time. They change the stores directly, which tell nobody, and therefore call
 * `InventoryUpdated` on the grids they touched.
 */
#include "inventory/StackHand.h"

#include <algorithm>

#include "inventory/PlayerInventory.h"

namespace brindlecot {
namespace {

/// Fills the slot's stack, which keeps its metaData, and leaves it to the grid to place the rest.
void Merge(const ItemAndAmount& stack, InventoryScript& grid, int slot) {
    // With a limit of 64, 50 in the slot and 20 in the finger, 14 join and 6 are left for the
    // grid. A slot already above its limit takes 0.
    const int joining = std::clamp(stack.item->stackLimit - grid[slot].amount, 0, stack.amount);
    grid.GetStore().AddAt(slot, *stack.item, stack.metaData, joining);
    grid.AddMultipleItems(stack.item->itemID, InventoryScript::kChoose, stack.amount - joining,
                          stack.metaData);
}

}  // namespace

const ItemData* StackHand::Find(int finger) const {
    const auto found = lifted.find(finger);
    return found == lifted.end() ? nullptr : &found->second;
}

bool StackHand::IsDraggingOver(const Rect& area) const {
    return std::ranges::any_of(lifted, [&](const auto& entry) {
        return entry.second.hasDragged && area.Contains(entry.second.position);
    });
}

void StackHand::Lift(int finger, InventoryScript& grid, int slot, Vec2 position) {
    // Before the slot is checked, since the old stack may land in that very slot, and assigning to
    // a finger that still held one would lose it.
    PutBack(finger);
    if (grid.IsGone() || grid[slot].IsEmpty()) return;
    lifted[finger] = {grid.GetStore().Set(slot, {}), grid, slot, position};
    grid.InventoryUpdated();
}

void StackHand::Drag(int finger, Vec2 position) {
    const auto found = lifted.find(finger);
    if (found == lifted.end()) return;
    found->second.position = position;
    found->second.hasDragged = true;
}

void StackHand::Drop(int finger, InventoryScript& grid, int slot) {
    // Checked before `Release`, so that the finger keeps its stack when the grid has gone.
    if (grid.IsGone()) return;
    const std::optional<ItemData> data = Release(finger);
    if (!data) return;
    if (grid[slot].item == data->stack.item) {
        Merge(data->stack, grid, slot);
    } else {
        Displace(grid.GetStore().Set(slot, data->stack), *data);
    }
    grid.InventoryUpdated();
}

void StackHand::Displace(const ItemAndAmount& displaced, const ItemData& dropped) {
    if (displaced.IsEmpty()) return;
    InventoryScript* origin = Present(dropped.invScript);
    // The old slot may have been filled since the lift, even by this drop if it is the same slot.
    if (!origin || !(*origin)[dropped.slot].IsEmpty()) return player.DropAtFeet(displaced);
    origin->GetStore().Set(dropped.slot, displaced);
    origin->InventoryUpdated();
}

void StackHand::PutBack(int finger) {
    const std::optional<ItemData> data = Release(finger);
    if (!data) return;
    InventoryScript* origin = Present(data->invScript);
    if (!origin) return player.GetBag().Rehouse(data->stack);

    const ItemAndAmount& present = (*origin)[data->slot];
    if (present.IsEmpty()) {
        origin->GetStore().Set(data->slot, data->stack);
    } else if (present.item == data->stack.item) {
        Merge(data->stack, *origin, data->slot);
    } else {
        player.DropAtFeet(data->stack);
    }
    origin->InventoryUpdated();
}

void StackHand::PutBackAll() {
    while (!lifted.empty()) PutBack(lifted.begin()->first);
}

void StackHand::PutBackUndragged() {
    // Loops over a copy, because `PutBack` erases from `lifted`.
    for (const auto& [finger, data] : std::map(lifted)) {
        if (!data.hasDragged) PutBack(finger);
    }
}

std::optional<ItemData> StackHand::Release(int finger) {
    const auto node = lifted.extract(finger);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

}  // namespace brindlecot
