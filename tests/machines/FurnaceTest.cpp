/*
 * Checks when a furnace lights and spends its fuel, and when a washer takes in and spends water.
 * Fire and cycle run on separate clocks: a cycle takes 8 s, while a unit burns for its item's
 * burnTime, so the waits are worked out from both. Fuel and buckets go into slot 1 by SetInput and
 * ingredients go in by Fill; whichever comes last sets the machine going.
 */
#include "environment/LightController.h"
#include "environment/WeatherManager.h"
#include "machines/FueledMachine.h"
#include "machines/MachineTest.h"
#include "machines/WaterMachine.h"

namespace brindlecot {
namespace {

constexpr int kFuelSlot = 1;

class FurnaceTest : public MachineTest {
protected:
    /// 8 s a cycle.
    FurnaceTest() { Build<FueledMachine>("Stone Furnace"); }

    static FueledMachine& Furnace() { return BlockAt<FueledMachine>(kSite); }
    static double BurnTime(std::string_view fuel) { return Item(fuel).burnTime; }
};

TEST_F(FurnaceTest, LightsFuelOnlyForACycleAndThenBurnsItToItsEndAndGlows) {
    // The time is set again before each light reading, so that daylight is the same and only the
    // fire can change the level.
    WeatherManager::instance->SetTime(0);
    SetInput(kFuelSlot, Units("Oak Log", 2));
    Run(1s);
    EXPECT_FALSE(Furnace().isBurning()) << "a log in the fuel slot is no ingredient";
    SetInput(kFuelSlot, Units("Coal", 2));
    const auto dark = LightController::instance->GetLightLevel(kCell.Above());
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    driver->Wait(BurnTime("Coal") / 2);
    SaveAndReload();
    EXPECT_NEAR(Furnace().GetFireLeft(), 0.5, 0.02);
    WeatherManager::instance->SetTime(0);
    Run(0.1s);
    EXPECT_GT(LightController::instance->GetLightLevel(kCell.Above()), dark);

    driver->Wait(BurnTime("Coal") / 2);
    WeatherManager::instance->SetTime(0);
    Run(0.1s);
    EXPECT_EQ(LightController::instance->GetLightLevel(kCell.Above()), dark);
    // One sand lit one coal. With nothing left to smelt when that burnt out, the second stayed
    // unlit.
    EXPECT_THAT(Inputs(), ElementsAre(Stack("Coal", 1)));
    EXPECT_TRUE(Furnace().IsIdle());
}

TEST_F(FurnaceTest, AUnitServesEveryCycleThatFitsAndTheNextWaitsForFuel) {
    // The cast drops the part of a burn too short for a whole cycle. The extra sand must stay
    // unfinished on this coal, although the run below allows time for it.
    const int wholeCycles = static_cast<int>(BurnTime("Coal") / 8);
    ASSERT_TRUE(Fill(kSite, "Sand", wholeCycles + 1));
    SetInput(kFuelSlot, Units("Coal"));
    RunCycles(wholeCycles + 2);
    EXPECT_EQ(CountAt(kSite, "Glass"), wholeCycles);
    SetInput(kFuelSlot, Units("Coal"));
    RunCycles();
    EXPECT_EQ(CountAt(kSite, "Glass"), wholeCycles + 1);
}

// In play each cycle starts on a frame, so a row of them ends a little after the fire; here a late second
// load stands in for that lag. A cycle with more than a moment left needs the next unit.
TEST_F(FurnaceTest, OnlyACycleEndingJustAfterItsFireGoesWithoutAFurtherUnit) {
    struct Case {
        double lag;
        int coalLeft;
    };
    for (const auto [lag, coalLeft] : {Case{0.1, 1}, Case{1, 0}}) {
        SCOPED_TRACE(lag);
        SetInput(kFuelSlot, Units("Coal", 2));
        ASSERT_TRUE(Fill(kSite, "Sand", 1));
        // The second sand starts so late that its 8 s cycle ends at burnTime + lag. With a lag of
        // 0.1 the second coal is spared; with 1 it is lit.
        driver->Wait(BurnTime("Coal") - 8 + lag);
        ASSERT_TRUE(Fill(kSite, "Sand", 1));
        RunCycles();
        EXPECT_EQ(CountAt(kSite, "Glass"), 2);
        EXPECT_EQ(CountIn(Furnace().GetInputs().GetItems(), "Coal"), coalLeft);
        Machine().GetOutputs().Clear();
    }
}

TEST_F(FurnaceTest, AFireGoingOutMidCycleLightsTheNextUnitWithoutAPause) {
    ASSERT_GT(BurnTime("Oak Planks"), 8);
    ASSERT_LT(BurnTime("Oak Planks"), 16);
    ASSERT_TRUE(Fill(kSite, "Sand", 2));
    SetInput(kFuelSlot, Units("Oak Planks", 2));
    // 161 steps of 0.1 s make 16.1 s, two cycles and a margin. The planks burn for 8 to 16 s, so
    // the fire changes over during the second cycle.
    for (int tenth = 0; tenth < 161; ++tenth) {
        Run(0.1s);
        ASSERT_FALSE(Furnace().GetCycle().IsPaused()) << tenth;
    }
    EXPECT_EQ(CountAt(kSite, "Glass"), 2);
}

TEST_F(FurnaceTest, ACycleOutlivingItsFirePausesAndGoesOnWithNewFuel) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    SetInput(kFuelSlot, Units("Stick"));
    ASSERT_LT(BurnTime("Stick"), 7);
    Run(20s);
    EXPECT_TRUE(Furnace().GetCycle().IsPaused());
    SetInput(kFuelSlot, Units("Coal"));
    // The pause keeps the part already done: a stick burning 5 s, say, would leave 3 s of the 8,
    // and the wait would be 3.1 s.
    driver->Wait(8.1 - BurnTime("Stick"));
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Glass", 1)));
}

TEST_F(FurnaceTest, PipesNeverFillTheFuelSlot) {
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    EXPECT_FALSE(Furnace().AddItem(Item("Coal"), FacingDirect::UP, 0));
}

// The washer is built anew for each test. Its reference serves only until a load or until another
// machine is built at kSite; after that the block has to be looked up again.
class WaterMachineTest : public MachineTest {
protected:
    /// 200 MB a cycle, of 4000.
    WaterMachine& washer = Build<WaterMachine>("Ore Washer");

    static ItemAndAmount Buckets(int id, int amount = 1) { return {&GetData().Item(id), amount, 0}; }
};

TEST_F(WaterMachineTest, TakesOnlyWaterAndOnlyWhatFitsAndPaysForEachDraw) {
    // The flour goes in first, so that the water is what wakes the washer.
    ASSERT_TRUE(Fill(kSite, "Rock Flour", 2));
    EXPECT_EQ(washer.AddLiquid(500, LiquidType::LAVA), 0);
    EXPECT_EQ(washer.AddLiquid(4500, LiquidType::WATER), 4000);
    RunCycles(2);
    SaveAndReload();
    EXPECT_THAT(Outputs(), ElementsAre(Stack("Clay", 2)));
    EXPECT_EQ(BlockAt<ILiquid>(kSite).CurrentLiquid(), 3600);
}

TEST_F(WaterMachineTest, EmptiesABucketForACycleAtOnceAndOtherwiseAfterAMoment) {
    SetInput(kFuelSlot, Buckets(ItemIds::kClayWaterBucket));
    EXPECT_EQ(washer.CurrentLiquid(), 0);
    Run(0.6s);
    EXPECT_EQ(washer.CurrentLiquid(), 1000);
    EXPECT_THAT(Inputs(), ElementsAre(Buckets(ItemIds::kClayBucket)));

    auto& dry = Build<WaterMachine>("Ore Washer");
    ASSERT_TRUE(Fill(kSite, "Sand", 1));
    SetInput(kFuelSlot, Buckets(ItemIds::kIronWaterBucket));
    // With sand waiting, SetInput empties the bucket and starts a cycle at once: 1000 less the
    // first draw of 200 is 800.
    EXPECT_EQ(dry.CurrentLiquid(), 800);
}

TEST_F(WaterMachineTest, ADrawnProductWaitsForRoom) {
    EXPECT_EQ(washer.AddLiquid(4000, LiquidType::WATER), 4000);
    BlockOutputs();
    ASSERT_TRUE(Fill(kSite, "Gravel", 1));
    RunCycles(2);
    EXPECT_TRUE(washer.GetCycle().HasEnded());
    UnblockOneOutput();
    EXPECT_FALSE(washer.GetCycle().Exists());
    EXPECT_EQ(StacksIn(washer.GetItems()).size(), 3u);
    EXPECT_EQ(CountAt(kSite, "Bone"), 2);
}

TEST_F(WaterMachineTest, AnEmptyBucketWithoutRoomFallsOut) {
    SetInput(kFuelSlot, Buckets(ItemIds::kIronWaterBucket, 2));
    // Only one of the two buckets is emptied. The full one still holds the slot, so the empty one
    // has no place in it.
    Run(0.6s);
    EXPECT_EQ(CountCarriedOrDropped("Iron Bucket"), 1);
}

}  // namespace
}  // namespace brindlecot
