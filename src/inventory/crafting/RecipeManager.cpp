/*
 * Keeps the list of one tab and the selection in it. `CallPopulate` rebuilds the list from the
 * game data, and it, `Select` and `CraftSelectedRecipe` all go through `DoesPlayerHaveItems`,
 * which marks, sorts and then calls `onChanged`. A recipe and an item to spawn are selected
 * separately: rebuilding drops the first and keeps the second.
 */
#include "inventory/crafting/RecipeManager.h"

#include <algorithm>
#include <tuple>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "inventory/crafting/Crafting.h"
#include "save/GameManager.h"

namespace brindlecot {
namespace {

constexpr int kMaxSpawnAmount = 64;

// False sorts before true, so craftable entries lead, then sort order and name decide. The
// recipe's address settles what is left, as the sort itself doesn't keep equal entries in their
// order.
auto SortKey(const RecipeData& entry) {
    return std::tuple(!entry.isCraftable, entry.recipe ? entry.recipe->sortOrder : 0,
                      std::string_view(entry.item->itemName), entry.recipe);
}

}  // namespace

void RecipeManager::OnCreate() {
    EventManager::StartListening(Events::kLevelLoaded, *this,
                                 [this] { ChangeRecipeCatagory(RecipeCatagory::BASE); });
    EventManager::StartListening(Events::kResetCrafting, *this, [this] { ClearSelectedCrafting(); });
}

bool RecipeManager::IsCreativeList() const {
    return !usingWorkBench && GameManager::instance->IsCreative();
}

void RecipeManager::ChangeRecipeCatagory(RecipeCatagory value) {
    // This catagory opens no list: the current tab and its entries stay, and only the selected
    // recipe is dropped.
    if (value == RecipeCatagory::WEAPONSARMOUR) return ClearSelectedCrafting();
    catagory = value;
    CallPopulate();
}

void RecipeManager::CallPopulate() {
    selectedRecipe = nullptr;
    list.clear();
    if (IsCreativeList()) {
        ListCreativeItems();
    } else {
        ListRecipes();
    }
    DoesPlayerHaveItems();
}

void RecipeManager::ListRecipes() {
    for (const RecipeBase& recipe : GetData().GetRecipes()) {
        if (recipe.catagory != catagory || (recipe.requiresWorkbench && !usingWorkBench)) continue;
        list.push_back({recipe.finalItem.item, &recipe});
    }
}

void RecipeManager::ListCreativeItems() {
    for (const ItemBase* item : GetData().GetCreativeItems(catagory)) list.push_back({item});
}

void RecipeManager::DoesPlayerHaveItems() {
    for (RecipeData& entry : list) {
        entry.isCraftable = !entry.recipe || Crafting::CanCraft(player, *entry.recipe, usingWorkBench);
    }
    // Moves entries, so a reference or index into `list` from before this call may now lead to a
    // different one.
    std::ranges::sort(list, {}, SortKey);
    onChanged();
}

void RecipeManager::Select(RecipeData entry) {
    selectedRecipe = entry.recipe;
    // Selecting a recipe leaves the item to spawn as it was, for the next creative list.
    if (!entry.recipe) selectedItemToSpawn = entry.item;
    DoesPlayerHaveItems();
    EventManager::TriggerEvent(Events::kIngredientSelected);
}

bool RecipeManager::IsSelected(const RecipeData& entry) const {
    return entry.recipe ? entry.recipe == selectedRecipe : entry.item == selectedItemToSpawn;
}

const ItemBase* RecipeManager::GetSelectedItem() const {
    if (IsCreativeList()) return selectedItemToSpawn;
    return selectedRecipe ? selectedRecipe->finalItem.item : nullptr;
}

void RecipeManager::ClearSelectedCrafting() {
    selectedRecipe = nullptr;
    onChanged();
}

void RecipeManager::CraftSelectedRecipe() {
    if (!selectedRecipe) return;
    Crafting::CraftItem(player, *selectedRecipe, usingWorkBench);
    // Crafting uses up ingredients and adds a result, so other recipes may have become possible or
    // impossible.
    DoesPlayerHaveItems();
}

int RecipeManager::GetNumberOfRecipes() {
    return static_cast<int>(GetData().GetRecipes().size());
}

bool RecipeManager::CheckIngredientIsCraftable(const ItemBase& item) {
    return GetData().GetRecipeByName(item.itemName) != nullptr;
}

void RecipeManager::GoToCraftIngredient(const ItemBase& item) {
    const RecipeBase* recipe = GetData().GetRecipeByName(item.itemName);
    if (!recipe) return;
    ChangeRecipeCatagory(recipe->catagory);
    const auto listed = std::ranges::find(list, recipe, &RecipeData::recipe);
    // The recipe is missing from a creative list, whose entries have none, and from a normal one
    // if it needs a workbench that isn't in use.
    if (listed != list.end()) Select(*listed);
}

void RecipeManager::IncreaseCreativeSpawnAmount() {
    spawnAmount = std::min(spawnAmount + 1, kMaxSpawnAmount);
}

void RecipeManager::DecreaseCreativeSpawnAmount() {
    spawnAmount = std::max(spawnAmount - 1, 1);
}

void RecipeManager::SpawnSelectedItem(int amount) {
    if (selectedItemToSpawn) Crafting::SpawnItem(player, *selectedItemToSpawn, amount);
}

}  // namespace brindlecot
