#pragma once

#include <functional>
#include <span>

#include "core/definitions/RecipeBase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class PlayerInventory;

/// One entry of the crafting list: a recipe, or in the creative list an item alone.
struct RecipeData {
    const ItemBase* item = nullptr;
    const RecipeBase* recipe = nullptr;
    bool isCraftable = true;
};

/// What the crafting panel offers: the tab, its list with the craftable recipes first, and the selection.
/// Marks and order are renewed when the list is built and when a recipe is selected or crafted, so nothing
/// shifts under a finger that is moving stacks.
class RecipeManager final : public Component, public Singleton<RecipeManager> {
public:
    explicit RecipeManager(PlayerInventory& player) : Singleton(this, Keep::First), player(player) {}

    bool IsUsingWorkBench() const { return usingWorkBench; }
    /// Takes effect on the list at the next `CallPopulate`.
    void SetUsingWorkBench(bool value) { usingWorkBench = value; }
    /// In a creative world, away from a workbench, the list hands out items.
    bool IsCreativeList() const;

    RecipeCatagory GetCatagory() const { return catagory; }
    void ChangeRecipeCatagory(RecipeCatagory value);
    /// Builds the list of the current tab, with no recipe selected.
    void CallPopulate();
    std::span<const RecipeData> GetList() const { return list; }

    void Select(RecipeData entry);
    bool IsSelected(const RecipeData& entry) const;
    const RecipeBase* GetSelectedRecipe() const { return selectedRecipe; }
    /// What the craft or spawn buttons would make, or null.
    const ItemBase* GetSelectedItem() const;
    void ClearSelectedCrafting();
    void CraftSelectedRecipe();

    static int GetNumberOfRecipes();
    static bool CheckIngredientIsCraftable(const ItemBase& item);
    /// Changes to the tab of the item's first recipe, and selects that if it is listed.
    void GoToCraftIngredient(const ItemBase& item);

    int GetSpawnAmount() const { return spawnAmount; }
    void IncreaseCreativeSpawnAmount();
    void DecreaseCreativeSpawnAmount();
    void SpawnSelectedItem(int amount);
    void SpawnSelectedItemCustom() { SpawnSelectedItem(spawnAmount); }

    /// The list, its marks or the selection have changed.
    std::function<void()> onChanged = [] {};

private:
    void OnCreate() override;
    void ListRecipes();
    void ListCreativeItems();
    void DoesPlayerHaveItems();

    PlayerInventory& player;
    RecipeCatagory catagory = RecipeCatagory::BASE;
    std::vector<RecipeData> list;
    const RecipeBase* selectedRecipe = nullptr;
    const ItemBase* selectedItemToSpawn = nullptr;
    int spawnAmount = 1;
    bool usingWorkBench = false;
};

}  // namespace brindlecot
