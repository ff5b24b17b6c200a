/*
 * Adds the points of each cycle's ingredient to a stored total and makes the product once the
 * total reaches the threshold.
 */
#include "machines/powered/ElectricComposter.h"

#include "machines/MachineWindow.h"
#include "machines/RecipeTable.h"

namespace brindlecot {

void ElectricComposter::SetUp() {
    PoweredMachine::SetUp();
    dirtStored = &OwnRecord(&SavableBlocks::floatBlockDictionary, 0.0f);
}

void ElectricComposter::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

bool ElectricComposter::OutputItems() {
    const MachineRecipeBase& recipe = GetRecipe();
    // With enough points already, this is a retry, and the cycle's item has been counted.
    if (*dirtStored < kDirtAmountNeeded) {
        const float points =
            GetWorth(GetMachineBase().recipes.front(), recipe.recipeItems.front().item->itemID);
        *dirtStored += points;
        // With 90 stored, an item worth 15 makes 105 and goes on to the output; with 70 it makes
        // 85 and ends the cycle. An item worth nothing returns false.
        if (*dirtStored < kDirtAmountNeeded) return points > 0;
    }
    if (isOutputFull(recipe.finalItem)) return false;
    Produce(recipe.finalItem);
    *dirtStored = 0;
    return true;
}

}  // namespace brindlecot
