/*
 * Turns the hand recipe of a chosen item into a machine recipe and supplies it to the powered
 * machine's cycle. SetUp rebuilds the recipes from stored numbers, Choose swaps them, and
 * FindRecipe resolves the cycle's recipe number to one of them. That number and formerRecipe must
 * change together, or a running cycle would resolve to the wrong recipe.
 */
#include "machines/powered/AutoCrafter.h"

#include "core/DataManager.h"
#include "machines/MachineWindow.h"

namespace brindlecot {
namespace {

/// The blueprint's recipe follows the definition's own, which nobody can feed.
constexpr int kBlueprintRecipe = 1;
/// A cycle that has outlived its blueprint is saved under this number plus the id of its product.
constexpr int kFormerRecipes = 1'000'000;

std::optional<MachineRecipeBase> ConvertRecipeToMachineRecipe(int itemID) {
    const ItemBase* item = GetData().GetItemByID(itemID);
    const RecipeBase* recipe = item ? GetData().GetRecipeByName(item->itemName) : nullptr;
    if (!recipe) return std::nullopt;
    MachineRecipeBase converted;
    converted.name = "TempMachineRecipe " + item->itemName;
    converted.recipeItems = recipe->recipeItems;
    converted.finalItem = {item, recipe->finalItem.amount, item->metaData};
    return converted;
}

}  // namespace

void AutoCrafter::SetUp() {
    PoweredMachine::SetUp();
    itemID = &OwnRecord(&SavableBlocks::intBlockDictionary, ItemBase::kEmptyID);
    selectedRecipe = ConvertRecipeToMachineRecipe(*itemID);
    if (cycle.GetRecipeNum() >= kFormerRecipes)
        formerRecipe = ConvertRecipeToMachineRecipe(cycle.GetRecipeNum() - kFormerRecipes);
}

void AutoCrafter::Choose(const ItemBase& item) {
    std::optional<MachineRecipeBase> recipe = ConvertRecipeToMachineRecipe(item.itemID);
    if (item.itemID == *itemID || (!recipe && !item.IsEmpty())) return;
    if (recipe) CheckFit(*recipe);
    // A cycle already moved to the former range is left alone: begun under A, it still finds A
    // after the choice goes to B and then to C.
    if (cycle.Exists() && cycle.GetRecipeNum() == kBlueprintRecipe) {
        formerRecipe = std::move(selectedRecipe);
        // Must run before *itemID is overwritten: product 42 is stored as 1,000,042, and SetUp
        // subtracts 1,000,000 to find 42 again.
        cycle.SetRecipeNum(kFormerRecipes + *itemID);
    }
    selectedRecipe = std::move(recipe);
    *itemID = item.itemID;
    ItemsUpdated();
}

void AutoCrafter::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

const MachineRecipeBase* AutoCrafter::FindRecipe(int recipeNum) const {
    if (recipeNum == kBlueprintRecipe && selectedRecipe) return &*selectedRecipe;
    if (recipeNum >= kFormerRecipes && formerRecipe) return &*formerRecipe;
    return PoweredMachine::FindRecipe(recipeNum);
}

}  // namespace brindlecot
