/*
 * Checks, pays for and delivers handmade items, drawing on the toolbar, the bag and the output
 * slot as one pool. `CraftItem` checks, frees the output slot, checks again, then takes the
 * ingredients, adds the result and reports progress. `SpawnItem` frees the slot and delivers in
 * the same way, without any payment.
 */
#include "inventory/crafting/Crafting.h"

#include <algorithm>

#include "inventory/PlayerInventory.h"
#include "world/WorldManager.h"

namespace brindlecot::Crafting {
namespace {

int CountInPool(PlayerInventory& player, const ItemAndAmount& line) {
    int count = 0;
    for (const InventoryScript* grid : {&player.GetToolbar(), &player.GetBag(), &player.GetOutput()}) {
        count += grid->GetStore().Count(*line.item, line.metaData);
    }
    return count;
}

// Takes unit by unit, so one line can be met from several stacks. The output slot is used only
// when the bag's call finds no unit. A unit found in neither place goes unreported, so `CanCraft`
// must hold beforehand.
void TakeFromPool(PlayerInventory& player, const ItemAndAmount& line) {
    for (int unit = 0; unit < line.amount; ++unit) {
        if (player.GetBag().UseItemInMainInventories(line.item->itemID, line.metaData, true)) continue;
        player.GetOutput().UseItem(line.item->itemID, line.metaData);
    }
}

void ClearOutputFor(PlayerInventory& player, const ItemBase& item) {
    SlotStore& output = player.GetOutput().GetStore();
    // Compares definitions by address and ignores metaData: a stack of the same item stays to be
    // added to, and another one goes to the bag.
    if (output[0].item != &item) player.AddToBag(output.Set(0, {}));
}

void AddToOutput(PlayerInventory& player, const ItemBase& item, int amount) {
    player.GetOutput().AddMultipleItems(item.itemID, InventoryScript::kChoose, amount, item.metaData);
}

}  // namespace

std::vector<ItemAndAmount> getItemsForRecipe(PlayerInventory& player, const RecipeBase& recipe) {
    std::vector<ItemAndAmount> found = recipe.recipeItems;
    for (ItemAndAmount& line : found) line.amount = std::min(line.amount, CountInPool(player, line));
    return found;
}

bool CanCraft(PlayerInventory& player, const RecipeBase& recipe, bool atWorkbench) {
    // A workbench recipe without ingredients is refused even at the bench, since `all_of` over no
    // lines is true and would let it through.
    if (recipe.requiresWorkbench && (!atWorkbench || recipe.recipeItems.empty())) return false;
    return std::ranges::all_of(recipe.recipeItems, [&](const ItemAndAmount& line) {
        return CountInPool(player, line) >= line.amount;
    });
}

void CraftItem(PlayerInventory& player, const RecipeBase& recipe, bool atWorkbench) {
    if (!CanCraft(player, recipe, atWorkbench)) return;
    const ItemBase& result = *recipe.finalItem.item;
    ClearOutputFor(player, result);
    // With a full bag, ingredients that lay in the output slot have just fallen to the ground.
    if (!CanCraft(player, recipe, atWorkbench)) return;

    for (const ItemAndAmount& line : recipe.recipeItems) TakeFromPool(player, line);
    AddToOutput(player, result, recipe.finalItem.amount);
    const Handle<IItemProgress>& progress = GetWorld().links.progress;
    // Reports once per unit: a recipe that yields 4 reports 4 crafted items.
    for (int unit = 0; progress && unit < recipe.finalItem.amount; ++unit) progress->ItemCrafted(result);
}

void SpawnItem(PlayerInventory& player, const ItemBase& item, int amount) {
    ClearOutputFor(player, item);
    AddToOutput(player, item, item.stackLimit < 2 ? 1 : amount);
}

}  // namespace brindlecot::Crafting
