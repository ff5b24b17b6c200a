/*
 * Runs block breakers and block placers in a live world and compares the blocks that stand there
 * with the machines' slots and energy. Many tests build the machine at kSite, turn it to kTarget
 * beside it, charge it and let cycles run. The order of steps matters: a block set before the
 * charge is there when the first cycle starts, while one set later has to wake an idle machine.
 */
#include "inventory/widgets/ItemCell.h"
#include "machines/MachineTest.h"
#include "machines/powered/BlockBreakerAdv.h"
#include "machines/powered/BlockPlacer.h"

namespace brindlecot {
namespace {

class FacingMachineTest : public MachineTest {
protected:
    static constexpr Site kTarget = kSite.Toward(FacingDirect::RIGHT);

    // Energy comes last, when the machine already faces the target. A failed turn returns without
    // charging and hands its message to the caller's ASSERT_TRUE.
    [[nodiscard]] testing::AssertionResult BuildFacingTarget(std::string_view name) {
        Build(name);
        testing::AssertionResult faced = Face(kSite, FacingDirect::RIGHT);
        if (faced) Charge();
        return faced;
    }

    /// The name of the item that an open window's cell shows.
    std::string ShownIn(std::string_view id) {
        // The window needs a frame to show what has just changed. The cast throws if the widget is
        // not an ItemCell.
        driver->RunFrames(1);
        return dynamic_cast<const ItemCell&>(*ShownWidget(id).widget).GetItem().itemName;
    }
};

TEST_F(FacingMachineTest, FacesThePlayerAndIsTurnedByTheWrenchForGood) {
    EXPECT_EQ(Build<BlockBreaker>("Basic Block Breaker").GetTarget(), kSite.Toward(FacingDirect::LEFT));
    // The tap with the wrench has to turn the machine from left to right and must not open its
    // window as well.
    Hold("Wrench");
    Tap();
    EXPECT_FALSE(driver->IsShown("window"));
    SaveAndReload();
    EXPECT_EQ(BlockAt<BlockBreaker>(kSite).GetTarget(), kTarget);
}

// The player stands at x = -3, half a cell above the middle of row 2.
TEST_F(FacingMachineTest, EachKindIsPlacedFacingThePlayerByTheLongerWay) {
    struct Case {
        Cell cell;
        FacingDirect side;
    };
    for (const char* name : {"Basic Block Breaker", "Basic Block Placer"}) {
        // With the player at (-3, 2.5), the cell {-6, 4} is 3 off in x and 1.5 in y, so x decides
        // and the machine looks right; {-2, 6} is 1 off in x and 3.5 in y, so it looks down.
        for (const Case& test : {Case{{-3, -1}, FacingDirect::UP}, Case{{-3, 7}, FacingDirect::DOWN},
                                 Case{{-2, 6}, FacingDirect::DOWN}, Case{{-6, 2}, FacingDirect::RIGHT},
                                 Case{{-6, 4}, FacingDirect::RIGHT}, Case{{0, 2}, FacingDirect::LEFT}}) {
            Place(name, test.cell);
            Settle();
            EXPECT_EQ(FacingAt(Site{test.cell}), test.side)
                << name << " at " << test.cell.x << ", " << test.cell.y;
        }
    }
}

TEST_F(FacingMachineTest, NeitherKindWorksBeyondTheLastLayer) {
    const Site front{kCell, kFrontLayer};
    for (const char* name : {"Basic Block Breaker", "Basic Block Placer"}) {
        Place(name, front);
        Settle();
        // No layer lies beyond the front one, so there is no target. Stone and energy take away
        // the other reasons to stay idle; their results are ignored because one loop serves both
        // kinds of machine.
        ASSERT_TRUE(Face(front, FacingDirect::FRONT));
        auto& machine = BlockAt<PoweredMachine>(front);
        std::ignore = machine.AddItem(Item("Stone"), FacingDirect::UP, 0);
        std::ignore = machine.AddEnergy(100);
        EXPECT_TRUE(machine.IsIdle()) << name;
    }
}

TEST_F(FacingMachineTest, ABreakerWakesForANewBlockAndLeavesItStandingWhileItsOutputIsFull) {
    ASSERT_TRUE(BuildFacingTarget("Basic Block Breaker"));
    BlockOutputs();
    Place("Oak Leaf", kTarget);
    RunCycles(2);
    EXPECT_EQ(NameAt(kTarget), "Oak Leaf");
    // No time runs between this and the checks: taking one bone must itself finish the waiting
    // cycle, which removes the leaf and stores it.
    UnblockOneOutput();
    EXPECT_EQ(NameAt(kTarget), "");
    EXPECT_EQ(CountAt(kSite, "Oak Leaf"), 1);
}

TEST_F(FacingMachineTest, TurningAwayFromTheBlockCancelsTheCycle) {
    Place("Stone", kTarget);
    ASSERT_TRUE(BuildFacingTarget("Basic Block Breaker"));
    Wrench(kSite);
    EXPECT_TRUE(Machine().IsIdle());
    // Charge offers far more than the machine holds, so this is counted down from a full store.
    EXPECT_EQ(Energy(), 960);
}

TEST_F(FacingMachineTest, ABreakerTakesAWholeBedByItsFootAsOneItem) {
    const Site foot{{1, 2}};
    Place(NameOf(ItemIds::kBed), Cell{0, 2});
    ASSERT_NE(NameAt(foot), "");
    Place("Basic Block Breaker", foot.Above());
    Settle();
    ASSERT_TRUE(Face(foot.Above(), FacingDirect::DOWN));
    std::ignore = BlockAt<IElectrical>(foot.Above()).AddEnergy(1000);
    Run(10s);
    EXPECT_EQ(NameAt(Cell{0, 2}) + NameAt(foot), "");
    EXPECT_EQ(CountAt(foot.Above(), NameOf(ItemIds::kBed)), 1);
}

TEST_F(FacingMachineTest, StoneBetweenWaterAndLavaIsNeverUsedUp) {
    const int& generated = CountTracked("Cobble Generated");
    const Site stone{{5, 2}};
    // The outer stones at 3 and 7 hold in the water at 4 and the lava at 6; the one at 5 is to be
    // broken.
    for (int x : {3, 5, 7}) Place("Stone", Cell{x, 2});
    Place("WaterBlock", Cell{4, 2});
    Place("LavaBlock", Cell{6, 2});
    Place("Basic Block Breaker", stone.Above());
    Settle();
    ASSERT_TRUE(Face(stone.Above(), FacingDirect::DOWN));
    std::ignore = BlockAt<IElectrical>(stone.Above()).AddEnergy(1000);
    // Long enough for three breaks. Water and lava close each gap with new stone, so three are
    // stored and one still stands.
    Run(12.1s);
    EXPECT_EQ(CountAt(stone.Above(), "Stone"), 3);
    EXPECT_EQ(generated, 3);
    EXPECT_EQ(NameAt(stone), "Stone");
}

// The chest comes after the breaker in the world file, so at the load the breaker is set up first.
TEST_F(FacingMachineTest, AChestBrokenAroundALoadLosesAndDoublesNothing) {
    // The order matters: the test uses >= to pick the two cases whose cycle has ended before the
    // save.
    enum class Saved { Running, EndingAtOnce, EndedWithoutRoom, EndedWithRoomForAChest };
    struct Case {
        const char* name;
        Saved saved;
    };
    constexpr int kSand = 100;
    for (const Case& test : {Case{"running", Saved::Running}, Case{"ending at once", Saved::EndingAtOnce},
                             Case{"ended without room", Saved::EndedWithoutRoom},
                             Case{"ended with room for a chest", Saved::EndedWithRoomForAChest}}) {
        SCOPED_TRACE(test.name);
        StartFlatWorld();
        ASSERT_TRUE(BuildFacingTarget("Basic Block Breaker"));
        const int chestsOutput = test.saved == Saved::EndedWithRoomForAChest ? 1 : 0;
        if (test.saved >= Saved::EndedWithoutRoom) {
            // The cycle ends on a leaf that finds no room. The chest put in its place finds room only
            // beside a chest already in the outputs, and nothing retries the cycle before the load.
            BlockOutputs();
            if (chestsOutput > 0) Machine().GetOutputs().Set(0, Units("Oak Chest", chestsOutput));
            Place("Oak Leaf", kTarget);
            Settle();
            RunCycles();
            ASSERT_TRUE(Machine().GetCycle().HasEnded());
            GetWorld().RemoveTile(kTarget);
        }
        Place("Oak Chest", kTarget);
        Settle();
        ASSERT_TRUE(Fill(kTarget, "Sand", kSand));
        if (test.saved == Saved::Running) Run(1s);
        // Leaves 0.05 s of the cycle, so that it ends almost as soon as the loaded world runs.
        if (test.saved == Saved::EndingAtOnce) driver->Wait(Machine().GetCycle().GetTimeLeft() - 0.05);
        ASSERT_TRUE(Machine().GetCycle().Exists());

        SaveAndReload();
        Run(5s);
        // Looks for every unit wherever it may be. A broken chest has given all 100 sand to the
        // ground or the player and none to the breaker; a standing one still holds it all. With a
        // chest in the outputs beforehand, breaking makes 1 + 1 = 2.
        const auto expectEveryUnit = [&](bool broken) {
            const bool stands = NameAt(kTarget) == "Oak Chest";
            EXPECT_EQ(stands, !broken);
            const int sandInChest = stands ? CountAt(kTarget, "Sand") : 0;
            EXPECT_EQ(sandInChest, broken ? 0 : kSand);
            EXPECT_EQ(CountCarriedOrDropped("Sand"), broken ? kSand : 0);
            EXPECT_EQ(CountAt(kSite, "Sand"), 0);
            EXPECT_EQ(CountAt(kSite, "Oak Chest") + CountCarriedOrDropped("Oak Chest"),
                      chestsOutput + (broken ? 1 : 0));
            EXPECT_EQ(Records().containerDictionary[kTarget.layer].Find(kTarget.cell) != nullptr, stands);
        };
        // Only the breaker without room leaves the chest standing after the load, with its sand
        // inside.
        expectEveryUnit(test.saved != Saved::EndedWithoutRoom);
        if (test.saved != Saved::EndedWithoutRoom) continue;
        UnblockOneOutput();
        Run(0.1s);
        expectEveryUnit(true);
    }
}

TEST_F(FacingMachineTest, AFilterIsSetByADragKeptInTheSaveAndClearedByATap) {
    ASSERT_TRUE(BuildFacingTarget("Advanced Block Breaker"));
    Hold("Sand");
    Tap();
    // The drag only names the kind to filter by, so the sand stays with the player.
    driver->Drag("toolbar.0", "window.filter");
    EXPECT_EQ(Count("Sand"), 1);
    Place("Stone", kTarget);
    SaveAndReload();
    RunCycles(2);
    EXPECT_EQ(NameAt(kTarget), "Stone");
    Tap();
    // While the filter asks for sand, the window shows no target; tapping the filter cell clears
    // it.
    EXPECT_EQ(ShownIn("window.target"), "");
    driver->Tap("window.filter");
    EXPECT_EQ(ShownIn("window.target"), "Stone");
    RunCycles();
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Stone", 1)));
}

TEST_F(FacingMachineTest, NoBreakerTakesAFluidWhateverItsFilter) {
    Place("Stone", Cell{1, 2});
    ASSERT_TRUE(BuildFacingTarget("Advanced Block Breaker"));
    BlockAt<BlockBreakerAdv>(kSite).SetItem(Item("WaterBlock"));
    Place("WaterBlock", kTarget);
    RunCycles(2);
    EXPECT_THAT(Outputs(), IsEmpty());
}

TEST_F(FacingMachineTest, APlacerRefillsItsTargetAndItsMachineWorksThoughThePlacerIsGone) {
    ASSERT_TRUE(BuildFacingTarget("Basic Block Placer"));
    ASSERT_TRUE(Fill(kSite, "Stone Furnace", 2));
    RunCycles(2);
    // Two cycles' time but one furnace used, because the first still fills the target.
    EXPECT_THAT(Inputs(), ElementsAre(Stack("Stone Furnace", 1)));
    GetWorld().RemoveTile(kTarget);
    RunCycles();
    GetWorld().RemoveTile(kSite);
    Settle();
    EXPECT_NO_THROW(BlockAt<BaseMachine>(kTarget));
}

TEST_F(FacingMachineTest, APlacerPlacesPlantsAndPoursOnlyWhatMayGoThere) {
    // Here placed is what must stand in the target afterwards, and returned is what must lie in
    // the first output slot. An item that may not go there stays in the inputs.
    struct Case {
        std::string item, ground, placed, returned;
    };
    const std::string seed = NameOf(ItemIds::kSeeds.front());
    const std::string sapling = NameOf(ItemIds::kSapling);
    Place("Stone", Cell{1, 2});
    for (const Case& test : std::vector<Case>{
             {"Wrench", "Stone", "", ""},
             {seed, "Dirt", "", ""},
             {seed, "Tilled Dirt", seed, ""},
             {sapling, "Tilled Dirt", "", ""},
             {sapling, "Dirt", sapling, ""},
             {NameOf(ItemIds::kIronWaterBucket), "Stone", "WaterBlock", NameOf(ItemIds::kIronBucket)},
             {NameOf(ItemIds::kClayLavaBucket), "Stone", "LavaBlock", ""}}) {
        SCOPED_TRACE(test.item + " on " + test.ground);
        // Water poured by one case would otherwise still fill the target when the lava case
        // starts.
        GetWorld().RemoveFluidTile(kTarget);
        Place(test.ground, kTarget.Below());
        ASSERT_TRUE(BuildFacingTarget("Basic Block Placer"));
        ASSERT_TRUE(Fill(kSite, test.item, 1));
        RunCycles();
        EXPECT_EQ(NameAt(kTarget), test.placed);
        EXPECT_EQ(Inputs().empty(), !test.placed.empty());
        EXPECT_EQ(Machine().GetItems().front().item->itemName, test.returned);
    }
}

}  // namespace
}  // namespace brindlecot
