/*
 * Gathers the filled slots of the bag and the toolbar, sets one random stack aside as the loss,
 * and rebuilds the cells from the rest.
 */
#include "player/display/RespawnGrid.h"

#include <algorithm>

#include "engine/Engine.h"
#include "inventory/PlayerInventory.h"
#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

void RespawnGrid::PlayerDied() {
    std::vector<ItemAndAmount> stacks;
    for (const InventoryScript* grid : {&GetInventory().GetBag(), &GetInventory().GetToolbar()}) {
        std::ranges::remove_copy_if(grid->GetItems(), std::back_inserter(stacks), &ItemAndAmount::IsEmpty);
    }

    // Cleared first, so that a death with one stack or none does not keep the loss of an earlier
    // death.
    itemToRemove.reset();
    if (stacks.size() > 1) {
        const auto drawn = stacks.begin() + GetEngine().GetRandom().Range(0, static_cast<int>(stacks.size()));
        itemToRemove = *drawn;
        stacks.erase(drawn);
    }

    // The old cells go before new ones are added, which also makes the slot numbers in the ids
    // start at 0 again.
    RemoveChildren();
    for (const ItemAndAmount& stack : stacks) AddItem(stack);
    // A short row sits in the middle, under the words and over the button.
    SetColumns(std::clamp(static_cast<int>(stacks.size()), 1, kColumns));
}

void RespawnGrid::AddItem(const ItemAndAmount& stack) {
    auto& slot = Add<ItemCell>(fmt::format("death.slot{}", GetChildren().size()));
    slot.SetItem(*stack.item);
    slot.SetCount(stack.amount);
    slot.SetMetaData(stack.metaData);
}

}  // namespace brindlecot
