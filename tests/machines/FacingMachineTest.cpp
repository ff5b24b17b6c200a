#include "machines/MachineTest.h"
#include "machines/powered/BlockBreakerAdv.h"
#include "machines/powered/BlockPlacer.h"

namespace brindlecot {
namespace {

class FacingMachineTest : public MachineTest {
protected:
    static constexpr Site kTarget = kSite.Toward(FacingDirect::RIGHT);

    void BuildFacingTarget(std::string_view name) {
        Build(name);
        Face(kSite, FacingDirect::RIGHT);
        Charge();
    }
    static std::string NameOf(int itemID) { return GetData().Item(itemID).itemName; }
};

TEST_F(FacingMachineTest, FacesThePlayerAndIsTurnedByTheWrenchForGood) {
    EXPECT_EQ(Build<BlockBreaker>("Basic Block Breaker").GetTarget(), kSite.Toward(FacingDirect::LEFT));
    Hold("Wrench");
    Tap();
    EXPECT_FALSE(driver->IsShown("window"));
    SaveAndReload();
    EXPECT_EQ(BlockAt<BlockBreaker>(kSite).GetTarget(), kTarget);
}

TEST_F(FacingMachineTest, NeitherKindWorksBeyondTheLastLayer) {
    const Site front{kCell, kFrontLayer};
    for (const char* name : {"Basic Block Breaker", "Basic Block Placer"}) {
        Place(name, front);
        Settle();
        Face(front, FacingDirect::FRONT);
        auto& machine = BlockAt<PoweredMachine>(front);
        std::ignore = machine.AddItem(Item("Stone"), FacingDirect::UP, 0);
        std::ignore = machine.AddEnergy(100);
        EXPECT_TRUE(machine.IsIdle()) << name;
    }
}

TEST_F(FacingMachineTest, ABreakerWakesForANewBlockAndLeavesItStandingWhileItsOutputIsFull) {
    BuildFacingTarget("Basic Block Breaker");
    BlockOutputs();
    Place("Oak Leaf", kTarget);
    RunCycles(2);
    EXPECT_EQ(NameAt(kTarget), "Oak Leaf");
    UnblockOneOutput();
    EXPECT_EQ(NameAt(kTarget), "");
    EXPECT_EQ(CountAt(kSite, "Oak Leaf"), 1);
}

TEST_F(FacingMachineTest, TurningAwayFromTheBlockCancelsTheCycle) {
    Place("Stone", kTarget);
    BuildFacingTarget("Basic Block Breaker");
    Wrench(kSite);
    EXPECT_TRUE(Machine().IsIdle());
    EXPECT_EQ(Energy(), 960);
}

TEST_F(FacingMachineTest, ABreakerTakesAWholeBedByItsFootAsOneItem) {
    const Site foot{{1, 2}};
    Place(NameOf(ItemIds::kBed), Cell{0, 2});
    ASSERT_NE(NameAt(foot), "");
    Place("Basic Block Breaker", foot.Above());
    Settle();
    Face(foot.Above(), FacingDirect::DOWN);
    std::ignore = BlockAt<IElectrical>(foot.Above()).AddEnergy(1000);
    Run(10s);
    EXPECT_EQ(NameAt(Cell{0, 2}) + NameAt(foot), "");
    EXPECT_EQ(CountAt(foot.Above(), NameOf(ItemIds::kBed)), 1);
}

TEST_F(FacingMachineTest, StoneBetweenWaterAndLavaIsNeverUsedUp) {
    const Site stone{{5, 2}};
    for (int x : {3, 5, 7}) Place("Stone", Cell{x, 2});
    Place("WaterBlock", Cell{4, 2});
    Place("LavaBlock", Cell{6, 2});
    Place("Basic Block Breaker", stone.Above());
    Settle();
    Face(stone.Above(), FacingDirect::DOWN);
    std::ignore = BlockAt<IElectrical>(stone.Above()).AddEnergy(1000);
    Run(12.1s);
    EXPECT_EQ(CountAt(stone.Above(), "Stone"), 3);
    EXPECT_EQ(NameAt(stone), "Stone");
}

TEST_F(FacingMachineTest, AFilterIsSetByADragKeptInTheSaveAndClearedByATap) {
    BuildFacingTarget("Advanced Block Breaker");
    Hold("Sand");
    Tap();
    driver->Drag("toolbar.0", "window.filter");
    EXPECT_EQ(Count("Sand"), 1);
    Place("Stone", kTarget);
    SaveAndReload();
    RunCycles(2);
    EXPECT_EQ(NameAt(kTarget), "Stone");
    Tap();
    driver->Tap("window.filter");
    RunCycles();
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Stone", 1)));
}

TEST_F(FacingMachineTest, NoBreakerTakesAFluidWhateverItsFilter) {
    Place("Stone", Cell{1, 2});
    BuildFacingTarget("Advanced Block Breaker");
    BlockAt<BlockBreakerAdv>(kSite).SetItem(Item("WaterBlock"));
    Place("WaterBlock", kTarget);
    RunCycles(2);
    EXPECT_THAT(Outputs(), IsEmpty());
}

TEST_F(FacingMachineTest, APlacerRefillsItsTargetAndItsMachineWorksThoughThePlacerIsGone) {
    BuildFacingTarget("Basic Block Placer");
    Fill(kSite, "Stone Furnace", 2);
    RunCycles(2);
    EXPECT_THAT(Inputs(), ElementsAre(Stack("Stone Furnace", 1)));
    GetWorld().RemoveTile(kTarget);
    RunCycles();
    GetWorld().RemoveTile(kSite);
    Settle();
    EXPECT_NO_THROW(BlockAt<BaseMachine>(kTarget));
}

TEST_F(FacingMachineTest, APlacerPlacesPlantsAndPoursOnlyWhatMayGoThere) {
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
        GetWorld().RemoveFluidTile(kTarget);
        Place(test.ground, kTarget.Below());
        BuildFacingTarget("Basic Block Placer");
        Fill(kSite, test.item, 1);
        RunCycles();
        EXPECT_EQ(NameAt(kTarget), test.placed);
        EXPECT_EQ(Inputs().empty(), !test.placed.empty());
        EXPECT_EQ(Machine().GetItems().front().item->itemName, test.returned);
    }
}

}  // namespace
}  // namespace brindlecot
