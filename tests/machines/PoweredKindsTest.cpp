/*
 * Checks powered machines of several kinds: crafter, sieve, crucible, composter and vacuum
 * collector. The tests fill or block slots, charge the machine and run whole cycles; full outputs
 * hold back an ended cycle until UnblockOneOutput lets it finish. Some save and load in between,
 * to show that a blueprint, points or a waiting product is kept.
 */
#include "machines/MachineTest.h"
#include "machines/powered/AutoCrafter.h"
#include "machines/powered/ElectricComposter.h"
#include "machines/powered/ElectricCrucible.h"

namespace brindlecot {
namespace {

class AutoCrafterTest : public MachineTest {
protected:
    AutoCrafterTest() {
        Build("Basic Auto-Crafter");
        Charge();
    }

    static AutoCrafter& Crafter() { return BlockAt<AutoCrafter>(kSite); }
    static const RecipeBase& RecipeOf(std::string_view name) { return *GetData().GetRecipeByName(name); }
};

TEST_F(AutoCrafterTest, CraftsTheDraggedBlueprintAndRemembersIt) {
    Hold("Oak Planks");
    GetInventory().GetBag().GetStore().Set(0, Units("Oak Leaf"));
    Tap();
    driver->Drag("toolbar.0", "window.blueprint");
    driver->RunFrames(1);
    EXPECT_EQ(TextOf("window.needs"), "Each craft takes 1×\u00a0Oak Log.");
    // The leaf must not replace the planks as the blueprint, as the product made after the load
    // shows.
    driver->Drag("bag.0", "window.blueprint");
    SaveAndReload();
    ASSERT_TRUE(Fill(kSite, "Oak Log", 1));
    RunCycles();
    EXPECT_THAT(Outputs(), ElementsAre(RecipeOf("Oak Planks").finalItem));
    // Choosing a blueprint by a drag uses up nothing.
    EXPECT_EQ(Count("Oak Planks"), 1);
}

TEST_F(AutoCrafterTest, TheNoteInTheWindowFollowsEachNewBlueprint) {
    Hold("Oak Planks");
    Tap();
    for (int round = 0; round < 2; ++round) {
        Crafter().Choose(Item("Oak Planks"));
        driver->RunFrames(1);
        EXPECT_EQ(TextOf("window.needs"), "Each craft takes 1×\u00a0Oak Log.");
        Crafter().Choose(Item("Stone Pickaxe"));
        driver->RunFrames(1);
        for (const ItemAndAmount& line : RecipeOf("Stone Pickaxe").recipeItems)
            EXPECT_THAT(TextOf("window.needs"), testing::HasSubstr(line.item->itemName));
        // Clears the blueprint, so that the second round starts from none again.
        Crafter().Choose(ItemBase::Empty());
        driver->RunFrames(1);
    }
}

TEST_F(AutoCrafterTest, ASurplusOfOneIngredientNeverStandsInForAnother) {
    const RecipeBase& recipe = RecipeOf("Stone Pickaxe");
    ASSERT_EQ(recipe.recipeItems.size(), 2u);
    Crafter().Choose(Item("Stone Pickaxe"));
    const ItemBase* first = recipe.recipeItems[0].item;
    // The first ingredient is one short here and 50 strong in the next slot, while the second is
    // missing. Once that arrives, both slots count together: for an amount of 3, 2 + 50 - 3 leaves
    // 49.
    SetInput(0, {first, recipe.recipeItems[0].amount - 1, 0});
    SetInput(1, {first, 50, 0});
    EXPECT_TRUE(Machine().IsIdle());
    SetInput(2, recipe.recipeItems[1]);
    RunCycles();
    EXPECT_THAT(Outputs(), ElementsAre(Units("Stone Pickaxe")));
    EXPECT_THAT(Inputs(), ElementsAre(Stack(first->itemName, 49)));
}

TEST_F(AutoCrafterTest, AnEndedCycleKeepsItsProductWhateverBecomesOfTheBlueprint) {
    // After the cycle has ended, the blueprint is replaced in one round and cleared in the other;
    // the planks already made must come out in both.
    for (const ItemBase* next : {&Item("Stone Pickaxe"), &ItemBase::Empty()}) {
        BlockOutputs();
        // The log waits first: a blueprint chosen over ingredients already there starts on them.
        ASSERT_TRUE(Fill(kSite, "Oak Log", 1));
        Crafter().Choose(Item("Oak Planks"));
        RunCycles();
        Crafter().Choose(*next);
        SaveAndReload();
        UnblockOneOutput();
        EXPECT_EQ(Outputs().front(), RecipeOf("Oak Planks").finalItem);
    }
}

TEST_F(MachineTest, AnAutoSieveDrawsOnceForEachUnitFromTheRecipesList) {
    Build("Ultimate Auto-Sieve");
    ASSERT_TRUE(Fill(kSite, "Gravel", 40));
    Charge();
    // One cycle more than there is gravel: forty units must still give forty finds.
    RunCycles(41);
    int units = 0;
    for (const ItemAndAmount& stack : Outputs()) units += stack.amount;
    EXPECT_EQ(units, 40);
    EXPECT_GT(CountAt(kSite, "Iron Chip"), CountAt(kSite, "Flint"));
}

TEST_F(MachineTest, AFullElectricCrucibleGoesOnWhenLavaIsTakenOut) {
    Build("Ultimate Electric Crucible");
    Records().waterMachineDictionary[kMainLayer][kCell].liquidStored = 19'000;
    ASSERT_TRUE(Fill(kSite, "Stone", 4));
    Charge();
    RunCycles(3);
    SaveAndReload();
    auto& crucible = BlockAt<ElectricCrucible>(kSite);
    // The numbers fit a product of 1000 that waits until all of it has room. At 19'400 only 600 is
    // free; the second draw leaves 18'800, and the waiting 1000 makes 19'800.
    EXPECT_EQ(crucible.TakeLiquid(600), 600);
    EXPECT_EQ(crucible.GetLiquid(), 19'400);
    EXPECT_EQ(crucible.TakeLiquid(600), 600);
    EXPECT_EQ(crucible.GetLiquid(), 19'800);
}

TEST_F(MachineTest, AComposterKeepsItsPointsAndCountsAWaitingItemOnce) {
    Build("Basic Electric Composter");
    BlockOutputs();
    ASSERT_TRUE(Fill(kSite, "Apple", 3));
    Charge();
    RunCycles(2);
    SaveAndReload();
    EXPECT_EQ(BlockAt<ElectricComposter>(kSite).GetPoints(), 68);
    RunCycles();
    // The two apples before the load gave 34 points each, and the third makes 102. Its dirt has no
    // room, and this further update must not count the waiting apple again.
    Machine().ItemsUpdated();
    EXPECT_EQ(BlockAt<ElectricComposter>(kSite).GetPoints(), 102);
    UnblockOneOutput();
    EXPECT_EQ(CountAt(kSite, "Dirt"), 3);
    EXPECT_EQ(BlockAt<ElectricComposter>(kSite).GetPoints(), 0);
}

TEST_F(MachineTest, EachTierOfCollectorReachesFartherAndTakesMoreAtATime) {
    for (int tier = 1; const int id : ItemIds::kVacuumCollectors) {
        SCOPED_TRACE(tier);
        // Tier 2 reaches to x = -1 + 4 = 3. Its own coal lies one cell beyond, at 4, while the
        // coal that tier 1 left at 2 is now within reach.
        const float edge = static_cast<float>(kCell.x + 2 * tier);
        Build(GetData().Item(id).itemName);
        Charge();
        GetWorld().SpawnDropObject(Item("Coal"), 0, 1, {edge + 1, 2}, kMainLayer);
        Run(0.5s);
        // What the last tier could not reach, this one gathers.
        RunCycles();
        EXPECT_TRUE(Machine().IsIdle());
        GetWorld().SpawnDropObject(Item("Flint"), 0, 2 * tier, {edge, 2}, kMainLayer);
        // The drop holds 2 * tier units and a cycle takes tier of them, so half must still be
        // missing here.
        RunCycles();
        EXPECT_EQ(CountAt(kSite, "Flint"), tier);
        RunCycles(2);
        EXPECT_EQ(CountDropped("Flint"), 0);
        EXPECT_EQ(CountDropped("Coal"), 1);
        Machine().GetOutputs().Clear();
        ++tier;
    }
}

TEST_F(MachineTest, ACollectorTakesTheLastUnitOfADropOnlyOnceAndNoneWhileItIsFull) {
    Build(GetData().Item(ItemIds::kVacuumCollectors.back()).itemName);
    Charge();
    GetWorld().SpawnDropObject(Item("Coal"), 0, 1, {kCell.x + 1.0f, 2.5f}, kMainLayer);
    GetWorld().SpawnDropObject(Item("Flint"), 0, 1, {kCell.x + 2.0f, 2.5f}, kMainLayer);
    Run(3s);
    EXPECT_THAT(Outputs(), testing::UnorderedElementsAre(Stack("Coal", 1), Stack("Flint", 1)));
    EXPECT_THAT(Drops(), IsEmpty());

    // This also overwrites the coal and flint gathered above, so the coal counted at the end can
    // only be the new drop.
    BlockOutputs();
    GetWorld().SpawnDropObject(Item("Coal"), 0, 1, {kCell.x + 1.0f, 2.5f}, kMainLayer);
    Run(3s);
    EXPECT_EQ(CountDropped("Coal"), 1) << "a full collector leaves the drop where it lies";
    UnblockOneOutput();
    EXPECT_EQ(CountAt(kSite, "Coal"), 1);
}

TEST_F(MachineTest, ACollectorWakesForADropFallingInOnAnotherLayerAndKeepsAToolsWear) {
    // A floor in the back layer for the pickaxe, which falls from height 9 and comes to rest
    // within the collector's reach.
    Place("Stone", Site{{0, 1}, kBackLayer});
    Build("Basic Vacuum Collector");
    Charge();
    GetWorld().SpawnDropObject(Item("Stone Pickaxe"), 7, 1, {0, 9}, kBackLayer);
    Run(3s);
    EXPECT_THAT(Outputs(), ElementsAre(ItemAndAmount{&Item("Stone Pickaxe"), 1, 7}));
}

}  // namespace
}  // namespace brindlecot
