/*
 * Crafts by tapping tabs, recipes and the craft button, then looks at the output slot, the grids
 * and the ground. The survival tests trace where ingredients are taken from and where products go
 * when room is short. Others follow the recipe list, the bench's extra recipes and the links
 * between ingredients and recipes, and the last one covers the creative list, which hands out
 * items without ingredients.
 */
#include "core/Stats.h"
#include "inventory/InventoryTest.h"
#include "inventory/crafting/RecipeManager.h"

namespace brindlecot {
namespace {

class CraftingTest : public InventoryTest {
protected:
    // Needs a list that is not empty, as it reads the front entry.
    static std::string FirstListed() { return Screen().GetRecipes().GetList().front().item->itemName; }

    void Craft(const char* tab, const char* recipe) {
        for (const char* id : {tab, recipe, "craft"}) driver->Tap(id);
    }
};

// What is made is counted as made, not as picked up.
TEST_F(CraftingTest, ALogBecomesPlanksAndThosePlanksAWorkbench) {
    // Both counters are held by reference, so the checks further down read their current values.
    const int& pickedUp = CountTracked(Stats::kItemsPickedUp);
    const int& crafted = CountTracked(Stats::kItemsCrafted);
    Give("Oak Log");
    Open();
    driver->Tap("recipe.oak_planks");
    EXPECT_EQ(TextOf("ingredient.0"), "1");
    driver->Tap("craft");
    // The only log is already spent, so this second press must add nothing to the four planks.
    driver->Tap("craft");
    EXPECT_THAT(Output()[0], Stack("Oak Planks", 4));
    EXPECT_EQ(pickedUp, 1) << "the log alone";

    // The four planks still lie in the output slot. They pay for the workbench from there, which
    // leaves the slot free to take it.
    Craft("tab.BASE", "recipe.workbench");
    EXPECT_THAT(Output()[0], Stack("Workbench", 1));
    EXPECT_EQ(Count("Oak Log") + Count("Oak Planks"), 0);
    // Units are counted, not presses: four planks and one workbench.
    EXPECT_EQ(crafted, 5);
}

TEST_F(CraftingTest, CraftableRecipesComeFirstUntilTheirIngredientsAreUsedUp) {
    Give("Pebble", 3);
    Open();
    EXPECT_EQ(FirstListed(), "Stone");
    Craft("tab.BLOCKS", "recipe.stone");
    EXPECT_EQ(FirstListed(), "Oak Planks");
}

TEST_F(CraftingTest, PartialStacksAddUpButAnotherMetaDataNeverCounts) {
    Toolbar().Set(0, Units("Oak Planks", 2));
    // These nine have metaData 5 and do not count. Of the plain kind there are 2 + 1 = 3, one
    // short of the four a workbench takes.
    Bag().Set(0, {&Item("Oak Planks"), 9, 5});
    Bag().Set(1, Units("Oak Planks", 1));
    Open();
    Craft("tab.BASE", "recipe.workbench");
    EXPECT_TRUE(Output().IsEmpty());

    // Now there are five. The bag pays first with 1 + 2 and the toolbar gives the fourth, which
    // leaves one of its two.
    Bag().Set(2, Units("Oak Planks", 2));
    driver->Tap("craft");
    EXPECT_THAT(Output()[0], Stack("Workbench", 1));
    EXPECT_THAT(Toolbar()[0], Stack("Oak Planks", 1));
    EXPECT_THAT(StacksIn(Bag().GetItems()), testing::ElementsAre(Stack("Oak Planks", 9)));
}

TEST_F(CraftingTest, IngredientsThatFallOutOfTheOutputSlotPayForNothing) {
    FillWithStone(Bag());
    FillWithStone(Toolbar());
    Output().Set(0, Units("Oak Planks", 4));
    Open();
    // With bag and toolbar full, planks that leave the output slot can only fall. Units on the
    // ground are no ingredients, so no workbench is made and all four planks are found there.
    Craft("tab.BASE", "recipe.workbench");
    EXPECT_TRUE(Output().IsEmpty());
    EXPECT_EQ(CountDropped("Oak Planks"), 4);
}

TEST_F(CraftingTest, WhatTheOutputSlotCannotHoldFallsAtTheFeet) {
    Give("Oak Log");
    // Two units of room for the four planks of one log: two join the stack and two fall.
    Output().Set(0, Units("Oak Planks", kFullStack - 2));
    Open();
    Craft("tab.BLOCKS", "recipe.oak_planks");
    EXPECT_THAT(Output()[0], Stack("Oak Planks", kFullStack));
    EXPECT_EQ(CountDropped("Oak Planks"), 2);
}

TEST_F(CraftingTest, AWorkbenchListsMoreUntilTheScreenCloses) {
    Place("Workbench", Cell{0, 2});
    Settle();
    TapBlock({0, 2});
    driver->Tap("tab.TOOLS");
    EXPECT_TRUE(driver->IsShown("recipe.stone_pickaxe"));

    driver->Tap("inventory.close");
    // Opened without the bench this time, so the recipes it added must be gone.
    Open();
    driver->Tap("tab.TOOLS");
    EXPECT_FALSE(driver->IsShown("recipe.stone_pickaxe"));
}

TEST_F(CraftingTest, AnIngredientLeadsToItsOwnRecipe) {
    Open();
    for (const char* id : {"tab.BASE", "recipe.workbench", "ingredient.0", "tooltip.recipe"}) driver->Tap(id);
    EXPECT_EQ(TextOf("crafting.tab"), "Blocks");
    EXPECT_EQ(Screen().GetRecipes().GetSelectedItem(), &Item("Oak Planks"));

    // The log has no recipe to lead to, so its tooltip comes without the recipe button.
    driver->Tap("ingredient.0");
    EXPECT_EQ(TextOf("tooltip.name"), "Oak Log");
    EXPECT_FALSE(driver->IsShown("tooltip.recipe"));
}

TEST_F(CraftingTest, ASelectedIngredientPressedAgainChangesNothing) {
    Bag().Set(0, Units("Dirt", 1));
    Open();
    for (const char* id : {"tab.BASE", "recipe.workbench", "ingredient.0"}) driver->Tap(id);
    EXPECT_EQ(TextOf("tooltip.name"), "Oak Planks");
    // Tapping the Dirt takes the ingredient's tooltip away but leaves the ingredient selected, the
    // state in which the next press is tried.
    driver->Tap("bag.0");
    ASSERT_FALSE(driver->IsShown("tooltip"));

    driver->Tap("ingredient.0");
    EXPECT_FALSE(driver->IsShown("tooltip"));
}

TEST_F(CraftingTest, TheCreativeListHandsOutStacksButToolsOneAtATime) {
    StartFlatWorld(true);
    Open();
    // Changing the tab keeps Dirt selected. The 16 come from the first spawn button, and one press
    // on "more" raises the custom amount to 2, which makes 18.
    for (const char* id :
         {"tab.BLOCKS", "item.dirt", "spawn.16", "tab.TOOLS", "spawn.more", "spawn.custom"}) {
        driver->Tap(id);
    }
    EXPECT_THAT(Output()[0], Stack("Dirt", 18));

    driver->Tap("item.stone_axe");
    // Asking for 64 still yields a single axe. The 18 Dirt make way for it into the player's other
    // slots, so the count holds and nothing falls.
    driver->Tap("spawn.64");
    EXPECT_EQ(Output()[0], Units("Stone Axe"));
    EXPECT_EQ(Count("Dirt"), 18);
    EXPECT_THAT(Drops(), testing::IsEmpty());

    driver->Tap("tab.BLOCKS");
    driver->Tap("item.dirt");
    // Seventy presses are enough to pass 64 from any starting amount.
    for (int press = 0; press < 70; ++press) Screen().GetRecipes().IncreaseCreativeSpawnAmount();
    driver->Tap("spawn.custom");
    EXPECT_THAT(Output()[0], Stack("Dirt", 64)) << "the amount goes no higher than 64";
}

}  // namespace
}  // namespace brindlecot
