/*
 * Checks a machine's work cycle from the first unit of energy to the finished product. Most cases
 * use one electric furnace: they fill its input, charge it, let time pass and read the slots. The
 * cost is paid when a cycle starts, the ingredient leaves its slot when the cycle ends, and a
 * product without room waits inside the machine. The cases step in between these points by hand,
 * pipe, save or removal. The last ones run over the machines in the game data.
 */
#include "engine/platform/Log.h"
#include "machines/MachineTest.h"
#include "support/ScreenCheck.h"

namespace brindlecot {
namespace {

class CycleTest : public MachineTest {
protected:
    /// 4 s and 80 BF a cycle.
    CycleTest() { Build("Basic Electric Furnace"); }
};

TEST_F(CycleTest, IsFedWatchedAndEmptiedByTouch) {
    GetInventory().GetBag().GetStore().Set(0, Units("Sand", 1));
    // One cycle costs 80 of these 180, so 100 must remain at the end.
    Charge(180);
    Tap();
    driver->Drag("bag.0", "window.0");
    Run(1s);
    // The window lets the cost drain over the 4 s: about 160 after one second and 140 after two.
    // The ranges leave room for the time taken by the drag.
    EXPECT_THAT(TextOf("window.energy"), testing::MatchesRegex("1[56][0-9]/1000BF"));
    Run(1s);
    EXPECT_THAT(TextOf("window.energy"), testing::MatchesRegex("1[34][0-9]/1000BF"));
    EXPECT_NE(Machine().GetRenderer().GetSprite(), Machine().GetBlock().itemSprite);
    Run(2.1s);
    EXPECT_EQ(TextOf("window.energy"), "100/1000BF");
    driver->Drag("window.1", "bag.0");
    EXPECT_EQ(Count("Glass"), 1);
    EXPECT_EQ(Machine().GetRenderer().GetSprite(), Machine().GetBlock().itemSprite);
    EXPECT_TRUE(Machine().IsIdle());
}

TEST_F(CycleTest, StartsOnlyOnceTheWholeCostIsThere) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    Charge(79);
    EXPECT_TRUE(Machine().IsIdle());
    Charge(1);
    EXPECT_TRUE(Machine().GetCycle().IsRunning());
    // The stored energy drops by the whole cost at once, unlike the number in the window. The
    // empty store then takes 1000 of the 5000 offered, which is its capacity.
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(BlockAt<IElectrical>(kSite).AddEnergy(5000), 1000);
}

TEST_F(CycleTest, ResumesAfterALoadWithTheTimeItHadLeft) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    Charge();
    Run(1.5s);
    SaveAndReload();
    // Of the 4 s, 2.5 s were left. A job begun anew would not be done after these two waits.
    Run(2.1s);
    EXPECT_THAT(Outputs(), IsEmpty());
    Run(0.3s);
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Glass", 1)));
    // 1000 less a single payment of 80: resuming does not charge again.
    EXPECT_EQ(Energy(), 920);
}

TEST_F(CycleTest, APauseKeepsTheTimeLeftThroughEditsAndALoad) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    // Exactly the cost of one cycle, so the store is at 0 while the job runs. Editing the input in
    // that state pauses it.
    Charge(80);
    Run(1s);
    SetInput(0, Units("Sand", 2));
    Run(10s);
    SetInput(0, Units("Sand", 3));
    SaveAndReload();
    Run(10s);
    EXPECT_TRUE(Machine().IsIdle());
    // One unit is enough to resume, since the cost was paid at the start. Of the 4 s, 3 s are
    // left: nothing after 2.9 s, Glass after 3.1 s.
    Charge(1);
    Run(2.9s);
    EXPECT_THAT(Outputs(), IsEmpty());
    Run(0.2s);
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Glass", 1)));
}

TEST_F(CycleTest, TakingTheIngredientCancelsWithoutARefundAndSwappingItBeginsAnew) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    Charge();
    SetInput(0, {});
    RunCycles();
    EXPECT_THAT(Outputs(), IsEmpty());
    EXPECT_EQ(Energy(), 920);

    SetInput(0, Units("Sand"));
    SetInput(0, Units("Oak Log"));
    RunCycles();
    // Had the job for Sand gone on after the swap, there would be Glass here.
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Charcoal", 1)));
}

TEST_F(CycleTest, ProductsWaitForRoomThroughALoadAndTheUnitsBeyondItFallOut) {
    BlockOutputs();
    ASSERT_TRUE(Fill(kSite, "Clay", 2));
    Charge();
    RunCycles(3);
    SaveAndReload();
    // The finished job has used up one Clay and waits with its product; the second Clay must not
    // be started meanwhile.
    EXPECT_THAT(Inputs(), ElementsAre(Stack("Clay", 1)));
    Machine().GetOutputs().Set(0, Units("Brick", 99));
    // Taking one leaves 98. The four waiting Bricks fill the slot to 99 and three fall out.
    EXPECT_TRUE(Machine().TakeItem(Item("Brick"), 0));
    Run(0.1s);
    EXPECT_EQ(CountAt(kSite, "Brick"), 99);
    EXPECT_EQ(CountCarriedOrDropped("Brick"), 3);
    EXPECT_TRUE(Machine().GetCycle().IsRunning());
}

TEST_F(CycleTest, APullerThatTakesAtOnceGetsEachProductOnce) {
    struct Greedy : Component, IItemPuller {
        // Takes from inside the machine's own call, so the machine's slots change while it is
        // still delivering.
        void ItemAdded(FacingDirect /*key*/) override {
            while (Machine().TakeItem(Item("Glass"), 0)) ++taken;
        }
        int taken = 0;
    };
    auto& puller = GetWorld().GetObject().AddComponent<Greedy>();
    Machine().AddOutput(puller, FacingDirect::UP);
    ASSERT_TRUE(Fill(kSite, "Sand", 2));
    Charge();
    // One cycle more than there is Sand, so a product handed out twice would be counted.
    RunCycles(3);
    EXPECT_EQ(puller.taken, 2);
}

// Room made by the player's hand, or found in the saved slots, counts as much as room made by a pipe.
TEST_F(CycleTest, AJobWaitingForRoomGoesOutWhenTheWindowOrALoadMakesRoom) {
    BlockOutputs();
    ASSERT_TRUE(Fill(kSite, "Sand", 3));
    Charge();
    RunCycles();
    Machine().GetOutputs().Set(0, {});
    // Edits to the slots by hand go unnoticed until this call. It delivers at once, without a
    // frame in between, and starts the next job.
    Machine().ItemsUpdated();
    EXPECT_EQ(CountAt(kSite, "Glass"), 1);
    EXPECT_TRUE(Machine().GetCycle().IsRunning());

    Machine().GetOutputs().Set(0, Units("Bone"));
    RunCycles();
    ASSERT_TRUE(Machine().GetCycle().HasEnded());
    // Empties the slot in the record alone, so that the room is first found while loading.
    RecordAt(Records().inputAndOutputMachineDictionary, kSite).outputItems[0] = {-1, -1, -1};
    SaveAndReload();
    Run(0.1s);
    EXPECT_EQ(CountAt(kSite, "Glass"), 1);
    EXPECT_TRUE(Machine().GetCycle().IsRunning());
}

TEST_F(CycleTest, OpeningTheWindowWakesThePullers) {
    struct Ear : Component, IItemPuller {
        void ItemAdded(FacingDirect key) override { keys.push_back(key); }
        std::vector<FacingDirect> keys;
    };
    auto& ear = GetWorld().GetObject().AddComponent<Ear>();
    Machine().AddOutput(ear, FacingDirect::LEFT);
    Tap();
    EXPECT_THAT(ear.keys, ElementsAre(FacingDirect::LEFT));
}

TEST_F(CycleTest, ASavedRecipeOrItemThatIsGoneLeavesItIdleWithItsOtherItems) {
    ASSERT_TRUE(Fill(kSite, "Sand", 3));
    Charge();
    Records().baseMachineDictionary[kMainLayer][kCell].recipeNum = 9999;
    Records().inputAndOutputMachineDictionary[kMainLayer][kCell].outputItems[0] = {9999, 5, 0};
    SaveAndReload();
    EXPECT_FALSE(Machine().GetCycle().Exists());
    // All three are still there because the running job had not yet taken its ingredient.
    EXPECT_THAT(Inputs(), ElementsAre(Stack("Sand", 3)));
    EXPECT_THAT(Outputs(), IsEmpty());
}

TEST_F(CycleTest, RemovalSpillsInputsAndOutputs) {
    ASSERT_TRUE(Fill(kSite, "Sand", 3));
    Charge();
    RunCycles();
    GetWorld().RemoveTile(kSite);
    Run(0.1s);
    EXPECT_THAT(Drops(), testing::UnorderedElementsAre(Stack("Sand", 2), Stack("Glass", 1)));
}

TEST_F(CycleTest, RemovalGivesBackWhatAJobWaitingForRoomUsedUp) {
    BlockOutputs();
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    Charge();
    RunCycles();
    ASSERT_TRUE(Machine().GetCycle().HasEnded());
    GetWorld().RemoveTile(kSite);
    Run(0.1s);
    // The waiting job took its Sand when it ended, but its Glass never reached a slot. Handing out
    // both, or neither, would create or lose an item.
    EXPECT_EQ(CountCarriedOrDropped("Sand"), 1);
    EXPECT_EQ(CountCarriedOrDropped("Glass"), 0);
}

TEST_F(MachineTest, EveryMachineOpensASoundWindow) {
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        if (!item->As<MachineBase>()) continue;
        SCOPED_TRACE(item->itemName);
        // Built as BaseMachine, so that machines of any kind are accepted, not just those with a
        // cycle.
        Build<BaseMachine>(item->itemName);
        Tap();
        EXPECT_EQ(TextOf("window.title"), item->itemName);
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        driver->Tap("inventory.close");
    }
}

// The powered machines of every tier whose recipes each make one item of their own: the furnaces and
// crushers.
TEST_F(MachineTest, EveryPlainRecipeOfEveryMachineFitsAndRunsAtItsOwnTimeAndCost) {
    int kinds = 0;
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        const auto* kind = item->As<MachineBase>();
        if (!kind || !kind->powered || kind->recipes.empty() ||
            std::ranges::any_of(kind->recipes, &MachineRecipeBase::altFunctionRecipe))
            continue;
        ++kinds;
        for (const MachineRecipeBase& recipe : kind->recipes) {
            SCOPED_TRACE(fmt::format("{}: {}", item->itemName, recipe.recipeItems.front().item->itemName));
            // A new machine for each recipe, so no energy or product carries over from the one
            // before.
            const MachineBase& machine = Build(item->itemName).GetMachineBase();
            SetInput(0, recipe.recipeItems.front());
            Charge();
            EXPECT_EQ(RecordAt(Records().baseMachineDictionary, kSite).processLength,
                      machine.processTime * recipe.timeMultiplier);
            EXPECT_EQ(Energy(),
                      machine.maxPowerStorage - machine.powerUsedPerOperation * recipe.powerMultiplier);
            driver->Wait(machine.processTime * recipe.timeMultiplier + 0.1);
            EXPECT_THAT(Outputs(), ElementsAre(recipe.finalItem));
        }
    }
    // Keeps the filter above from quietly skipping machines; a new kind that passes it has to be
    // counted here.
    EXPECT_EQ(kinds, 8);
}

TEST_F(MachineTest, ARecipeWithMoreIngredientsThanTheMachineHasSlotsIsNamedInTheLog) {
    // The recipes belong to the item data that all tests share, hence the copy of the ingredients.
    auto& recipes = const_cast<MachineBase&>(*Item("Basic Crusher").As<MachineBase>()).recipes;
    const std::vector<ItemAndAmount> ingredients = recipes[1].recipeItems;
    recipes[1].recipeItems.push_back(Units("Dirt"));
    const Log::Capture log;
    Build("Basic Crusher");
    // Put back before the check, so the added ingredient is gone whatever the outcome.
    recipes[1].recipeItems = ingredients;
    EXPECT_THAT(log.lines,
                ElementsAre("error: Machine Recipe will not fit in machine!! Idiots!!Basic Crusher "
                            "Recipe: crushing 1"));
}

}  // namespace
}  // namespace brindlecot
